#include "InkProbe.h"

#include "render/PageExport.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

const PageRect defaultPage{0, 2100, 2970, 0};

int PdfPageCount(const QByteArray& pdf) {
    // Page objects, not the page tree (/Type /Pages).
    static const QRegularExpression page(R"(/Type\s*/Page(?![a-zA-Z]))");
    int count = 0;
    for (auto match = page.globalMatch(QString::fromLatin1(pdf)); match.hasNext(); match.next())
        ++count;
    return count;
}

// What a device reported when the page was drawn.
struct Seen {
    bool printing = false;
    bool vectorExport = false;
    int dpi = 0;
    DeviceSize printable;
    PageSize onePixel;
};

Seen Look(CDC& dc) {
    return {dc.IsPrinting(), dc.IsVectorExport(), dc.GetDpiY(), dc.GetPrintableSize(),
            dc.DeviceToPageSize(1, 1)};
}

} // namespace

TEST(PageExportTest, SvgHoldsThePageInPageUnitsAndItsTexts) {
    Seen seen;
    const QByteArray svg = PageExport::Svg(
        defaultPage,
        [&](CDC& dc) {
            seen = Look(dc);
            dc.SetTextAlign({HorzAlign::Center, VertAlign::Top});
            dc.TextOut(2500, 400, "p = 1000 hPa");
            dc.TextOut(1000, 1000, "48  \u00B0C");
            dc.TextOut(1000, 800, "a<b & c");
            dc.MoveTo(150, 150);
            dc.LineTo(2820, 150);
        },
        "Chart");
    EXPECT_TRUE(seen.vectorExport);
    EXPECT_FALSE(seen.printing);
    EXPECT_EQ(seen.dpi, 254);
    EXPECT_EQ(seen.printable, (DeviceSize{2970, 2100}));
    EXPECT_EQ(seen.onePixel, (PageSize{1, 1}));

    const QString text = QString::fromUtf8(svg);
    EXPECT_TRUE(text.contains(R"(viewBox="0 0 2970 2100")"));
    EXPECT_TRUE(text.contains(R"(width="297mm" height="210mm")"));
    EXPECT_TRUE(text.contains("<title>Chart</title>"));
    EXPECT_TRUE(text.contains(">p = 1000 hPa</text>"));
    EXPECT_TRUE(text.contains(QString::fromUtf8(">48  \u00B0C</text>")));
    EXPECT_TRUE(text.contains(">a&lt;b &amp; c</text>"));
    EXPECT_TRUE(text.contains(R"(points="150,1950 2820,1950 ")")) << "page y 150 is 1950 down";
    EXPECT_TRUE(QSvgRenderer(svg).isValid());
}

TEST(PageExportTest, ImageIsThePageAtTheResolution) {
    Seen seen;
    const QImage image = PageExport::Image(defaultPage, 96, QtDC::Branch::Printing, [&](CDC& dc) {
        seen = Look(dc);
        dc.FillSolidRect({0, 100, 100, 0}, RGB(0, 0, 0));
    });
    EXPECT_EQ(image.size(), QSize(1123, 794));
    EXPECT_EQ(image.dotsPerMeterX(), 3780);
    EXPECT_TRUE(seen.printing);
    EXPECT_EQ(seen.printable, (DeviceSize{1123, 794}));
    EXPECT_EQ(seen.onePixel, (PageSize{3, 3}));
    // 10 mm at 96 dpi: 37.8 pixels, at the lower left corner.
    EXPECT_EQ(InkBox(image, qRgb(255, 255, 255)), QRect(0, 794 - 38, 38, 38));
}

TEST(PageExportTest, RefusesPagesAndResolutionsItCannotRender) {
    const auto nothing = [](CDC&) {};
    EXPECT_THROW(PageExport::Svg({0, 0, 0, 0}, nothing, ""), std::invalid_argument);
    EXPECT_THROW(PageExport::Image(defaultPage, 0, QtDC::Branch::Screen, nothing),
                 std::invalid_argument);
    EXPECT_THROW(PageExport::Image(defaultPage, 30000, QtDC::Branch::Screen, nothing),
                 std::invalid_argument);
    EXPECT_THROW(PageExport::Pdf({0, 100, 0, 0}, QtDC::Branch::Printing, nothing, ""),
                 std::invalid_argument);
}

