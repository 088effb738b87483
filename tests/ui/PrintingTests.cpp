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

#include <QFile>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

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

// The settings group of the preview in the profile.
const char* const previewPagesKey = "Settings/PreviewPages";

QSettings Profile() {
    return QSettings("Calorix", "Psychar");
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
    void PageSetupEditsTheApplicationsPrinter();
    void CommandsNeedADocumentButPrinterSetup();

private:
    QString PathOf(const QString& name) const { return folder->filePath(name); }
    // A new document window whose active layer holds enough points for three report pages.
    CChildFrame* DocumentWithPoints(int points);
    // The report pages the application's paper takes for the document.
    int ExpectedReportPages(CPsycharDoc& document);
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
                          "P" + std::to_string(index + 1), 0);
    return child;
}

int PrintingTests::ExpectedReportPages(CPsycharDoc& document) {
    QPrinter paper(QPrinter::HighResolution);
    paper.setOutputFormat(QPrinter::PdfFormat);
    paper.setPageLayout(frame->GetPrintCommands().GetPrinter().pageLayout());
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
    // Every page on the default paper, A4 portrait.
    for (const PaperSize& page : pages) {
        QVERIFY(qAbs(page.width - 595) < 1);
        QVERIFY(qAbs(page.height - 842) < 1);
    }
    QVERIFY(document.reportLines.empty());
    QVERIFY(document.pointLines.empty());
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
    const int reportPages = ExpectedReportPages(document);
    int shownPages = 0;
    QPrintPreviewWidget::ViewMode startMode = QPrintPreviewWidget::AllPagesView;
    {
        ModalDialogAnswer<QPrintPreviewDialog> answer(false, [&](QPrintPreviewDialog& dialog) {
            auto* preview = dialog.findChild<QPrintPreviewWidget*>();
            QVERIFY(preview);
            shownPages = preview->pageCount();
            startMode = preview->viewMode();
            auto* facing = dialog.findChild<QAction*>("facingModeAction");
            QVERIFY(facing);
            facing->trigger();
        });
        frame->GetCommands().Get(ID_FILE_PRINT_PREVIEW)->trigger();
        QVERIFY(answer.shown);
    }
    QCOMPARE(shownPages, 1 + reportPages);
    QCOMPARE(startMode, QPrintPreviewWidget::SinglePageView);
    QCOMPARE(Profile().value(previewPagesKey).toInt(), 2);
    QVERIFY(document.reportLines.empty());
    // The preview gave the window its settings; the layer box still shows its layers.
    QVERIFY(!CChartPrintSettings::Of(*child->GetChartView()).IsEmpty());
    QCOMPARE(frame->GetToolBar()->GetLayerBox()->count(), 1);
    QVERIFY(frame->GetToolBar()->GetLayerBox()->isEnabled());

    // The next preview shows two facing pages; going back to one page is kept too.
    {
        ModalDialogAnswer<QPrintPreviewDialog> answer(false, [&](QPrintPreviewDialog& dialog) {
            startMode = dialog.findChild<QPrintPreviewWidget*>()->viewMode();
            dialog.findChild<QAction*>("singleModeAction")->trigger();
        });
        frame->GetCommands().Get(ID_FILE_PRINT_PREVIEW)->trigger();
        QVERIFY(answer.shown);
    }
    QCOMPARE(startMode, QPrintPreviewWidget::FacingPagesView);
    QCOMPARE(Profile().value(previewPagesKey).toInt(), 1);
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
