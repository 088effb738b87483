#include "chart/Isochores.h"

#include "archive/ArchiveReader.h"
#include "archive/ArchiveWriter.h"
#include "support/RecordingDC.h"

#include "chart/DefaultChartFixture.h"
#include "resources/NumberFormat.h"
#include "support/ScopedLanguage.h"
#include "thermo/Air.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The default chart with the isochores built from its block.
struct IsochoreChart : DefaultChartFixture {
    explicit IsochoreChart(int style = 0) : DefaultChartFixture(style) {}
    CIsochores& Build() {
        isochores.SetParams(settings.isochoreSettings);
        return isochores;
    }
    PageRect ShrunkArea() const {
        const PageRect r = chartArea.GetRect();
        return {r.left + 35, r.top - 35, r.right - 35, r.bottom + 35};
    }
    CIsochores isochores{"__Isochores"};
};

// The average direction of the solid segments as drawn, with the truncation of the rule.
int AngleOfDrawnSegments(const RecordingDC& dc) {
    int sum = 0;
    int count = 0;
    for (const RecordingDC::Call* line : dc.CallsOf(RecordingDC::CallKind::Line)) {
        if (line->state.pen.style != PenStyle::Solid)
            continue;
        const PagePoint a = line->points[0];
        const PagePoint b = line->points[1];
        sum = static_cast<int>(sum + std::atan2(b.y - a.y, b.x - a.x) * 180.0 / 3.141592653589793);
        ++count;
    }
    return count == 0 ? 0 : sum / count;
}

} // namespace

TEST(IsochoresTest, EuropeanDefaultsSpanTheCornerVolumes) {
    IsochoreChart chart;
    const CIsochores& isochores = chart.Build();

    const auto& v = isochores.GetCornerVolumes();
    EXPECT_NEAR(v[0], 0.6414, 5e-5) << "lower left";
    EXPECT_NEAR(v[1], 0.9312, 5e-5) << "lower right, a fog state";
    EXPECT_NEAR(v[2], 1.1360, 5e-5) << "upper right";
    EXPECT_NEAR(v[3], 1.0979, 5e-5) << "upper left";
    EXPECT_NEAR(isochores.GetFirstVolume(), 0.65, 1e-12);
    EXPECT_NEAR(isochores.GetVolumeLimit(), 1.15, 1e-12);
    EXPECT_EQ(isochores.GetStartPoints().size(), 10u) << "0.65 to 1.10 m3/kg";
    EXPECT_EQ(isochores.GetSaturationPoints().size(), 10u);
    EXPECT_EQ(isochores.GetFogEndPoints().size(), 10u);
    EXPECT_NEAR(isochores.GetSaturatedVolumeLimit(), 0.9754, 5e-5);
}

// A chart file may hold a step (or a volume range) that makes millions of isochores: a
// 264-byte file took 2 GB and seconds to open. Beyond what a page can tell apart the family
// is empty; up to that it is drawn whole.
TEST(IsochoresTest, AFamilyTooDenseForAnyPageIsLeftEmpty) {
    struct Case {
        double step;
        std::size_t count;
    };
    const Case cases[] = {
        {0.0005, 989},   // 0.6415 to 1.1355 m3/kg
        {0.00005, 9891}, // close to the most a family holds
        {0.00004, 0},    // 12364 isochores
        {1e-9, 0},       // half a billion
    };
    for (const Case& c : cases) {
        IsochoreChart chart;
        chart.settings.isochoreSettings.step = c.step;
        const CIsochores& isochores = chart.Build();
        EXPECT_EQ(isochores.GetStartPoints().size(), c.count) << c.step;
        EXPECT_EQ(isochores.GetSaturationPoints().size(), c.count) << c.step;
        EXPECT_LE(isochores.GetLabels().size(), c.count) << c.step;
    }
}

TEST(IsochoresTest, DiagramStateIsLeftAtTheUpperLeftCorner) {
    IsochoreChart chart;
    chart.Build();
    EXPECT_NEAR(chart.air.x, 0.0, 1e-15);
    EXPECT_NEAR(chart.air.h, 110.04, 0.005);
    EXPECT_DOUBLE_EQ(chart.air.v, chart.isochores.GetCornerVolumes()[3]);

    IsochoreChart usa(1);
    usa.Build();
    EXPECT_EQ(usa.air.x, usa.coordSystem.GetCornerFirst()[3]);
    EXPECT_EQ(usa.air.h, usa.coordSystem.GetCornerSecond()[3]);
}

