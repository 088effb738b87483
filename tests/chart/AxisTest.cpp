#include "chart/Axis.h"
#include "support/RecordingDC.h"

#include "support/ChartFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Kind = RecordingDC::CallKind;

const PageRect wholePage{0, 2100, 2970, 0};

int ZeroLengthTicks(const std::vector<PagePoint>& ticks) {
    int count = 0;
    for (std::size_t i = 0; i + 1 < ticks.size(); i += 2)
        count += ticks[i] == ticks[i + 1] ? 1 : 0;
    return count;
}

std::vector<std::string> Labels(double first, double step, int count) {
    std::vector<std::string> labels;
    char text[32];
    for (int i = 0; i < count; ++i) {
        std::snprintf(text, sizeof text, "%g", first + i * step);
        labels.emplace_back(text);
    }
    return labels;
}

} // namespace

TEST(AxisTest, EuropeanHumidityRatioAxis) {
    ChartFixture chart;
    const CAxis& axis = chart.horzAxis;
    EXPECT_DOUBLE_EQ(axis.GetScale(), 2670 / 0.09);
    EXPECT_EQ(axis.GetOrigin(), 150);
    EXPECT_EQ(axis.GetFirstLabel(), 0.0);
    EXPECT_EQ(axis.GetLineStart(), (PagePoint{150, 150}));
    EXPECT_EQ(axis.GetLineEnd(), (PagePoint{2820, 150}));

    ASSERT_EQ(axis.GetMainTicks().size(), 20u);
    const std::vector<int> xs = {150, 446, 743, 1040, 1336, 1633, 1930, 2226, 2523, 2820};
    for (std::size_t i = 0; i < xs.size(); ++i) {
        EXPECT_EQ(axis.GetMainTicks()[2 * i], (PagePoint{xs[i], 150}));
        EXPECT_EQ(axis.GetMainTicks()[2 * i + 1], (PagePoint{xs[i], 129})) << "straight down";
        EXPECT_EQ(axis.GetLabelAnchors()[i], (PagePoint{xs[i], 119}));
    }
    EXPECT_EQ(axis.GetLabels(), (std::vector<std::string>{"0", "0.01", "0.02", "0.03", "0.04",
                                                          "0.05", "0.06", "0.07", "0.08", "0.09"}));
    EXPECT_EQ(axis.GetSubTicks().size(), 20u);
    EXPECT_EQ(ZeroLengthTicks(axis.GetSubTicks()), 10) << "main and sub unit are equal";
    EXPECT_EQ(axis.GetCaption(), " kg/kg");
}

TEST(AxisTest, EuropeanEnthalpyAxis) {
    ChartFixture chart;
    const CAxis& axis = chart.vertAxis;
    EXPECT_DOUBLE_EQ(axis.GetScale(), 11.25);
    EXPECT_EQ(axis.GetOrigin(), 712) << "712.5 truncated";
    EXPECT_EQ(axis.GetFirstLabel(), -50.0);
    EXPECT_EQ(axis.GetLineStart(), (PagePoint{150, 150}));
    EXPECT_EQ(axis.GetLineEnd(), (PagePoint{150, 1950}));

    const auto& ticks = axis.GetMainTicks();
    ASSERT_EQ(ticks.size(), 34u);
    // L = int(2670 × 0.008) = 21 along 135 degrees, parallel to the isenthalps.
    EXPECT_EQ(ticks[0], (PagePoint{150, 150}));
    EXPECT_EQ(ticks[1], (PagePoint{136, 164}));
    EXPECT_EQ(ticks[2], (PagePoint{150, 262}));
    EXPECT_EQ(ticks[32], (PagePoint{150, 1950}));
    EXPECT_EQ(axis.GetLabelAnchors().front(), (PagePoint{128, 172}));
    EXPECT_EQ(axis.GetLabels(), Labels(-50, 10, 17));

    const auto& subTicks = axis.GetSubTicks();
    ASSERT_EQ(subTicks.size(), 162u);
    EXPECT_EQ(ZeroLengthTicks(subTicks), 17) << "every fifth of 81";
    EXPECT_EQ(subTicks[0], subTicks[1]);
    EXPECT_EQ(subTicks[2], (PagePoint{150, 172}));
    EXPECT_EQ(subTicks[3], (PagePoint{143, 179})) << "sub length 10";
    EXPECT_EQ(subTicks[10], subTicks[11]);
    EXPECT_EQ(axis.GetCaption(), "kJ/kg");
}

