#pragma once

#include "thermo/DisplayUnits.h"
#include "thermo/Steam.h"
#include "ui/logic/DialogControlIds.h"
#include "ui/logic/PendingProcess.h"
#include "ui/logic/ProcessDlgRules.h"
#include "ui/logic/ProcessTargetEntry.h"

#include <array>
#include <optional>
#include <string>

class CLayer;

// The rules of the Steam injection dialog: the end point's name and the steam's enthalpy
// h'' (kJ/kg), the direction of the process. h'' may be typed, or follow from the
// saturation state of the steam: typing its pressure (bar) writes the saturation
// temperature and h'', typing its temperature (°C) writes the
// saturation pressure and h''; a value outside the steam's range writes "n/a" in both.
// Only the edit that has the focus rewrites the others, so the rewritten edits do not
// rewrite in turn. The dialog opens at saturated steam of 1 bar (99.6 °C, 2675.3 kJ/kg), the
// steam a humidifier usually injects, so that an untouched dialog does not cool the air.
//
// Inch-pound shows h'' in Btu/lb, the temperature in °F and the pressure in psia; an h''
// the dialog wrote and the user left gives the value the SI dialog gives.
class MoisteningDlgModel {
public:
    static constexpr int nameControl = MoisteningDlgIds::nameEdit;
    static constexpr int enthalpyControl = MoisteningDlgIds::steamEnthalpyEdit;
    static constexpr int temperatureControl = MoisteningDlgIds::steamTemperatureEdit;
    static constexpr int pressureControl = MoisteningDlgIds::steamPressureEdit;

    enum Field { Enthalpy, Temperature, Pressure };
    static constexpr int fieldCount = 3;

    explicit MoisteningDlgModel(std::string proposedName, UnitSystem units = UnitSystem::SI);

    std::string name;
    ProcessTargetEntry target{ProcessType::SteamInjection};

    // The user changed the field's text; with the focus the coupled fields are rewritten.
    void SetText(Field field, const std::string& text, bool focused = true);
    const std::string& GetText(Field field) const { return texts[field]; }
    static int ControlOf(Field field);
    // The unit of the field's text: kJ/kg, st.C and bar in SI.
    const char* UnitText(Field field) const;

    // OK: h'' must be a number, the pressure and the temperature numbers or the "n/a" the
    // dialog wrote (they only help to find h''); then the name must be free, then the target
    // valid.
    std::optional<ProcessDlgRefusal> CheckOk(const CLayer* activeLayer) const;
    // A steam injection with parameter1 = h'' as the enthalpy edit shows it.
    PendingProcess Result() const;

private:
    void FromPressure(const std::string& text);
    void FromTemperature(const std::string& text);
    // The saturation temperature and h'' of steam at p, Pa; "n/a" outside the steam's range.
    void ShowSteamAtPressure(double p);
    void ShowEnthalpy(double kilojoulesPerKilogram);
    // SI with g/kg shows the steam as SI does.
    bool IsSI() const { return !IsInchPound(units); }

    CSteam steam;
    std::array<std::string, fieldCount> texts;
    UnitSystem units;
    // The h'' behind the enthalpy text the dialog wrote last, kJ/kg (inch-pound only).
    std::optional<double> writtenEnthalpy;
    std::string writtenEnthalpyText;
};
