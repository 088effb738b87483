#include "chart/Background.h"
#include "chart/ChartArea.h"
#include "chart/ChartLogo.h"
#include "support/RecordingDC.h"

#include "support/ChartFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF white = RGB(255, 255, 255);
const PageRect wholePage{0, 3000, 3000, -100};

using Kind = RecordingDC::CallKind;

} // namespace

TEST(BackgroundTest, DefaultLandscapePage) {
    ChartFixture chart;
    EXPECT_EQ(*chart.background.GetPageRect(), (PageRect{0, 2100, 2970, 0}));
    EXPECT_EQ(chart.background.GetShadow(), 14);
    EXPECT_EQ(chart.background.GetBounds(), (PageRect{0, 2100, 2984, -14}));
    EXPECT_EQ(chart.chartArea.GetRect(), (PageRect{150, 1950, 2820, 150}));
    EXPECT_EQ(chart.chartArea.GetBounds(), (PageRect{150, 1950, 2820, 150}));
}

TEST(BackgroundTest, OrientationDecidesWhichSideIsWide) {
    struct Case {
        int width, height, orientation;
        PageRect pageRect;
        PageRect chartArea;
    };
    const Case cases[] = {
        {2970, 2100, 1, {0, 2970, 2100, 0}, {150, 2820, 1950, 150}},
        {2100, 2970, 0, {0, 2100, 2970, 0}, {150, 1950, 2820, 150}},
        {2100, 2970, 1, {0, 2970, 2100, 0}, {150, 2820, 1950, 150}},
        {2100, 2970, 2, {0, 2970, 2100, 0}, {150, 2820, 1950, 150}}, // as given
        {2970, 2100, 5, {0, 2100, 2970, 0}, {150, 1950, 2820, 150}}, // as given
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        ChartFixture chart;
        chart.settings.page.width = c.width;
        chart.settings.page.height = c.height;
        chart.settings.page.orientation = c.orientation;
        chart.Update();
        EXPECT_EQ(*chart.background.GetPageRect(), c.pageRect);
        EXPECT_EQ(chart.chartArea.GetRect(), c.chartArea);
        EXPECT_EQ(chart.background.GetShadow(), static_cast<int>(c.width * 0.005));
    }
}

TEST(BackgroundTest, MarginsComeFromTheirOwnSides) {
    ChartFixture chart;
    chart.settings.area.marginLeft = 100;
    chart.settings.area.marginRight = 200;
    chart.settings.area.marginTop = 300;
    chart.settings.area.marginBottom = 50;
    chart.Update();
    EXPECT_EQ(chart.chartArea.GetRect(), (PageRect{100, 1800, 2770, 50}));
}

TEST(BackgroundTest, ScreenDrawingFillsThePageAndDrawsTheShadow) {
    ChartFixture chart;
    chart.settings.page.backgroundColor = RGB(240, 240, 240);
    chart.Update();
    RecordingDC dc;
    const DCState before = dc.GetState();

    EXPECT_EQ(chart.background.Draw(&dc, wholePage), 1);

    const auto rectangles = dc.CallsOf(Kind::Rectangle);
    ASSERT_EQ(rectangles.size(), 1u);
    EXPECT_EQ(rectangles[0]->rect, (PageRect{0, 2100, 2970, 0}));
    EXPECT_EQ(rectangles[0]->state.brush.color, RGB(240, 240, 240));
    EXPECT_EQ(rectangles[0]->state.pen, (Pen{PenStyle::Solid, 0, RGB(0, 0, 0)}));
    const auto lines = dc.Lines();
    ASSERT_EQ(lines.size(), 28u); // two lines per shadow step
    EXPECT_EQ(lines[0], (RecordingDC::Segment{{14, -1}, {2971, -1}}));
    EXPECT_EQ(lines[1], (RecordingDC::Segment{{2971, -1}, {2971, 2086}}));
    EXPECT_EQ(lines[27], (RecordingDC::Segment{{2984, -14}, {2984, 2086}}));
    EXPECT_EQ(dc.CountOf(Kind::FillSolidRect), 0u);
    EXPECT_EQ(dc.GetState(), before);
}

TEST(BackgroundTest, PrintAndExportFillThePageWhiteWithoutShadow) {
    for (const bool printing : {true, false}) {
        ChartFixture chart;
        chart.settings.page.backgroundColor = RGB(200, 0, 0);
        chart.Update();
        RecordingDC dc;
        dc.SetPrinting(printing);
        dc.SetVectorExport(!printing);
        EXPECT_EQ(chart.background.Draw(&dc, wholePage), 1);
        const auto fills = dc.CallsOf(Kind::FillSolidRect);
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_EQ(fills[0]->rect, (PageRect{0, 2100, 2970, 0}));
        EXPECT_EQ(fills[0]->fillColor, white);
        EXPECT_EQ(dc.GetCalls().size(), 1u) << "no outline, no shadow";
    }
}

