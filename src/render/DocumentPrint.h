#pragma once

#include <QByteArray>
#include <QFont>
#include <QPageLayout>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class CPsycharDoc;
class QIODevice;
class QImage;
class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

// Printing a chart document as the chart view prints it: page 1 is the chart page fitted
// into the printable area with its aspect ratio kept, drawn in the printing branch; the
// pages after it hold the text report in printer pixels, each headed by the document's
// path (or title) and "Page n" above a rule.

// Where the report lands on a page, in device pixels of that page.
struct ReportPageLayout {
    int lineHeight = 1;   // character height + external leading of the report font
    int linesPerPage = 1; // (page height - 7 line heights) / line height, at least 1
    int reportLeft = 0;   // left edge of the text block, which is centred on the page
    int reportWidth = 0;  // 81 average character widths of the report font
    int reportPages = 1;  // pages the report lines fill, at least 1
};

// The 10-point report font ("Courier New") and header font ("Arial") at the resolution.
QFont ReportFont(int dpiY);
QFont HeaderFont(int dpiY);

// The layout of lineCount report lines on pages of the device.
ReportPageLayout MeasureReportPages(QPaintDevice& device, int lineCount);

// The header text of the report pages: the document's path when it is not empty and at
// most 68 characters long, otherwise its title.
QString ReportHeaderTitle(const CPsycharDoc& document);

// Draws report page pageNumber (2 for the first report page) with its header and its
// share of the lines, in the pixels of a device of dpiY (the layout's). Nothing is drawn
// when there are no lines.
void PrintReportPage(QPainter& painter, const ReportPageLayout& layout,
                     const std::vector<std::string>& lines, int pageNumber,
                     const QString& headerTitle, int dpiY);

// The pages of a print by their numbers, 1 being the chart page; a last page of 0 runs to
// the end.
struct PrintedPages {
    int first = 1;
    int last = 0;
    bool Includes(int page) const { return page >= first && (last == 0 || page <= last); }
};

// Prints the document on the device, whose painter is active on the first page printed:
// the chart page, then the report pages (one empty page when there is no report), those of
// them that pages includes. When reportPageLayout is given the report pages take that
// page layout (the default printer's paper), otherwise the device's; a print without the
// chart page must start on that layout. The report is built for the print and released
// after it. Returns the number of pages printed.
int PrintDocument(QPainter& painter, QPagedPaintDevice& device, CPsycharDoc& document,
                  const std::optional<QPageLayout>& reportPageLayout = std::nullopt,
                  PrintedPages pages = {});

// The pages a print of the document puts out, for a preview: the chart page on the chart
// device's paper and page layout, then the report pages as they are laid out on the report
// device, each the image of its whole paper at dpi pixels per inch, the margins white. The
// devices are only measured, not painted on. The report is built and released as for a
// print.
std::vector<QImage> PrintedPageImages(CPsycharDoc& document, QPagedPaintDevice& chartDevice,
                                      QPagedPaintDevice& reportDevice, double dpi);

// The number of pages a print of the document takes when its report pages are laid out on
// the device: the chart page and the report pages.
int CountPrintedPages(CPsycharDoc& document, QPaintDevice& reportDevice);

// The paper of a printed PDF: A4 with margins of 5 mm on every side (the printable area of
// a usual printer), landscape when the chart page is wider than high, otherwise portrait.
// The report pages are A4 portrait, the default paper of a printer.
QPageLayout ChartPaperLayout(const CPsycharDoc& document);
QPageLayout ReportPaperLayout();
// The resolution of the printed PDF, dots per inch.
constexpr int printedPdfResolution = 600;

// The document printed into a PDF on the papers above, at printedPdfResolution, with the
// title as the PDF's title.
QByteArray PrintDocumentToPdf(CPsycharDoc& document, const QString& title);
// The same PDF written to the output page by page, without the whole file in memory.
void PrintDocumentToPdf(CPsycharDoc& document, const QString& title, QIODevice& output);
