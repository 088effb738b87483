#include "ImageDevice.h"
#include "InkProbe.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);

// Lengths of the alternating runs of ink and background along an image row, from the first
// ink; a pixel counts as ink when it is darker than light grey.
std::vector<int> RunsAlongRow(const QImage& image, int row, QRgb background) {
    std::vector<int> runs;
    bool inInk = false;
    bool started = false;
    for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = image.pixel(x, row);
        const bool ink = pixel != background && qGray(pixel) < 200;
        if (!started && !ink)
            continue;
        if (!started || ink != inInk) {
            runs.push_back(0);
            inInk = ink;
            started = true;
        }
        ++runs.back();
    }
    return runs;
}

// Ink pixels in an image column.
int InkInColumn(const QImage& image, int column) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        count += image.pixel(column, y) != white ? 1 : 0;
    return count;
}

} // namespace

TEST(QtDCDrawingTest, PageYGrowsUpwards) {
    ImageDevice device;
    device.dc().SelectPen({PenStyle::Solid, 0, RGB(255, 0, 0)});
    device.dc().MoveTo(0, 100);
    device.dc().LineTo(300, 100);
    device.dc().SelectPen({PenStyle::Solid, 0, RGB(0, 0, 255)});
    device.dc().MoveTo(0, 200);
    device.dc().LineTo(300, 200);
    device.dc().SelectPen({PenStyle::Solid, 0, RGB(0, 128, 0)});
    device.dc().MoveTo(50, 0);
    device.dc().LineTo(50, 300);
    const QImage& image = device.Finish();
    EXPECT_EQ(image.pixel(150, 200), qRgb(255, 0, 0)) << "y = 100 lies in the lower part";
    EXPECT_EQ(image.pixel(150, 100), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(150, 199), white) << "a width of 0 is one sharp pixel";
    EXPECT_EQ(image.pixel(150, 201), white);
    EXPECT_EQ(image.pixel(50, 250), qRgb(0, 128, 0)) << "x grows to the right";
    EXPECT_EQ(image.pixel(49, 250), white);
    EXPECT_EQ(image.pixel(51, 250), white);
}

TEST(QtDCDrawingTest, PenWidthsAreInPageUnits) {
    struct Case {
        int width;
        double scale;
        int pixels;
    };
    const Case cases[] = {{0, 1.0, 1}, {0, 2.0, 1}, {5, 1.0, 5}, {5, 2.0, 10}, {1, 0.4, 1}};
    for (const Case& c : cases) {
        ImageDevice device(300, c.scale);
        device.dc().SelectPen({PenStyle::Solid, c.width, RGB(0, 0, 0)});
        device.dc().MoveTo(0, 150);
        device.dc().LineTo(300, 150);
        const QImage& image = device.Finish();
        EXPECT_EQ(InkInColumn(image, image.width() / 2), c.pixels)
            << "width " << c.width << " at scale " << c.scale;
    }
}

TEST(QtDCDrawingTest, StyledPensFollowTheGdiPatterns) {
    struct Case {
        PenStyle style;
        std::vector<int> runs; // ink, gap, ink, gap, pixels
    };
    const Case cases[] = {{PenStyle::Dash, {18, 6, 18, 6}},
                          {PenStyle::Dot, {3, 3, 3, 3}},
                          {PenStyle::DashDot, {9, 6, 3, 6, 9}}};
    for (const Case& c : cases) {
        ImageDevice device;
        device.dc().SetBkMode(BackgroundMode::Transparent);
        device.dc().SelectPen({c.style, 0, RGB(0, 0, 0)});
        device.dc().MoveTo(0, 150);
        device.dc().LineTo(300, 150);
        const std::vector<int> runs = RunsAlongRow(device.Finish(), 150, white);
        ASSERT_GE(runs.size(), c.runs.size()) << static_cast<int>(c.style);
        EXPECT_EQ(std::vector<int>(runs.begin(), runs.begin() + c.runs.size()), c.runs)
            << static_cast<int>(c.style);
    }
}

TEST(QtDCDrawingTest, OpaqueModePaintsTheGapsInTheBackgroundColour) {
    for (const BackgroundMode mode : {BackgroundMode::Opaque, BackgroundMode::Transparent}) {
        ImageDevice device;
        device.dc().SetBkMode(mode);
        device.dc().SetBkColor(RGB(255, 0, 0));
        device.dc().SelectPen({PenStyle::Dash, 0, RGB(0, 0, 255)});
        device.dc().MoveTo(0, 150);
        device.dc().LineTo(300, 150);
        const QImage& image = device.Finish();
        EXPECT_EQ(image.pixel(10, 150), qRgb(0, 0, 255)) << "inside the first dash";
        EXPECT_EQ(image.pixel(21, 150), mode == BackgroundMode::Opaque ? qRgb(255, 0, 0) : white)
            << "inside the first gap";
    }
}

TEST(QtDCDrawingTest, FillSolidRectCoversTheRectangleExactly) {
    ImageDevice device;
    device.dc().SetROP2(RasterOp::NotXorPen); // a solid fill ignores the raster operation
    device.dc().FillSolidRect({200, 100, 100, 200}, RGB(0, 200, 0));
    const QImage& image = device.Finish();
    const QRgb green = qRgb(0, 200, 0);
    EXPECT_EQ(InkBox(image, white), QRect(100, 100, 100, 100));
    EXPECT_EQ(image.pixel(100, 100), green);
    EXPECT_EQ(image.pixel(199, 199), green);
    EXPECT_EQ(InkCount(image, white), 100 * 100);
}

