#include "EditorTestSupport.h"
#include "ModalDialogAnswer.h"
#include "ShownMainFrame.h"

#include "document/PsycharDoc.h"
#include "document/Report.h"
#include "render/DocumentPrint.h"
#include "resources/StringIds.h"
#include "ui/ChartPrintSettings.h"
#include "ui/ChildFrame.h"
#include "ui/MainFrame.h"
#include "ui/PrintCommands.h"
#include "ui/PsycharView.h"
#include "ui/ToolBarEx.h"
#include "ui/dialogs/PrintPreviewDlg.h"

#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

struct PaperSize {
    double width = 0; // points
    double height = 0;
};

// The media boxes of a PDF's pages, in page order.
QList<PaperSize> PdfPages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression mediaBox(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])");
    QList<PaperSize> pages;
    const QString text = QString::fromLatin1(file.readAll());
    for (auto match = mediaBox.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch page = match.next();
        pages.append({page.captured(1).toDouble(), page.captured(2).toDouble()});
    }
    return pages;
}

bool IsLandscape(const PaperSize& paper) {
    return paper.width > paper.height;
}

// The share of the page's width and height that the drawing on page 1 of a PDF spans, read
// from a rendering in grey; none when the page cannot be rendered.
std::optional<QSizeF> InkedShareOfFirstPage(const QString& pdf, const QString& folder) {
    const QString renderer = QStandardPaths::findExecutable("pdftoppm");
    if (renderer.isEmpty())
        return std::nullopt;
    const QString base = folder + "/page";
    QProcess process;
    process.start(renderer, {"-f", "1", "-l", "1", "-r", "30", "-gray", "-singlefile", pdf, base});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return std::nullopt;
    QImage page(base + ".pgm");
    if (page.isNull())
        return std::nullopt;
    page = page.convertToFormat(QImage::Format_Grayscale8);
    int left = page.width(), right = -1, top = page.height(), bottom = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 160) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return QSizeF(0, 0);
    return QSizeF(double(right - left + 1) / page.width(),
                  double(bottom - top + 1) / page.height());
}

// The settings group of the preview in the profile.
const char* const previewPagesKey = "Settings/PreviewPages";

QSettings Profile() {
    return QSettings("Calorix", "Psychar");
}

// Whether the chosen button looks plainly unlike the other: the mean colour of a row just
// inside its frame, above its text, differs from the other's by more than a shade of grey.
bool LooksChosen(QPushButton& chosen, QPushButton& other) {
    const auto rowColour = [](QPushButton& button) {
        const QImage image = button.grab().toImage();
        const int y = 4;
        long red = 0, green = 0, blue = 0, count = 0;
        for (int x = 4; x < image.width() - 4; ++x, ++count) {
            const QColor pixel = image.pixelColor(x, y);
            red += pixel.red();
            green += pixel.green();
            blue += pixel.blue();
        }
        return std::array<long, 3>{red / count, green / count, blue / count};
    };
    const std::array<long, 3> a = rowColour(chosen);
    const std::array<long, 3> b = rowColour(other);
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 120;
}

} // namespace

// File > Print, Print preview and Page setup, printing into PDF files.
class PrintingTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestProfile(); }
    void init();
    void cleanup();

    void PrintingGivesTheChartPageThenTheReportPages();
    void PrintedReportPagesAreHeadedAndNumbered();
    void CancelledPrintPrintsNothing();
    void ChartPageKeepsTheLastJobsPaperAndTheReportTakesTheSetUpPaper();
    void PrinterThatCannotStartIsReported();
    void PreviewShowsEveryPageAndKeepsItsPageDisplay();
    void ThePreviewsPrintButtonOpensThePrintDialog();
    void PageSetupEditsTheApplicationsPrinter();
    void ChartPageTakesTheDocumentsOrientationAndFillsThePaper_data();
    void ChartPageTakesTheDocumentsOrientationAndFillsThePaper();
    void ConfirmedPageSetupAppliesToEveryWindowsNextPrint();
    void PrintDialogOffersTheRangeOfPages();
    void CommandsNeedADocumentButPrinterSetup();

