#include "ui/logic/SprayingDlgModel.h"

#include "document/AirProcess.h"
#include "document/ProcessParameters.h"
#include "resources/NumberFormat.h"

SprayingDlgModel::SprayingDlgModel(std::string proposedName)
    : name(std::move(proposedName)),
      slider(sprayEfficiencyRule.range.low, sprayEfficiencyRule.range.high,
             sprayEfficiencyRule.defaultValue) {}

std::string SprayingDlgModel::GetLabel() const {
    return FormatNumber("Eo = %g", GetEfficiency());
}

std::optional<ProcessDlgRefusal> SprayingDlgModel::CheckOk(const CLayer* activeLayer) const {
    if (auto refusal = CheckNewPointName(name, activeLayer, nameControl))
        return refusal;
    return target.Check(GetOption());
}

PendingProcess SprayingDlgModel::Result() const {
    PendingProcess pending;
    pending.type = static_cast<int>(ProcessType::Spraying);
    pending.option = GetOption();
    pending.typeName = CAirProcess::TypeName(ProcessType::Spraying, pending.option);
    pending.parameter1 = GetEfficiency();
    pending.target = target.Result(GetOption());
    return pending;
}
