#include "chart/ChartLogo.h"

#include "chart/ChartArea.h"
#include "chart/DCSelection.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

namespace {

// "p = 1000 hPa"; in inch-pound "p = 14.504 psia".
std::string PressureText(UnitSystem units, double pressure) {
    if (!IsInchPound(units))
        return FormatNumber("p = %.0f hPa", pressure / 100.0);
    return "p = " + FormatNumber(NumberUnitFormatOf(units, Quantity::Pressure),
                                 ToShown(units, Quantity::Pressure, pressure));
}

} // namespace

void CChartLogo::SetParams(const CChartArea& chartArea, double pressure) {
    const PageRect& area = chartArea.GetRect();
    if (chartArea.GetChartStyle() == 1)
        box = {area.left + 20, area.top - 20, area.left + 620, area.top - 270};
    else
        box = {area.right - 620, area.bottom + 270, area.right - 20, area.bottom + 20};
    fillColor = chartArea.GetColor();

    const int cx = (box.left + box.right) / 2;
    const int cy = (box.bottom + box.top) / 2;
    texts = {LoadString(IDS_PSYCHROMETRIC_CHART), LoadString(IDS_ATMOSPHERIC_PRESSURE),
             PressureText(chartArea.GetDisplayUnits(), pressure)};
    textPoints = {PagePoint{cx, cy + 105}, PagePoint{cx, cy + 55}, PagePoint{cx, cy + 5}};
}

void CChartLogo::Draw(CDC* dc) const {
    const bool onScreen = !dc->IsPrinting() && !dc->IsVectorExport();
    DCSelection selection(*dc);
    selection.Select(Brush{onScreen ? fillColor : RGB(255, 255, 255)});
    dc->Rectangle(box); // outlined with the pen the device has selected

    selection.Select(font);
    const BackgroundMode previousMode = dc->SetBkMode(BackgroundMode::Transparent);
    const TextAlign previousAlign = dc->SetTextAlign({HorzAlign::Center, VertAlign::Top});
    for (std::size_t i = 0; i < texts.size(); ++i)
        dc->TextOut(textPoints[i].x, textPoints[i].y, texts[i]);
    dc->SetTextAlign(previousAlign);
    dc->SetBkMode(previousMode);
}
