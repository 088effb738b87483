#include "document/WeatherPlot.h"

#include "chart/AxisCrdSys.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace {

// Page units (0.1 mm) of the legend and the dots.
constexpr int legendFontHeight = -28;
constexpr int legendMargin = 25;
constexpr int legendLine = 36;
constexpr int swatchWidth = 60;
constexpr int dotRadius = 7;
constexpr COLORREF dotColor = RGB(0, 70, 140);
constexpr COLORREF legendText = RGB(0, 0, 0);
constexpr COLORREF legendFill = RGB(255, 255, 255);

std::int64_t CellKey(std::int64_t column, std::int64_t row) {
    return column << 32 ^ (row & 0xFFFFFFFF);
}

int FloorDiv(int value, int step) {
    return static_cast<int>(std::floor(static_cast<double>(value) / step));
}

PageRect Intersection(const PageRect& a, const PageRect& b) {
    return {std::max(a.left, b.left), std::min(a.top, b.top), std::min(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

std::string ClassText(std::size_t i) {
    const std::size_t count = std::size(weatherClasses);
    const std::size_t low = weatherClasses[i].lowest;
    if (i + 1 == count)
        return std::to_string(low) + "+";
    const std::size_t high = weatherClasses[i + 1].lowest - 1;
    return low == high ? std::to_string(low) : std::to_string(low) + "-" + std::to_string(high);
}

// Where the line through a and b crosses the level y (upright lines) or the upright x.
double Crossing(PagePoint a, PagePoint b, bool upright, int at) {
    if (upright)
        return a.x + static_cast<double>(at - a.y) * (b.x - a.x) / (b.y - a.y);
    return a.y + static_cast<double>(at - a.x) * (b.y - a.y) / (b.x - a.x);
}

struct GridStep {
    bool upright;
    int position; // X (upright) or Y of the first line
    int step;     // to the next line, positive
};

std::optional<GridStep> StepOf(const std::vector<PagePoint>& segments, const PageRect& area) {
    if (segments.size() < 4 || segments[0] == segments[1])
        return std::nullopt;
    const PagePoint a = segments[0], b = segments[1];
    const bool upright = std::abs(b.x - a.x) <= std::abs(b.y - a.y);
    const int at = upright ? area.bottom : area.left;
    const double first = Crossing(a, b, upright, at);
    const double next = Crossing(segments[2], segments[3], upright, at);
    const int step = static_cast<int>(std::lround(std::abs(next - first)));
    if (!std::isfinite(first) || !std::isfinite(next) || step < 1)
        return std::nullopt;
    return GridStep{upright, static_cast<int>(std::lround(first)), step};
}

} // namespace

WeatherGrid WeatherGridOf(const std::vector<PagePoint>& first, const std::vector<PagePoint>& second,
                          const PageRect& area) {
    const PageRect bounds = area.Normalized();
    WeatherGrid grid{{bounds.left, bounds.bottom},
                     {std::max(1, bounds.Width() / 100), std::max(1, bounds.Height() / 100)}};
    for (const std::vector<PagePoint>* segments : {&first, &second})
        if (const std::optional<GridStep> step = StepOf(*segments, bounds)) {
            if (step->upright) {
                grid.origin.x = step->position;
                grid.cell.cx = std::max(1, step->step / cellsPerDivision);
            } else {
                grid.origin.y = step->position;
                grid.cell.cy = std::max(1, step->step / cellsPerDivision);
            }
        }
    return grid;
}

COLORREF WeatherClassColor(std::size_t hours) {
    COLORREF color = weatherClasses[0].color;
    for (const WeatherClass& weatherClass : weatherClasses)
        if (hours >= weatherClass.lowest)
            color = weatherClass.color;
    return color;
}

WeatherPlot PlaceWeather(const WeatherData& weather, const CAxisCrdSys& coordinates,
                         const PageRect& area, PagePoint gridOrigin, PageSize cellSize) {
    WeatherPlot plot;
    plot.dots = weather.hours.size() < WeatherPlot::dotLimit;
    const PageRect bounds = area.Normalized();
    const int width = std::max(1, cellSize.cx), height = std::max(1, cellSize.cy);
    std::vector<std::int64_t> keys;
    keys.reserve(plot.dots ? 0 : weather.hours.size());
    for (const WeatherHour& hour : weather.hours) {
        const PagePoint point = coordinates.ChartToPage(hour.x, hour.h);
        if (!bounds.Contains(point)) {
            ++plot.outside;
            continue;
        }
        ++plot.shown;
        if (plot.dots)
            plot.points.push_back(point);
        else
            keys.push_back(CellKey(FloorDiv(point.x - gridOrigin.x, width),
                                   FloorDiv(point.y - gridOrigin.y, height)));
    }
    std::sort(keys.begin(), keys.end());
    for (std::size_t i = 0; i < keys.size();) {
        std::size_t j = i;
        while (j < keys.size() && keys[j] == keys[i])
            ++j;
        const int column = static_cast<int>(keys[i] >> 32);
        const int row = static_cast<int>(static_cast<std::int32_t>(keys[i] & 0xFFFFFFFF));
        const PageRect cell{gridOrigin.x + column * width, gridOrigin.y + (row + 1) * height,
                            gridOrigin.x + (column + 1) * width, gridOrigin.y + row * height};
        plot.cells.push_back({Intersection(cell, bounds), j - i});
        i = j;
    }
    return plot;
}

void DrawWeather(CDC& dc, const WeatherPlot& plot, const WeatherData& weather,
                 const PageRect& area) {
    dc.SaveDC();
    for (const WeatherPlot::Cell& cell : plot.cells)
        dc.FillSolidRect(cell.rect, WeatherClassColor(cell.hours));
    if (plot.dots) {
        dc.SelectPen({PenStyle::Solid, 0, dotColor});
        dc.SelectBrush({dotColor});
        for (const PagePoint& point : plot.points)
            dc.Ellipse({point.x - dotRadius, point.y + dotRadius, point.x + dotRadius,
                        point.y - dotRadius});
    }

    std::vector<std::string> lines = {
        FormatMessage(IDS_WEATHER_LEGEND_SOURCE, {weather.name}),
        FormatMessage(IDS_WEATHER_LEGEND_HOURS,
                      {std::to_string(plot.shown), std::to_string(plot.outside)}),
    };
    if (!plot.dots)
        lines.push_back(LoadString(IDS_WEATHER_LEGEND_CLASSES));
    Font font;
    font.height = legendFontHeight;
    font.charSet = 238;
    dc.SelectFont(font);
    int textWidth = swatchWidth + legendMargin + dc.GetTextExtent("100+").cx;
    for (const std::string& line : lines)
        textWidth = std::max(textWidth, dc.GetTextExtent(line).cx);
    const std::size_t rows = lines.size() + (plot.dots ? 0 : std::size(weatherClasses));
    const PageRect bounds = area.Normalized();
    const int left = bounds.left + legendMargin, top = bounds.top - legendMargin;
    dc.FillSolidRect({left, top, left + textWidth + 2 * legendMargin,
                      top - static_cast<int>(rows) * legendLine - 2 * legendMargin},
                     legendFill);
    dc.SetBkMode(BackgroundMode::Transparent);
    dc.SetTextColor(legendText);
    dc.SetTextAlign({HorzAlign::Left, VertAlign::Top});
    int y = top - legendMargin;
    for (const std::string& line : lines) {
        dc.TextOut(left + legendMargin, y, line);
        y -= legendLine;
    }
    if (!plot.dots) {
        dc.SelectPen({PenStyle::Solid, 0, legendText});
        for (std::size_t i = 0; i < std::size(weatherClasses); ++i) {
            const PageRect swatch{left + legendMargin, y - 4, left + legendMargin + swatchWidth,
                                  y - legendLine + 8};
            dc.SelectBrush({weatherClasses[i].color});
            dc.Rectangle(swatch);
            dc.TextOut(swatch.right + legendMargin, y, ClassText(i));
            y -= legendLine;
        }
    }
    dc.RestoreDC();
}
