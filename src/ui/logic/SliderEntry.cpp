#include "ui/logic/SliderEntry.h"

#include "resources/NumberFormat.h"

#include <cmath>

SliderEntry::SliderEntry(const ProcessParameterRule& rule)
    : range(rule.range), slider(rule.range.low, rule.range.high, rule.defaultValue),
      text(FormatNumber("%g", slider.GetValue())) {}

void SliderEntry::SetPosition(int position) {
    openingValue.reset();
    slider.SetPosition(position);
    text = FormatNumber("%g", slider.GetValue());
}

void SliderEntry::SetText(const std::string& typed) {
    openingValue.reset();
    text = typed;
    if (const std::optional<double> value = GetValue())
        slider.SetPosition(static_cast<int>(std::lround(*value * 100.0)));
}

void SliderEntry::SetValue(double value) {
    SetText(FormatNumber("%g", value));
    if (GetValue())
        openingValue = value;
}

std::optional<double> SliderEntry::GetValue() const {
    if (openingValue)
        return openingValue;
    const std::optional<double> value = ParseNumber(text);
    if (value && range.Contains(*value))
        return value;
    return std::nullopt;
}

std::optional<ProcessDlgRefusal> SliderEntry::Check(int controlId) const {
    return CheckNumber(text, controlId, range.low, range.high);
}
