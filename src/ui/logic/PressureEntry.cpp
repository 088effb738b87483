#include "ui/logic/PressureEntry.h"

#include "chart/StateRanges.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "thermo/StandardAtmosphere.h"

#include <cmath>
#include <optional>

namespace {

constexpr double pascalsPerHectopascal = 100.0;

// The number of the text within low and high, both included, or the refusal.
PressureEntry Checked(const std::string& text, double low, double high) {
    PressureEntry entry;
    const std::optional<double> value = ParseNumber(text);
    if (!value)
        entry.refusal = LoadString(IDS_ENTER_NUMBER);
    else if (!(*value >= low && *value <= high))
        entry.refusal = FormatMessage(IDS_ENTER_NUMBER_RANGE,
                                      {FormatNumber("%g", low), FormatNumber("%g", high)});
    else
        entry.pressure = *value;
    return entry;
}

} // namespace

PressureEntry PressureEntry::FromHectopascals(const std::string& text) {
    PressureEntry entry = Checked(text, chartPressureRange.low / pascalsPerHectopascal,
                                  chartPressureRange.high / pascalsPerHectopascal);
    entry.pressure *= pascalsPerHectopascal;
    return entry;
}

PressureEntry PressureEntry::FromShown(const std::string& text, UnitSystem units) {
    const ShownUnit& unit = UnitOf(units, Quantity::Pressure);
    if (unit.divisor == UnitOf(UnitSystem::SI, Quantity::Pressure).divisor)
        return FromHectopascals(text);
    // The bounds at the unit's decimals, rounded into the range: a pressure typed within
    // them is one the chart takes.
    const double scale = std::pow(10.0, unit.decimals);
    const double low =
        std::ceil(ToShown(units, Quantity::Pressure, chartPressureRange.low) * scale) / scale;
    const double high =
        std::floor(ToShown(units, Quantity::Pressure, chartPressureRange.high) * scale) / scale;
    PressureEntry entry = Checked(text, low, high);
    if (entry.IsAccepted())
        entry.pressure = ::FromShown(units, Quantity::Pressure, entry.pressure);
    return entry;
}

PressureEntry PressureEntry::FromAltitude(const std::string& text, UnitSystem units) {
    if (!IsInchPound(units))
        return FromAltitude(text);
    using ipUnit::footInMetres;
    PressureEntry entry = Checked(text, std::ceil(lowestAltitude / footInMetres),
                                  std::floor(highestAltitude / footInMetres));
    if (entry.IsAccepted())
        entry.pressure = std::round(StandardAtmospherePressure(entry.pressure * footInMetres));
    return entry;
}

PressureEntry PressureEntry::FromAltitude(const std::string& text) {
    PressureEntry entry = Checked(text, lowestAltitude, highestAltitude);
    if (entry.IsAccepted())
        entry.pressure = std::round(StandardAtmospherePressure(entry.pressure));
    return entry;
}

PressureSteps PressureSteps::Of(UnitSystem units) {
    if (!IsInchPound(units))
        return {units,
                1.0,
                static_cast<int>(chartPressureRange.low / pascalsPerHectopascal),
                static_cast<int>(chartPressureRange.high / pascalsPerHectopascal),
                "%.0f",
                "%.15g"};
    constexpr double hundredths = 100.0;
    return {units,
            hundredths,
            static_cast<int>(
                std::ceil(ToShown(units, Quantity::Pressure, chartPressureRange.low) * hundredths)),
            static_cast<int>(std::floor(
                ToShown(units, Quantity::Pressure, chartPressureRange.high) * hundredths)),
            "%.2f",
            NumberFormatOf(units, Quantity::Pressure)};
}

double PressureSteps::Pascals(int position) const {
    return FromShown(units, Quantity::Pressure, position / stepsPerUnit);
}

int PressureSteps::Position(double pascals) const {
    return static_cast<int>(Shown(pascals) * stepsPerUnit);
}
