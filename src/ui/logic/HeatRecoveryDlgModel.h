#pragma once

#include "document/HeatRecoveryEdits.h"
#include "ui/logic/DialogControlIds.h"
#include "ui/logic/ProcessDlgRules.h"
#include "ui/logic/SliderEntry.h"

#include <optional>
#include <string>

class CLayer;

// The rules of the Heat recovery dialog: the names of the supply outlet S and the exhaust
// outlet X, the kind (sensible or enthalpy), and the temperature and humidity efficiencies,
// each on a slider with an edit (SliderEntry, 0 to 1, opening at 0.75 and 0.7). The humidity
// efficiency counts for the enthalpy kind only. The control ids are this dialog's own: the
// help-id table has none, so the controls answer help with their What's This texts.
class HeatRecoveryDlgModel {
public:
    static constexpr int supplyNameControl = HeatRecoveryDlgIds::supplyNameEdit;
    static constexpr int exhaustNameControl = HeatRecoveryDlgIds::exhaustNameEdit;
    static constexpr int sensibleControl = HeatRecoveryDlgIds::sensibleButton;
    static constexpr int enthalpyControl = HeatRecoveryDlgIds::enthalpyButton;
    static constexpr int temperatureSliderControl = HeatRecoveryDlgIds::temperatureSlider;
    static constexpr int temperatureEditControl = HeatRecoveryDlgIds::temperatureEdit;
    static constexpr int humiditySliderControl = HeatRecoveryDlgIds::humiditySlider;
    static constexpr int humidityEditControl = HeatRecoveryDlgIds::humidityEdit;

    HeatRecoveryDlgModel(std::string proposedSupplyName, std::string proposedExhaustName);

    HeatRecoveryNames names;
    HeatRecoveryKind kind = HeatRecoveryKind::Sensible;
    SliderEntry temperatureEfficiency;
    SliderEntry humidityEfficiency;

    bool TakesHumidityEfficiency() const { return kind == HeatRecoveryKind::Enthalpy; }

    // The dialog reopened on a heat recovery: its inputs and the names of its outlets, which
    // OK accepts as they stand.
    void EditExisting(const HeatRecoveryInputs& inputs, HeatRecoveryNames outletNames);
    bool IsEditing() const { return !editedNames.supply.empty(); }

    // OK, in this order: the supply name, then the exhaust name free on the active layer (or
    // the edited outlet's own), the two names different (message on the exhaust name), the
    // temperature efficiency and, for the enthalpy kind, the humidity efficiency a number
    // within 0 to 1.
    std::optional<ProcessDlgRefusal> CheckOk(const CLayer* activeLayer) const;
    // The kind and efficiencies; the humidity efficiency is 0 for the sensible kind. Valid
    // once CheckOk passed.
    HeatRecoveryInputs Result() const;

private:
    HeatRecoveryNames editedNames;
};
