#pragma once

#include "document/ProcessType.h"
#include "ui/logic/DialogControlIds.h"
#include "ui/logic/PendingProcess.h"
#include "ui/logic/ProcessDlgRules.h"
#include "ui/logic/ProcessTargetEntry.h"

#include <optional>
#include <string>

class CLayer;

// The rules of the dialogs that ask for the end point's name alone: Heating and
// Polytropic. The drag fixes every parameter of these processes.
class EndPointDlgModel {
public:
    static constexpr int heatingNameControl = HeatingDlgIds::nameEdit;
    static constexpr int polytropicNameControl = PolytropicDlgIds::nameEdit;

    // type: Heating or Polytropic.
    EndPointDlgModel(ProcessType type, std::string proposedName);

    ProcessType GetType() const { return type; }
    int GetNameControl() const;

    std::string name;
    // A heating's target; a polytropic process takes none.
    ProcessTargetEntry target;

    // OK: the name must be free on the active layer, then the target valid.
    std::optional<ProcessDlgRefusal> CheckOk(const CLayer* activeLayer) const;
    // The process the view prepares: the type and its name in the interface language.
    PendingProcess Result() const;

private:
    ProcessType type;
};
