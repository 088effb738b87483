#pragma once

#include <optional>
#include <string_view>

// The units a person reads and types values in. Stored documents, JSON and CSV always
// hold SI values; only what is shown and typed is converted, here and nowhere else.
enum class UnitSystem {
    SI,                      // °C, kg/kg, kJ/kg, m3/kg, hPa, kg/h, m3/h, kW
    SIGramsPerKilogram,      // SI with humidity ratios in g/kg
    InchPound,               // °F, gr/lb, Btu/lb, ft3/lb, psia, lb/h, cfm, Btu/h
    InchPoundPoundsPerPound, // inch-pound with humidity ratios in lb/lb
};

// Whether the system is one of the inch-pound ones (gr/lb or lb/lb).
constexpr bool IsInchPound(UnitSystem system) {
    return system == UnitSystem::InchPound || system == UnitSystem::InchPoundPoundsPerPound;
}

// The kinds of value that are shown with a unit, each given in its SI storage unit.
enum class Quantity {
    Temperature,           // °C
    TemperatureDifference, // K
    HumidityRatio,         // kg/kg; also the saturation ratio and the fog content
    Enthalpy,              // kJ/kg of dry air, 0 at 0 °C dry air
    EnthalpyDifference,    // kJ/kg; also a process direction dh/dx
    SpecificVolume,        // m3/kg
    Density,               // kg/m3
    Pressure,              // Pa, the total pressure
    VapourPressure,        // Pa
    MassFluxPerHour,       // kg/s, shown per hour
    MassFluxPerSecond,     // kg/s, shown per second
    VolumeFluxPerHour,     // m3/s, shown per hour (per minute in inch-pound)
    VolumeFluxPerSecond,   // m3/s, shown per second (per minute in inch-pound)
    Power,                 // kW
    Energy,                // kWh; in inch-pound kBtu
};

// Exact factors of the inch-pound units, from their definitions.
namespace ipUnit {
inline constexpr double poundInKilograms = 0.45359237;      // international pound
inline constexpr double footInMetres = 0.3048;              // international foot
inline constexpr double inchInMetres = footInMetres / 12.0; // 0.0254
inline constexpr double btuInJoules = 1055.05585262;        // international table Btu
inline constexpr double grainsPerPound = 7000.0;            // grain = 1/7000 lb
inline constexpr double standardGravity = 9.80665;          // m/s2, defines lbf
inline constexpr double inchOfMercuryInPascals = 3386.389;  // at 0 °C
inline constexpr double tonOfRefrigerationInBtuPerHour = 12000.0;
inline constexpr double kilowattHourInJoules = 3.6e6;
inline constexpr double cubicFootInCubicMetres = footInMetres * footInMetres * footInMetres;
inline constexpr double psiInPascals =
    poundInKilograms * standardGravity / (inchInMetres * inchInMetres); // 6894.757... Pa
// The inch-pound chart counts dry-air enthalpy from 0 °F, the SI chart from 0 °C: the SI
// enthalpy of dry air at 0 °F is -1.006 kJ/(kg K) x 17.78 K.
inline constexpr double enthalpyDatumShift = 1.006 * 17.78; // kJ/kg
} // namespace ipUnit

// How a quantity is shown in a unit system: shown = si x scale / divisor + offset, with the
// unit's text and the decimal places its values are written with. A unit defined as a
// multiple of the SI unit is divided by that multiple, so that the conversion rounds once.
struct ShownUnit {
    const char* text;
    int decimals;
    double scale;
    double offset = 0.0;
    double divisor = 1.0;
};

const ShownUnit& UnitOf(UnitSystem system, Quantity quantity);

// The value of the quantity, given in its SI unit, in the unit it is shown in; and back.
double ToShown(UnitSystem system, Quantity quantity, double siValue);
double FromShown(UnitSystem system, Quantity quantity, double shownValue);

// The printf format of a shown value, e.g. "%.1f", or "%.1f F" with the unit.
const char* NumberFormatOf(UnitSystem system, Quantity quantity);
const char* NumberUnitFormatOf(UnitSystem system, Quantity quantity);

// A power in kW as tons of refrigeration.
double RefrigerationTons(double kilowatts);

// The system of a name as the command line and the profile write it: "si", "si-g", "ip",
// "ip-lb".
std::optional<UnitSystem> UnitSystemFromName(std::string_view name);
const char* UnitSystemName(UnitSystem system);
