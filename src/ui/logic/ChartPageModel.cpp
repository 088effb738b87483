#include "ui/logic/ChartPageModel.h"

#include "document/SettingsLimits.h"
#include "resources/NumberFormat.h"
#include "ui/logic/OptionNumbers.h"

#include <algorithm>

namespace {

constexpr int defaultMargin = 150; // 0.1 mm

// The margins in cm the page accepts: those the settings limits allow, in cm.
constexpr ValueRange marginRangeCm{marginLimits.low / 100.0, marginLimits.high / 100.0};

std::int32_t* MarginField(ChartAreaSettings& area, int margin) {
    switch (margin) {
    case CChartPageModel::Left:
        return &area.marginLeft;
    case CChartPageModel::Right:
        return &area.marginRight;
    case CChartPageModel::Top:
        return &area.marginTop;
    default:
        return &area.marginBottom;
    }
}

// The margin of cm, truncated to tenths of a millimetre. The product with 100 of a decimal
// the user typed may fall a hair short of its whole number in doubles (1.15 cm gives
// 114.99999999999999), which truncation alone would turn into a tenth less than typed.
std::int32_t TenthsOfMillimetre(double cm) {
    constexpr double decimalRounding = 1e-9;
    return static_cast<std::int32_t>(cm * 100.0 + decimalRounding);
}

} // namespace

void CChartPageModel::Load(const ChartSettings& settings) {
    orientation = settings.page.orientation;
    backgroundColor = settings.page.backgroundColor;
    diagramColor = settings.area.diagramColor;
    ChartAreaSettings area = settings.area;
    for (int margin = 0; margin < marginCount; ++margin)
        margins[margin].Load(NumberText(*MarginField(area, margin) / 100.0));
    stampSize = settings.area.stampSize;
    saturationOverIce = settings.pointSettings.saturationOverIce;
}

std::optional<FieldRefusal> CChartPageModel::Validate() const {
    for (const Margin margin : {Bottom, Left, Right, Top}) {
        double value = 0.0;
        if (auto refusal = ReadNumber(margin, margins[margin].text, marginRangeCm, value))
            return refusal;
    }
    return std::nullopt;
}

void CChartPageModel::Store(ChartSettings& settings) const {
    settings.page.orientation = orientation;
    settings.page.backgroundColor = backgroundColor;
    settings.area.diagramColor = diagramColor;
    for (int margin = 0; margin < marginCount; ++margin) {
        if (!margins[margin].IsEdited())
            continue;
        const double cm = ParseNumber(margins[margin].text).value_or(0.0);
        *MarginField(settings.area, margin) = TenthsOfMillimetre(cm);
    }
    settings.area.stampSize = stampSize;
    settings.pointSettings.saturationOverIce = saturationOverIce;
}

void CChartPageModel::StoreDefaults(ChartSettings& settings, COLORREF windowColor) const {
    settings.page.orientation = 0;
    settings.page.backgroundColor = windowColor;
    settings.area.diagramColor = windowColor;
    for (int margin = 0; margin < marginCount; ++margin)
        *MarginField(settings.area, margin) = defaultMargin;
    settings.pointSettings.saturationOverIce = false;
}

int CChartPageModel::MarginSpinPosition(Margin margin) const {
    const double cm = ParseNumber(margins[margin].text).value_or(0.0);
    return std::clamp(static_cast<int>(std::clamp(cm * 10.0, -1.0, spinMax + 1.0)), 0, spinMax);
}

void CChartPageModel::SetMarginFromSpin(Margin margin, int position) {
    margins[margin].text = FormatNumber("%g", std::clamp(position, 0, spinMax) / 10.0);
}
