#include "chart/GridLines.h"
#include "support/RecordingDC.h"

#include "chart/DefaultChartFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Kind = RecordingDC::CallKind;

const PageRect wholePage{0, 2100, 2970, 0};
const PageRect chartRect{150, 1950, 2820, 150};

struct Grids {
    explicit Grids(DefaultChartFixture& chart) {
        horz.SetParams(chart.settings.horzGridSettings);
        vert.SetParams(chart.settings.vertGridSettings);
    }
    CGridLines horz{"__HorzGrid"};
    CGridLines vert{"__VertGrid"};
};

std::vector<PagePoint> Starts(const CGridLines& grid) {
    std::vector<PagePoint> starts;
    for (std::size_t i = 0; i < grid.GetSegments().size(); i += 2)
        starts.push_back(grid.GetSegments()[i]);
    return starts;
}

// Every segment must move by the same drift from its start to its end.
void ExpectDrift(const CGridLines& grid, PagePoint drift) {
    const std::vector<PagePoint>& s = grid.GetSegments();
    for (std::size_t i = 0; i + 1 < s.size(); i += 2)
        EXPECT_EQ((PagePoint{s[i + 1].x - s[i].x, s[i + 1].y - s[i].y}), drift) << "line " << i / 2;
}

// How far the chart value at a page point lies from the nearest multiple of the unit, in
// units.
double OffDivision(double value, double unit) {
    const double divisions = value / unit;
    return std::fabs(divisions - std::round(divisions));
}

} // namespace

TEST(GridLinesTest, EuropeanHumidityRatioGridIsVertical) {
    DefaultChartFixture chart;
    Grids grids(chart);
    const CGridLines& grid = grids.horz;
    EXPECT_EQ(grid.GetAxis(), &chart.horzAxis);
    EXPECT_EQ(grid.GetBounds(), chartRect);

    ASSERT_EQ(grid.GetSegments().size(), 20u);
    const std::vector<int> xs = {150, 446, 743, 1040, 1336, 1633, 1930, 2226, 2523, 2820};
    for (std::size_t i = 0; i < xs.size(); ++i) {
        EXPECT_EQ(grid.GetSegments()[2 * i], (PagePoint{xs[i], 150}));
        EXPECT_EQ(grid.GetSegments()[2 * i + 1], (PagePoint{xs[i], 1950}));
    }
}

TEST(GridLinesTest, EuropeanEnthalpyGridFallsAcrossTheChart) {
    DefaultChartFixture chart;
    Grids grids(chart);
    const CGridLines& grid = grids.vert;

    // 17 divisions of the enthalpy axis plus 23 lines that start above the chart area
    // and fall into it (b = -2669, u = -23).
    ASSERT_EQ(grid.GetSegments().size(), 80u);
    ExpectDrift(grid, {2670, -2669});
    const std::vector<PagePoint> starts = Starts(grid);
    EXPECT_EQ(starts[0], (PagePoint{150, 150}));
    EXPECT_EQ(starts[1], (PagePoint{150, 262}));
    EXPECT_EQ(starts[2], (PagePoint{150, 375}));
    EXPECT_EQ(starts[39], (PagePoint{150, 4537}));
    int inside = 0;
    for (const PagePoint& p : starts)
        inside += chartRect.Contains(p) ? 1 : 0;
    EXPECT_EQ(inside, 17);
    EXPECT_TRUE(chartRect.Contains(starts[16]));
    EXPECT_FALSE(chartRect.Contains(starts[17]));
}

TEST(GridLinesTest, AmericanGrids) {
    DefaultChartFixture chart(1);
    Grids grids(chart);

    // Enthalpy along the horizontal axis, lines along the x axis at 135 degrees:
    // b = -1799, u = -10, so 27 lines from the bottom edge, the last ten beyond the right.
    const CGridLines& enthalpy = grids.horz;
    ASSERT_EQ(enthalpy.GetSegments().size(), 54u);
    ExpectDrift(enthalpy, {-1799, 1800});
    const std::vector<PagePoint> starts = Starts(enthalpy);
    EXPECT_EQ(starts[0], (PagePoint{150, 150}));
    EXPECT_EQ(starts[1], (PagePoint{316, 150}));
    EXPECT_EQ(starts[16], (PagePoint{2820, 150}));
    int beyond = 0;
    for (const PagePoint& p : starts)
        beyond += p.x > chartRect.right ? 1 : 0;
    EXPECT_EQ(beyond, 10);

    // Humidity ratio along the vertical axis, the other axis at 0 degrees: no drift.
    const CGridLines& humidity = grids.vert;
    ASSERT_EQ(humidity.GetSegments().size(), 20u);
    ExpectDrift(humidity, {2670, 0});
    EXPECT_EQ(Starts(humidity)[0], (PagePoint{150, 150}));
    EXPECT_EQ(Starts(humidity)[1], (PagePoint{150, 350}));
    EXPECT_EQ(Starts(humidity)[9], (PagePoint{150, 1950}));
}