TEST(AxisTest, AmericanAxesExchangeTheQuantities) {
    ChartFixture chart(1);
    const CAxis& h = chart.horzAxis;
    const CAxis& x = chart.vertAxis;
    EXPECT_DOUBLE_EQ(h.GetScale(), 2670 / 160.0);
    EXPECT_EQ(h.GetOrigin(), 984);
    EXPECT_DOUBLE_EQ(x.GetScale(), 20000.0);
    EXPECT_EQ(x.GetOrigin(), 150);

    EXPECT_EQ(h.GetLabels(), Labels(-50, 10, 17));
    EXPECT_EQ(h.GetMainTicks()[1], (PagePoint{164, 136})) << "along 315 degrees";
    EXPECT_EQ(h.GetCaption(), "kJ/kg");
    EXPECT_EQ(x.GetFirstLabel(), 0.0);
    EXPECT_EQ(x.GetLabels().size(), 10u);
    EXPECT_EQ(x.GetLabels().back(), "0.09");
    EXPECT_EQ(x.GetMainTicks()[1], (PagePoint{129, 150})) << "along 180 degrees";
    EXPECT_EQ(x.GetCaption(), " kg/kg");
}

TEST(AxisTest, AnglePlaceholderBecomesTheAxisDirection) {
    ChartFixture chart;
    chart.settings.horzAxisSettings.angle = DBL_MAX;
    chart.settings.vertAxisSettings.angle = DBL_MAX;
    chart.Update();
    EXPECT_EQ(chart.horzAxis.GetAngle(), 0.0);
    EXPECT_EQ(chart.vertAxis.GetAngle(), 90.0);
}

TEST(AxisTest, CrossingInsideTheOtherRangeMovesTheAxisOffTheEdge) {
    struct Case {
        double crossing;
        PagePoint lineStart;
        const char* what;
    };
    const Case cases[] = {
        {-50.0, {150, 150}, "at the minimum"},
        {0.0, {150, 712}, "50 kJ/kg up: int(50 × 11.25)"},
        {110.0, {150, 1950}, "at the maximum"},
        {-60.0, {150, 150}, "below the range: on the edge"},
        {120.0, {150, 150}, "above the range: on the edge"},
    };
    for (const Case& c : cases) {
        ChartFixture chart;
        chart.settings.vertAxisSettings.crossing = c.crossing;
        chart.Update();
        EXPECT_EQ(chart.horzAxis.GetLineStart(), c.lineStart) << c.what;
        EXPECT_EQ(chart.horzAxis.GetLineEnd().y, c.lineStart.y) << c.what;
        EXPECT_EQ(chart.horzAxis.GetFirstLabel(), 0.0) << "a vertical other axis adds no shift";
    }
}

TEST(AxisTest, ObliqueOtherAxisShiftsTheFirstLabel) {
    ChartFixture chart;
    chart.settings.horzAxisSettings.crossing = 0.05;
    chart.Update();
    const CAxis& axis = chart.vertAxis;
    // The line stands at x = 0.05; the isenthalp through its foot is about 81.85 kJ/kg.
    EXPECT_EQ(axis.GetLineStart(), (PagePoint{1633, 150}));
    EXPECT_EQ(axis.GetFirstLabel(), 80.0);
    EXPECT_EQ(axis.GetMainTicks().size(), 34u);
    EXPECT_EQ(axis.GetMainTicks()[0], (PagePoint{1633, 129})) << "up to 0.3 units early";
    EXPECT_EQ(axis.GetLabels().front(), "80");
}