private:
    QString PathOf(const QString& name) const { return folder->filePath(name); }
    // A new document window whose active layer holds enough points for three report pages.
    CChildFrame* DocumentWithPoints(int points);
    // The report pages the application's paper (or the paper given) takes for the document.
    int ExpectedReportPages(CPsycharDoc& document, std::optional<QPageLayout> paper = std::nullopt);
    // File > Print, the print dialog accepted; whether it was shown.
    bool PrintThroughTheDialog();

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<ShownMainFrame> editor;
    CMainFrame* frame = nullptr;
};

void PrintingTests::init() {
    Profile().remove("Settings");
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    editor = std::make_unique<ShownMainFrame>(QSize(1000, 700));
    frame = &editor->frame;
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    // No printer here: the application's printer writes a PDF file.
    QPrinter& printer = frame->GetPrintCommands().GetPrinter();
    QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
    printer.setOutputFileName(PathOf("printed.pdf"));
}

void PrintingTests::cleanup() {
    frame = nullptr;
    editor.reset();
    folder.reset();
}

CChildFrame* PrintingTests::DocumentWithPoints(int points) {
    CChildFrame* child = frame->NewDocument();
    QApplication::processEvents();
    CPsycharDoc& document = child->GetDocument();
    for (int index = 0; index < points; ++index)
        document.AddPoint(0.004 + 0.001 * index, 30.0 + 2.0 * index,
                          "P" + std::to_string(index + 1), {});
    return child;
}

int PrintingTests::ExpectedReportPages(CPsycharDoc& document, std::optional<QPageLayout> layout) {
    QPrinter paper(QPrinter::HighResolution);
    paper.setOutputFormat(QPrinter::PdfFormat);
    paper.setPageLayout(layout.value_or(frame->GetPrintCommands().GetPrinter().pageLayout()));
    const int lines = static_cast<int>(TakeReport(document).size());
    return MeasureReportPages(paper, lines).reportPages;
}

bool PrintingTests::PrintThroughTheDialog() {
    ModalDialogAnswer<QPrintDialog> answer(true);
    frame->GetCommands().Get(ID_FILE_PRINT)->trigger();
    return answer.shown;
}

void PrintingTests::PrintingGivesTheChartPageThenTheReportPages() {
    CChildFrame* child = DocumentWithPoints(8);
    CPsycharDoc& document = child->GetDocument();
    const int reportPages = ExpectedReportPages(document);
    QVERIFY(reportPages >= 3);

    document.SetModifiedFlag(false);
    QVERIFY(PrintThroughTheDialog());
    const QList<PaperSize> pages = PdfPages(PathOf("printed.pdf"));
    QCOMPARE(pages.size(), 1 + reportPages);
    // The default paper, A4: the chart page turned as the document's page is, landscape;
    // the report pages portrait.
    QVERIFY(qAbs(pages[0].width - 842) < 1);
    QVERIFY(qAbs(pages[0].height - 595) < 1);
    for (const PaperSize& page : pages.mid(1)) {
        QVERIFY(qAbs(page.width - 595) < 1);
        QVERIFY(qAbs(page.height - 842) < 1);
    }
    QVERIFY(document.reportLines.empty());
    QVERIFY(!document.IsModified());
}

void PrintingTests::PrintedReportPagesAreHeadedAndNumbered() {
    const QString reader = QStandardPaths::findExecutable("pdftotext");
    if (reader.isEmpty())
        QSKIP("pdftotext is not installed: the page texts cannot be read back");
    CChildFrame* child = DocumentWithPoints(8);
    const int reportPages = ExpectedReportPages(child->GetDocument());
    QVERIFY(PrintThroughTheDialog());

    QProcess process;
    process.start(reader, {"-layout", PathOf("printed.pdf"), "-"});
    QVERIFY(process.waitForFinished(30000));
    const QStringList pages = QString::fromUtf8(process.readAllStandardOutput())
                                  .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), 1 + reportPages);
    // The chart page carries the chart's own texts; the report pages the title of the
    // unsaved document, their number and their share of the report.
    QVERIFY(pages[0].contains("p = 1000 hPa"));
    QVERIFY(!pages[0].contains("Page "));
    for (int page = 2; page <= 1 + reportPages; ++page) {
        const QString& text = pages[page - 1];
        QVERIFY2(text.contains(QRegularExpression(QString(R"(Psychar\s+Page %1\n)").arg(page))),
                 qPrintable(text.left(200)));
    }
    QVERIFY(pages[1].contains(QString(81, QLatin1Char('='))));
    QVERIFY(pages[1].contains("Point name: P1"));
    QVERIFY(pages.last().contains("Total cool demand = 0.0 kW"));
}

