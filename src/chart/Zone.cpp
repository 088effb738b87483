#include "chart/Zone.h"

#include "chart/AxisCrdSys.h"
#include "chart/ChartSettings.h"
#include "chart/ZoneNameLayout.h"
#include "thermo/Air.h"

#include <algorithm>

namespace {

constexpr int fillOpacity = 48; // of 255: the chart's lines stay legible beneath
constexpr int nameHeight = 30;  // page units, 3 mm
constexpr int nameWeight = 700;
constexpr int selectedEdgeWidth = 6; // page units: 0.6 mm

} // namespace

CAir ZoneModel(const PointSettings& settings) {
    CAir model;
    model.SetRanges(settings.pressure, settings.xMin, settings.xMax, settings.tMin, settings.tMax);
    model.SetSaturationOverIce(settings.saturationOverIce);
    return model;
}

namespace {

Font NameFont() {
    Font font;
    font.height = nameHeight;
    font.weight = nameWeight;
    font.charSet = 238;
    return font;
}

} // namespace

std::vector<PagePoint> ZonePageOutline(const CAxisCrdSys& coordSystem, const Zone& zone) {
    std::vector<PagePoint> points;
    points.reserve(zone.outline.size());
    for (const ChartXH& vertex : zone.outline)
        points.push_back(coordSystem.ChartToPage(vertex.x, vertex.h));
    return points;
}

PageSize MeasureZoneName(CDC& dc, const Zone& zone) {
    dc.SaveDC();
    dc.SelectFont(NameFont());
    const PageSize extent = dc.GetTextExtent(zone.name);
    dc.RestoreDC();
    return extent;
}

void DrawZone(CDC& dc, const CAxisCrdSys& coordSystem, const Zone& zone, bool selected) {
    if (zone.outline.size() < 3)
        return;
    std::vector<PagePoint> points = ZonePageOutline(coordSystem, zone);
    const PagePoint top =
        *std::max_element(points.begin(), points.end(), [](const PagePoint& a, const PagePoint& b) {
            return a.y < b.y || (a.y == b.y && a.x < b.x);
        });
    dc.FillPolygon(points, zone.color, fillOpacity);
    points.push_back(points.front());
    dc.SaveDC();
    dc.SelectPen(Pen{PenStyle::Solid, selected ? selectedEdgeWidth : 0, zone.color});
    dc.Polyline(points);
    dc.SelectFont(NameFont());
    dc.SetTextAlign({HorzAlign::Left, VertAlign::Baseline});
    dc.SetBkMode(BackgroundMode::Transparent);
    dc.SetTextColor(zone.color);
    const PagePoint origin =
        zone.nameOrigin.value_or(PagePoint{top.x, top.y + ZoneNameLayout::gap});
    dc.TextOut(origin.x, origin.y, zone.name);
    dc.RestoreDC();
}