TEST(AxisTest, SubUnitThatDoesNotDivideTheMainUnitShowsNoSubTick) {
    ChartFixture chart;
    chart.settings.vertAxisSettings.subUnit = 3.0;
    chart.Update();
    const auto& subTicks = chart.vertAxis.GetSubTicks();
    EXPECT_EQ(subTicks.size(), 2u * 54);
    EXPECT_EQ(ZeroLengthTicks(subTicks), 54);
}

// A vertical axis whose first value J comes from an oblique horizontal axis at -45
// degrees: both scales 10 page units per unit, so J = crossing of the horizontal axis.
TEST(AxisTest, FirstLabelRule) {
    struct Case {
        double crossing;
        double firstLabel;
        std::size_t mainTicks, subTicks;
        const char* what;
    };
    const Case cases[] = {
        {2.7, 0.0, 19, 91, "7.3 of 10 to the next label: it starts 2.7 before the line"},
        {3.5, 10.0, 18, 86, "6.5 of 10: the next label, one main and five sub ticks fewer"},
        {0.0, 0.0, 19, 91, "J equals the minimum"},
    };
    for (const Case& c : cases) {
        ChartFixture chart;
        AxisSettings& horz = chart.settings.horzAxisSettings;
        horz.minimum = 0;
        horz.maximum = 267;
        horz.crossing = c.crossing;
        horz.angle = -45;
        AxisSettings& vert = chart.settings.vertAxisSettings;
        vert.minimum = 0;
        vert.maximum = 180;
        vert.mainUnit = 10;
        vert.subUnit = 2;
        vert.crossing = 0;
        chart.Update();
        EXPECT_EQ(chart.vertAxis.GetFirstLabel(), c.firstLabel) << c.what;
        EXPECT_EQ(chart.vertAxis.GetMainTicks().size(), 2 * c.mainTicks) << c.what;
        EXPECT_EQ(chart.vertAxis.GetSubTicks().size(), 2 * c.subTicks) << c.what;
        EXPECT_EQ(chart.vertAxis.GetLabels().front(), c.firstLabel == 0 ? "0" : "10") << c.what;
    }
}

// Ticks of the EU humidity ratio axis point straight down, so their lengths show whole.
TEST(AxisTest, TickLengthsFollowTheChartAreaSize) {
    struct Case {
        int marginRight, marginTop;
        int mainLength, subLength;
        const char* what;
    };
    const Case cases[] = {
        {150, 150, 21, 10, "2670 wide: int(2670 × 0.008)"},
        {2770, 1900, 1, 1, "50 × 50: L0 = 0, both lengths 1"},
        {2620, 1750, 1, 0, "200 × 200: L0 = 1, the sub length 1 / 2 is 0"},
    };
    for (const Case& c : cases) {
        ChartFixture chart;
        chart.settings.area.marginRight = c.marginRight;
        chart.settings.area.marginTop = c.marginTop;
        chart.settings.horzAxisSettings.subUnit = 0.005; // every second sub tick shows
        chart.Update();
        const CAxis& axis = chart.horzAxis;
        const auto& main = axis.GetMainTicks();
        const auto& sub = axis.GetSubTicks();
        EXPECT_EQ(main[0].y - main[1].y, c.mainLength) << c.what;
        EXPECT_EQ(main[0].x, main[1].x) << c.what;
        EXPECT_EQ(sub[2].y - sub[3].y, c.subLength) << c.what;
        EXPECT_EQ(sub[0], sub[1]) << c.what;
    }
}

