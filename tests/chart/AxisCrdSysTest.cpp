#include "chart/AxisCrdSys.h"

#include "support/ChartFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

PagePoint Page(const CAxisCrdSys& coordSystem, double x, double h) {
    PagePoint p;
    coordSystem.ChartToPage(x, h, p.x, p.y);
    return p;
}

} // namespace

TEST(AxisCrdSysTest, NewSystemIsAllZero) {
    const CAxisCrdSys coordSystem;
    EXPECT_EQ(Page(coordSystem, 0.05, 40), (PagePoint{0, 0}));
    double x = 1, h = 1;
    coordSystem.PageToChart(100, 100, x, h);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(h, 0.0);
    EXPECT_EQ(coordSystem.GetSecondMax(), 0.0);
    EXPECT_EQ(coordSystem.GetHorzAxis(), nullptr);
}

TEST(AxisCrdSysTest, EuropeanDefaultsMapToThePage) {
    ChartFixture chart;
    const CAxisCrdSys& cs = chart.coordSystem;
    EXPECT_EQ(cs.GetStyle(), 0);
    EXPECT_EQ(cs.GetHorzAxis(), &chart.horzAxis);
    struct Case {
        double x, h;
        PagePoint page;
        const char* what;
    };
    const Case cases[] = {
        {0, -50, {150, 149}, "Y = 149.5, the half towards zero"},
        {0, 110, {150, 1949}, "Y = 1949.5"},
        {0.09, -50, {2820, -2520}, "far below the chart area"},
        {0.01, 20, {447, 640}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Page(cs, c.x, c.h), c.page) << c.x << ", " << c.h << " " << c.what;
}

TEST(AxisCrdSysTest, EuropeanCornersAndRanges) {
    ChartFixture chart;
    const CAxisCrdSys& cs = chart.coordSystem;
    const double x[4] = {0, 0.09, 0.09, 0};
    const double h[4] = {-49.96, 187.38, 347.38, 110.04};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(cs.GetCornerFirst()[i], x[i], 1e-12) << "corner " << i;
        EXPECT_NEAR(cs.GetCornerSecond()[i], h[i], 0.005) << "corner " << i;
    }
    EXPECT_NEAR(cs.GetFirstMin(), 0.0, 1e-12);
    EXPECT_NEAR(cs.GetFirstMax(), 0.09, 1e-12);
    EXPECT_NEAR(cs.GetSecondMin(), -49.96, 0.005);
    EXPECT_NEAR(cs.GetSecondMax(), 347.38, 0.005);
    // The upper left corner is 1238 page units above the origin 712: 110.0444 kJ/kg.
    EXPECT_NEAR(cs.GetCornerSecond()[3], 1238 / 11.25, 1e-9);
}

TEST(AxisCrdSysTest, AmericanDefaultsOnTheLandscapePage) {
    ChartFixture chart(1);
    const CAxisCrdSys& cs = chart.coordSystem;
    EXPECT_EQ(cs.GetStyle(), 1);
    EXPECT_EQ(Page(cs, 0, -50), (PagePoint{150, 150}));
    EXPECT_EQ(Page(cs, 0, 110), (PagePoint{2820, 150}));
    EXPECT_EQ(Page(cs, 0.01, 20), (PagePoint{1118, 350}));
    // The corners keep x first and h second.
    EXPECT_NEAR(cs.GetCornerFirst()[0], 0.0, 1e-12);
    EXPECT_NEAR(cs.GetCornerSecond()[0], (150 - 984) / 16.6875, 1e-9);
    EXPECT_NEAR(cs.GetCornerFirst()[3], 0.09, 1e-12);
}

TEST(AxisCrdSysTest, PageToChartUndoesChartToPageWithinOnePageUnit) {
    for (const int style : {0, 1}) {
        ChartFixture chart(style);
        const CAxisCrdSys& cs = chart.coordSystem;
        const double xScale = style == 0 ? chart.horzAxis.GetScale() : chart.vertAxis.GetScale();
        const double hScale = style == 0 ? chart.vertAxis.GetScale() : chart.horzAxis.GetScale();
        for (double x = 0; x <= 0.09; x += 0.0075) {
            for (double h = -50; h <= 110; h += 13.3) {
                const PagePoint p = Page(cs, x, h);
                double x2 = 0, h2 = 0;
                cs.PageToChart(p.x, p.y, x2, h2);
                // One page unit along each direction, for the oblique axis in both.
                EXPECT_NEAR(x2, x, 1.5 / xScale) << style << " " << x << " " << h;
                EXPECT_NEAR(h2, h, 1.5 * std::sqrt(2.0) / hScale + 1.5 / hScale)
                    << style << " " << x << " " << h;
                EXPECT_EQ(Page(cs, x2, h2), p);
            }
        }
    }
}

TEST(AxisCrdSysTest, RoundingGoesToTheNearestWithExactHalvesTowardsZero) {
    struct Case {
        double value;
        int page;
    };
    const Case cases[] = {{2.5, 2},    {2.6, 3},   {-2.5, -2},   {-2.6, -3},
                          {2.4, 2},    {-2.4, -2}, {0.5, 0},     {-0.5, 0},
                          {1e-300, 0}, {3.0, 3},   {149.5, 149}, {-2520.5, -2520}};
    for (const Case& c : cases)
        EXPECT_EQ(CAxisCrdSys::RoundToPage(c.value), c.page) << c.value;
}

TEST(AxisCrdSysTest, ValuesBeyondThePageRangeSaturate) {
    constexpr int limit = CAxisCrdSys::pageCoordinateLimit;
    EXPECT_EQ(CAxisCrdSys::RoundToPage(1e30), limit);
    EXPECT_EQ(CAxisCrdSys::RoundToPage(-1e30), -limit);
    EXPECT_EQ(CAxisCrdSys::RoundToPage(INFINITY), limit);
    EXPECT_EQ(CAxisCrdSys::RoundToPage(limit + 0.6), limit);
    // Offsets around a saturated coordinate, and the difference of two, fit an int.
    EXPECT_LT(limit, INT_MAX / 2 + 1);
    EXPECT_EQ(CAxisCrdSys::RoundToPage(NAN), 0);
}

TEST(AxisCrdSysTest, SwitchingTheStyleTwiceRebuildsTheSameMap) {
    ChartFixture chart;
    SwitchChartStyle(chart.settings);
    chart.Update();
    EXPECT_EQ(chart.coordSystem.GetStyle(), 1);
    EXPECT_EQ(chart.chartArea.GetRect(), (PageRect{150, 2820, 1950, 150})) << "portrait";
    SwitchChartStyle(chart.settings);
    chart.Update();
    EXPECT_EQ(chart.coordSystem.GetStyle(), 0);
    EXPECT_EQ(Page(chart.coordSystem, 0.01, 20), (PagePoint{447, 640}));
    EXPECT_EQ(Page(chart.coordSystem, 0, -50), (PagePoint{150, 149}));
}
