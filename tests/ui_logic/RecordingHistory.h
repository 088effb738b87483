#pragma once

#include "ui/logic/EditHistory.h"

#include <string>
#include <vector>

// An undo history that records the calls it receives: "begin <label>", "end", "abandon".
class RecordingHistory : public IEditHistory {
public:
    void BeginEdit(const std::string& label) override { calls.push_back("begin " + label); }
    void EndEdit() override { calls.push_back("end"); }
    void AbandonEdit() override { calls.push_back("abandon"); }

    std::vector<std::string> calls;
};