TEST(IsochoresTest, EuropeanDefaultsLabelTheDensity) {
    IsochoreChart chart;
    const CIsochores& isochores = chart.Build();

    // 0.65 to 0.75 m3/kg meet the saturation curve below 0 °C and carry no label.
    const std::vector<std::string> expected = {"1.25", "1.18", "1.11",       "1.05",
                                               "1.00", "0.95", "0.91  kg/m³"};
    EXPECT_EQ(isochores.GetLabels(), expected);
    ASSERT_EQ(isochores.GetLabelPoints().size(), 7u);
    EXPECT_EQ(isochores.GetLabelPoints()[5], (PagePoint{1485, 1666}));
    EXPECT_EQ(isochores.GetLabelPoints()[6], (PagePoint{1485, 1875}));
    EXPECT_EQ(isochores.GetLabelAngle(), -4);

    // Each label at the middle of its solid segment, halves truncated.
    for (std::size_t k = 0; k < 7; ++k) {
        const std::size_t i = k + 3;
        const PagePoint a = isochores.GetStartPoints()[i];
        const PagePoint b = isochores.GetSaturationPoints()[i];
        EXPECT_EQ(isochores.GetLabelPoints()[k], (PagePoint{(a.x + b.x) / 2, (a.y + b.y) / 2}));
    }
}

TEST(IsochoresTest, VolumeLabelsWithTheirUnit) {
    IsochoreChart chart;
    chart.settings.isochoreSettings.densityLabels = 0;
    const CIsochores& isochores = chart.Build();
    const std::vector<std::string> expected = {"0.80", "0.85", "0.90",       "0.95",
                                               "1.00", "1.05", "1.10  m³/kg"};
    EXPECT_EQ(isochores.GetLabels(), expected);
}

TEST(IsochoresTest, LabelsUseTheUsersDecimalSeparator) {
    const ScopedLanguage comma(Language::English, ',');
    IsochoreChart chart;
    const CIsochores& isochores = chart.Build();
    EXPECT_EQ(isochores.GetLabels().front(), "1,25");
    EXPECT_EQ(isochores.GetLabels().back(), "0,91  kg/m³");
}

TEST(IsochoresTest, UnsaturatedIsochoresEndAtTheHighestVisibleHumidityRatio) {
    IsochoreChart chart;
    const CIsochores& isochores = chart.Build();
    const int rightEdge = chart.chartArea.GetRect().right; // x = 0.09 on the EU page
    for (std::size_t i = 0; i < 10; ++i) {
        const double v = 0.65 + 0.05 * static_cast<double>(i);
        EXPECT_EQ(isochores.GetStartPoints()[i].x, 150) << v;
        EXPECT_EQ(isochores.GetFogEndPoints()[i].x, rightEdge) << v;
        if (v < isochores.GetSaturatedVolumeLimit()) {
            EXPECT_LT(isochores.GetSaturationPoints()[i].x, rightEdge) << v;
            EXPECT_LT(isochores.GetFogEndPoints()[i].y, isochores.GetSaturationPoints()[i].y)
                << v << ": the fog segment falls along its fog isotherm";
        } else {
            EXPECT_EQ(isochores.GetSaturationPoints()[i].x, rightEdge) << v;
            EXPECT_EQ(isochores.GetFogEndPoints()[i], isochores.GetSaturationPoints()[i]) << v;
        }
    }
}

TEST(IsochoresTest, AmericanDefaultsFollowTheSameRules) {
    IsochoreChart chart(1);
    CIsochores& isochores = chart.Build();

    const auto& v = isochores.GetCornerVolumes();
    const double least = *std::min_element(v.begin(), v.end());
    const double greatest = *std::max_element(v.begin(), v.end());
    const double step = 0.05;
    EXPECT_EQ(isochores.GetFirstVolume(), static_cast<int>(least / step + 1) * step);
    EXPECT_EQ(isochores.GetVolumeLimit(), static_cast<int>(greatest / step + 1) * step);
    const auto n =
        static_cast<std::size_t>((isochores.GetVolumeLimit() - isochores.GetFirstVolume()) / step);
    EXPECT_EQ(isochores.GetStartPoints().size(), n);

    // The unit goes on the last label inside the shrunk chart area.
    const auto& labels = isochores.GetLabels();
    const auto& points = isochores.GetLabelPoints();
    ASSERT_FALSE(labels.empty());
    const PageRect inner = chart.ShrunkArea();
    std::size_t withUnit = labels.size();
    for (std::size_t k = 0; k < labels.size(); ++k) {
        if (labels[k].ends_with("  kg/m³"))
            withUnit = k;
    }
    ASSERT_LT(withUnit, labels.size());
    EXPECT_TRUE(inner.Contains(points[withUnit]));
    for (std::size_t k = withUnit + 1; k < labels.size(); ++k)
        EXPECT_FALSE(inner.Contains(points[k])) << labels[k];

    RecordingDC dc;
    isochores.Draw(&dc, {});
    EXPECT_EQ(isochores.GetLabelAngle(), AngleOfDrawnSegments(dc));
}

TEST(IsochoresTest, CornerVolumeOnAStepStartsTheFamilyOneStepAbove) {
    IsochoreChart chart;
    // The least corner volume as the step: v / step is exactly 1, so vFirst = 2 steps. The
    // greatest corner lies within the next step, so the family is empty.
    chart.Build();
    const double step = chart.isochores.GetCornerVolumes()[0];
    chart.settings.isochoreSettings.step = step;
    CIsochores& isochores = chart.Build();
    EXPECT_EQ(isochores.GetFirstVolume(), 2 * step);
    EXPECT_EQ(isochores.GetVolumeLimit(), 2 * step);
    EXPECT_TRUE(isochores.GetStartPoints().empty());
    EXPECT_TRUE(isochores.GetLabels().empty());
    EXPECT_EQ(isochores.GetLabelAngle(), 0) << "no isochore: the average is 0";

    RecordingDC dc;
    EXPECT_EQ(isochores.Draw(&dc, {}), 1);
    EXPECT_EQ(isochores.DrawLabels(&dc, 60, 0), 1);
    EXPECT_EQ(dc.CountOf(RecordingDC::CallKind::Line), 0u);
    EXPECT_EQ(dc.CountOf(RecordingDC::CallKind::TextOut), 0u);
}

