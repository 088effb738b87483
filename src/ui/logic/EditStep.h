#pragma once

#include "ui/logic/EditHistory.h"

#include <string>
#include <utility>

// Runs one user action as one step of the history: BeginEdit(label) before it, EndEdit
// after it when it returns true (it changed the document), AbandonEdit when it returns
// false. Without a history the action just runs. Returns what the action returned.
template <class Edit>
bool RecordEdit(IEditHistory* history, const std::string& label, Edit&& edit) {
    if (history == nullptr)
        return std::forward<Edit>(edit)();
    history->BeginEdit(label);
    const bool changed = std::forward<Edit>(edit)();
    if (changed)
        history->EndEdit();
    else
        history->AbandonEdit();
    return changed;
}