TEST(QtDCDrawingTest, RectangleAndEllipseAreOutlinedAndFilled) {
    ImageDevice device;
    device.dc().SelectPen({PenStyle::Solid, 0, RGB(0, 0, 0)});
    device.dc().SelectBrush({RGB(0, 200, 0)});
    device.dc().Rectangle({20, 120, 120, 20});
    device.dc().Ellipse({150, 280, 250, 180});
    const QImage& image = device.Finish();
    const QRgb green = qRgb(0, 200, 0);
    // The rectangle: page y 120 is image row 180, page y 20 row 280.
    EXPECT_EQ(InkBox(image.copy(0, 150, 150, 150), white), QRect(20, 30, 100, 100));
    EXPECT_EQ(image.pixel(20, 230), black);
    EXPECT_EQ(image.pixel(119, 230), black);
    EXPECT_EQ(image.pixel(70, 180), black);
    EXPECT_EQ(image.pixel(70, 279), black);
    EXPECT_EQ(image.pixel(70, 230), green);
    // The ellipse: rows 20 to 120, columns 150 to 250.
    EXPECT_EQ(image.pixel(200, 70), green);
    EXPECT_EQ(image.pixel(152, 22), white) << "outside the ellipse in its box";
    EXPECT_LT(qGray(image.pixel(200, 20)), 128) << "the outline at the top";
    EXPECT_EQ(InkBox(image.copy(140, 0, 160, 140), white), QRect(10, 20, 100, 100));
}

TEST(QtDCDrawingTest, PolylinesAndPolyPolylines) {
    ImageDevice device;
    device.dc().SelectPen({PenStyle::Solid, 0, RGB(0, 0, 0)});
    const PagePoint points[] = {{10, 290},  {100, 290}, {100, 200}, // first run
                                {200, 100}, {290, 100},             // second run
                                {10, 10},   {20, 10}};
    const int counts[] = {3, 2, -4, 7}; // the negative count and the overlong one are cut
    device.dc().PolyPolyline(points, counts);
    device.dc().Polyline(std::span(points).first(1)); // a single point draws nothing
    const QImage& image = device.Finish();
    EXPECT_EQ(image.pixel(50, 10), black);
    EXPECT_EQ(image.pixel(100, 50), black);
    EXPECT_EQ(image.pixel(150, 150), white) << "no line between the two runs";
    EXPECT_EQ(image.pixel(250, 200), black);
    EXPECT_EQ(image.pixel(15, 290), black) << "the rest of the points after a bad count";
}

TEST(QtDCDrawingTest, ClipRectangleLimitsDrawingUntilReset) {
    ImageDevice device;
    CDC& dc = device.dc();
    dc.SelectPen({PenStyle::Solid, 0, RGB(0, 0, 0)});
    dc.SetClipRect({100, 200, 200, 100});
    dc.MoveTo(0, 150); // row 150
    dc.LineTo(300, 150);
    dc.SaveDC();
    dc.ResetClip();
    dc.MoveTo(0, 120); // row 180
    dc.LineTo(300, 120);
    dc.RestoreDC();
    dc.MoveTo(0, 130); // row 170: the clip is back
    dc.LineTo(300, 130);
    dc.ResetClip();
    dc.MoveTo(0, 140); // row 160
    dc.LineTo(300, 140);
    const QImage& image = device.Finish();
    for (const int row : {150, 170}) {
        EXPECT_EQ(image.pixel(99, row), white) << row;
        EXPECT_EQ(image.pixel(100, row), black) << row;
        EXPECT_EQ(image.pixel(199, row), black) << row;
        EXPECT_EQ(image.pixel(200, row), white) << row;
    }
    for (const int row : {180, 160}) {
        EXPECT_EQ(image.pixel(0, row), black) << row;
        EXPECT_EQ(image.pixel(299, row), black) << row;
    }
}

TEST(QtDCDrawingTest, KeepsThePaintersOwnClip) {
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setClipRect(QRect(0, 0, 150, 300));
    {
        QtDC dc(painter, {96, 96}, PageMapping({0, 300, 300, 0}, image.rect()),
                QtDC::Branch::Screen);
        dc.SelectPen({PenStyle::Solid, 0, RGB(0, 0, 0)});
        dc.SetClipRect({100, 300, 300, 0});
        dc.MoveTo(0, 150);
        dc.LineTo(300, 150);
        dc.ResetClip();
        dc.MoveTo(0, 100);
        dc.LineTo(300, 100);
    }
    EXPECT_EQ(painter.clipBoundingRect(), QRectF(0, 0, 150, 300)) << "the painter is restored";
    painter.end();
    EXPECT_EQ(InkBox(image.copy(0, 150, 300, 1), white), QRect(100, 0, 50, 1));
    EXPECT_EQ(InkBox(image.copy(0, 200, 300, 1), white), QRect(0, 0, 150, 1));
}

TEST(QtDCDrawingTest, ReportsTheDeviceAndItsBranch) {
    struct Case {
        QtDC::Branch branch;
        bool printing;
        bool vectorExport;
    };
    const Case cases[] = {{QtDC::Branch::Screen, false, false},
                          {QtDC::Branch::Printing, true, false},
                          {QtDC::Branch::VectorExport, false, true}};
    for (const Case& c : cases) {
        ImageDevice device(300, 0.4, c.branch);
        EXPECT_EQ(device.dc().IsPrinting(), c.printing);
        EXPECT_EQ(device.dc().IsVectorExport(), c.vectorExport);
        EXPECT_EQ(device.dc().GetDpiX(), 96);
        EXPECT_EQ(device.dc().GetDpiY(), 96);
        EXPECT_EQ(device.dc().GetPrintableSize(), (DeviceSize{120, 120}));
        EXPECT_EQ(device.dc().DeviceToPageSize(2, 4), (PageSize{5, 10}));
    }
}
