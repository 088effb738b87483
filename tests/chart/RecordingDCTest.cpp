#include "support/RecordingDC.h"

#include <gtest/gtest.h>

namespace {

using Kind = RecordingDC::CallKind;

} // namespace

TEST(RecordingDCTest, SelectionsReturnWhatWasSelectedBefore) {
    RecordingDC dc;
    const Pen red{PenStyle::Dash, 5, RGB(255, 0, 0)};
    EXPECT_EQ(dc.SelectPen(red), Pen{});
    EXPECT_EQ(dc.SelectPen(Pen{}), red);
    EXPECT_EQ(dc.SelectBrush(Brush{RGB(1, 2, 3)}), Brush{});
    EXPECT_EQ(dc.SetTextAlign({HorzAlign::Right, VertAlign::Baseline}), TextAlign{});
    EXPECT_EQ(dc.SetBkMode(BackgroundMode::Transparent), BackgroundMode::Opaque);
    EXPECT_EQ(dc.SetBkColor(RGB(0, 0, 0)), RGB(255, 255, 255));
    EXPECT_EQ(dc.SetTextColor(RGB(9, 9, 9)), RGB(0, 0, 0));
    EXPECT_EQ(dc.SetROP2(RasterOp::NotXorPen), RasterOp::CopyPen);
}

TEST(RecordingDCTest, SaveAndRestoreNestAndAnUnmatchedRestoreChangesNothing) {
    RecordingDC dc;
    dc.SetClipRect({300, 0, 100, 200});
    EXPECT_EQ(dc.GetState().clipRect, (PageRect{100, 200, 300, 0})) << "normalised";
    dc.SaveDC();
    dc.SelectPen({PenStyle::Dot, 0, RGB(0, 0, 255)});
    dc.ResetClip();
    dc.SaveDC();
    dc.SetROP2(RasterOp::NotXorPen);
    dc.RestoreDC();
    EXPECT_EQ(dc.GetState().rasterOp, RasterOp::CopyPen);
    EXPECT_EQ(dc.GetState().pen.style, PenStyle::Dot);
    EXPECT_FALSE(dc.GetState().clipped);
    dc.RestoreDC();
    EXPECT_EQ(dc.GetState().pen, Pen{});
    EXPECT_TRUE(dc.GetState().clipped);
    const DCState state = dc.GetState();
    dc.RestoreDC();
    EXPECT_EQ(dc.GetState(), state);
}

TEST(RecordingDCTest, RecordsEachCallWithTheStateInForce) {
    RecordingDC dc;
    dc.MoveTo(1, 2);
    dc.LineTo(3, 4);
    dc.SelectPen({PenStyle::Solid, 6, RGB(0, 128, 0)});
    dc.LineTo(5, 6);
    const PagePoint points[] = {{0, 0}, {1, 1}, {2, 0}, {5, 5}, {6, 6}};
    const int counts[] = {3, 2};
    dc.PolyPolyline(points, counts);
    dc.Ellipse({-21, 21, 21, -21});
    dc.FillSolidRect({0, 10, 10, 0}, RGB(255, 255, 255));
    dc.TextOut(7, 8, "P1");

    EXPECT_EQ(dc.GetCalls().size(), 6u);
    EXPECT_EQ(dc.Lines(), (std::vector<RecordingDC::Segment>{{{1, 2}, {3, 4}}, {{3, 4}, {5, 6}}}));
    EXPECT_EQ(dc.CallsOf(Kind::Line)[0]->state.pen, Pen{});
    EXPECT_EQ(dc.CallsOf(Kind::Line)[1]->state.pen.width, 6);
    EXPECT_EQ(dc.GetCurrentPosition(), (PagePoint{5, 6}));
    EXPECT_EQ(dc.CallsOf(Kind::PolyPolyline)[0]->counts, (std::vector<int>{3, 2}));
    EXPECT_EQ(dc.CallsOf(Kind::PolyPolyline)[0]->points.size(), 5u);
    EXPECT_EQ(dc.CallsOf(Kind::FillSolidRect)[0]->fillColor, RGB(255, 255, 255));
    EXPECT_EQ(dc.Texts(), (std::vector<std::string>{"P1"}));
    EXPECT_EQ(dc.FindText("P1")->origin, (PagePoint{7, 8}));
    EXPECT_EQ(dc.FindText("P2"), nullptr);
    dc.ClearCalls();
    EXPECT_TRUE(dc.GetCalls().empty());
}

TEST(RecordingDCTest, TextIsMeasuredWithTheFixedMetric) {
    RecordingDC dc;
    dc.SelectFont({"Arial CE", 45, 100, 0, 0});
    EXPECT_EQ(dc.GetTextExtent("0.01"), (PageSize{108, 45}));
    dc.SelectFont({"Arial CE", -50, 400, 0, 238});
    EXPECT_EQ(dc.GetTextExtent("°C"), (PageSize{60, 50})) << "characters, not bytes";
    EXPECT_EQ(dc.GetTextExtent(""), (PageSize{0, 50}));
}

TEST(RecordingDCTest, DeviceLengthsConvertAtTheConfiguredScale) {
    RecordingDC dc;
    EXPECT_EQ(dc.DeviceToPageSize(96, 10), (PageSize{254, 26}));
    dc.SetPageUnitsPerPixel(0.5, 2.0);
    EXPECT_EQ(dc.DeviceToPageSize(5, 5), (PageSize{3, 10}));
    dc.SetDpi(600, 300);
    dc.SetPrintableSize({4800, 6800});
    dc.SetPrinting(true);
    EXPECT_EQ(dc.GetDpiX(), 600);
    EXPECT_EQ(dc.GetDpiY(), 300);
    EXPECT_EQ(dc.GetPrintableSize(), (DeviceSize{4800, 6800}));
    EXPECT_TRUE(dc.IsPrinting());
    EXPECT_FALSE(dc.IsVectorExport());
}
