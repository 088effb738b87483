#include "ui/logic/AxisPageModel.h"

#include "chart/ShownScale.h"
#include "document/SettingsLimits.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/logic/OptionNumbers.h"

#include <string_view>

namespace {

constexpr COLORREF defaultAxisColor = RGB(128, 128, 128);

struct AxisDefaults {
    double minimum, maximum, mainUnit, subUnit, crossing, euAngle, usaAngle;
};
constexpr AxisDefaults humidityRatioDefaults{0.0, 0.09, 0.01, 0.01, 0.0, -45.0, 135.0};
constexpr AxisDefaults enthalpyDefaults{-50.0, 110.0, 10.0, 2.0, -50.0, 90.0, 0.0};

// The smallest maximum far enough above the minimum, the largest minimum far enough below
// the maximum, and the smallest unit with readable ticks, as the reader judges them.
double LowestMaximum(double minimum, double minSpan) {
    return ShownBound(
        minimum + minSpan,
        [=](double maximum) { return IsAxisSpanWide(minimum, maximum, minSpan); }, true);
}

double HighestMinimum(double maximum, double minSpan) {
    return ShownBound(
        maximum - minSpan,
        [=](double minimum) { return IsAxisSpanWide(minimum, maximum, minSpan); }, false);
}

double SmallestUnit(double span) {
    return ShownBound(
        span / maxAxisTicks, [=](double unit) { return HasReadableTicks(span, unit); }, true);
}

} // namespace

namespace {

// The axis block that carries the quantity: in the EU style the humidity ratio is on the
// horizontal axis, in the USA style the enthalpy.
template <class Settings> auto& BlockFor(Settings& settings, CAxisPageModel::Quantity quantity) {
    const bool horizontal =
        (quantity == CAxisPageModel::Quantity::HumidityRatio) == (settings.area.chartStyle != 1);
    return horizontal ? settings.horzAxisSettings : settings.vertAxisSettings;
}

} // namespace

std::optional<::Quantity> CAxisPageModel::ShownQuantityOf(int field) const {
    const bool humidityRatio = quantity == Quantity::HumidityRatio;
    switch (field) {
    case Minimum:
    case Maximum:
    case Crossing:
        return humidityRatio ? ::Quantity::HumidityRatio : ::Quantity::Enthalpy;
    case MainUnit:
    case SubUnit:
        return humidityRatio ? ::Quantity::HumidityRatio : ::Quantity::EnthalpyDifference;
    default:
        return std::nullopt;
    }
}

double CAxisPageModel::ToText(int field, double value) const {
    const std::optional<::Quantity> shown = ShownQuantityOf(field);
    return shown ? ToShown(units, *shown, value) : value;
}

double CAxisPageModel::FromText(int field, double shown) const {
    const std::optional<::Quantity> quantityOfField = ShownQuantityOf(field);
    return quantityOfField ? FromShown(units, *quantityOfField, shown) : shown;
}

std::optional<const char*> CAxisPageModel::UnitText(int field) const {
    const std::optional<::Quantity> shown = ShownQuantityOf(field);
    if (!shown)
        return std::nullopt;
    const char* text = UnitOf(units, *shown).text;
    if (std::string_view(text) == UnitOf(UnitSystem::SI, *shown).text)
        return std::nullopt;
    return text;
}

AxisSettings& CAxisPageModel::BlockOf(ChartSettings& settings) const {
    return BlockFor(settings, quantity);
}

const AxisSettings& CAxisPageModel::BlockOf(const ChartSettings& settings) const {
    return BlockFor(settings, quantity);
}

void CAxisPageModel::Load(const ChartSettings& settings) {
    chartStyle = settings.area.chartStyle;
    const AxisSettings& axis = BlockOf(settings);
    // A converted value is shown with six digits, which fit the edit; left as shown it
    // keeps its exact value.
    const auto text = [this](int field, double value) {
        return units == UnitSystem::SI ? NumberText(value)
                                       : FormatNumber("%.6g", ToText(field, value));
    };
    numbers[Minimum].Load(text(Minimum, axis.minimum));
    numbers[Maximum].Load(text(Maximum, axis.maximum));
    // The units as the round divisions the chart draws in the shown unit.
    if (units == UnitSystem::SI) {
        numbers[MainUnit].Load(NumberText(axis.mainUnit));
        numbers[SubUnit].Load(NumberText(axis.subUnit));
    } else {
        const RoundDivisions divisions =
            RoundAxisDivisions(ToText(MainUnit, axis.mainUnit), ToText(SubUnit, axis.subUnit));
        numbers[MainUnit].Load(FormatNumber("%.6g", divisions.main));
        numbers[SubUnit].Load(FormatNumber("%.6g", divisions.sub));
    }
    numbers[Angle].Load(NumberText(axis.angle));
    numbers[Crossing].Load(text(Crossing, axis.crossing));
    loadedValues = {axis.minimum, axis.maximum, axis.mainUnit,
                    axis.subUnit, axis.angle,   axis.crossing};
    color = axis.color;
}

