#include "chart/Isohumes.h"

#include "archive/ArchiveReader.h"
#include "archive/ArchiveWriter.h"
#include "support/RecordingDC.h"

#include "chart/DefaultChartFixture.h"
#include "thermo/Air.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The default chart with the isohumes built from its block.
struct IsohumeChart : DefaultChartFixture {
    explicit IsohumeChart(int style = 0) : DefaultChartFixture(style) {}
    void SetPressure(double pressure) {
        const PointSettings& p = settings.pointSettings;
        air.SetRanges(pressure, p.xMin, p.xMax, p.tMin, p.tMax);
    }
    CIsohumes& Build() {
        isohumes.SetParams(settings.isohumeSettings);
        return isohumes;
    }
    double LabelLevel() const {
        return (coordSystem.GetCornerSecond()[2] - coordSystem.GetCornerSecond()[0]) * 0.5;
    }
    double HAt(PagePoint p) const {
        double x, h;
        coordSystem.PageToChart(p.x, p.y, x, h);
        return h;
    }
    CIsohumes isohumes{"__Isohumes"};
};

// The average label angle read off the drawn curves: for each polyline, the direction of
// the first segment that rises through the label level, summed with the truncation of the
// rule and divided by the number of curves.
int AngleOfDrawnCrossings(const IsohumeChart& chart, const RecordingDC& dc) {
    const auto curves = dc.CallsOf(RecordingDC::CallKind::Polyline);
    const double level = chart.LabelLevel();
    int sum = 0;
    for (const RecordingDC::Call* curve : curves) {
        const std::vector<PagePoint>& p = curve->points;
        for (std::size_t i = 1; i < p.size(); ++i) {
            if (chart.HAt(p[i - 1]) <= level && chart.HAt(p[i]) > level) {
                sum = static_cast<int>(sum + std::atan2(p[i].y - p[i - 1].y, p[i].x - p[i - 1].x) *
                                                 180.0 / 3.141592653589793);
                break;
            }
        }
    }
    return curves.empty() ? 0 : sum / static_cast<int>(curves.size());
}

} // namespace

TEST(IsohumesTest, EuropeanDefaultsGiveTenCurvesAndTheirLabels) {
    IsohumeChart chart;
    const CIsohumes& isohumes = chart.Build();

    EXPECT_EQ(isohumes.GetCurveCount(), 10);
    // t = -50 to 344 °C: hTop = 347.38 kJ/kg at the upper right corner.
    EXPECT_EQ(isohumes.GetPointsPerCurve(), 198);
    EXPECT_EQ(isohumes.GetPoints().size(), 1980u);
    EXPECT_NEAR(isohumes.GetLabelLevel(), 198.67, 0.005);

    const std::vector<std::string> expected = {"100", "90", "80", "70", "60",
                                               "50",  "40", "30", "20", "10 %"};
    EXPECT_EQ(isohumes.GetLabels(), expected);
    ASSERT_EQ(isohumes.GetLabelPoints().size(), 10u);
    EXPECT_EQ(isohumes.GetLabelPoints().front(), (PagePoint{1931, 1166}));
    EXPECT_EQ(isohumes.GetLabelPoints().back(), (PagePoint{1385, 1712}));
    for (PagePoint p : isohumes.GetLabelPoints())
        EXPECT_NEAR(chart.HAt(p), 198.67, 0.1) << "labels sit on the label level";
    EXPECT_EQ(isohumes.GetLabelAngle(), 7);
}

TEST(IsohumesTest, AmericanDefaultsFollowTheSameRules) {
    IsohumeChart chart(1);
    CIsohumes& isohumes = chart.Build();

    EXPECT_EQ(isohumes.GetCurveCount(), 10);
    const int m = static_cast<int>((chart.coordSystem.GetCornerSecond()[2] + 50.0) / 2.0);
    EXPECT_EQ(isohumes.GetPointsPerCurve(), m);
    EXPECT_NEAR(isohumes.GetLabelLevel(), chart.LabelLevel(), 1e-12);
    EXPECT_EQ(isohumes.GetLabels().front(), "100");
    EXPECT_EQ(isohumes.GetLabels().back(), "10 %");
    for (PagePoint p : isohumes.GetLabelPoints())
        EXPECT_NEAR(chart.HAt(p), isohumes.GetLabelLevel(), 0.1);

    RecordingDC dc;
    isohumes.Draw(&dc, {});
    EXPECT_EQ(isohumes.GetLabelAngle(), AngleOfDrawnCrossings(chart, dc));
}