void PrintingTests::CancelledPrintPrintsNothing() {
    CChildFrame* child = DocumentWithPoints(1);
    ModalDialogAnswer<QPrintDialog> answer(false);
    frame->GetCommands().Get(ID_FILE_PRINT)->trigger();
    QVERIFY(answer.shown);
    QVERIFY(!QFile::exists(PathOf("printed.pdf")));
    QVERIFY(child->GetDocument().reportLines.empty());
    // Nothing was printed, so the window has no settings of its own yet.
    QVERIFY(CChartPrintSettings::Of(*child->GetChartView()).IsEmpty());
}

void PrintingTests::ChartPageKeepsTheLastJobsPaperAndTheReportTakesTheSetUpPaper() {
    CChildFrame* child = DocumentWithPoints(1);
    CPsycharView& view = *child->GetChartView();
    CPrintCommands& printing = frame->GetPrintCommands();
    // A job on landscape paper, as the print dialog would hand it over.
    {
        QPrinter job(QPrinter::HighResolution);
        job.setOutputFileName(PathOf("landscape.pdf"));
        job.setPageOrientation(QPageLayout::Landscape);
        QCOMPARE(printing.PrintOn(view, job), 2);
    }
    QList<PaperSize> pages = PdfPages(PathOf("landscape.pdf"));
    QCOMPARE(pages.size(), 2);
    QVERIFY(IsLandscape(pages[0]));
    QVERIFY(!IsLandscape(pages[1]));

    // The next print dialog of the window starts from the landscape paper and the same
    // file; the report pages follow the application's paper, now A5.
    QVERIFY(QFile::remove(PathOf("landscape.pdf")));
    printing.GetPrinter().setPageSize(QPageSize(QPageSize::A5));
    bool startedLandscape = false;
    {
        ModalDialogAnswer<QPrintDialog> answer(true, [&](QPrintDialog& dialog) {
            startedLandscape =
                dialog.printer()->pageLayout().orientation() == QPageLayout::Landscape;
        });
        frame->GetCommands().Get(ID_FILE_PRINT)->trigger();
        QVERIFY(answer.shown);
    }
    QVERIFY(startedLandscape);
    QVERIFY(!QFile::exists(PathOf("printed.pdf")));
    pages = PdfPages(PathOf("landscape.pdf"));
    QCOMPARE(pages.size(), 2);
    QVERIFY(IsLandscape(pages[0]));
    QVERIFY(qAbs(pages[0].width - 842) < 1);
    QVERIFY(qAbs(pages[1].width - 420) < 1); // A5 portrait
    QVERIFY(qAbs(pages[1].height - 595) < 1);

    // Another window of the document starts from the application's paper.
    CChildFrame* second = frame->NewWindow(child->GetDocument());
    QVERIFY(CChartPrintSettings::Of(*second->GetChartView()).IsEmpty());
}

void PrintingTests::PrinterThatCannotStartIsReported() {
    CChildFrame* child = DocumentWithPoints(1);
    QPrinter job(QPrinter::HighResolution);
    job.setOutputFileName(PathOf("missing-folder/printed.pdf"));
    MessageBoxAnswer answer(QMessageBox::Ok);
    QCOMPARE(frame->GetPrintCommands().PrintOn(*child->GetChartView(), job), 0);
    QVERIFY(answer.shown);
    QCOMPARE(answer.text, QString("Failed to start print job."));
    QVERIFY(child->GetDocument().reportLines.empty());
}

