#include "chart/Isotherms.h"
#include "resources/NumberFormat.h"
#include "support/RecordingDC.h"

#include "chart/DefaultChartFixture.h"
#include "support/ScopedLanguage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = RecordingDC::CallKind;
using Segment = RecordingDC::Segment;

const PageRect wholePage{0, 2100, 2970, 0};
const PageRect chartRect{150, 1950, 2820, 150};

// The isotherms of a chart, computed as the document does after the axes and the
// coordinate system.
struct IsothermChart {
    explicit IsothermChart(int style = 0) : chart(style) { isotherms.SetParams(Settings()); }
    IsothermSettings& Settings() { return chart.settings.isothermSettings; }
    void Update() {
        chart.Update();
        isotherms.SetParams(Settings());
    }
    PagePoint Page(double x, double h) const {
        PagePoint p;
        chart.coordSystem.ChartToPage(x, h, p.x, p.y);
        return p;
    }

    DefaultChartFixture chart;
    CIsotherms isotherms{"__Isotherms"};
};

// Index of the isotherm of t with the default step of 2 from -50.
int Index(int t) {
    return (t + 50) / 2;
}

std::vector<std::string> Numbers(int first, int step, int last) {
    std::vector<std::string> texts;
    for (int t = first; t <= last; t += step)
        texts.push_back(std::to_string(t));
    return texts;
}

PagePoint Moved(PagePoint p, PagePoint by) {
    return {p.x + by.x, p.y + by.y};
}

// The label that carries the unit must be the last one whose point lies inside the
// rectangle.
void ExpectUnitOnLastInside(const std::vector<std::string>& labels,
                            const std::vector<PagePoint>& points, const PageRect& rect,
                            const std::string& expected) {
    int withUnit = -1;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i].ends_with("  °C")) {
            EXPECT_EQ(withUnit, -1) << "a second label with the unit";
            withUnit = static_cast<int>(i);
        }
    }
    ASSERT_GE(withUnit, 0);
    EXPECT_EQ(labels[withUnit], expected);
    EXPECT_TRUE(rect.Contains(points[withUnit]));
    for (std::size_t i = withUnit + 1; i < labels.size(); ++i)
        EXPECT_FALSE(rect.Contains(points[i])) << labels[i];
}

const PageRect shrunkChartRect{185, 1915, 2785, 185};

} // namespace

TEST(IsothermsTest, EuropeanDefaultIsotherms) {
    IsothermChart c;
    const CIsotherms& iso = c.isotherms;
    // hTop = 347.38 kJ/kg: 198 isotherms from -50 to 344 degC.
    ASSERT_EQ(iso.GetStartPoints().size(), 198u);
    ASSERT_EQ(iso.GetSaturationPoints().size(), 198u);
    ASSERT_EQ(iso.GetFogEndPoints().size(), 198u);
    EXPECT_EQ(iso.GetStartPoints().back(), c.Page(0, 1.006 * 344));

    const int i20 = Index(20);
    EXPECT_EQ(iso.GetStartPoints()[i20], (PagePoint{150, 938}));
    EXPECT_EQ(iso.GetSaturationPoints()[i20], (PagePoint{592, 922}));
    // The exact value -1235.5 rounds to -1236 (a figure far below the chart area).
    EXPECT_EQ(iso.GetFogEndPoints()[i20], (PagePoint{2820, -1236}));

    // tDewMax = 50.47 degC: the 50 degC isotherm is the last that reaches saturation; the
    // warmer ones end at x = 0.09 with a fog segment of zero length.
    const int i50 = Index(50);
    EXPECT_NE(iso.GetSaturationPoints()[i50], iso.GetFogEndPoints()[i50]);
    EXPECT_EQ(iso.GetFogEndPoints()[i50].x, 2820);
    for (int i = i50 + 1; i < 198; ++i) {
        EXPECT_EQ(iso.GetSaturationPoints()[i], iso.GetFogEndPoints()[i]);
        EXPECT_EQ(iso.GetSaturationPoints()[i].x, 2820);
    }

    // The boiling isotherm at 99.63 degC.
    EXPECT_EQ(iso.GetBoilStart(), (PagePoint{150, 1840}));
    EXPECT_EQ(iso.GetBoilEnd(), (PagePoint{2820, 1895}));
}

