#include "ImageDevice.h"
#include "InkProbe.h"

#include "chart/IsolineLabels.h"
#include "render/PageExport.h"

#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

const QRgb white = qRgb(255, 255, 255);

Font LabelFont(int height, int escapement = 0) {
    Font font;
    font.face = "Arial CE";
    font.height = height;
    font.escapement = escapement;
    return font;
}

// One label drawn at the centre of a 600-unit page, on an image of the branch or, for the
// vector export, as SVG rendered back into an image of the same size.
QImage DrawLabel(QtDC::Branch branch, int escapement, std::string_view text,
                 TextAlign align = {HorzAlign::Left, VertAlign::Baseline}) {
    const auto draw = [&](CDC& dc) {
        dc.SetBkMode(BackgroundMode::Transparent);
        dc.SetTextAlign(align);
        dc.SelectFont(LabelFont(40, escapement));
        dc.TextOut(300, 300, text);
    };
    if (branch != QtDC::Branch::VectorExport) {
        ImageDevice device(600, 1.0, branch);
        draw(device.dc());
        return device.Finish();
    }
    QSvgRenderer renderer(PageExport::Svg({0, 600, 600, 0}, draw, "label"));
    QImage image(600, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

// The share of the pixels inked in either picture that are inked in both.
double Overlap(const QImage& a, const QImage& b) {
    int both = 0, either = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const bool inA = qGray(a.pixel(x, y)) < 160;
            const bool inB = qGray(b.pixel(x, y)) < 160;
            both += inA && inB ? 1 : 0;
            either += inA || inB ? 1 : 0;
        }
    return either > 0 ? static_cast<double>(both) / either : 0.0;
}

} // namespace

TEST(QtDCTextTest, EscapementTurnsTheBaselineTheSameWayOnEveryDevice) {
    struct Case {
        QtDC::Branch branch;
        int escapement;
        double direction; // degrees counter-clockwise on the finished picture
    };
    // The chart objects give a vector export the escapement with the opposite sign.
    const Case cases[] = {
        {QtDC::Branch::Screen, -300, 30},        {QtDC::Branch::Screen, 300, -30},
        {QtDC::Branch::Printing, -300, 30},      {QtDC::Branch::Printing, 450, -45},
        {QtDC::Branch::Screen, -900, 90},        {QtDC::Branch::Screen, 0, 0},
        {QtDC::Branch::VectorExport, 300, 30},   {QtDC::Branch::VectorExport, -300, -30},
        {QtDC::Branch::VectorExport, -450, -45},
    };
    for (const Case& c : cases) {
        const QImage image = DrawLabel(c.branch, c.escapement, "HHHHHHHHHHHHHHHH");
        const std::string what = "branch " + std::to_string(static_cast<int>(c.branch)) +
                                 ", escapement " + std::to_string(c.escapement);
        // The axis of the text, which has no sign ...
        const double axis = InkDirection(image, white);
        EXPECT_NEAR(std::remainder(axis - c.direction, 180.0), 0.0, 2.0) << what;
        // ... and the side of the reference point it runs to: its middle lies along the
        // baseline, a little to the left of it (above for a text that reads normally).
        const QPointF middle = InkCentre(image, white) - QPointF(300, 300);
        const double towards = std::atan2(-middle.y(), middle.x()) * 180 / std::numbers::pi;
        EXPECT_NEAR(towards, c.direction + 5, 4.0) << what;
    }
}

TEST(QtDCTextTest, ScreenAndSvgShowTheSameLabel) {
    const std::string text = "48  \u00B0C";
    for (const int angle : {0, 35, -45}) {
        const QImage screen = DrawLabel(QtDC::Branch::Screen, -10 * angle, text);
        const QImage svg = DrawLabel(QtDC::Branch::VectorExport, 10 * angle, text);
        EXPECT_GT(Overlap(screen, svg), 0.6) << angle;
    }
}

