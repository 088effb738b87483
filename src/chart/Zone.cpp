#include "chart/Zone.h"

#include "chart/AxisCrdSys.h"
#include "chart/ChartSettings.h"
#include "thermo/Air.h"

namespace {

constexpr int fillOpacity = 48; // of 255: the chart's lines stay legible beneath
constexpr int nameHeight = 40;  // page units, 4 mm
constexpr int nameWeight = 700;

} // namespace

CAir ZoneModel(const PointSettings& settings) {
    CAir model;
    model.SetRanges(settings.pressure, settings.xMin, settings.xMax, settings.tMin, settings.tMax);
    model.SetSaturationOverIce(settings.saturationOverIce);
    return model;
}

void DrawZone(CDC& dc, const CAxisCrdSys& coordSystem, const Zone& zone) {
    if (zone.outline.size() < 3)
        return;
    std::vector<PagePoint> points;
    points.reserve(zone.outline.size() + 1);
    double sumX = 0.0, sumH = 0.0;
    for (const ChartXH& vertex : zone.outline) {
        points.push_back(coordSystem.ChartToPage(vertex.x, vertex.h));
        sumX += vertex.x;
        sumH += vertex.h;
    }
    dc.FillPolygon(points, zone.color, fillOpacity);
    points.push_back(points.front());
    dc.SaveDC();
    dc.SelectPen(Pen{PenStyle::Solid, 0, zone.color});
    dc.Polyline(points);
    Font font;
    font.height = nameHeight;
    font.weight = nameWeight;
    font.charSet = 238;
    dc.SelectFont(font);
    dc.SetTextAlign({HorzAlign::Center, VertAlign::Baseline});
    dc.SetBkMode(BackgroundMode::Transparent);
    dc.SetTextColor(zone.color);
    const double count = static_cast<double>(zone.outline.size());
    const PagePoint middle = coordSystem.ChartToPage(sumX / count, sumH / count);
    dc.TextOut(middle.x, middle.y, zone.name);
    dc.RestoreDC();
}