void PrintingTests::PreviewShowsEveryPageAndKeepsItsPageDisplay() {
    CChildFrame* child = DocumentWithPoints(8);
    CPsycharDoc& document = child->GetDocument();
    // Each page on its paper, as printed: the chart page landscape, the report pages on the
    // application's paper, A4 portrait.
    const QPageLayout reportPaper = frame->GetPrintCommands().GetPrinter().pageLayout();
    QCOMPARE(reportPaper.orientation(), QPageLayout::Portrait);
    const int reportPages = ExpectedReportPages(document, reportPaper);
    std::vector<QSize> shownPages;
    int startAcross = 0;
    {
        ModalDialogAnswer<CPrintPreviewDlg> answer(false, [&](CPrintPreviewDlg& dialog) {
            for (int i = 0; i < dialog.GetPageCount(); ++i)
                shownPages.push_back(dialog.GetPage(i).size());
            startAcross = dialog.GetPagesAcross();
            QVERIFY(dialog.GetOnePageButton()->isChecked());
            QVERIFY(LooksChosen(*dialog.GetOnePageButton(), *dialog.GetTwoPagesButton()));
            dialog.GetTwoPagesButton()->click();
            QVERIFY(!dialog.GetOnePageButton()->isChecked());
            QVERIFY(LooksChosen(*dialog.GetTwoPagesButton(), *dialog.GetOnePageButton()));
            dialog.GetTwoPagesButton()->click();
            QVERIFY(dialog.GetTwoPagesButton()->isChecked());
        });
        frame->GetCommands().Get(ID_FILE_PRINT_PREVIEW)->trigger();
        QVERIFY(answer.shown);
    }
    QCOMPARE(int(shownPages.size()), 1 + reportPages);
    QVERIFY(reportPages >= 2);
    QVERIFY(shownPages[0].width() > shownPages[0].height());
    for (std::size_t i = 1; i < shownPages.size(); ++i) {
        QVERIFY(shownPages[i].width() < shownPages[i].height());
        QCOMPARE(shownPages[i], shownPages[0].transposed());
    }
    QCOMPARE(startAcross, 1);
    QCOMPARE(Profile().value(previewPagesKey).toInt(), 2);
    QVERIFY(document.reportLines.empty());
    // The preview gave the window its settings; the layer box still shows its layers.
    QVERIFY(!CChartPrintSettings::Of(*child->GetChartView()).IsEmpty());
    QCOMPARE(frame->GetToolBar()->GetLayerBox()->count(), 1);
    QVERIFY(frame->GetToolBar()->GetLayerBox()->isEnabled());

    // The next preview shows two facing pages; going back to one page is kept too.
    {
        ModalDialogAnswer<CPrintPreviewDlg> answer(false, [&](CPrintPreviewDlg& dialog) {
            startAcross = dialog.GetPagesAcross();
            dialog.GetOnePageButton()->click();
        });
        frame->GetCommands().Get(ID_FILE_PRINT_PREVIEW)->trigger();
        QVERIFY(answer.shown);
    }
    QCOMPARE(startAcross, 2);
    QCOMPARE(Profile().value(previewPagesKey).toInt(), 1);
}

void PrintingTests::ThePreviewsPrintButtonOpensThePrintDialog() {
    DocumentWithPoints(1);
    bool printDialogShown = false;
    {
        ModalDialogAnswer<QPrintDialog> printDialog(false);
        ModalDialogAnswer<CPrintPreviewDlg> preview(
            false, [](CPrintPreviewDlg& dialog) { dialog.GetPrintButton()->click(); });
        frame->GetCommands().Get(ID_FILE_PRINT_PREVIEW)->trigger();
        QVERIFY(preview.shown);
        printDialogShown = printDialog.shown;
    }
    QVERIFY(printDialogShown);
    // Closed without the print button, the preview prints nothing.
    {
        ModalDialogAnswer<QPrintDialog> printDialog(false);
        ModalDialogAnswer<CPrintPreviewDlg> preview(false);
        frame->GetCommands().Get(ID_FILE_PRINT_PREVIEW)->trigger();
        QVERIFY(preview.shown);
        printDialogShown = printDialog.shown;
    }
    QVERIFY(!printDialogShown);
}

