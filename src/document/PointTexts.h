#pragma once

#include "thermo/Air.h"
#include "thermo/DisplayUnits.h"

#include <array>
#include <string>

// The text of a state kind in the interface language: "Not saturated", "Fog - water" or
// "Fog - rime".
std::string StateText(AirState kind);

// The parameter texts of an air point: every value formatted with its unit, as the points
// tree, the report and the status bar show them. The value texts begin with "= " ("< " for
// a bound); a value that is not available reads "= n/a", without its unit.
struct PointTexts {
    std::string state;
    std::string x;
    std::string h;
    std::string t;
    std::string phi;
    std::string v;
    std::string density;
    std::string pv;
    std::string dewPoint;
    std::string wetBulb;
    std::string xSat;
    std::string fog;
    std::string pressure;
    std::string dryAirFlux;
    std::string moistAirFlux;
    std::string volumeFlux;
};

// The eleven properties of a state in the order the point panel shows them.
enum class StateProperty {
    Temperature,
    RelativeHumidity,
    HumidityRatio,
    Enthalpy,
    SpecificVolume,
    Density,
    DewPoint,
    WetBulb,
    VapourPressure,
    SaturationHumidityRatio,
    Fog,
};
inline constexpr int statePropertyCount = 11;

// The property of the state in the unit it is shown in: relative humidity in percent, the
// density as 1 / v.
double StatePropertyValue(const CAir& air, StateProperty property);

// A value of the property as the point panel shows it, without its unit: the SI value
// converted to the unit system and written in its unit's format, "n/a" for a relative
// humidity without a finite value (below -50 °C, where the saturation pressure is 0),
// "< -50.0" (its equivalent in the system) for a dew point below -50 °C.
std::string StateValueText(StateProperty property, double value, UnitSystem units = UnitSystem::SI);

// The unit text of the property in the unit system ("%" for the relative humidity).
const char* StatePropertyUnit(StateProperty property, UnitSystem units);

// Formats the texts of state air with a dry-air mass flux in kg/s in the unit system;
// fluxes per hour (kg/h, m3/h) or, with perSecondUnits, per second (kg/s, m3/s).
PointTexts FormatPointTexts(const CAir& air, double dryAirFlux, bool perSecondUnits,
                            UnitSystem units = UnitSystem::SI);

// One value line of a point's report block: the string id of its label and its text.
struct PointTextRow {
    int labelId;
    const std::string* text;
};

// The value lines of the report block in their order, dry-bulb temperature to volume flux.
std::array<PointTextRow, 14> PointReportRows(const PointTexts& texts);

// The line naming the saturation model over ice (report and state), with the triple point
// in the units' temperature.
std::string SaturationOverIceText(UnitSystem units);
