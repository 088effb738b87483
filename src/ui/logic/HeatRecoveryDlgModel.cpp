#include "ui/logic/HeatRecoveryDlgModel.h"

#include "resources/StringIds.h"
#include "resources/StringTable.h"

HeatRecoveryDlgModel::HeatRecoveryDlgModel(std::string proposedSupplyName,
                                           std::string proposedExhaustName)
    : names{std::move(proposedSupplyName), std::move(proposedExhaustName)},
      temperatureEfficiency(temperatureEfficiencyRule), humidityEfficiency(humidityEfficiencyRule) {
}

void HeatRecoveryDlgModel::EditExisting(const HeatRecoveryInputs& inputs,
                                        HeatRecoveryNames outletNames) {
    kind = inputs.kind;
    temperatureEfficiency.SetValue(inputs.temperatureEfficiency);
    if (inputs.kind == HeatRecoveryKind::Enthalpy)
        humidityEfficiency.SetValue(inputs.humidityEfficiency);
    editedNames = outletNames;
    names = std::move(outletNames);
}

std::optional<ProcessDlgRefusal> HeatRecoveryDlgModel::CheckOk(const CLayer* activeLayer) const {
    if (auto refusal =
            CheckNewPointName(names.supply, activeLayer, supplyNameControl, editedNames.supply))
        return refusal;
    if (auto refusal =
            CheckNewPointName(names.exhaust, activeLayer, exhaustNameControl, editedNames.exhaust))
        return refusal;
    if (names.supply == names.exhaust)
        return ProcessDlgRefusal{exhaustNameControl,
                                 {DialogInputError::Kind::NameRefused,
                                  {},
                                  0.0,
                                  0.0,
                                  FormatMessage(IDS_SAME_RECOVERY_NAMES, {names.exhaust})}};
    if (auto refusal = temperatureEfficiency.Check(temperatureEditControl))
        return refusal;
    if (TakesHumidityEfficiency())
        return humidityEfficiency.Check(humidityEditControl);
    return std::nullopt;
}

HeatRecoveryInputs HeatRecoveryDlgModel::Result() const {
    HeatRecoveryInputs inputs;
    inputs.kind = kind;
    inputs.temperatureEfficiency = temperatureEfficiency.GetValue().value_or(0.0);
    inputs.humidityEfficiency =
        TakesHumidityEfficiency() ? humidityEfficiency.GetValue().value_or(0.0) : 0.0;
    return inputs;
}
