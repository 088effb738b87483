#include "render/DocumentPrint.h"

#include "InkProbe.h"
#include "document/PsycharDoc.h"
#include "document/Report.h"
#include "resources/NumberFormat.h"
#include "resources/StringTable.h"
#include "support/ScopedLanguage.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

constexpr int dpi = 300;

// A white A4 portrait page of a 300 dpi printer without margins.
QImage PrinterPage() {
    QImage page(2480, 3508, QImage::Format_RGB32);
    page.fill(Qt::white);
    page.setDotsPerMeterX(static_cast<int>(dpi / 0.0254 + 0.5));
    page.setDotsPerMeterY(static_cast<int>(dpi / 0.0254 + 0.5));
    return page;
}

// Whether a row band of the image holds ink.
bool InkInRows(const QImage& image, int top, int bottom) {
    for (int y = std::max(0, top); y < std::min(image.height(), bottom); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

class DocumentPrintTest : public ::testing::Test {
protected:
    DocumentPrintTest() {
        document.NewDocument();
        document.SetTitle("Chart1");
    }
    const ScopedLanguage language;
    CPsycharDoc document;
};

TEST_F(DocumentPrintTest, ReportLayoutOfTenPointCourierOnThePage) {
    QImage page = PrinterPage();
    const ReportPageLayout layout = MeasureReportPages(page, 10);
    // 10 points at 300 dpi: a character height of 41 pixels, a little more to the next line.
    EXPECT_EQ(ReportFont(dpi).pixelSize(), 41);
    EXPECT_EQ(HeaderFont(dpi).pixelSize(), 41);
    EXPECT_GE(layout.lineHeight, 41);
    EXPECT_LE(layout.lineHeight, 55);
    EXPECT_EQ(layout.linesPerPage, (3508 - 7 * layout.lineHeight) / layout.lineHeight);
    // 81 monospaced characters of 0.6 em, centred.
    EXPECT_NEAR(layout.reportWidth, 81 * 0.6 * 41, 81);
    EXPECT_NEAR(2 * layout.reportLeft + layout.reportWidth, 2480, 1);
    EXPECT_EQ(layout.reportPages, 1);

    EXPECT_EQ(MeasureReportPages(page, 0).reportPages, 1);
    EXPECT_EQ(MeasureReportPages(page, layout.linesPerPage).reportPages, 1);
    EXPECT_EQ(MeasureReportPages(page, layout.linesPerPage + 1).reportPages, 2);
    EXPECT_EQ(MeasureReportPages(page, 3 * layout.linesPerPage).reportPages, 3);

    // A page too short for the reserved lines still prints a line per page.
    QImage strip(2480, 100, QImage::Format_RGB32);
    EXPECT_EQ(MeasureReportPages(strip, 3).linesPerPage, 1);
}

TEST_F(DocumentPrintTest, HeaderShowsThePathUpTo68CharactersElseTheTitle) {
    EXPECT_EQ(ReportHeaderTitle(document), "Chart1");
    const std::string path68 = "/" + std::string(63, 'a') + ".hxc";
    ASSERT_EQ(path68.size(), 68u);
    document.SetPathName(path68);
    EXPECT_EQ(ReportHeaderTitle(document), QString::fromStdString(path68));
    document.SetPathName(path68 + "x");
    EXPECT_EQ(ReportHeaderTitle(document), "Chart1");
    // Characters, not bytes: 68 Polish letters fit.
    std::string polish;
    for (int i = 0; i < 68; ++i)
        polish += "\xC5\x82";
    document.SetPathName(polish);
    EXPECT_EQ(ReportHeaderTitle(document).size(), 68);
}

TEST_F(DocumentPrintTest, ReportPageHasHeaderRuleAndItsShareOfTheLines) {
    QImage page = PrinterPage();
    const std::vector<std::string> lines = TakeReport(document); // ten lines
    ReportPageLayout layout = MeasureReportPages(page, static_cast<int>(lines.size()));
    layout.linesPerPage = 4; // three pages: lines 0-3, 4-7, 8-9
    const int lh = layout.lineHeight;
    {
        QPainter painter(&page);
        PrintReportPage(painter, layout, lines, 4, "Chart1", page.logicalDpiY());
    }
    // Page 4 of the print is the third report page: the lines 8 and 9 (a total and the
    // row of hyphens) at body lines 5 and 6.
    EXPECT_TRUE(InkInRows(page, 2 * lh, 3 * lh));                               // the header
    EXPECT_TRUE(InkInRows(page, 2 * lh + lh * 3 / 2, 2 * lh + lh * 3 / 2 + 1)); // the rule
    EXPECT_TRUE(InkInRows(page, 5 * lh, 6 * lh));
    EXPECT_TRUE(InkInRows(page, 6 * lh, 7 * lh));
    EXPECT_FALSE(InkInRows(page, 7 * lh, page.height()));
    EXPECT_FALSE(InkInRows(page, 0, 2 * lh));
    const QRect ink = InkBox(page, qRgb(255, 255, 255));
    EXPECT_GE(ink.left(), layout.reportLeft - 2);
    EXPECT_LE(ink.right(), layout.reportLeft + layout.reportWidth + 2);

    QImage empty = PrinterPage();
    {
        QPainter painter(&empty);
        PrintReportPage(painter, layout, {}, 2, "Chart1", empty.logicalDpiY());
    }
    EXPECT_EQ(InkCount(empty, qRgb(255, 255, 255)), 0);
}

TEST_F(DocumentPrintTest, PrintedPdfIsTheChartPageOnLandscapeThenPortraitReportPages) {
    const QByteArray pdf = PrintDocumentToPdf(document, "Chart1");
    const std::string text(pdf.constData(), static_cast<std::size_t>(pdf.size()));
    ASSERT_EQ(text.rfind("%PDF-", 0), 0u);
    const std::regex mediaBox("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]");
    std::vector<std::pair<double, double>> pages;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), mediaBox);
         it != std::sregex_iterator(); ++it)
        pages.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NEAR(pages[0].first, 842, 1); // A4 landscape, in points
    EXPECT_NEAR(pages[0].second, 595, 1);
    EXPECT_NEAR(pages[1].first, 595, 1); // A4 portrait
    EXPECT_NEAR(pages[1].second, 842, 1);
    EXPECT_TRUE(document.reportLines.empty());
}