TEST(PageExportTest, PdfIsOnePageOfThePapersSize) {
    Seen seen;
    const QByteArray pdf = PageExport::Pdf(
        defaultPage, QtDC::Branch::Printing, [&](CDC& dc) { seen = Look(dc); }, "Chart");
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(PdfPageCount(pdf), 1);
    EXPECT_TRUE(seen.printing);
    EXPECT_EQ(seen.dpi, 1200);
    // 297 x 210 mm at 1200 dpi; the PDF keeps the paper in whole points (8.3 pixels).
    EXPECT_NEAR(seen.printable.cx, 14031, 9);
    EXPECT_NEAR(seen.printable.cy, 9921, 9);
}

TEST(PageExportTest, PrintsSeveralPagesThroughAPdfWriter) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(600);
        QPainter painter(&writer);
        const QRect printable(0, 0, writer.width(), writer.height());
        for (int page = 1; page <= 3; ++page) {
            if (page > 1)
                writer.newPage();
            QtDC dc(painter, {600, 600}, PageMapping::FitPage(defaultPage, printable),
                    QtDC::Branch::Printing);
            EXPECT_TRUE(dc.IsPrinting());
            EXPECT_EQ(dc.GetPrintableSize(), (DeviceSize{writer.width(), writer.height()}));
            dc.TextOut(150, 2000, "Page " + std::to_string(page));
        }
    }
    EXPECT_EQ(PdfPageCount(pdf), 3);
}

TEST(PageExportTest, SvgCutsItsDrawingToTheClipRectangle) {
    // The SVG generator cannot clip: the device cuts lines, fills and texts itself.
    const PageRect page{0, 600, 600, 0};
    const PageRect clip{100, 500, 500, 100};
    const QByteArray svg = PageExport::Svg(
        page,
        [&](CDC& dc) {
            dc.SetClipRect(clip);
            dc.SetBkMode(BackgroundMode::Transparent);
            dc.SelectPen({PenStyle::Solid, 5, RGB(0, 0, 0)});
            const PagePoint zigzag[] = {{0, 300}, {300, 550}, {600, 300}};
            dc.Polyline(zigzag);
            dc.SelectBrush({RGB(0, 0, 255)});
            dc.Ellipse({400, 200, 600, 0});
            dc.FillSolidRect({0, 100, 600, 0}, RGB(255, 0, 0));
            dc.SelectFont({"Arial", 40, 400, 0, 0});
            dc.TextOut(200, 300, "inside");
            dc.TextOut(50, 550, "outside");
            dc.TextOut(450, 400, "across");
            dc.ResetClip();
            dc.TextOut(0, 600, "unclipped");
        },
        "Clip");
    const QString text = QString::fromUtf8(svg);
    EXPECT_TRUE(text.contains(">inside</text>"));
    EXPECT_TRUE(text.contains(">unclipped</text>"));
    EXPECT_FALSE(text.contains("outside"));
    EXPECT_FALSE(text.contains(">across</text>")) << "drawn as the outlines inside";

    QImage image(600, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QSvgRenderer(svg).render(&painter);
    painter.end();
    const QRgb white = qRgb(255, 255, 255);
    // Everything but the unclipped text lies in the clip (rows 100 to 500).
    EXPECT_EQ(InkBox(image.copy(0, 60, 600, 540), white), QRect(100, 40, 400, 400));
    EXPECT_GT(InkCount(image.copy(480, 200, 20, 50), white), 0) << "the part of \"across\"";
    EXPECT_GT(InkCount(image.copy(450, 450, 50, 50), white), 0) << "the part of the ellipse";
}

TEST(PageExportTest, NotXorDrawsLikeCopyWhereThereAreNoRasterOperations) {
    const QByteArray svg = PageExport::Svg(
        {0, 300, 300, 0},
        [](CDC& dc) {
            dc.SetROP2(RasterOp::NotXorPen);
            dc.SelectPen({PenStyle::Solid, 0, RGB(255, 0, 0)});
            dc.MoveTo(0, 100);
            dc.LineTo(300, 100);
        },
        "NotXor");
    const QString text = QString::fromUtf8(svg);
    EXPECT_TRUE(text.contains(R"(stroke="#ff0000")"));
    EXPECT_TRUE(text.contains(R"(points="0,200 300,200 ")"));
}