TEST(IsothermsTest, EuropeanLeftLabels) {
    IsothermChart c;
    const CIsotherms& iso = c.isotherms;
    EXPECT_EQ(iso.GetLeftLabelAngle(), 3);

    // Every 10 degC from -40 (the isotherm at tMin has none) to 340.
    std::vector<std::string> expected = Numbers(-40, 10, 340);
    expected[14] = "100  °C";
    EXPECT_EQ(iso.GetLeftLabels(), expected);
    ASSERT_EQ(iso.GetLeftLabelPoints().size(), 39u);
    // d = 35 tan(3 deg) = 1.83 moves them by (1, 0) off their points at x = 0.
    for (int k = 0; k < 39; ++k)
        EXPECT_EQ(iso.GetLeftLabelPoints()[k],
                  Moved(iso.GetStartPoints()[Index(-40 + 10 * k)], {1, 0}))
            << expected[k];
    ExpectUnitOnLastInside(iso.GetLeftLabels(), iso.GetLeftLabelPoints(), chartRect, "100  °C");

    // The label tests ask the region alone: the shared state is left as it was (the
    // isochores, rebuilt after the isotherms, set it).
    EXPECT_EQ(c.chart.air.x, 0.0);
    EXPECT_EQ(c.chart.air.h, 0.0);
}

TEST(IsothermsTest, EuropeanFogLabels) {
    IsothermChart c;
    const CIsotherms& iso = c.isotherms;
    EXPECT_EQ(iso.GetFogLabelAngle(), -45);

    // Every even temperature from -48 up to 48 (t <= int(50.47) - 1).
    std::vector<std::string> expected = Numbers(-48, 2, 48);
    expected.back() = "48  °C";
    EXPECT_EQ(iso.GetFogLabels(), expected);
    ASSERT_EQ(iso.GetFogLabelPoints().size(), 49u);
    ExpectUnitOnLastInside(iso.GetFogLabels(), iso.GetFogLabelPoints(), shrunkChartRect, "48  °C");

    // The 20 degC label: its fog segment runs from (592, 922) to (2820, -1236), at
    // atan2(-2158, 2228) = -44.09 deg, so w = 1.5 sin(44.09 deg) = 1.0436 and with i = 35
    // the label moves by (int(36.5), int(-33.9)) = (36, -33).
    EXPECT_EQ(iso.GetFogLabelPoints()[34], (PagePoint{628, 889}));
}

TEST(IsothermsTest, EuropeanWedgeAtZero) {
    IsothermChart c;
    const CIsotherms& iso = c.isotherms;
    const double xs = c.chart.air.HumidityRatio(0, 1);
    EXPECT_EQ(iso.GetWedgeApex(), c.Page(xs, 2500 * xs));
    EXPECT_EQ(iso.GetWedgeApex(), iso.GetSaturationPoints()[Index(0)]);
    EXPECT_EQ(iso.GetWedgeWaterEnd(), (PagePoint{2820, -1850}));
    EXPECT_EQ(iso.GetWedgeWaterEnd(), iso.GetFogEndPoints()[Index(0)]) << "0 degC is water";
    // The exact value -2172.6 rounds to -2173; the wedge opens far below the chart area.
    EXPECT_EQ(iso.GetWedgeIceEnd(), (PagePoint{2820, -2173}));
}

TEST(IsothermsTest, NoWedgeWithoutAnIsothermAtZero) {
    IsothermChart c;
    c.Settings().step = 3;
    CIsotherms fresh("__Isotherms");
    fresh.SetParams(c.Settings());
    EXPECT_EQ(fresh.GetStartPoints().size(), 132u);
    EXPECT_EQ(fresh.GetWedgeApex(), (PagePoint{0, 0}));
    EXPECT_EQ(fresh.GetWedgeWaterEnd(), (PagePoint{0, 0}));
    EXPECT_EQ(fresh.GetWedgeIceEnd(), (PagePoint{0, 0}));

    // An object that had a wedge keeps it.
    const PagePoint apex = c.isotherms.GetWedgeApex();
    c.isotherms.SetParams(c.Settings());
    EXPECT_EQ(c.isotherms.GetStartPoints().size(), 132u);
    EXPECT_EQ(c.isotherms.GetWedgeApex(), apex);
    EXPECT_EQ(c.isotherms.GetWedgeIceEnd(), (PagePoint{2820, -2173}));
}

