#include "ImageDevice.h"
#include "InkProbe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A picture in which neighbouring pixels differ, so that a pixel changed by mistake shows.
QImage Pattern(QImage::Format format) {
    QImage image(300, 300, format);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, (x + y) * 3 % 256));
    return image;
}

// What the chart draws not-XOR: a dotted rubber band, a cursor isoline polyline, a wide
// line, a point marker and a rectangle with a different outline colour.
void DrawCursorThings(CDC& dc) {
    dc.SetROP2(RasterOp::NotXorPen);
    dc.SelectPen({PenStyle::Dot, 0, RGB(0, 0, 0)});
    dc.MoveTo(20, 280);
    dc.LineTo(280, 280);
    dc.LineTo(280, 150);
    dc.LineTo(20, 150);
    dc.LineTo(20, 280);
    dc.SelectPen({PenStyle::Solid, 0, RGB(255, 0, 0)});
    const PagePoint isoline[] = {{0, 0}, {150, 120}, {300, 130}, {10, 40}};
    dc.Polyline(isoline);
    dc.SelectPen({PenStyle::Solid, 4, RGB(0, 0, 255)});
    dc.MoveTo(0, 300);
    dc.LineTo(300, 0);
    dc.SelectPen({PenStyle::Solid, 0, RGB(0, 128, 0)});
    dc.SelectBrush({RGB(0, 128, 0)});
    dc.Ellipse({140, 160, 160, 140});
    dc.SelectPen({PenStyle::Dash, 2, RGB(0, 0, 0)});
    dc.SelectBrush({RGB(255, 255, 0)});
    dc.Rectangle({200, 100, 260, 40});
}

} // namespace

TEST(QtDCNotXorTest, DrawingTwiceRestoresThePicture) {
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        const QImage original = Pattern(format);
        ImageDevice device(original, 300);
        DrawCursorThings(device.dc());
        device.Finish();
        ImageDevice once(original, 300);
        DrawCursorThings(once.dc());
        const QImage drawnOnce = once.Finish();
        EXPECT_NE(drawnOnce, original) << "format " << format;

        ImageDevice twice(drawnOnce, 300);
        DrawCursorThings(twice.dc());
        EXPECT_EQ(twice.Finish(), original) << "format " << format;
    }
}

TEST(QtDCNotXorTest, EveryPixelOfAShapeIsInvertedOnce) {
    // Black not-XOR inverts: on white, a pixel touched once is black, touched twice white.
    ImageDevice device;
    CDC& dc = device.dc();
    dc.SetROP2(RasterOp::NotXorPen);
    dc.SelectPen({PenStyle::Solid, 0, RGB(0, 0, 0)});
    dc.SelectBrush({RGB(0, 0, 0)});
    dc.MoveTo(20, 280); // the band as four lines: the corners are shared
    dc.LineTo(120, 280);
    dc.LineTo(120, 180);
    dc.LineTo(20, 180);
    dc.LineTo(20, 280);
    dc.Ellipse({150, 100, 250, 0});
    const QImage& image = device.Finish();
    for (int x = 20; x <= 120; ++x) {
        EXPECT_EQ(image.pixel(x, 20), qRgb(0, 0, 0)) << x;
        EXPECT_EQ(image.pixel(x, 120), qRgb(0, 0, 0)) << x;
    }
    for (int y = 20; y <= 120; ++y) {
        EXPECT_EQ(image.pixel(20, y), qRgb(0, 0, 0)) << y;
        EXPECT_EQ(image.pixel(120, y), qRgb(0, 0, 0)) << y;
    }
    // The marker: solid black up to its rim, no ring left between fill and outline.
    int white = 0;
    for (int y = 200; y < 300; ++y)
        for (int x = 150; x < 250; ++x)
            if (std::hypot(x + 0.5 - 200, y + 0.5 - 250) < 49)
                white += image.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
    EXPECT_EQ(white, 0);
}

TEST(QtDCNotXorTest, TextAndSolidFillsIgnoreTheRasterOperation) {
    ImageDevice device;
    device.dc().SetROP2(RasterOp::NotXorPen);
    for (int i = 0; i < 2; ++i) {
        device.dc().FillSolidRect({0, 300, 100, 200}, RGB(0, 0, 255));
        device.dc().TextOut(150, 150, "HH");
    }
    const QImage& image = device.Finish();
    EXPECT_EQ(image.pixel(50, 50), qRgb(0, 0, 255));
    EXPECT_GT(InkCount(image.copy(150, 150, 150, 150), qRgb(255, 255, 255)), 0);
}