TEST(AxisTest, DrawsLineTicksLabelsAndCaption) {
    ChartFixture chart;
    RecordingDC dc;
    const DCState before = dc.GetState();
    CAxis& axis = chart.vertAxis;
    EXPECT_EQ(axis.Draw(&dc, wholePage), 1);

    const auto lines = dc.CallsOf(Kind::Line);
    ASSERT_EQ(lines.size(), 1u + 17 + 81);
    EXPECT_EQ(lines[0]->points, (std::vector<PagePoint>{{150, 150}, {150, 1950}}));
    EXPECT_EQ(lines[0]->state.pen, (Pen{PenStyle::Solid, 1, RGB(128, 128, 128)}));
    EXPECT_EQ(lines[1]->state.pen, (Pen{PenStyle::Solid, 0, RGB(128, 128, 128)}));
    EXPECT_EQ(lines[1]->points, (std::vector<PagePoint>{{150, 150}, {136, 164}}));

    std::vector<std::string> expected = Labels(-50, 10, 17);
    expected.push_back("kJ/kg");
    EXPECT_EQ(dc.Texts(), expected);
    const RecordingDC::Call* last = dc.FindText("110");
    const RecordingDC::Call* caption = dc.FindText("kJ/kg");
    ASSERT_NE(last, nullptr);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->origin, (PagePoint{last->origin.x, last->origin.y - 45}));
    EXPECT_EQ(last->state.font, (Font{"Arial CE", 45, 100, 450, 0}));
    EXPECT_EQ(last->state.textAlign, (TextAlign{HorzAlign::Right, VertAlign::Baseline}));
    EXPECT_EQ(last->state.backgroundMode, BackgroundMode::Transparent);
    EXPECT_EQ(dc.GetState(), before);
}

TEST(AxisTest, LabelEscapementFlipsIntoAnExport) {
    struct Case {
        int style;
        bool vertical, vectorExport;
        int escapement;
        TextAlign align;
    };
    const TextAlign right{HorzAlign::Right, VertAlign::Baseline};
    const TextAlign centre{HorzAlign::Center, VertAlign::Top};
    const Case cases[] = {
        {0, true, false, 450, right},  {0, true, true, -450, right},
        {0, false, false, 0, centre},  {0, false, true, 0, centre},
        {1, true, false, 0, right},    {1, false, false, -450, centre},
        {1, false, true, 450, centre},
    };
    for (const Case& c : cases) {
        ChartFixture chart(c.style);
        RecordingDC dc;
        dc.SetVectorExport(c.vectorExport);
        CAxis& axis = c.vertical ? chart.vertAxis : chart.horzAxis;
        axis.Draw(&dc, wholePage);
        const auto texts = dc.CallsOf(Kind::TextOut);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0]->state.font.escapement, c.escapement)
            << c.style << " " << c.vertical << " " << c.vectorExport;
        EXPECT_EQ(texts[0]->state.textAlign, c.align);
    }
}

TEST(AxisTest, BoundsTakeInTicksAnchorsAndLabelExtents) {
    ChartFixture chart;
    CAxis& axis = chart.horzAxis;
    EXPECT_EQ(axis.GetBounds(), (PageRect{150, 150, 2820, 119}));
    EXPECT_FALSE(axis.IntersectsRect({0, 100, 100, 0}));
    RecordingDC dc;
    axis.Draw(&dc, wholePage);
    // "0.01" at (446, 119) measures 4 × 0.6 × 45 = 108 by 45.
    EXPECT_EQ(axis.GetBounds(), (PageRect{150 - 27, 119 + 45, 2820 + 108, 119 - 45}));
}

TEST(AxisTest, NothingIsDrawnOutsideTheUpdateOrWhenHidden) {
    ChartFixture chart;
    RecordingDC dc;
    EXPECT_EQ(chart.horzAxis.Draw(&dc, {0, 2100, 100, 1000}), 0);
    chart.settings.horzAxisSettings.visible = 0;
    chart.Update();
    EXPECT_EQ(chart.horzAxis.Draw(&dc, wholePage), 0);
    EXPECT_TRUE(dc.GetCalls().empty());
}