TEST(IsothermsTest, LabelRulesTruncateTheTemperature) {
    // Step 1.5 from -50: -48.5 has T = -48 (even) and gets a fog label; -45.5 has
    // T = -45 and gets a left label; -0.5 has T = 0 and gets both; -50 has none.
    IsothermChart c;
    c.Settings().step = 1.5;
    c.isotherms.SetParams(c.Settings());
    const std::vector<std::string>& left = c.isotherms.GetLeftLabels();
    const std::vector<std::string>& fog = c.isotherms.GetFogLabels();
    EXPECT_EQ(left.front(), "-45.5");
    EXPECT_NE(std::find(left.begin(), left.end(), "-0.5"), left.end());
    EXPECT_EQ(std::find(left.begin(), left.end(), "-50"), left.end());
    EXPECT_EQ(fog.front(), "-48.5");
    EXPECT_NE(std::find(fog.begin(), fog.end(), "-0.5"), fog.end());
    EXPECT_EQ(std::find(fog.begin(), fog.end(), "-47"), fog.end()) << "T = -47 is odd";
}

TEST(IsothermsTest, LabelsFollowTheDecimalSeparator) {
    const ScopedLanguage comma(Language::English, ',');
    IsothermChart c;
    c.Settings().step = 1.5;
    c.isotherms.SetParams(c.Settings());
    EXPECT_EQ(c.isotherms.GetFogLabels().front(), "-48,5");
    const std::vector<std::string>& left = c.isotherms.GetLeftLabels();
    EXPECT_NE(std::find(left.begin(), left.end(), "-0,5"), left.end());
}

TEST(IsothermsTest, NoLeftLabelWhereTheLeftEdgeIsFoggy) {
    // With x from 0.005 the left edge is foggy below its dew point (3.9 degC), so the
    // first left label is 10. The narrower x range (0.005 to 0.09) stretches x on the
    // page: the isotherms' directions spread from -6 to +8 degrees, their truncated
    // average is 0 and the labels stay on the edge.
    IsothermChart c;
    c.chart.settings.horzAxisSettings.minimum = 0.005;
    c.Update();
    EXPECT_EQ(c.isotherms.GetLeftLabels().front(), "10");
    EXPECT_EQ(c.isotherms.GetLeftLabelAngle(), 0);
    const double xMin = c.chart.coordSystem.GetFirstMin();
    EXPECT_EQ(c.isotherms.GetLeftLabelPoints().front(), c.Page(xMin, CAir::Enthalpy(xMin, 10)));
}

TEST(IsothermsTest, AmericanDefaults) {
    IsothermChart c(1);
    const CIsotherms& iso = c.isotherms;
    EXPECT_EQ(iso.GetLeftLabelAngle(), 39);
    EXPECT_EQ(iso.GetFogLabelAngle(), -43) << "137 degrees read the other way round";

    // hTop is the enthalpy of the upper right corner, 217.89 kJ/kg here.
    EXPECT_EQ(iso.GetStartPoints().size(), 133u);
    const int i20 = Index(20);
    EXPECT_EQ(iso.GetStartPoints()[i20], c.Page(0, CAir::Enthalpy(0, 20)));
    const double xs = c.chart.air.HumidityRatio(20, 1);
    EXPECT_EQ(iso.GetSaturationPoints()[i20], c.Page(xs, CAir::Enthalpy(xs, 20)));
    EXPECT_EQ(iso.GetFogEndPoints()[i20], c.Page(0.09, c.chart.air.FogEnthalpyWater(0.09, 20)));
    EXPECT_EQ(iso.GetBoilStart(), c.Page(0, CAir::Enthalpy(0, 99.6252)));
    EXPECT_EQ(iso.GetBoilEnd().y, 1950) << "at x = 0.09, the top edge";

    // d = 35 / tan(39 deg) = 43.2 moves the left labels by (33, 27).
    ASSERT_FALSE(iso.GetLeftLabels().empty());
    EXPECT_EQ(iso.GetLeftLabels().front(), "-40");
    for (std::size_t k = 0; k < iso.GetLeftLabels().size(); ++k)
        EXPECT_EQ(iso.GetLeftLabelPoints()[k],
                  Moved(iso.GetStartPoints()[Index(-40 + 10 * static_cast<int>(k))], {33, 27}));
    ExpectUnitOnLastInside(iso.GetLeftLabels(), iso.GetLeftLabelPoints(), chartRect, "100  °C");

    // Fog labels: the same temperatures as in the EU style, moved up and to the left.
    ASSERT_EQ(iso.GetFogLabels().size(), 49u);
    EXPECT_EQ(iso.GetFogLabels().front(), "-48");
    ExpectUnitOnLastInside(iso.GetFogLabels(), iso.GetFogLabelPoints(), shrunkChartRect, "40  °C");
    for (std::size_t k = 0; k < iso.GetFogLabelPoints().size(); ++k) {
        const PagePoint at = iso.GetSaturationPoints()[Index(-48 + 2 * static_cast<int>(k))];
        EXPECT_LE(iso.GetFogLabelPoints()[k].x, at.x);
        EXPECT_GE(iso.GetFogLabelPoints()[k].y, at.y);
    }

    // The wedge opens along the top edge, to the left of the page.
    EXPECT_EQ(iso.GetWedgeWaterEnd().y, 1950);
    EXPECT_EQ(iso.GetWedgeIceEnd().y, 1950);
    EXPECT_LT(iso.GetWedgeIceEnd().x, iso.GetWedgeWaterEnd().x);
}

