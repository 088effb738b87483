#include "ui/logic/CoolingDlgModel.h"

#include "document/AirProcess.h"
#include "document/ProcessParameters.h"
#include "resources/NumberFormat.h"

CoolingDlgModel::CoolingDlgModel(std::string proposedName)
    : name(std::move(proposedName)), slider(bypassFactorRule.range.low, bypassFactorRule.range.high,
                                            bypassFactorRule.defaultValue) {}

std::string CoolingDlgModel::GetLabel() const {
    return FormatNumber("BF = %g", GetBypassFactor());
}

std::optional<ProcessDlgRefusal> CoolingDlgModel::CheckOk(const CLayer* activeLayer) const {
    if (auto refusal = CheckNewPointName(name, activeLayer, nameControl))
        return refusal;
    return target.Check();
}

PendingProcess CoolingDlgModel::Result() const {
    PendingProcess pending;
    pending.type = static_cast<int>(ProcessType::Cooling);
    pending.typeName = CAirProcess::TypeName(ProcessType::Cooling, 0);
    pending.parameter1 = GetBypassFactor();
    pending.target = target.Result();
    return pending;
}