TEST(IsochoresTest, DrawReplaysSolidThenDashDottedSegments) {
    IsochoreChart chart;
    chart.settings.isochoreSettings.color = RGB(128, 0, 128);
    CIsochores& isochores = chart.Build();
    RecordingDC dc;
    const Pen before{PenStyle::Dot, 3, RGB(1, 2, 3)};
    dc.SelectPen(before);

    EXPECT_EQ(isochores.Draw(&dc, {0, 10, 10, 0}), 1) << "no bounds test";
    const auto lines = dc.CallsOf(RecordingDC::CallKind::Line);
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(dc.GetCalls().size(), 20u);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(lines[i]->points, (std::vector<PagePoint>{isochores.GetStartPoints()[i],
                                                            isochores.GetSaturationPoints()[i]}));
        EXPECT_EQ(lines[i]->state.pen, (Pen{PenStyle::Solid, 0, RGB(128, 0, 128)}));
        EXPECT_EQ(lines[10 + i]->points, (std::vector<PagePoint>{isochores.GetSaturationPoints()[i],
                                                                 isochores.GetFogEndPoints()[i]}));
        EXPECT_EQ(lines[10 + i]->state.pen, (Pen{PenStyle::DashDot, 0, RGB(128, 0, 128)}));
    }
    EXPECT_EQ(dc.GetState().pen, before);
    EXPECT_EQ(isochores.GetLabelAngle(), AngleOfDrawnSegments(dc));

    isochores.SetVisible(0);
    dc.ClearCalls();
    EXPECT_EQ(isochores.Draw(&dc, {}), 0);
    EXPECT_EQ(isochores.DrawLabels(&dc, 60, 0), 0);
    EXPECT_TRUE(dc.GetCalls().empty());
}

TEST(IsochoresTest, LabelsTurnWithTheSegmentsOnEveryDevice) {
    IsochoreChart chart;
    CIsochores& isochores = chart.Build();
    struct Case {
        bool printing, vectorExport;
        int escapement;
    };
    // labelAngle -4: +40 for the screen and the printer, -40 for a vector export.
    const Case cases[] = {{false, false, 40}, {true, false, 40}, {false, true, -40}};
    for (const Case& c : cases) {
        RecordingDC dc;
        dc.SetPrinting(c.printing);
        dc.SetVectorExport(c.vectorExport);
        const DCState before = dc.GetState();

        EXPECT_EQ(isochores.DrawLabels(&dc, 60, 0), 1);
        const auto texts = dc.CallsOf(RecordingDC::CallKind::TextOut);
        ASSERT_EQ(texts.size(), 7u);
        for (std::size_t k = 0; k < texts.size(); ++k) {
            EXPECT_EQ(texts[k]->text, isochores.GetLabels()[k]);
            EXPECT_EQ(texts[k]->origin, isochores.GetLabelPoints()[k]);
            const Font& font = texts[k]->state.font;
            EXPECT_EQ(font.face, "Arial") << "not Arial CE";
            EXPECT_EQ(font.height, 35);
            EXPECT_EQ(font.escapement, c.escapement);
            EXPECT_EQ(texts[k]->state.textAlign, (TextAlign{HorzAlign::Left, VertAlign::Baseline}));
            EXPECT_EQ(texts[k]->state.backgroundMode, BackgroundMode::Transparent);
        }
        EXPECT_EQ(dc.GetState(), before) << "alignment, font and background mode restored";
    }
}

TEST(IsochoresTest, PersistsOnlyTheGraphicObjectBody) {
    IsochoreChart chart;
    CIsochores& original = chart.Build();
    original.SetColor(RGB(0, 128, 0));
    original.SetVisible(0);
    EXPECT_STREQ(original.GetClassName(), "CIsochores");
    EXPECT_EQ(original.GetSchema(), 1);

    ArchiveWriter writer;
    original.Store(writer);
    ArchiveWriter body;
    body.WriteString("__Isochores");
    body.WriteInt32(static_cast<std::int32_t>(RGB(0, 128, 0)));
    body.WriteInt32(0);
    EXPECT_EQ(writer.GetBytes(), body.GetBytes());

    ArchiveReader reader(writer.GetBytes(), {});
    CIsochores loaded;
    loaded.Load(reader, 1);
    EXPECT_EQ(loaded.GetName(), "__Isochores");
    EXPECT_EQ(loaded.GetColor(), RGB(0, 128, 0));
    EXPECT_EQ(loaded.GetVisible(), 0);
    EXPECT_EQ(reader.GetRemaining(), 0u);
}
