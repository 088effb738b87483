#include "render/DocumentPicture.h"

#include "chart/ChartArea.h"
#include "document/PsycharDoc.h"
#include "render/PageExport.h"
#include "support/RecordingDC.h"
#include "support/ScopedLanguage.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int dpi = 150;

int DarkPixels(const QImage& image, const QRect& box) {
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            count += image.valid(x, y) && qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return count;
}

} // namespace

TEST(DocumentPictureTest, LabelCutByTheChartEdgeLooksTheSameInSvgAndPng) {
    // The fog isotherm label "-48" of a new document crosses the chart area's lower edge:
    // the PNG shows its part inside the chart area; so must the SVG, which is drawn by a
    // generator that cannot clip.
    const ScopedLanguage english;
    CPsycharDoc document;
    document.NewDocument();
    const PageRect page = document.GetPageRect().Normalized();
    const PageRect area = document.GetChartArea()->GetRect().Normalized();
    RecordingDC recorder;
    recorder.SetVectorExport(true);
    DocumentPicture::PageDrawing(document)(recorder);
    const RecordingDC::Call* label = recorder.FindText("-48");
    ASSERT_NE(label, nullptr);
    ASSERT_LT(std::abs(label->origin.y - area.bottom), 60) << "the label sits at the edge";

    const QImage png = PageExport::Image(page, dpi, QtDC::Branch::Printing,
                                         DocumentPicture::PageDrawing(document));
    QImage svg(png.size(), QImage::Format_RGB32);
    svg.fill(Qt::white);
    {
        QPainter painter(&svg);
        QSvgRenderer(DocumentPicture::Svg(document)).render(&painter);
    }
    const auto pixel = [&](int X, int Y) {
        return QPoint(static_cast<int>(std::floor((X - page.left) * dpi / 254.0)),
                      static_cast<int>(std::floor((page.top - Y) * dpi / 254.0)));
    };
    // The part of the label inside the chart area, above the edge, and the strip below it.
    const QPoint low = pixel(label->origin.x - 10, area.bottom);
    const QPoint high = pixel(label->origin.x + 40, area.bottom + 30);
    const QRect inside(QPoint(low.x(), high.y()), QPoint(high.x(), low.y() - 2));
    const QRect outside(QPoint(low.x(), low.y() + 2), QPoint(high.x(), low.y() + 20));
    const int pngInside = DarkPixels(png, inside);
    const int svgInside = DarkPixels(svg, inside);
    EXPECT_GT(pngInside, 20);
    EXPECT_NEAR(svgInside, pngInside, pngInside / 4);
    EXPECT_LE(DarkPixels(svg, outside), DarkPixels(png, outside) + 4)
        << "the part below the edge is cut off in both";
}