TEST(IsohumesTest, LabelAngleIsTheDirectionWhereTheCurvesCrossTheLabelLevel) {
    for (int style : {0, 1}) {
        for (double step : {1.0, 0.1}) {
            IsohumeChart chart(style);
            chart.settings.isohumeSettings.step = step;
            CIsohumes& isohumes = chart.Build();
            RecordingDC dc;
            isohumes.Draw(&dc, {});
            EXPECT_EQ(isohumes.GetLabelAngle(), AngleOfDrawnCrossings(chart, dc))
                << "style " << style << ", step " << step;
        }
    }
}

TEST(IsohumesTest, StepOfAQuarterGivesFourCurves) {
    IsohumeChart chart;
    chart.settings.isohumeSettings.step = 0.25;
    const CIsohumes& isohumes = chart.Build();
    EXPECT_EQ(isohumes.GetCurveCount(), 4);
    EXPECT_EQ(isohumes.GetPoints().size(), 4u * 198u);
    const std::vector<std::string> expected = {"100", "75", "50", "25 %"};
    EXPECT_EQ(isohumes.GetLabels(), expected);
}

TEST(IsohumesTest, SaturationCurveEndsAtItsLastPointBelowTheBoilingPoint) {
    struct Case {
        double pressure;
        double boilingPoint;
        int firstRepeat; // index of the trace step holding the boiling point
        const char* what;
    };
    const Case cases[] = {
        {100000, 99.63, 74, "t = 98 °C step holds 99.63 °C; the curve ends at 96 °C"},
        {80000, 93.50, 71, "t = 92 °C step holds 93.50 °C; the curve ends at 90 °C"},
    };
    for (const Case& c : cases) {
        IsohumeChart chart;
        chart.SetPressure(c.pressure);
        EXPECT_NEAR(chart.air.BoilingPoint(), c.boilingPoint, 0.005) << c.what;
        const CIsohumes& isohumes = chart.Build();
        const auto saturation = isohumes.GetCurve(0);
        EXPECT_NE(saturation[c.firstRepeat - 1], saturation[c.firstRepeat - 2]) << c.what;
        for (std::size_t i = c.firstRepeat; i < saturation.size(); ++i)
            ASSERT_EQ(saturation[i], saturation[c.firstRepeat - 1]) << c.what << ", point " << i;

        // Below 100 % the curve goes on through the boiling point, then at constant x,
        // which the EU chart maps to one page X.
        const auto ninety = isohumes.GetCurve(1);
        EXPECT_NE(ninety[c.firstRepeat], ninety[c.firstRepeat - 1]) << c.what;
        EXPECT_EQ(ninety[c.firstRepeat + 1].x, ninety.back().x) << c.what;
        EXPECT_LT(ninety[c.firstRepeat + 1].y, ninety.back().y) << c.what;
    }
}

TEST(IsohumesTest, StepAboveOneGivesNoCurveAndAZeroAngle) {
    IsohumeChart chart;
    chart.settings.isohumeSettings.step = 1.5;
    CIsohumes& isohumes = chart.Build();
    EXPECT_EQ(isohumes.GetCurveCount(), 0);
    EXPECT_TRUE(isohumes.GetPoints().empty());
    EXPECT_TRUE(isohumes.GetLabels().empty());
    EXPECT_EQ(isohumes.GetLabelAngle(), 0);
    RecordingDC dc;
    EXPECT_EQ(isohumes.Draw(&dc, {}), 1);
    EXPECT_TRUE(dc.GetCalls().empty());
}

