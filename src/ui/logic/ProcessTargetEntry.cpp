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

std::string ProcessTargetEntry::UnitOf(TargetQuantity quantity) {
    switch (quantity) {
    case TargetQuantity::Temperature:
        return "°C";
    case TargetQuantity::RelativeHumidity:
        return "%";
    case TargetQuantity::HumidityRatio:
        return "kg/kg";
    case TargetQuantity::Enthalpy:
        return "kJ/kg";
    }
    return {};
}

std::string ProcessTargetEntry::UnitText(int option) const {
    const std::optional<TargetQuantity> quantity = Chosen(option);
    return quantity ? UnitOf(*quantity) : std::string();
}

std::optional<ProcessDlgRefusal> ProcessTargetEntry::Check(int option) const {
    const std::optional<TargetQuantity> quantity = Chosen(option);
    if (!use || !quantity)
        return std::nullopt;
    switch (*quantity) {
    case TargetQuantity::Temperature:
        return CheckNumber(valueText, valueControl, pointTemperatureRange.low,
                           pointTemperatureRange.high);
    case TargetQuantity::RelativeHumidity:
        return CheckNumber(valueText, valueControl, relativeHumidityRange.low,
                           relativeHumidityRange.high);
    case TargetQuantity::HumidityRatio:
        return CheckNumber(valueText, valueControl, pointHumidityRatioRange.low,
                           pointHumidityRatioRange.high);
    case TargetQuantity::Enthalpy:
        return CheckNumber(valueText, valueControl);
    }
    return std::nullopt;
}

std::optional<ProcessTarget> ProcessTargetEntry::Result(int option) const {
    const std::optional<TargetQuantity> quantity = Chosen(option);
    if (!use || !quantity || Check(option))
        return std::nullopt;
    return ProcessTarget{*quantity, *ParseNumber(valueText)};
}

namespace {

std::string ValueText(TargetQuantity quantity, double value) {
    const char* format = quantity == TargetQuantity::HumidityRatio ? "%.5g" : "%.1f";
    const std::string unit = ProcessTargetEntry::UnitOf(quantity);
    return FormatNumber(format, value) + (unit == "%" ? "" : " ") + unit;
}

} // namespace

std::string TargetNotReachedText(const ProcessTarget& target, const TargetReach& reach,
                                 const CAirPoint& start) {
    const std::string value = ValueText(target.quantity, target.value);
    if (std::isnan(reach.lowest))
        return FormatMessage(IDS_TARGET_NOWHERE, {value, start.GetName()});
    return FormatMessage(IDS_TARGET_NOT_REACHED,
                         {value, start.GetName(), ValueText(target.quantity, reach.lowest),
                          ValueText(target.quantity, reach.highest)});
}
