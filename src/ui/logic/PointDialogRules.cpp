#include "ui/logic/PointDialogRules.h"

#include "document/Layer.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <algorithm>
#include <cmath>

namespace {

using Box = PointParameterBoxes::Box;

// The bounds, given as the box's values, in the unit of its text.
DialogInputError OutOfRange(const PointParameterBoxes& boxes, Box box, double minimum,
                            double maximum) {
    return {DialogInputError::Kind::OutOfRange,
            box,
            boxes.ToText(box, minimum),
            boxes.ToText(box, maximum),
            {}};
}

// Whether the box's value lies within the bounds. A value typed in another unit than its
// SI one is compared in that unit, where a typed bound converts back to the bound itself
// give or take the rounding of the conversion.
bool IsWithin(const PointParameterBoxes& boxes, Box box, double value, double low, double high) {
    if (!boxes.IsConverted(box))
        return value >= low && value <= high;
    const double shown = boxes.ToText(box, value);
    const double shownLow = boxes.ToText(box, low);
    const double shownHigh = boxes.ToText(box, high);
    const double slack = 1e-9 * std::max({1.0, std::abs(shownLow), std::abs(shownHigh)});
    return shown >= shownLow - slack && shown <= shownHigh + slack;
}

// The largest relative humidity (percent, 2 decimals down) at which air of t (°C) keeps
// its humidity ratio within xMax: 100 unless the saturation pressure at t comes near the
// total pressure.
double LargestRelativeHumidity(const PointParameterBoxes& boxes, double t) {
    const CAir& air = boxes.GetState();
    const double xMax = boxes.GetSettings().xMax;
    if (air.HumidityRatio(t, 1.0) <= xMax)
        return 100.0;
    CAir probe = air;
    probe.SetXH(xMax, CAir::Enthalpy(xMax, t));
    const double largest = std::floor(100.0 * probe.phi * 100.0) / 100.0;
    return std::clamp(largest, 0.0, 100.0);
}

} // namespace

std::optional<DialogInputError> CheckParameterBoxes(const PointParameterBoxes& boxes) {
    for (int i = 0; i < PointParameterBoxes::boxCount; ++i) {
        const Box box = static_cast<Box>(i);
        if (!boxes.Read(box))
            return DialogInputError{DialogInputError::Kind::NotANumber, box, 0.0, 0.0, {}};
    }
    const PointSettings& settings = boxes.GetSettings();
    const double t = *boxes.Read(Box::Temperature);
    if (!IsWithin(boxes, Box::Temperature, t, settings.tMin, settings.tMax))
        return OutOfRange(boxes, Box::Temperature, settings.tMin, settings.tMax);
    if (boxes.GetHumidityMode() == PointParameterBoxes::ByRelativeHumidity) {
        const double phi = *boxes.Read(Box::RelativeHumidity);
        const double largest = LargestRelativeHumidity(boxes, t);
        if (phi < 0.0 || phi > largest)
            return OutOfRange(boxes, Box::RelativeHumidity, 0.0, largest);
    } else {
        const double x = *boxes.Read(Box::HumidityRatio);
        if (!IsWithin(boxes, Box::HumidityRatio, x, settings.xMin, settings.xMax))
            return OutOfRange(boxes, Box::HumidityRatio, settings.xMin, settings.xMax);
    }
    return std::nullopt;
}

bool IsBlankName(std::string_view name) {
    return name.find_first_not_of(" \t") == std::string_view::npos;
}

std::optional<DialogInputError> CheckPointName(const std::string& name, const CLayer* layer,
                                               const std::string& unchangedName) {
    if (IsBlankName(name))
        return DialogInputError{DialogInputError::Kind::NameRefused, std::nullopt, 0.0, 0.0,
                                LoadString(IDS_ZERO_CHARACTERS)};
    if (name != unchangedName && layer != nullptr && layer->FindObject(name) != nullptr)
        return DialogInputError{DialogInputError::Kind::NameRefused, std::nullopt, 0.0, 0.0,
                                FormatMessage(IDS_OBJECT_NAME_EXISTS, {name})};
    return std::nullopt;
}
