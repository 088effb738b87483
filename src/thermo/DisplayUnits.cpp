#include "thermo/DisplayUnits.h"

#include <array>
#include <string>

namespace {

using namespace ipUnit;

constexpr int quantityCount = static_cast<int>(Quantity::Energy) + 1;
constexpr int systemCount = static_cast<int>(UnitSystem::InchPoundPoundsPerPound) + 1;
using UnitRow = std::array<ShownUnit, quantityCount>;

// By Quantity. The SI row writes what the program has always written.
constexpr UnitRow siUnits = {{
    {"st.C", 1, 1.0, 0.0},
    {"st.C", 1, 1.0, 0.0},
    {"kg/kg", 4, 1.0, 0.0},
    {"kJ/kg", 1, 1.0, 0.0},
    {"kJ/kg", 1, 1.0, 0.0},
    {"m3/kg", 2, 1.0, 0.0},
    {"kg/m3", 2, 1.0, 0.0},
    {"hPa", 0, 1.0, 0.0, 100.0},
    {"Pa", 0, 1.0, 0.0},
    {"kg/h", 1, 3600.0, 0.0},
    {"kg/s", 4, 1.0, 0.0},
    {"m3/h", 1, 3600.0, 0.0},
    {"m3/s", 4, 1.0, 0.0},
    {"kW", 1, 1.0, 0.0},
    {"kWh", 0, 1.0, 0.0},
}};

constexpr UnitRow WithGramsPerKilogram(UnitRow row) {
    row[static_cast<int>(Quantity::HumidityRatio)] = {"g/kg", 2, 1000.0, 0.0};
    return row;
}

// 1 kJ/kg = 1000 J/kg = 1000 / btuInJoules Btu per 1 / poundInKilograms lb.
constexpr double btuPerPoundPerKilojoulePerKilogram = 1000.0 * poundInKilograms / btuInJoules;

constexpr UnitRow ipUnits = {{
    {"deg F", 1, 1.8, 32.0},
    {"deg F", 1, 1.8, 0.0},
    {"gr/lb", 1, grainsPerPound, 0.0},
    {"Btu/lb", 2, btuPerPoundPerKilojoulePerKilogram,
     enthalpyDatumShift* btuPerPoundPerKilojoulePerKilogram},
    {"Btu/lb", 2, btuPerPoundPerKilojoulePerKilogram, 0.0},
    {"ft3/lb", 2, poundInKilograms / cubicFootInCubicMetres, 0.0},
    {"lb/ft3", 4, cubicFootInCubicMetres / poundInKilograms, 0.0},
    {"psia", 3, 1.0, 0.0, psiInPascals},
    {"inHg", 3, 1.0, 0.0, inchOfMercuryInPascals},
    {"lb/h", 1, 3600.0, 0.0, poundInKilograms},
    {"lb/s", 4, 1.0, 0.0, poundInKilograms},
    {"cfm", 1, 60.0, 0.0, cubicFootInCubicMetres},
    {"cfm", 1, 60.0, 0.0, cubicFootInCubicMetres},
    {"Btu/h", 0, 1000.0 * 3600.0, 0.0, btuInJoules},
    {"kBtu", 0, kilowattHourInJoules, 0.0, 1000.0 * btuInJoules},
}};

// A pound of water per pound of dry air is a kilogram per kilogram.
constexpr UnitRow WithPoundsPerPound(UnitRow row) {
    row[static_cast<int>(Quantity::HumidityRatio)] = {"lb/lb", 4, 1.0, 0.0};
    return row;
}

constexpr std::array<UnitRow, systemCount> unitRows = {siUnits, WithGramsPerKilogram(siUnits),
                                                       ipUnits, WithPoundsPerPound(ipUnits)};

struct Formats {
    std::string number;
    std::string withUnit;
};

// The printf formats of every unit, made once from the table.
const std::array<std::array<Formats, quantityCount>, systemCount>& AllFormats() {
    static const auto formats = [] {
        std::array<std::array<Formats, quantityCount>, systemCount> made;
        for (int s = 0; s < systemCount; ++s)
            for (int q = 0; q < quantityCount; ++q) {
                const ShownUnit& unit = unitRows[s][q];
                made[s][q].number = "%." + std::to_string(unit.decimals) + "f";
                made[s][q].withUnit = made[s][q].number + " " + unit.text;
            }
        return made;
    }();
    return formats;
}

struct NamedSystem {
    const char* name;
    UnitSystem system;
};
constexpr NamedSystem systemNames[] = {
    {"si", UnitSystem::SI},
    {"si-g", UnitSystem::SIGramsPerKilogram},
    {"ip", UnitSystem::InchPound},
    {"ip-lb", UnitSystem::InchPoundPoundsPerPound},
};

} // namespace

const ShownUnit& UnitOf(UnitSystem system, Quantity quantity) {
    return unitRows[static_cast<int>(system)][static_cast<int>(quantity)];
}

double ToShown(UnitSystem system, Quantity quantity, double siValue) {
    const ShownUnit& unit = UnitOf(system, quantity);
    if (unit.scale == 1.0 && unit.divisor == 1.0 && unit.offset == 0.0)
        return siValue;
    return siValue * unit.scale / unit.divisor + unit.offset;
}

double FromShown(UnitSystem system, Quantity quantity, double shownValue) {
    const ShownUnit& unit = UnitOf(system, quantity);
    if (unit.scale == 1.0 && unit.divisor == 1.0 && unit.offset == 0.0)
        return shownValue;
    return (shownValue - unit.offset) * unit.divisor / unit.scale;
}

const char* NumberFormatOf(UnitSystem system, Quantity quantity) {
    return AllFormats()[static_cast<int>(system)][static_cast<int>(quantity)].number.c_str();
}

const char* NumberUnitFormatOf(UnitSystem system, Quantity quantity) {
    return AllFormats()[static_cast<int>(system)][static_cast<int>(quantity)].withUnit.c_str();
}

double RefrigerationTons(double kilowatts) {
    return ToShown(UnitSystem::InchPound, Quantity::Power, kilowatts) /
           tonOfRefrigerationInBtuPerHour;
}

std::optional<UnitSystem> UnitSystemFromName(std::string_view name) {
    for (const NamedSystem& named : systemNames)
        if (name == named.name)
            return named.system;
    return std::nullopt;
}

const char* UnitSystemName(UnitSystem system) {
    for (const NamedSystem& named : systemNames)
        if (named.system == system)
            return named.name;
    return systemNames[0].name;
}
