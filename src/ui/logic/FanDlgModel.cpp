#include "ui/logic/FanDlgModel.h"

#include "document/ProcessParameters.h"
#include "resources/NumberFormat.h"

FanDlgModel::FanDlgModel(std::string proposedName)
    : name(std::move(proposedName)), powerText(FormatNumber("%g", fanPowerRule.defaultValue)),
      shareText(FormatNumber("%g", fanHeatShareRule.defaultValue)) {}

void FanDlgModel::EditExisting(const FanInputs& fan, std::string endName) {
    powerText = FormatNumber("%g", fan.power);
    shareText = FormatNumber("%g", fan.heatShare);
    opened = fan;
    editedName = endName;
    name = std::move(endName);
}

std::optional<ProcessDlgRefusal> FanDlgModel::CheckOk(const CLayer* activeLayer) const {
    if (auto refusal = CheckNewPointName(name, activeLayer, nameControl, editedName))
        return refusal;
    if (auto refusal =
            CheckNumber(powerText, powerControl, fanPowerRule.range.low, fanPowerRule.range.high))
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
    return {value(powerText, opened.power), value(shareText, opened.heatShare)};
}
