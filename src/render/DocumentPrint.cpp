#include "render/DocumentPrint.h"

#include "document/PsycharDoc.h"
#include "document/Report.h"
#include "render/PageMapping.h"
#include "render/QtDC.h"
#include "render/QtFont.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImage>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

#include <algorithm>
#include <functional>

namespace {

constexpr int reportColumns = 81;
constexpr int reservedLines = 7; // header and margins above and below the body
constexpr int headerLine = 2;    // the header's top, in line heights
constexpr int bodyLine = 5;      // the first body line's top, in line heights
constexpr qsizetype maxHeaderPathLength = 68;
constexpr double paperMargin = 5.0; // mm

// A 10-point font as the printer's 10 x dpi / 72 pixel character height (integer division).
QFont TenPointFont(const char* face, int dpiY) {
    const Font description{face, -(10 * dpiY / 72), 400, 0, 238};
    return MakeQtFont(description, 1.0, dpiY);
}

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Text out at a top-left (or top-right) reference point, as the printer's default
// alignment places it: the cell's top at y.
void TextAtTop(QPainter& painter, int x, int y, const QString& text, bool alignRight) {
    const QFontMetrics metrics(painter.font(), painter.device());
    const int left = alignRight ? x - metrics.horizontalAdvance(text) : x;
    painter.drawText(left, y + metrics.ascent(), text);
}

// The chart page fitted into the printable area (device pixels from its top left corner)
// of a device of that resolution.
void PrintChartPage(QPainter& painter, QSize printable, QSize dpi, CPsycharDoc& document) {
    const PageRect page = document.GetPageRect();
    if (page.Normalized().Width() <= 0 || page.Normalized().Height() <= 0)
        return;
    QtDC dc(painter, {dpi.width(), dpi.height()},
            PageMapping::FitPage(page, QRect(QPoint(0, 0), printable)), QtDC::Branch::Printing);
    document.DrawLayers(&dc, page);
}

void PrintChartPage(QPainter& painter, QPaintDevice& device, CPsycharDoc& document) {
    PrintChartPage(painter, {device.width(), device.height()},
                   {device.logicalDpiX(), device.logicalDpiY()}, document);
}

// The whole paper of the layout at dpi pixels per inch, white, with the painter's
// coordinates those of a device of deviceDpi whose origin is the printable area's corner,
// as a printer's are.
QImage PaperImage(const QPageLayout& layout, double dpi, int deviceDpi,
                  const std::function<void(QPainter&)>& draw) {
    const QSizeF paper = layout.fullRectPoints().size() * (dpi / 72.0);
    QImage image(qRound(paper.width()), qRound(paper.height()), QImage::Format_RGB32);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    const double scale = dpi / deviceDpi;
    painter.scale(scale, scale);
    painter.translate(layout.paintRectPixels(deviceDpi).topLeft());
    draw(painter);
    return image;
}

} // namespace

QFont ReportFont(int dpiY) {
    return TenPointFont("Courier New", dpiY);
}

QFont HeaderFont(int dpiY) {
    return TenPointFont("Arial", dpiY);
}

ReportPageLayout MeasureReportPages(QPaintDevice& device, int lineCount) {
    const QFontMetrics metrics(ReportFont(device.logicalDpiY()), &device);
    ReportPageLayout layout;
    layout.lineHeight = std::max(1, metrics.height() + metrics.leading());
    // A page too short for the reserved lines still takes one line, so that printing ends.
    layout.linesPerPage =
        std::max(1, (device.height() - reservedLines * layout.lineHeight) / layout.lineHeight);
    layout.reportWidth = reportColumns * metrics.averageCharWidth();
    layout.reportLeft = std::max(0, (device.width() - layout.reportWidth) / 2);
    const int pages = (std::max(0, lineCount) + layout.linesPerPage - 1) / layout.linesPerPage;
    layout.reportPages = std::max(1, pages);
    return layout;
}

QString ReportHeaderTitle(const CPsycharDoc& document) {
    const QString path = FromUtf8(document.GetPathName());
    if (!path.isEmpty() && path.size() <= maxHeaderPathLength)
        return path;
    return FromUtf8(document.GetTitle());
}