TEST(IsothermsTest, AveragesWithNothingToAverageAreZero) {
    // x up to 0.00002 kg/kg: the dew point of the greatest visible x is below the range,
    // so no isotherm reaches saturation and there is no fog label.
    IsothermChart c;
    AxisSettings& xAxis = c.chart.settings.horzAxisSettings;
    xAxis.maximum = 0.00002;
    xAxis.mainUnit = xAxis.subUnit = 0.00001;
    c.Update();
    EXPECT_EQ(c.isotherms.GetFogLabelAngle(), 0);
    EXPECT_TRUE(c.isotherms.GetFogLabels().empty());
    EXPECT_FALSE(c.isotherms.GetLeftLabels().empty());

    // No isotherm at all: both averages are 0 and the lists empty.
    c.Settings().step = 1000;
    c.isotherms.SetParams(c.Settings());
    EXPECT_TRUE(c.isotherms.GetStartPoints().empty());
    EXPECT_TRUE(c.isotherms.GetLeftLabels().empty());
    EXPECT_EQ(c.isotherms.GetLeftLabelAngle(), 0);
    EXPECT_EQ(c.isotherms.GetFogLabelAngle(), 0);
}

TEST(IsothermsTest, DrawReplaysFogLinesIsothermsWedgeAndBoilingIsotherm) {
    IsothermChart c;
    c.Settings().color = RGB(0, 0, 255);
    c.isotherms.SetParams(c.Settings());
    const CIsotherms& iso = c.isotherms;
    RecordingDC dc;
    const Pen previous{PenStyle::Dot, 3, RGB(1, 2, 3)};
    dc.SelectPen(previous);

    // No bounds test: a small update rectangle draws everything.
    EXPECT_EQ(c.isotherms.Draw(&dc, {0, 10, 10, 0}), 1);
    const std::vector<Segment> lines = dc.Lines();
    const std::vector<const RecordingDC::Call*> calls = dc.CallsOf(Kind::Line);
    // 198 fog lines, 198 unsaturated lines, the fan from y = -2173 to -1850 and the one
    // line of the second fan, the boiling isotherm.
    const std::size_t fan = 324 + 1;
    ASSERT_EQ(lines.size(), 198u + 198u + fan + 1u);
    ASSERT_EQ(calls.size(), lines.size());

    const Pen dashed{PenStyle::Dash, 0, RGB(0, 0, 255)};
    const Pen solid{PenStyle::Solid, 0, RGB(0, 0, 255)};
    for (std::size_t i = 0; i < 198; ++i) {
        EXPECT_EQ(lines[i], (Segment{iso.GetSaturationPoints()[i], iso.GetFogEndPoints()[i]}));
        EXPECT_EQ(calls[i]->state.pen, dashed);
        EXPECT_EQ(lines[198 + i], (Segment{iso.GetStartPoints()[i], iso.GetSaturationPoints()[i]}));
        EXPECT_EQ(calls[198 + i]->state.pen, solid);
    }
    const PagePoint apex = iso.GetWedgeApex();
    for (std::size_t k = 0; k < fan; ++k) {
        EXPECT_EQ(lines[396 + k].from, apex);
        EXPECT_EQ(calls[396 + k]->state.pen, solid);
    }
    EXPECT_EQ(lines[396].to, (PagePoint{2820, -2173}));
    EXPECT_EQ(lines[396 + 323].to, (PagePoint{2820, -1850}));
    EXPECT_EQ(lines[396 + 324].to, (PagePoint{2820, -2173})) << "the second fan";
    EXPECT_EQ(lines.back(), (Segment{iso.GetBoilStart(), iso.GetBoilEnd()}));
    EXPECT_EQ(calls.back()->state.pen, (Pen{PenStyle::Solid, 6, RGB(0, 0, 255)}));
    EXPECT_EQ(dc.GetState().pen, previous);
}