TEST_F(DocumentPrintTest, PrintDocumentCountsItsPagesOnAnyPagedDevice) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(150);
    writer.setPageLayout(ChartPaperLayout(document));
    QPainter painter(&writer);
    // Without a report layout the report pages keep the chart's paper.
    EXPECT_EQ(PrintDocument(painter, writer, document), 2);
    painter.end();
    EXPECT_EQ(writer.pageLayout().orientation(), QPageLayout::Landscape);
}

} // namespace

TEST_F(DocumentPrintTest, PreviewPagesAreEachOnTheirOwnPaper) {
    // A landscape chart page, then the report on portrait paper: each image keeps its own
    // paper, as the printer's pages do.
    QBuffer chartOutput;
    QBuffer reportOutput;
    chartOutput.open(QIODevice::WriteOnly);
    reportOutput.open(QIODevice::WriteOnly);
    QPdfWriter chart(&chartOutput);
    QPdfWriter report(&reportOutput);
    chart.setResolution(600);
    report.setResolution(600);
    chart.setPageLayout(ChartPaperLayout(document));
    report.setPageLayout(ReportPaperLayout());
    constexpr double previewDpi = 50.0;
    const int reportPages =
        MeasureReportPages(report, static_cast<int>(TakeReport(document).size())).reportPages;
    const std::vector<QImage> pages = PrintedPageImages(document, chart, report, previewDpi);
    ASSERT_EQ(pages.size(), static_cast<std::size_t>(1 + reportPages));
    // A4 at 50 dpi: 585 x 413 pixels.
    EXPECT_EQ(pages[0].size(), QSize(585, 413));
    for (std::size_t i = 1; i < pages.size(); ++i)
        EXPECT_EQ(pages[i].size(), QSize(413, 585)) << i;
    // Ink inside the 5 mm margins only (10 pixels at 50 dpi), and the chart fills the paper.
    const QRect chartInk = InkBox(pages[0], qRgb(255, 255, 255));
    EXPECT_GE(chartInk.left(), 9);
    EXPECT_GE(chartInk.top(), 9);
    EXPECT_LE(chartInk.right(), 585 - 9);
    EXPECT_LE(chartInk.bottom(), 413 - 9);
    EXPECT_GT(chartInk.width(), 585 * 8 / 10);
    const QRect reportInk = InkBox(pages[1], qRgb(255, 255, 255));
    EXPECT_GE(reportInk.top(), 9);
    EXPECT_LT(reportInk.height(), 585);
    EXPECT_TRUE(document.reportLines.empty());
}