void PrintingTests::PageSetupEditsTheApplicationsPrinter() {
    DocumentWithPoints(0);
    QPrinter* edited = nullptr;
    {
        ModalDialogAnswer<QPageSetupDialog> answer(
            false, [&](QPageSetupDialog& dialog) { edited = dialog.printer(); });
        frame->GetCommands().Get(ID_FILE_PRINT_SETUP)->trigger();
        QVERIFY(answer.shown);
    }
    QCOMPARE(edited, &frame->GetPrintCommands().GetPrinter());
}

void PrintingTests::ChartPageTakesTheDocumentsOrientationAndFillsThePaper_data() {
    QTest::addColumn<bool>("usaStyle");
    QTest::newRow("EU chart, landscape page") << false;
    QTest::newRow("USA chart, portrait page") << true;
}

void PrintingTests::ChartPageTakesTheDocumentsOrientationAndFillsThePaper() {
    QFETCH(bool, usaStyle);
    DocumentWithPoints(1);
    if (usaStyle)
        frame->GetCommands().Get(ID_CHART_STYLE)->trigger();
    // The application's paper is the printer's default, A4 portrait, as Page setup shows it.
    QCOMPARE(frame->GetPrintCommands().GetPrinter().pageLayout().orientation(),
             QPageLayout::Portrait);
    QVERIFY(PrintThroughTheDialog());
    const QList<PaperSize> pages = PdfPages(PathOf("printed.pdf"));
    QCOMPARE(pages.size(), 2);
    QCOMPARE(IsLandscape(pages[0]), !usaStyle);
    QVERIFY(!IsLandscape(pages[1]));

    const std::optional<QSizeF> inked =
        InkedShareOfFirstPage(PathOf("printed.pdf"), folder->path());
    if (!inked)
        QSKIP("pdftoppm is not installed: the printed page cannot be looked at");
    // The chart fills the paper within the printer's margins in both directions, not one
    // half of it.
    QVERIFY2(inked->width() > 0.9 && inked->height() > 0.9,
             qPrintable(QString("%1 x %2").arg(inked->width()).arg(inked->height())));
}

void PrintingTests::ConfirmedPageSetupAppliesToEveryWindowsNextPrint() {
    // A USA chart previewed once keeps its portrait page, a new window has printed nothing.
    CChildFrame* previewed = DocumentWithPoints(1);
    frame->GetCommands().Get(ID_CHART_STYLE)->trigger();
    {
        ModalDialogAnswer<CPrintPreviewDlg> answer(false);
        frame->GetCommands().Get(ID_FILE_PRINT_PREVIEW)->trigger();
        QVERIFY(answer.shown);
    }
    CPrintCommands& printing = frame->GetPrintCommands();
    QCOMPARE(printing.NextChartPageLayout(*previewed->GetChartView()).orientation(),
             QPageLayout::Portrait);
    CChildFrame* fresh = DocumentWithPoints(1);
    frame->GetCommands().Get(ID_CHART_STYLE)->trigger();

    // A cancelled Page setup changes nothing; a confirmed one turns both to its paper.
    {
        ModalDialogAnswer<QPageSetupDialog> answer(false, [](QPageSetupDialog& dialog) {
            dialog.printer()->setPageOrientation(QPageLayout::Landscape);
        });
        frame->GetCommands().Get(ID_FILE_PRINT_SETUP)->trigger();
        QVERIFY(answer.shown);
    }
    QCOMPARE(printing.GetPageSetupNumber(), 0);
    printing.GetPrinter().setPageOrientation(QPageLayout::Portrait);
    QCOMPARE(printing.NextChartPageLayout(*previewed->GetChartView()).orientation(),
             QPageLayout::Portrait);
    {
        ModalDialogAnswer<QPageSetupDialog> answer(true, [](QPageSetupDialog& dialog) {
            auto* landscape = dialog.findChild<QRadioButton*>("landscape");
            QVERIFY(landscape);
            landscape->click();
        });
        frame->GetCommands().Get(ID_FILE_PRINT_SETUP)->trigger();
        QVERIFY(answer.shown);
    }
    QCOMPARE(printing.GetPageSetupNumber(), 1);
    QCOMPARE(printing.GetPrinter().pageLayout().orientation(), QPageLayout::Landscape);
    for (CChildFrame* child : {previewed, fresh})
        QCOMPARE(printing.NextChartPageLayout(*child->GetChartView()).orientation(),
                 QPageLayout::Landscape);

    // Printed once more, the previewed window prints on the paper set up.
    frame->GetMdiArea()->setActiveSubWindow(previewed);
    QVERIFY(PrintThroughTheDialog());
    QVERIFY(IsLandscape(PdfPages(PathOf("printed.pdf")).value(0)));
}