TEST(IsothermsTest, AmericanWedgeIsFilledByTheSecondFan) {
    IsothermChart c(1);
    const CIsotherms& iso = c.isotherms;
    RecordingDC dc;
    c.isotherms.Draw(&dc, wholePage);
    const int opening = iso.GetWedgeWaterEnd().x - iso.GetWedgeIceEnd().x;
    const std::size_t count = iso.GetStartPoints().size();
    const std::vector<Segment> lines = dc.Lines();
    ASSERT_EQ(lines.size(), 2 * count + 1 + (opening + 1) + 1);
    EXPECT_EQ(lines[2 * count].to, iso.GetWedgeIceEnd()) << "the first fan's one line";
    for (int k = 0; k <= opening; ++k)
        EXPECT_EQ(lines[2 * count + 1 + k],
                  (Segment{iso.GetWedgeApex(), {iso.GetWedgeIceEnd().x + k, 1950}}));
}

TEST(IsothermsTest, DrawLabelsWithTheirFontsAndAlignment) {
    IsothermChart c;
    const CIsotherms& iso = c.isotherms;
    struct Case {
        bool vectorExport;
        int leftEscapement, fogEscapement;
        const char* what;
    };
    // A vector export reads escapements with the opposite sign, so the labels read
    // along their lines on every device.
    const Case cases[] = {
        {false, -30, 450, "screen"},
        {true, 30, -450, "vector export"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        RecordingDC dc;
        dc.SetVectorExport(k.vectorExport);
        const TextAlign previousAlign{HorzAlign::Center, VertAlign::Top};
        dc.SetTextAlign(previousAlign);
        const Font previousFont = dc.GetState().font;
        EXPECT_EQ(c.isotherms.DrawLabels(&dc, 60, 0), 1);

        const std::vector<const RecordingDC::Call*> texts = dc.CallsOf(Kind::TextOut);
        ASSERT_EQ(texts.size(), 39u + 49u);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const bool left = i < 39;
            const RecordingDC::Call& call = *texts[i];
            EXPECT_EQ(call.text, left ? iso.GetLeftLabels()[i] : iso.GetFogLabels()[i - 39]);
            EXPECT_EQ(call.origin,
                      left ? iso.GetLeftLabelPoints()[i] : iso.GetFogLabelPoints()[i - 39]);
            EXPECT_EQ(call.state.font.face, "Arial CE");
            EXPECT_EQ(call.state.font.height, 35);
            EXPECT_EQ(call.state.font.escapement, left ? k.leftEscapement : k.fogEscapement);
            EXPECT_EQ(call.state.textAlign, (TextAlign{HorzAlign::Left, VertAlign::Baseline}));
            EXPECT_EQ(call.state.backgroundMode, BackgroundMode::Transparent);
        }
        EXPECT_EQ(dc.GetState().textAlign, previousAlign);
        EXPECT_EQ(dc.GetState().font, previousFont);
        EXPECT_EQ(dc.GetState().backgroundMode, BackgroundMode::Opaque);
    }
}

TEST(IsothermsTest, HiddenIsothermsDrawNothing) {
    IsothermChart c;
    c.Settings().visible = 0;
    c.isotherms.SetParams(c.Settings());
    RecordingDC dc;
    EXPECT_EQ(c.isotherms.Draw(&dc, wholePage), 0);
    EXPECT_EQ(c.isotherms.DrawLabels(&dc, 60, 0), 0);
    EXPECT_TRUE(dc.GetCalls().empty());
    EXPECT_EQ(c.isotherms.GetStartPoints().size(), 198u) << "computed all the same";
}

TEST(IsothermsTest, PersistsAsAGraphicObject) {
    const CIsotherms iso("__Isotherms");
    EXPECT_STREQ(iso.GetClassName(), "CIsotherms");
    EXPECT_EQ(iso.GetSchema(), 1);
}
