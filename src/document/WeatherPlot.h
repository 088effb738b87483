#pragma once

#include "chart/DC.h"
#include "document/WeatherData.h"

#include <cstddef>
#include <vector>

class CAxisCrdSys;

// How a year of hourly weather lies on the chart: below dotLimit hours each hour is a dot;
// from it on, the chart area is cut into cells of the chart's grid (upright rectangles, a
// part of a grid division wide and high, the columns on the upright grid lines) and
// each cell that holds hours is filled with the colour of its class of hours. Hours
// outside the chart area are counted, never drawn.
struct WeatherPlot {
    static constexpr std::size_t dotLimit = 300;

    struct Cell {
        PageRect rect;
        std::size_t hours = 0;
    };
    bool dots = false;
    std::vector<PagePoint> points; // the dots
    std::vector<Cell> cells;       // the cells holding hours
    std::size_t shown = 0;         // hours inside the chart area
    std::size_t outside = 0;       // hours outside it
};

// The classes of the legend: a cell of h hours takes the last class whose lower bound is
// at most h. Their colours run from light yellow through red to dark purple with their
// grey values (0.299 R + 0.587 G + 0.114 B) about 40 apart, 237, 195, 160, 116, 69 and 31,
// so that a grey print keeps every class apart.
struct WeatherClass {
    std::size_t lowest;
    COLORREF color;
};
inline constexpr WeatherClass weatherClasses[] = {
    {1, RGB(255, 240, 170)}, {5, RGB(250, 190, 80)}, {10, RGB(240, 140, 50)},
    {20, RGB(215, 80, 40)},  {50, RGB(150, 30, 60)}, {100, RGB(60, 10, 60)},
};
COLORREF WeatherClassColor(std::size_t hours);

// The cells of the chart's grid: each division of the grid cut into cellsPerDivision
// parts each way. From the segments of the two grids (two page points per line,
// GetSegments): the division of the grid whose lines run more upright gives the cell width
// and the origin's X (its first line), the one whose lines run more level the height and
// the origin's Y (its first line at the area's left edge). A grid of fewer than two lines
// gives a hundredth of the area.
inline constexpr int cellsPerDivision = 5;
struct WeatherGrid {
    PagePoint origin;
    PageSize cell;
};
WeatherGrid WeatherGridOf(const std::vector<PagePoint>& first, const std::vector<PagePoint>& second,
                          const PageRect& area);

// Places the hours on the chart area; gridOrigin and cellSize are the page position of a
// grid corner and the grid's division (both from the chart's grid lines).
WeatherPlot PlaceWeather(const WeatherData& weather, const CAxisCrdSys& coordinates,
                         const PageRect& area, PagePoint gridOrigin, PageSize cellSize);

// Draws the plot and its legend (the source's name, the hours shown and outside, and the
// classes of hours in density mode) in the upper left corner of the chart area.
void DrawWeather(CDC& dc, const WeatherPlot& plot, const WeatherData& weather,
                 const PageRect& area);