void PrintingTests::PrintDialogOffersTheRangeOfPages() {
    CChildFrame* child = DocumentWithPoints(8);
    CPsycharDoc& document = child->GetDocument();
    const int reportPages = ExpectedReportPages(document);
    bool offersRange = false;
    int lastPage = 0;
    {
        ModalDialogAnswer<QPrintDialog> answer(false, [&](QPrintDialog& dialog) {
            offersRange = dialog.testOption(QAbstractPrintDialog::PrintPageRange);
            lastPage = dialog.maxPage();
            QCOMPARE(dialog.minPage(), 1);
        });
        frame->GetCommands().Get(ID_FILE_PRINT)->trigger();
        QVERIFY(answer.shown);
    }
    QVERIFY(offersRange);
    QCOMPARE(lastPage, 1 + reportPages);

    // A job for a range prints those pages only; one without the chart page starts on the
    // report's paper.
    struct Case {
        int from, to;
        QList<bool> landscape; // of the pages printed
    };
    const Case cases[] = {
        {1, 1, {true}},
        {2, 3, {false, false}},
        {3, 0, QList<bool>(reportPages - 1, false)},
        {1, 2, {true, false}},
    };
    for (const Case& c : cases) {
        const QString path = PathOf(QString("range-%1-%2.pdf").arg(c.from).arg(c.to));
        QPrinter job(QPrinter::HighResolution);
        job.setOutputFileName(path);
        job.setPageOrientation(QPageLayout::Landscape);
        job.setPrintRange(QPrinter::PageRange);
        job.setFromTo(c.from, c.to == 0 ? 1 + reportPages : c.to);
        QCOMPARE(frame->GetPrintCommands().PrintOn(*child->GetChartView(), job),
                 int(c.landscape.size()));
        QList<bool> printed;
        for (const PaperSize& page : PdfPages(path))
            printed.append(IsLandscape(page));
        QCOMPARE(printed, c.landscape);
    }
    QVERIFY(document.reportLines.empty());
}

void PrintingTests::CommandsNeedADocumentButPrinterSetup() {
    const CCommandSet& commands = frame->GetCommands();
    const auto printerSetupItem = [this]() -> QAction* {
        for (QAction* menu : frame->menuBar()->actions())
            for (QAction* item : menu->menu()->actions())
                if (item->text() == "&Printer setup...")
                    return item;
        return nullptr;
    };
    for (const int id : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, ID_EDIT_COPY})
        QVERIFY2(!commands.Get(id)->isEnabled(), qPrintable(commands.Get(id)->text()));
    // The short File menu's Printer setup works without a document.
    QAction* printerSetup = printerSetupItem();
    QVERIFY(printerSetup);
    QVERIFY(printerSetup->isEnabled());
    {
        ModalDialogAnswer<QPageSetupDialog> answer(false);
        printerSetup->trigger();
        QVERIFY(answer.shown);
    }

    CChildFrame* child = DocumentWithPoints(0);
    for (const int id : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, ID_EDIT_COPY})
        QVERIFY2(commands.Get(id)->isEnabled(), qPrintable(commands.Get(id)->text()));
    child->close();
    QTRY_VERIFY(frame->GetDocuments().empty());
    for (const int id : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, ID_EDIT_COPY})
        QVERIFY2(!commands.Get(id)->isEnabled(), qPrintable(commands.Get(id)->text()));
}

QTEST_MAIN(PrintingTests)
#include "PrintingTests.moc"
