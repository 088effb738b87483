#include "ui/logic/ChartPageModel.h"

#include "document/SettingsLimits.h"
#include "resources/NumberFormat.h"
#include "ui/logic/OptionNumbers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int defaultMargin = 150; // 0.1 mm

// Tenths of a millimetre in the margins' unit: cm, or in (25.4 mm) in inch-pound.
double TenthsOfMillimetrePerUnit(UnitSystem units) {
    return IsInchPound(units) ? 254.0 : 100.0;
}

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

// The margin of cm (or in), truncated to tenths of a millimetre. The product with 100 of a
// decimal the user typed may fall a hair short of its whole number in doubles (1.15 cm
// gives 114.99999999999999), which truncation alone would turn into a tenth less than typed.
std::int32_t TenthsOfMillimetre(double shown, UnitSystem units) {
    constexpr double decimalRounding = 1e-9;
    return static_cast<std::int32_t>(shown * TenthsOfMillimetrePerUnit(units) + decimalRounding);
}

// A margin as its box shows it: in cm as stored, in inches to hundredths (the box left
// alone keeps the stored margin).
std::string MarginText(std::int32_t tenthsOfMillimetre, UnitSystem units) {
    const double shown = tenthsOfMillimetre / TenthsOfMillimetrePerUnit(units);
    if (!IsInchPound(units))
        return NumberText(shown);
    return FormatNumber("%g", std::round(shown * 100.0) / 100.0);
}

} // namespace

void CChartPageModel::Load(const ChartSettings& settings) {
    orientation = settings.page.orientation;
    backgroundColor = settings.page.backgroundColor;
    diagramColor = settings.area.diagramColor;
    ChartAreaSettings area = settings.area;
    for (int margin = 0; margin < marginCount; ++margin)
        margins[margin].Load(MarginText(*MarginField(area, margin), units));
    stampSize = settings.area.stampSize;
    saturationOverIce = settings.pointSettings.saturationOverIce;
}

std::optional<FieldRefusal> CChartPageModel::Validate() const {
    for (const Margin margin : {Bottom, Left, Right, Top}) {
        double value = 0.0;
        if (auto refusal = ReadNumber(margin, margins[margin].text, MarginRange(), value))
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
        const double shown = ParseNumber(margins[margin].text).value_or(0.0);
        *MarginField(settings.area, margin) = TenthsOfMillimetre(shown, units);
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

ValueRange CChartPageModel::MarginRange() const {
    const double perUnit = TenthsOfMillimetrePerUnit(units);
    return {marginLimits.low / perUnit, marginLimits.high / perUnit};
}

int CChartPageModel::MarginSpinMax() const {
    return static_cast<int>(MarginRange().high * 10.0);
}

const char* CChartPageModel::MarginUnit() const {
    return IsInchPound(units) ? "in" : "cm";
}

int CChartPageModel::MarginSpinPosition(Margin margin) const {
    const double shown = ParseNumber(margins[margin].text).value_or(0.0);
    const int highest = MarginSpinMax();
    return std::clamp(static_cast<int>(std::clamp(shown * 10.0, -1.0, highest + 1.0)), 0, highest);
}

void CChartPageModel::SetMarginFromSpin(Margin margin, int position) {
    margins[margin].text = FormatNumber("%g", std::clamp(position, 0, MarginSpinMax()) / 10.0);
}
