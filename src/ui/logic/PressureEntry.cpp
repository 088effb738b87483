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

PressureEntry PressureEntry::FromAltitude(const std::string& text) {
    PressureEntry entry = Checked(text, lowestAltitude, highestAltitude);
    if (entry.IsAccepted())
        entry.pressure = std::round(StandardAtmospherePressure(entry.pressure));
    return entry;
}
