#include "chart/ChartSettings.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

constexpr COLORREF white = RGB(255, 255, 255);

struct AxisValues {
    double minimum, maximum, mainUnit, subUnit, crossing, angle;
};

void ExpectAxis(const AxisSettings& axis, const AxisValues& expected, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(axis.minimum, expected.minimum);
    EXPECT_EQ(axis.maximum, expected.maximum);
    EXPECT_EQ(axis.mainUnit, expected.mainUnit);
    EXPECT_EQ(axis.subUnit, expected.subUnit);
    EXPECT_EQ(axis.crossing, expected.crossing);
    EXPECT_EQ(axis.angle, expected.angle);
}

constexpr AxisValues xEU{0, 0.09, 0.01, 0.01, 0, -45};
constexpr AxisValues hEU{-50, 110, 10, 2, -50, 90};
constexpr AxisValues hUSA{-50, 110, 10, 2, -50, 0};
constexpr AxisValues xUSA{0, 0.09, 0.01, 0.01, 0, 135};

// Every field compared one by one: the blocks hold links and doubles, so no memcmp.
void ExpectSameRecord(const ChartSettings& a, const ChartSettings& b) {
    EXPECT_EQ(a.page.width, b.page.width);
    EXPECT_EQ(a.page.height, b.page.height);
    EXPECT_EQ(a.page.backgroundColor, b.page.backgroundColor);
    EXPECT_EQ(a.page.orientation, b.page.orientation);
    EXPECT_EQ(a.area.pageRect, b.area.pageRect);
    EXPECT_EQ(a.area.marginLeft, b.area.marginLeft);
    EXPECT_EQ(a.area.marginRight, b.area.marginRight);
    EXPECT_EQ(a.area.marginTop, b.area.marginTop);
    EXPECT_EQ(a.area.marginBottom, b.area.marginBottom);
    EXPECT_EQ(a.area.diagramColor, b.area.diagramColor);
    EXPECT_EQ(a.area.visible, b.area.visible);
    EXPECT_EQ(a.area.stampSize, b.area.stampSize);
    EXPECT_EQ(a.area.chartStyle, b.area.chartStyle);
    EXPECT_EQ(a.area.showOnlyActiveLayer, b.area.showOnlyActiveLayer);
    const AxisSettings* axesA[] = {&a.horzAxisSettings, &a.vertAxisSettings};
    const AxisSettings* axesB[] = {&b.horzAxisSettings, &b.vertAxisSettings};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "horizontal axis" : "vertical axis");
        EXPECT_EQ(axesA[i]->direction, axesB[i]->direction);
        EXPECT_EQ(axesA[i]->chartArea, axesB[i]->chartArea);
        EXPECT_EQ(axesA[i]->otherAxis, axesB[i]->otherAxis);
        ExpectAxis(*axesA[i],
                   {axesB[i]->minimum, axesB[i]->maximum, axesB[i]->mainUnit, axesB[i]->subUnit,
                    axesB[i]->crossing, axesB[i]->angle},
                   "values");
        EXPECT_EQ(axesA[i]->color, axesB[i]->color);
        EXPECT_EQ(axesA[i]->visible, axesB[i]->visible);
    }
    EXPECT_EQ(a.horzGridSettings.color, b.horzGridSettings.color);
    EXPECT_EQ(a.vertGridSettings.visible, b.vertGridSettings.visible);
    EXPECT_EQ(a.isothermSettings.step, b.isothermSettings.step);
    EXPECT_EQ(a.isohumeSettings.traceStep, b.isohumeSettings.traceStep);
    EXPECT_EQ(a.isochoreSettings.densityLabels, b.isochoreSettings.densityLabels);
    EXPECT_EQ(a.pointSettings.pressure, b.pointSettings.pressure);
    EXPECT_EQ(a.pointSettings.color, b.pointSettings.color);
    EXPECT_EQ(a.pointSettings.isolineFlags, b.pointSettings.isolineFlags);
}

} // namespace