void PrintReportPage(QPainter& painter, const ReportPageLayout& layout,
                     const std::vector<std::string>& lines, int pageNumber,
                     const QString& headerTitle, int dpiY) {
    if (lines.empty() || pageNumber < 2)
        return;
    painter.save();
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setFont(HeaderFont(dpiY));
    const int headerTop = headerLine * layout.lineHeight;
    TextAtTop(painter, layout.reportLeft, headerTop, headerTitle, false);
    const QString page = FromUtf8(LoadString(IDS_PAGE)) + QString(" %1").arg(pageNumber);
    TextAtTop(painter, layout.reportLeft + layout.reportWidth, headerTop, page, true);
    const int ruleY = headerTop + layout.lineHeight * 3 / 2;
    painter.drawLine(layout.reportLeft, ruleY, layout.reportLeft + layout.reportWidth, ruleY);

    painter.setFont(ReportFont(dpiY));
    const int count = static_cast<int>(lines.size());
    const int first = (pageNumber - 2) * layout.linesPerPage;
    const int last = std::min(count - 1, first + layout.linesPerPage - 1);
    for (int i = first; i <= last; ++i) {
        TextAtTop(painter, layout.reportLeft, (i - first + bodyLine) * layout.lineHeight,
                  FromUtf8(lines[static_cast<std::size_t>(i)]), false);
    }
    painter.restore();
}

int PrintDocument(QPainter& painter, QPagedPaintDevice& device, CPsycharDoc& document,
                  const std::optional<QPageLayout>& reportPageLayout, PrintedPages pages) {
    int printed = 0;
    if (pages.Includes(1)) {
        PrintChartPage(painter, device, document);
        ++printed;
    }
    const std::vector<std::string> lines = TakeReport(document);
    const QString headerTitle = ReportHeaderTitle(document);
    // The device measures on the new layout at once; the page it is on keeps its paper.
    if (reportPageLayout)
        device.setPageLayout(*reportPageLayout);
    const ReportPageLayout layout = MeasureReportPages(device, static_cast<int>(lines.size()));
    for (int page = 2; page <= 1 + layout.reportPages; ++page) {
        if (!pages.Includes(page))
            continue;
        if (printed > 0)
            device.newPage();
        PrintReportPage(painter, layout, lines, page, headerTitle, device.logicalDpiY());
        ++printed;
    }
    return printed;
}

std::vector<QImage> PrintedPageImages(CPsycharDoc& document, QPagedPaintDevice& chartDevice,
                                      QPagedPaintDevice& reportDevice, double dpi) {
    std::vector<QImage> pages;
    const QPageLayout chartLayout = chartDevice.pageLayout();
    const QSize chartDpi(chartDevice.logicalDpiX(), chartDevice.logicalDpiY());
    pages.push_back(PaperImage(chartLayout, dpi, chartDpi.height(), [&](QPainter& painter) {
        PrintChartPage(painter, {chartDevice.width(), chartDevice.height()}, chartDpi, document);
    }));
    const std::vector<std::string> lines = TakeReport(document);
    const QString headerTitle = ReportHeaderTitle(document);
    const ReportPageLayout layout =
        MeasureReportPages(reportDevice, static_cast<int>(lines.size()));
    const int reportDpi = reportDevice.logicalDpiY();
    for (int page = 2; page <= 1 + layout.reportPages; ++page) {
        pages.push_back(
            PaperImage(reportDevice.pageLayout(), dpi, reportDpi, [&](QPainter& painter) {
                PrintReportPage(painter, layout, lines, page, headerTitle, reportDpi);
            }));
    }
    return pages;
}

int CountPrintedPages(CPsycharDoc& document, QPaintDevice& reportDevice) {
    const int lines = static_cast<int>(TakeReport(document).size());
    return 1 + MeasureReportPages(reportDevice, lines).reportPages;
}

QPageLayout ChartPaperLayout(const CPsycharDoc& document) {
    const PageRect page = document.GetPageRect().Normalized();
    const auto orientation =
        page.Width() > page.Height() ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(QPageSize(QPageSize::A4), orientation,
                       QMarginsF(paperMargin, paperMargin, paperMargin, paperMargin),
                       QPageLayout::Millimeter);
}

QPageLayout ReportPaperLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(paperMargin, paperMargin, paperMargin, paperMargin),
                       QPageLayout::Millimeter);
}

QByteArray PrintDocumentToPdf(CPsycharDoc& document, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PrintDocumentToPdf(document, title, buffer);
    return bytes;
}

void PrintDocumentToPdf(CPsycharDoc& document, const QString& title, QIODevice& output) {
    QPdfWriter writer(&output);
    writer.setResolution(printedPdfResolution);
    writer.setTitle(title);
    writer.setCreator("Psychar");
    writer.setPageLayout(ChartPaperLayout(document));
    QPainter painter(&writer);
    PrintDocument(painter, writer, document, ReportPaperLayout());
}