TEST(QtDCTextTest, AlignsTheTextAtTheReferencePoint) {
    struct Case {
        TextAlign align;
        const char* what;
    };
    const Case cases[] = {
        {{HorzAlign::Left, VertAlign::Baseline}, "left, baseline"},
        {{HorzAlign::Center, VertAlign::Baseline}, "centre, baseline"},
        {{HorzAlign::Right, VertAlign::Baseline}, "right, baseline"},
        {{HorzAlign::Left, VertAlign::Top}, "left, top"},
        {{HorzAlign::Center, VertAlign::Top}, "centre, top"},
    };
    for (const Case& c : cases) {
        const QRect box = InkBox(DrawLabel(QtDC::Branch::Screen, 0, "HEH", c.align), white);
        ASSERT_FALSE(box.isEmpty()) << c.what;
        switch (c.align.horz) {
        case HorzAlign::Left:
            EXPECT_NEAR(box.left(), 300, 4) << c.what;
            break;
        case HorzAlign::Center:
            EXPECT_NEAR((box.left() + box.right() + 1) / 2.0, 300, 2) << c.what;
            break;
        case HorzAlign::Right:
            EXPECT_NEAR(box.right() + 1, 300, 4) << c.what;
            break;
        }
        if (c.align.vert == VertAlign::Baseline) {
            EXPECT_NEAR(box.bottom() + 1, 300, 1) << c.what << ": capitals sit on the baseline";
        } else {
            // The top of the cell is the ascent above the baseline; capitals start lower.
            EXPECT_GE(box.top(), 300) << c.what;
            EXPECT_LE(box.top(), 308) << c.what;
        }
    }
}

TEST(QtDCTextTest, MeasuresTextInPageUnitsWhateverTheScale) {
    for (const double scale : {0.4, 1.0, 2.5}) {
        ImageDevice device(300, scale);
        device.dc().SelectFont(LabelFont(100));
        const PageSize one = device.dc().GetTextExtent("H");
        const PageSize four = device.dc().GetTextExtent("HHHH");
        // Cell height 100; an H of Arial is 1479 / 2048 of the em wide, the em being
        // 2048 / 2288 of the cell: 64.6 page units. Pixel rounding of the font size at
        // small scales costs a few percent.
        EXPECT_NEAR(one.cy, 100, 100 * 0.03 + 1) << scale;
        EXPECT_NEAR(one.cx, 64.6, 64.6 * 0.04 + 1) << scale;
        EXPECT_NEAR(four.cx, 4 * one.cx, 3) << scale;
        EXPECT_EQ(four.cy, one.cy) << scale;
        EXPECT_EQ(device.dc().GetTextExtent("").cx, 0);
        device.dc().SelectFont(LabelFont(-100));
        EXPECT_NEAR(device.dc().GetTextExtent("H").cy, 111.7, 111.7 * 0.03 + 1) << scale;
    }
}

// The isoline labels are kept apart by widths estimated from Arial's advances, away from
// any device: the font the devices draw them in must measure them alike.
TEST(QtDCTextTest, IsolineLabelWidthsAreEstimatedAsTheFontMeasuresThem) {
    ImageDevice device(600, 1.0);
    device.dc().SelectFont(LabelFont(35));
    for (const char* text : {"-40", "20  °C", "1.25", "0.90  kg/m³", "100 %", "1.11"}) {
        const double measured = device.dc().GetTextExtent(text).cx;
        EXPECT_NEAR(EstimatedLabelWidth(text, 35), measured, measured * 0.08 + 1) << text;
    }
}

TEST(QtDCTextTest, OpaqueModeFillsTheCellWithTheBackgroundColour) {
    for (const BackgroundMode mode : {BackgroundMode::Opaque, BackgroundMode::Transparent}) {
        ImageDevice device;
        CDC& dc = device.dc();
        dc.SetBkMode(mode);
        dc.SetBkColor(RGB(255, 0, 0));
        dc.SetTextColor(RGB(0, 0, 255));
        dc.SetTextAlign({HorzAlign::Left, VertAlign::Baseline});
        dc.SelectFont(LabelFont(50));
        dc.TextOut(100, 100, "H.H");
        const PageSize extent = dc.GetTextExtent("H.H");
        const QImage& image = device.Finish();
        int red = 0, blue = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                red += image.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
                blue += image.pixel(x, y) == qRgb(0, 0, 255) ? 1 : 0;
            }
        EXPECT_GT(blue, 0) << "the text colour";
        if (mode == BackgroundMode::Opaque) {
            // The cell: from the ascent above the baseline (row 200) to the descent below.
            EXPECT_EQ(InkBox(image, white).left(), 100);
            EXPECT_NEAR(InkBox(image, white).width(), extent.cx, 1);
            EXPECT_NEAR(InkBox(image, white).height(), extent.cy, 1);
            EXPECT_GT(red, extent.cx * extent.cy / 2);
        } else {
            EXPECT_EQ(red, 0);
        }
    }
}
