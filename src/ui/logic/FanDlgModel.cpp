#include "ui/logic/FanDlgModel.h"

#include "document/ProcessParameters.h"
#include "resources/NumberFormat.h"

#include <cmath>
#include <string>

namespace {

constexpr double wattsPerKilowatt = 1000.0;

} // namespace

FanDlgModel::FanDlgModel(std::string proposedName, UnitSystem shownUnits)
    : name(std::move(proposedName)), shareText(FormatNumber("%g", fanHeatShareRule.defaultValue)),
      units(shownUnits), openingPower(fanPowerRule.defaultValue) {
    powerText = PowerText(openingPower);
}

std::string FanDlgModel::PowerText(double watts) const {
    if (!IsInchPound(units))
        return FormatNumber("%g", watts);
    return FormatNumber("%g", ToShown(units, Quantity::Power, watts / wattsPerKilowatt));
}

double FanDlgModel::TypedPower(double shown) const {
    if (!IsInchPound(units))
        return shown;
    return FromShown(units, Quantity::Power, shown) * wattsPerKilowatt;
}

const char* FanDlgModel::PowerUnit() const {
    return IsInchPound(units) ? UnitOf(units, Quantity::Power).text : "W";
}

void FanDlgModel::EditExisting(const FanInputs& fan, std::string endName) {
    powerText = PowerText(fan.power);
    openingPower = fan.power;
    shareText = FormatNumber("%g", fan.heatShare);
    opened = fan;
    editedName = endName;
    name = std::move(endName);
}

std::optional<ProcessDlgRefusal> FanDlgModel::CheckOk(const CLayer* activeLayer) const {
    if (auto refusal = CheckNewPointName(name, activeLayer, nameControl, editedName))
        return refusal;
    // The range in the unit shown, its bounds rounded into it.
    const double low =
        IsInchPound(units)
            ? std::ceil(ToShown(units, Quantity::Power, fanPowerRule.range.low / wattsPerKilowatt))
            : fanPowerRule.range.low;
    const double high = IsInchPound(units)
                            ? std::floor(ToShown(units, Quantity::Power,
                                                 fanPowerRule.range.high / wattsPerKilowatt))
                            : fanPowerRule.range.high;
    if (auto refusal = CheckNumber(powerText, powerControl, low, high))
        return refusal;
    return CheckNumber(shareText, shareControl, fanHeatShareRule.range.low,
                       fanHeatShareRule.range.high);
}

FanInputs FanDlgModel::Result() const {
    const auto value = [this](const std::string& text, double openedValue) {
        if (IsEditing() && text == FormatNumber("%g", openedValue))
            return openedValue;
        return ParseNumber(text).value_or(0.0);
    };
    // In inch-pound the power text the dialog showed hands over the power behind it.
    double power = value(powerText, opened.power);
    if (IsInchPound(units))
        power = powerText == PowerText(openingPower)
                    ? openingPower
                    : TypedPower(ParseNumber(powerText).value_or(0.0));
    return {power, value(shareText, opened.heatShare)};
}
