#include "ui/logic/MixingDlgModel.h"

#include "document/AirProcess.h"
#include "document/ProcessParameters.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

namespace {

constexpr double calculatedFactor = -1.0;

} // namespace

MixingDlgModel::MixingDlgModel(std::string proposedName, std::string proposedFogFreeName)
    : name(std::move(proposedName)), fogFreeName(std::move(proposedFogFreeName)),
      slider(mixFactorRule.range.low, mixFactorRule.range.high, mixFactorRule.defaultValue) {}

double MixingDlgModel::GetFactor() const {
    return factorMode == SetFactor ? slider.GetValue() : calculatedFactor;
}

std::string MixingDlgModel::GetLabel() const {
    const double share = slider.GetValue();
    return FormatNumber("A = %g %%", 100.0 * share) + "  " +
           FormatNumber("B = %g %%", 100.0 * (1.0 - share));
}

std::optional<ProcessDlgRefusal> MixingDlgModel::CheckOk(const CLayer* activeLayer) const {
    if (auto refusal = CheckNewPointName(name, activeLayer, nameControl))
        return refusal;
    if (!removeFog)
        return std::nullopt;
    if (auto refusal = CheckNewPointName(fogFreeName, activeLayer, fogFreeNameControl))
        return refusal;
    if (fogFreeName == name)
        return ProcessDlgRefusal{fogFreeNameControl,
                                 {DialogInputError::Kind::NameRefused,
                                  {},
                                  0.0,
                                  0.0,
                                  FormatMessage(IDS_SAME_MIXING_NAMES, {name})}};
    return std::nullopt;
}

PendingProcess MixingDlgModel::Result() const {
    PendingProcess pending;
    pending.type = static_cast<int>(ProcessType::Mixing);
    pending.typeName = CAirProcess::TypeName(ProcessType::Mixing, 0);
    pending.parameter1 = GetFactor();
    pending.option = removeFog ? 1 : 0;
    if (removeFog)
        pending.fogFreeName = fogFreeName;
    return pending;
}