TEST(ChartSettingsTest, ConstructedRecordHoldsTheDefaults) {
    const ChartSettings s(white);

    EXPECT_EQ(s.page.width, 2970);
    EXPECT_EQ(s.page.height, 2100);
    EXPECT_EQ(s.page.backgroundColor, white);
    EXPECT_EQ(s.page.orientation, 0);

    EXPECT_EQ(s.area.pageRect, nullptr);
    EXPECT_EQ(s.area.marginLeft, 150);
    EXPECT_EQ(s.area.marginRight, 150);
    EXPECT_EQ(s.area.marginTop, 150);
    EXPECT_EQ(s.area.marginBottom, 150);
    EXPECT_EQ(s.area.diagramColor, white);
    EXPECT_EQ(s.area.visible, 1);
    EXPECT_EQ(s.area.stampSize, 4);
    EXPECT_EQ(s.area.chartStyle, 0);
    EXPECT_EQ(s.area.showOnlyActiveLayer, 1);

    EXPECT_EQ(s.horzAxisSettings.direction, 0);
    EXPECT_EQ(s.vertAxisSettings.direction, 1);
    for (const AxisSettings* axis : {&s.horzAxisSettings, &s.vertAxisSettings}) {
        ExpectAxis(*axis, {0, 100, 10, 2, 10, DBL_MAX}, "constructor placeholders");
        EXPECT_EQ(axis->chartArea, nullptr);
        EXPECT_EQ(axis->otherAxis, nullptr);
        EXPECT_EQ(axis->color, RGB(128, 128, 128));
        EXPECT_EQ(axis->visible, 1);
    }
    for (const GridSettings* grid : {&s.horzGridSettings, &s.vertGridSettings}) {
        EXPECT_EQ(grid->axis, nullptr);
        EXPECT_EQ(grid->color, RGB(128, 128, 128));
        EXPECT_EQ(grid->visible, 1);
    }

    EXPECT_EQ(s.isothermSettings.step, 2.0);
    EXPECT_EQ(s.isothermSettings.color, RGB(128, 128, 128));
    EXPECT_EQ(s.isohumeSettings.step, 0.1);
    EXPECT_EQ(s.isohumeSettings.traceStep, 2.0);
    EXPECT_EQ(s.isochoreSettings.step, 0.05);
    EXPECT_EQ(s.isochoreSettings.densityLabels, 1);
    EXPECT_EQ(s.isochoreSettings.visible, 1);

    EXPECT_EQ(s.pointSettings.pressure, 100000.0);
    EXPECT_EQ(s.pointSettings.x, 0.0);
    EXPECT_EQ(s.pointSettings.h, -50.0);
    EXPECT_EQ(s.pointSettings.xMin, 0.0);
    EXPECT_EQ(s.pointSettings.xMax, 2.0);
    EXPECT_EQ(s.pointSettings.tMin, -50.0);
    EXPECT_EQ(s.pointSettings.tMax, 800.0);
    EXPECT_EQ(s.pointSettings.color, RGB(255, 0, 0));
    EXPECT_EQ(s.pointSettings.isolineFlags, 0xA7);
    EXPECT_EQ(s.pointSettings.visible, 1);
}

TEST(ChartSettingsTest, WindowColourGoesToThePageAndChartAreaFills) {
    const ChartSettings s(RGB(10, 20, 30));
    EXPECT_EQ(s.page.backgroundColor, RGB(10, 20, 30));
    EXPECT_EQ(s.area.diagramColor, RGB(10, 20, 30));
    EXPECT_EQ(RGB(10, 20, 30), 0x001E140Au);
}

TEST(ChartSettingsTest, StyleDefaultsFollowTheChartStyle) {
    ChartSettings eu(white);
    ApplyStyleDefaults(eu);
    ExpectAxis(eu.horzAxisSettings, xEU, "EU horizontal");
    ExpectAxis(eu.vertAxisSettings, hEU, "EU vertical");

    ChartSettings usa(white);
    usa.area.chartStyle = 1;
    ApplyStyleDefaults(usa);
    ExpectAxis(usa.horzAxisSettings, hUSA, "USA horizontal");
    ExpectAxis(usa.vertAxisSettings, xUSA, "USA vertical");

    ChartSettings other(white);
    other.area.chartStyle = 2;
    ApplyStyleDefaults(other);
    ExpectAxis(other.horzAxisSettings, {0, 100, 10, 2, 10, DBL_MAX}, "unknown style");
}

TEST(ChartSettingsTest, SwitchingAnEURecordGivesTheUSADefaultsInPortrait) {
    ChartSettings s(white);
    ApplyStyleDefaults(s);
    s.horzAxisSettings.color = RGB(1, 2, 3);
    s.vertAxisSettings.visible = 0;

    SwitchChartStyle(s);

    EXPECT_EQ(s.area.chartStyle, 1);
    EXPECT_EQ(s.page.orientation, 1);
    ExpectAxis(s.horzAxisSettings, hUSA, "horizontal after switch");
    ExpectAxis(s.vertAxisSettings, xUSA, "vertical after switch");
    EXPECT_EQ(s.horzAxisSettings.color, RGB(1, 2, 3)) << "colours stay with their blocks";
    EXPECT_EQ(s.vertAxisSettings.visible, 0);
    EXPECT_EQ(s.horzAxisSettings.direction, 0);
}

TEST(ChartSettingsTest, SwitchingTwiceRestoresEveryField) {
    struct Case {
        int style, orientation;
        bool defaults;
        const char* what;
    };
    const Case cases[] = {
        {0, 0, true, "EU defaults"},
        {1, 0, true, "USA defaults"},
        {0, 0, false, "placeholders"},
        {5, 7, true, "unknown style and orientation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChartSettings s(white);
        s.area.chartStyle = c.style;
        s.page.orientation = c.orientation;
        if (c.defaults)
            ApplyStyleDefaults(s);
        s.horzAxisSettings.crossing = 0.02;
        const ChartSettings before = s;
        SwitchChartStyle(s);
        SwitchChartStyle(s);
        ExpectSameRecord(s, before);
    }
}

TEST(ChartSettingsTest, UnknownStyleAndOrientationStayButAxesStillExchange) {
    ChartSettings s(white);
    ApplyStyleDefaults(s);
    s.area.chartStyle = 3;
    s.page.orientation = 2;
    SwitchChartStyle(s);
    EXPECT_EQ(s.area.chartStyle, 3);
    EXPECT_EQ(s.page.orientation, 2);
    ExpectAxis(s.horzAxisSettings, hUSA, "exchanged");
}