std::optional<FieldRefusal> CAxisPageModel::Validate() const {
    // Every number is read first, in the order of the fields.
    // The numbers as typed, and as SI values.
    double typed[fieldCount] = {};
    double values[fieldCount] = {};
    for (int field = 0; field < fieldCount; ++field) {
        const std::optional<double> number = ParseNumber(numbers[field].text);
        if (!number)
            return FieldRefusal{field, LoadString(IDS_ENTER_NUMBER)};
        const bool exact = units != UnitSystem::SI && !numbers[field].IsEdited();
        values[field] = exact ? loadedValues[field] : FromText(field, *number);
        typed[field] = exact ? ToText(field, loadedValues[field]) : *number;
    }
    const bool humidityRatio = quantity == Quantity::HumidityRatio;
    const AxisLimits& limits = humidityRatio ? humidityRatioAxisLimits : enthalpyAxisLimits;
    const ValueRange full = limits.values;
    const double minimum = values[Minimum];
    const double maximum = values[Maximum];
    // A number is checked as it was typed, against the range in its unit.
    const auto check = [this, &typed](int field, ValueRange range) -> std::optional<FieldRefusal> {
        const ValueRange shown{ToText(field, range.low), ToText(field, range.high)};
        if (shown.Contains(typed[field]))
            return std::nullopt;
        return FieldRefusal{field, RangeMessage(shown)};
    };

    if (auto refusal = check(Minimum, full))
        return refusal;
    if (auto refusal = check(Maximum, full))
        return refusal;
    if (minimum == maximum)
        return FieldRefusal{Maximum, LoadString(IDS_MAX_NOT_ABOVE_MIN)};
    if (auto refusal = check(Minimum, {full.low, maximum}))
        return refusal;
    if (auto refusal = check(Maximum, {minimum, full.high}))
        return refusal;
    // A maximum too close to the minimum: the maximum is moved up, or, where that would
    // leave the range, the minimum down.
    const double lowestMaximum = LowestMaximum(minimum, limits.minSpan);
    if (lowestMaximum <= full.high) {
        if (auto refusal = check(Maximum, {lowestMaximum, full.high}))
            return refusal;
    } else if (auto refusal = check(Minimum, {full.low, HighestMinimum(maximum, limits.minSpan)})) {
        return refusal;
    }
    const double smallestUnit = SmallestUnit(maximum - minimum);
    if (auto refusal = check(MainUnit, {smallestUnit, limits.mainUnitMax}))
        return refusal;
    if (auto refusal = check(SubUnit, {smallestUnit, values[MainUnit]}))
        return refusal;
    const bool usa = chartStyle == 1;
    // The angles a file may hold: in the USA style the image of the EU range under the
    // style switch, so that a switched chart applies unchanged.
    const ValueRange angle = usa ? limits.usaAngle : limits.euAngle;
    if (auto refusal = check(Angle, angle))
        return refusal;
    return check(Crossing, full);
}

void CAxisPageModel::Store(ChartSettings& settings) const {
    AxisSettings& axis = BlockOf(settings);
    double* const values[fieldCount] = {&axis.minimum, &axis.maximum, &axis.mainUnit,
                                        &axis.subUnit, &axis.angle,   &axis.crossing};
    for (int field = 0; field < fieldCount; ++field)
        if (numbers[field].IsEdited())
            if (const std::optional<double> number = ParseNumber(numbers[field].text))
                *values[field] = FromText(field, *number);
    axis.color = color;
}

void CAxisPageModel::StoreDefaults(ChartSettings& settings, COLORREF) const {
    const AxisDefaults& defaults =
        quantity == Quantity::HumidityRatio ? humidityRatioDefaults : enthalpyDefaults;
    AxisSettings& axis = BlockOf(settings);
    axis.minimum = defaults.minimum;
    axis.maximum = defaults.maximum;
    axis.mainUnit = defaults.mainUnit;
    axis.subUnit = defaults.subUnit;
    axis.crossing = defaults.crossing;
    axis.angle = settings.area.chartStyle == 1 ? defaults.usaAngle : defaults.euAngle;
    axis.color = defaultAxisColor;
}
