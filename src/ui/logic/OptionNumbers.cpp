#include "ui/logic/OptionNumbers.h"

#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <cmath>
#include <limits>

namespace {

// The bound as the shortest of "%.15g" and "%.17g" that, read back, still lies on the
// accepted side of it.
std::string BoundText(double bound, bool lower) {
    const std::string text = NumberText(bound);
    const std::optional<double> read = ParseNumber(text);
    if (read && (lower ? *read >= bound : *read <= bound))
        return text;
    return FormatNumber("%.17g", bound);
}

} // namespace

std::string NumberText(double value) {
    return FormatNumber("%.15g", value);
}

double ShownBound(double candidate, const std::function<bool(double)>& accepted, bool lower) {
    if (const std::optional<double> shown = ParseNumber(NumberText(candidate));
        shown && accepted(*shown))
        return *shown;
    const double toward =
        lower ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    double bound = candidate;
    while (!accepted(bound))
        bound = std::nextafter(bound, toward);
    return bound;
}

std::string RangeMessage(ValueRange range) {
    return FormatMessage(IDS_ENTER_NUMBER_RANGE,
                         {BoundText(range.low, true), BoundText(range.high, false)});
}

std::optional<FieldRefusal> ReadNumber(int field, const std::string& text, ValueRange range,
                                       double& value) {
    const std::optional<double> number = ParseNumber(text);
    if (!number)
        return FieldRefusal{field, LoadString(IDS_ENTER_NUMBER)};
    if (!range.Contains(*number))
        return FieldRefusal{field, RangeMessage(range)};
    value = *number;
    return std::nullopt;
}