TEST(BackgroundTest, NothingIsDrawnOutsideTheUpdateOrWhenHidden) {
    ChartFixture chart;
    RecordingDC dc;
    EXPECT_EQ(chart.background.Draw(&dc, {3000, 500, 3500, 0}), 0);
    EXPECT_EQ(chart.chartArea.Draw(&dc, {0, 100, 100, 0}), 0);
    chart.background.SetVisible(0);
    EXPECT_EQ(chart.background.Draw(&dc, wholePage), 0);
    chart.settings.area.visible = 0;
    chart.Update();
    EXPECT_EQ(chart.chartArea.Draw(&dc, wholePage), 0);
    EXPECT_TRUE(dc.GetCalls().empty());
}

TEST(ChartAreaTest, DrawsItsRectangleAndLeavesItsColourAsBackground) {
    struct Case {
        bool printing, vectorExport;
        COLORREF fill;
    };
    const Case cases[] = {
        {false, false, RGB(250, 250, 200)}, {true, false, white}, {false, true, white}};
    for (const Case& c : cases) {
        ChartFixture chart;
        chart.settings.area.diagramColor = RGB(250, 250, 200);
        chart.Update();
        RecordingDC dc;
        dc.SetPrinting(c.printing);
        dc.SetVectorExport(c.vectorExport);
        EXPECT_EQ(chart.chartArea.Draw(&dc, wholePage), 1);
        const auto rectangles = dc.CallsOf(Kind::Rectangle);
        ASSERT_EQ(rectangles.size(), 1u);
        EXPECT_EQ(rectangles[0]->rect, (PageRect{150, 1950, 2820, 150}));
        EXPECT_EQ(rectangles[0]->state.brush.color, c.fill);
        EXPECT_EQ(rectangles[0]->state.pen, (Pen{PenStyle::Solid, 1, RGB(128, 128, 128)}));
        EXPECT_EQ(dc.GetState().backgroundColor, RGB(250, 250, 200));
        EXPECT_EQ(dc.GetState().brush, Brush{});
        EXPECT_EQ(dc.GetState().pen, Pen{});
    }
}

TEST(ChartLogoTest, EuropeanLogoSitsInTheLowerRightCorner) {
    ChartFixture chart;
    CChartLogo logo;
    logo.SetParams(chart.chartArea, 100000.0);
    EXPECT_EQ(logo.GetBox(), (PageRect{2200, 420, 2800, 170}));
    EXPECT_EQ(logo.GetTextPoints()[0], (PagePoint{2500, 400}));
    EXPECT_EQ(logo.GetTextPoints()[1], (PagePoint{2500, 350}));
    EXPECT_EQ(logo.GetTextPoints()[2], (PagePoint{2500, 300}));
    EXPECT_EQ(logo.GetTexts()[0], "Psychrometric chart");
    EXPECT_EQ(logo.GetTexts()[1], "Atmospheric pressure");
    EXPECT_EQ(logo.GetTexts()[2], "p = 1000 hPa");
}

TEST(ChartLogoTest, AmericanLogoOnThePortraitPageSitsInTheUpperLeftCorner) {
    ChartFixture chart;
    SwitchChartStyle(chart.settings);
    chart.Update();
    CChartLogo logo;
    logo.SetParams(chart.chartArea, 101325.0);
    EXPECT_EQ(logo.GetBox(), (PageRect{170, 2800, 770, 2550}));
    EXPECT_EQ(logo.GetTexts()[2], "p = 1013 hPa");
}

TEST(ChartLogoTest, DrawsTheBoxWithTheSelectedPenAndRestoresTheDevice) {
    ChartFixture chart;
    chart.settings.area.diagramColor = RGB(255, 255, 225);
    chart.Update();
    CChartLogo logo;
    logo.SetParams(chart.chartArea, 100000.0);

    for (const bool onPaper : {false, true}) {
        RecordingDC dc;
        dc.SetPrinting(onPaper);
        dc.SelectPen({PenStyle::Solid, 1, RGB(128, 128, 128)});
        const DCState before = dc.GetState();
        logo.Draw(&dc);

        const auto rectangles = dc.CallsOf(Kind::Rectangle);
        ASSERT_EQ(rectangles.size(), 1u);
        EXPECT_EQ(rectangles[0]->state.brush.color, onPaper ? white : RGB(255, 255, 225));
        EXPECT_EQ(rectangles[0]->state.pen, (Pen{PenStyle::Solid, 1, RGB(128, 128, 128)}));
        const auto texts = dc.CallsOf(Kind::TextOut);
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[2]->text, "p = 1000 hPa");
        EXPECT_EQ(texts[2]->origin, (PagePoint{2500, 300}));
        EXPECT_EQ(texts[0]->state.font, (Font{"Arial", 50, 400, 0, 238}));
        EXPECT_EQ(texts[0]->state.textAlign, (TextAlign{HorzAlign::Center, VertAlign::Top}));
        EXPECT_EQ(texts[0]->state.backgroundMode, BackgroundMode::Transparent);
        EXPECT_EQ(dc.GetState(), before);
    }
}
