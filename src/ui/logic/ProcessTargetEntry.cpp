#include "ui/logic/ProcessTargetEntry.h"

#include "chart/StateRanges.h"
#include "document/AirPoint.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <cmath>
#include <limits>

ProcessTargetEntry::ProcessTargetEntry(ProcessType processType) : type(processType) {}

std::vector<TargetQuantity> ProcessTargetEntry::Quantities(int option) const {
    std::vector<TargetQuantity> quantities;
    for (TargetQuantity quantity : {TargetQuantity::Temperature, TargetQuantity::RelativeHumidity,
                                    TargetQuantity::HumidityRatio, TargetQuantity::Enthalpy})
        if (TakesTarget(type, option, quantity))
            quantities.push_back(quantity);
    return quantities;
}

std::optional<TargetQuantity> ProcessTargetEntry::Chosen(int option) const {
    const std::vector<TargetQuantity> quantities = Quantities(option);
    if (quantityIndex < 0 || quantityIndex >= static_cast<int>(quantities.size()))
        return std::nullopt;
    return quantities[quantityIndex];
}

std::optional<Quantity> ProcessTargetEntry::ShownQuantity(TargetQuantity quantity) {
    switch (quantity) {
    case TargetQuantity::Temperature:
        return Quantity::Temperature;
    case TargetQuantity::HumidityRatio:
        return Quantity::HumidityRatio;
    case TargetQuantity::Enthalpy:
        return Quantity::Enthalpy;
    case TargetQuantity::RelativeHumidity:
        break;
    }
    return std::nullopt;
}

std::string ProcessTargetEntry::UnitOf(TargetQuantity quantity, UnitSystem units) {
    const std::optional<Quantity> shown = ShownQuantity(quantity);
    return shown ? ::UnitOf(units, *shown).text : "%";
}

std::string ProcessTargetEntry::UnitText(int option) const {
    const std::optional<TargetQuantity> quantity = Chosen(option);
    return quantity ? UnitOf(*quantity, units) : std::string();
}

std::optional<ProcessDlgRefusal> ProcessTargetEntry::Check(int option) const {
    const std::optional<TargetQuantity> quantity = Chosen(option);
    if (!use || !quantity)
        return std::nullopt;
    const auto shown = [this](Quantity as, ValueRange range) {
        return CheckNumber(valueText, valueControl, ToShown(units, as, range.low),
                           ToShown(units, as, range.high));
    };
    switch (*quantity) {
    case TargetQuantity::Temperature:
        return shown(Quantity::Temperature, pointTemperatureRange);
    case TargetQuantity::RelativeHumidity:
        return CheckNumber(valueText, valueControl, relativeHumidityRange.low,
                           relativeHumidityRange.high);
    case TargetQuantity::HumidityRatio:
        return shown(Quantity::HumidityRatio, pointHumidityRatioRange);
    case TargetQuantity::Enthalpy:
        return CheckNumber(valueText, valueControl);
    }
    return std::nullopt;
}

std::optional<ProcessTarget> ProcessTargetEntry::Result(int option) const {
    const std::optional<TargetQuantity> quantity = Chosen(option);
    if (!use || !quantity || Check(option))
        return std::nullopt;
    const double typed = *ParseNumber(valueText);
    const std::optional<Quantity> shown = ShownQuantity(*quantity);
    return ProcessTarget{*quantity, shown ? FromShown(units, *shown, typed) : typed};
}

namespace {

// The value (SI) in the display units with its unit.
std::string ValueText(TargetQuantity quantity, double value, UnitSystem units) {
    const std::optional<Quantity> shown = ProcessTargetEntry::ShownQuantity(quantity);
    if (!shown)
        return FormatNumber("%.1f %%", value);
    return FormatNumber(NumberUnitFormatOf(units, *shown), ToShown(units, *shown, value));
}

} // namespace

std::string TargetNotReachedText(const ProcessTarget& target, const TargetReach& reach,
                                 const CAirPoint& start, UnitSystem units) {
    const std::string value = ValueText(target.quantity, target.value, units);
    if (std::isnan(reach.lowest))
        return FormatMessage(IDS_TARGET_NOWHERE, {value, start.GetName()});
    return FormatMessage(IDS_TARGET_NOT_REACHED,
                         {value, start.GetName(), ValueText(target.quantity, reach.lowest, units),
                          ValueText(target.quantity, reach.highest, units)});
}
