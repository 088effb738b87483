#pragma once

#include <string>

// The undo history of one document as the Qt-free rules of the user interface see it. One
// user action is one step: BeginEdit before its first change to the document, EndEdit after
// its last; AbandonEdit instead of EndEdit when the action ends without a change (a drag
// released where it started, a process dropped with Esc). The label names the edit in the
// interface language ("Move P3"); the undo and redo commands show it.
class IEditHistory {
public:
    virtual ~IEditHistory() = default;
    virtual void BeginEdit(const std::string& label) = 0;
    virtual void EndEdit() = 0;
    virtual void AbandonEdit() = 0;
};