TEST(IsohumesTest, DrawReplaysTheCurvesWithTheThickPenFirst) {
    IsohumeChart chart;
    chart.settings.isohumeSettings.color = RGB(0, 0, 128);
    CIsohumes& isohumes = chart.Build();
    RecordingDC dc;
    const Pen before{PenStyle::Dot, 3, RGB(1, 2, 3)};
    dc.SelectPen(before);

    EXPECT_EQ(isohumes.Draw(&dc, {0, 10, 10, 0}), 1) << "no bounds test";
    const auto curves = dc.CallsOf(RecordingDC::CallKind::Polyline);
    ASSERT_EQ(curves.size(), 10u);
    EXPECT_EQ(dc.GetCalls().size(), 10u);
    for (int D = 0; D < 10; ++D) {
        const auto expected = isohumes.GetCurve(D);
        EXPECT_EQ(curves[D]->points, std::vector<PagePoint>(expected.begin(), expected.end()));
        const Pen pen{PenStyle::Solid, D == 0 ? 6 : 0, RGB(0, 0, 128)};
        EXPECT_EQ(curves[D]->state.pen, pen) << "curve " << D;
    }
    EXPECT_EQ(dc.GetState().pen, before);

    isohumes.SetVisible(0);
    dc.ClearCalls();
    EXPECT_EQ(isohumes.Draw(&dc, {}), 0);
    EXPECT_EQ(isohumes.DrawLabels(&dc, 60, 0), 0);
    EXPECT_TRUE(dc.GetCalls().empty());
}

TEST(IsohumesTest, LabelsTurnWithTheCurvesOnEveryDevice) {
    IsohumeChart chart;
    CIsohumes& isohumes = chart.Build();
    struct Case {
        bool printing, vectorExport;
        int escapement;
    };
    // labelAngle 7: -70 for the screen and the printer, +70 for a vector export.
    const Case cases[] = {{false, false, -70}, {true, false, -70}, {false, true, 70}};
    for (const Case& c : cases) {
        RecordingDC dc;
        dc.SetPrinting(c.printing);
        dc.SetVectorExport(c.vectorExport);
        const DCState before = dc.GetState();

        EXPECT_EQ(isohumes.DrawLabels(&dc, 60, 0), 1);
        const auto texts = dc.CallsOf(RecordingDC::CallKind::TextOut);
        ASSERT_EQ(texts.size(), 10u);
        for (std::size_t k = 0; k < texts.size(); ++k) {
            EXPECT_EQ(texts[k]->text, isohumes.GetLabels()[k]);
            EXPECT_EQ(texts[k]->origin, isohumes.GetLabelPoints()[k]);
            const Font& font = texts[k]->state.font;
            EXPECT_EQ(font.face, "Arial CE");
            EXPECT_EQ(font.height, 35);
            EXPECT_EQ(font.escapement, c.escapement);
            EXPECT_EQ(texts[k]->state.textAlign, (TextAlign{HorzAlign::Left, VertAlign::Baseline}));
            EXPECT_EQ(texts[k]->state.backgroundMode, BackgroundMode::Transparent);
        }
        EXPECT_EQ(dc.GetState(), before) << "alignment, background mode and font restored";
    }
}

TEST(IsohumesTest, PersistsOnlyTheGraphicObjectBody) {
    IsohumeChart chart;
    CIsohumes& original = chart.Build();
    original.SetColor(RGB(0, 128, 0));
    original.SetVisible(0);
    EXPECT_STREQ(original.GetClassName(), "CIsohumes");
    EXPECT_EQ(original.GetSchema(), 1);

    ArchiveWriter writer;
    original.Store(writer);
    ArchiveWriter body;
    body.WriteString("__Isohumes");
    body.WriteInt32(static_cast<std::int32_t>(RGB(0, 128, 0)));
    body.WriteInt32(0);
    EXPECT_EQ(writer.GetBytes(), body.GetBytes());

    ArchiveReader reader(writer.GetBytes(), {});
    CIsohumes loaded;
    loaded.Load(reader, 1);
    EXPECT_EQ(loaded.GetName(), "__Isohumes");
    EXPECT_EQ(loaded.GetColor(), RGB(0, 128, 0));
    EXPECT_EQ(loaded.GetVisible(), 0);
    EXPECT_EQ(reader.GetRemaining(), 0u);
}