TEST(GridLinesTest, LinesFollowTheMainDivisions) {
    // Every line lies a whole number of main units from its axis' minimum, also when the
    // other axis starts below zero and the isenthalps are shifted by a fraction of a
    // division.
    struct Case {
        int style;
        double otherMinimum; // of the humidity ratio axis
        const char* what;
    };
    const Case cases[] = {
        {0, 0.0, "EU defaults"},
        {0, -0.005, "EU, x from -0.005"},
        {1, 0.0, "USA defaults"},
        {1, -0.005, "USA, x from -0.005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DefaultChartFixture chart(c.style);
        AxisSettings& xAxis =
            c.style == 0 ? chart.settings.horzAxisSettings : chart.settings.vertAxisSettings;
        xAxis.minimum = c.otherMinimum;
        chart.Update();
        Grids grids(chart);
        const CGridLines& hGrid = c.style == 0 ? grids.vert : grids.horz;
        const CGridLines& xGrid = c.style == 0 ? grids.horz : grids.vert;
        for (const PagePoint& p : hGrid.GetSegments()) {
            double x = 0.0, h = 0.0;
            chart.coordSystem.PageToChart(p.x, p.y, x, h);
            // Truncations to page units (of the line, its drift and the axis origins) move
            // a point by a few units, under 0.03 of a division of 112.5 or more units.
            EXPECT_LT(OffDivision(h + 50.0, 10.0), 0.03) << p.x << ", " << p.y;
        }
        for (const PagePoint& p : xGrid.GetSegments()) {
            double x = 0.0, h = 0.0;
            chart.coordSystem.PageToChart(p.x, p.y, x, h);
            EXPECT_LT(OffDivision(x - c.otherMinimum, 0.01), 0.03) << p.x << ", " << p.y;
        }
    }
}

TEST(GridLinesTest, ShiftedIsenthalpsOfAnOtherAxisBelowZero) {
    DefaultChartFixture chart;
    chart.settings.horzAxisSettings.minimum = -0.005;
    chart.Update();
    Grids grids(chart);
    // q = tan(-45) * 0.005 * 2670 / 0.095 / 112.5 = -1.249, so the lines move up by
    // 0.249 of a division (28 units).
    const std::vector<PagePoint> starts = Starts(grids.vert);
    EXPECT_EQ(starts[0], (PagePoint{150, 178}));
    EXPECT_EQ(starts[1], (PagePoint{150, 290}));
    // The x grid starts at the axis minimum; the other axis (h from -50) lies along 90
    // degrees and shifts nothing.
    EXPECT_EQ(Starts(grids.horz)[0], (PagePoint{150, 150}));
    ExpectDrift(grids.horz, {0, 1800});
}

TEST(GridLinesTest, DrawReplaysTheSegments) {
    DefaultChartFixture chart;
    chart.settings.vertGridSettings.color = RGB(0, 0, 255);
    Grids grids(chart);
    RecordingDC dc;
    const Pen previous{PenStyle::Dot, 3, RGB(1, 2, 3)};
    dc.SelectPen(previous);

    EXPECT_EQ(grids.vert.Draw(&dc, wholePage), 1);
    const std::vector<RecordingDC::Segment> lines = dc.Lines();
    const std::vector<PagePoint>& s = grids.vert.GetSegments();
    ASSERT_EQ(lines.size(), s.size() / 2);
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], (RecordingDC::Segment{s[2 * i], s[2 * i + 1]}));
    for (const RecordingDC::Call& call : dc.GetCalls())
        EXPECT_EQ(call.state.pen, (Pen{PenStyle::Solid, 0, RGB(0, 0, 255)}));
    EXPECT_EQ(dc.GetState().pen, previous) << "the previous pen is selected back";
}

TEST(GridLinesTest, NothingIsDrawnOutsideTheUpdateOrWhenHidden) {
    DefaultChartFixture chart;
    Grids grids(chart);
    RecordingDC dc;
    EXPECT_EQ(grids.horz.Draw(&dc, {0, 140, 140, 0}), 0) << "update in the margin";
    EXPECT_EQ(dc.GetCalls().size(), 0u);

    chart.settings.horzGridSettings.visible = 0;
    grids.horz.SetParams(chart.settings.horzGridSettings);
    EXPECT_EQ(grids.horz.Draw(&dc, wholePage), 0);
    EXPECT_EQ(dc.GetCalls().size(), 0u);
    EXPECT_EQ(grids.horz.GetSegments().size(), 20u) << "hidden grids are computed all the same";
}

TEST(GridLinesTest, PersistsAsAGraphicObject) {
    const CGridLines grid("__HorzGrid");
    EXPECT_STREQ(grid.GetClassName(), "CGridLines");
    EXPECT_EQ(grid.GetSchema(), 1);
}
