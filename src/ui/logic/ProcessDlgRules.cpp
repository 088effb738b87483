#include "ui/logic/ProcessDlgRules.h"

#include "resources/NumberFormat.h"

#include <algorithm>
#include <cmath>

std::optional<ProcessDlgRefusal> CheckNewPointName(const std::string& name, const CLayer* layer,
                                                   int controlId,
                                                   const std::string& unchangedName) {
    if (auto error = CheckPointName(name, layer, unchangedName))
        return ProcessDlgRefusal{controlId, *error};
    return std::nullopt;
}

std::optional<ProcessDlgRefusal> CheckNumber(const std::string& text, int controlId) {
    if (ParseNumber(text))
        return std::nullopt;
    return ProcessDlgRefusal{controlId, {DialogInputError::Kind::NotANumber, {}, 0.0, 0.0, {}}};
}

std::optional<ProcessDlgRefusal> CheckNumber(const std::string& text, int controlId, double minimum,
                                             double maximum) {
    if (auto refusal = CheckNumber(text, controlId))
        return refusal;
    const double value = *ParseNumber(text);
    if (value < minimum || value > maximum)
        return ProcessDlgRefusal{controlId,
                                 {DialogInputError::Kind::OutOfRange, {}, minimum, maximum, {}}};
    return std::nullopt;
}

ParameterSlider::ParameterSlider(double minimumValue, double maximumValue, double openingValue)
    : minimum(static_cast<int>(std::lround(minimumValue * 100.0))),
      maximum(static_cast<int>(std::lround(maximumValue * 100.0))),
      position(static_cast<int>(std::lround(openingValue * 100.0))) {}

void ParameterSlider::SetPosition(int newPosition) {
    position = std::clamp(newPosition, minimum, maximum);
}
