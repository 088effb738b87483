#include "chart/ChartArea.h"

#include "chart/DCSelection.h"

int CChartArea::SetParams(const ChartAreaSettings& s) {
    color = s.diagramColor;
    visible = s.visible;
    chartStyle = s.chartStyle;

    const PageRect& page = *s.pageRect;
    rect = {page.left + s.marginLeft, page.top - s.marginTop, page.right - s.marginRight,
            page.bottom + s.marginBottom};
    SetBounds(rect.left, rect.top, rect.right, rect.bottom);

    SetPen(0, PenStyle::Solid, 1, RGB(128, 128, 128));
    SetBrush(color);
    return 1;
}

int CChartArea::Draw(CDC* dc, const PageRect& update) {
    if (!IntersectsRect(update) || !visible)
        return 0;
    SelectPen(0);
    {
        DCSelection selection(*dc);
        selection.Select(GetPen(0));
        // On paper and in exported pictures the chart area is white.
        const bool onScreen = !dc->IsPrinting() && !dc->IsVectorExport();
        selection.Select(onScreen ? *GetBrush() : Brush{RGB(255, 255, 255)});
        dc->Rectangle(rect);
    }
    dc->SetBkColor(color);
    return 1;
}
