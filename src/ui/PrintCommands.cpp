#include "ui/PrintCommands.h"

#include "document/PsycharDoc.h"
#include "render/DocumentPrint.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/ChartPrintSettings.h"
#include "ui/Profile.h"
#include "ui/PsycharView.h"
#include "ui/dialogs/PrintPreviewDlg.h"

#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>

#include <optional>

namespace {

const QString previewPagesKey = QStringLiteral("Settings/PreviewPages");

// Only a PDF engine (a PDF file, the CUPS printers) takes a new paper in the middle of a
// job; the preview and the other engines keep the paper of the first page.
bool CanChangePaperWhilePrinting(QPrinter& job) {
    const QPaintEngine* engine = job.paintEngine();
    return engine && engine->type() == QPaintEngine::Pdf;
}

} // namespace

CPrintCommands::CPrintCommands(QWidget* owner)
    : QObject(owner), window(owner), printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
}

CPrintCommands::~CPrintCommands() = default;

std::unique_ptr<QPrinter> CPrintCommands::PrepareJob(CPsycharView& view) const {
    auto job = std::make_unique<QPrinter>(QPrinter::HighResolution);
    CChartPrintSettings::Copy(*printer, *job);
    if (pageSetupNumber == 0)
        job->setPageOrientation(ChartPaperLayout(view.GetDocument()).orientation());
    const CChartPrintSettings& kept = CChartPrintSettings::Of(view);
    kept.ApplyTo(*job);
    if (!kept.IsEmpty() && kept.GetPageSetupNumber() < pageSetupNumber)
        job->setPageLayout(printer->pageLayout());
    job->setCreator(QStringLiteral("Psychar"));
    // Also the name the print dialog suggests for a PDF file.
    job->setDocName(QString::fromStdString(view.GetDocument().GetTitle()));
    return job;
}

QPageLayout CPrintCommands::NextChartPageLayout(CPsycharView& view) const {
    return PrepareJob(view)->pageLayout();
}

void CPrintCommands::Print(CPsycharView& view) {
    std::unique_ptr<QPrinter> job = PrepareJob(view);
    QPrintDialog dialog(job.get(), window);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintPageRange);
    // The report pages are counted on the paper they are printed on.
    dialog.setMinMax(1, CountPrintedPages(view.GetDocument(), *printer));
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintOn(view, *job);
}

int CPrintCommands::PrintDirect(CPsycharView& view, const QString& printerName) {
    const QPrinterInfo chosen = printerName.isEmpty() ? QPrinterInfo::defaultPrinter()
                                                      : QPrinterInfo::printerInfo(printerName);
    if (chosen.isNull()) {
        QMessageBox::warning(window, QString::fromStdString(LoadString(IDS_APP_TITLE)),
                             printerName.isEmpty()
                                 ? tr("No printer is installed.")
                                 : tr("The printer %1 is not installed.").arg(printerName));
        return 0;
    }
    std::unique_ptr<QPrinter> job = PrepareJob(view);
    job->setPrinterName(chosen.printerName());
    return PrintOn(view, *job);
}

void CPrintCommands::PrintPreview(CPsycharView& view) {
    std::unique_ptr<QPrinter> job = PrepareJob(view);
    // As a print: the window keeps the job's settings, and the report pages come on the
    // application's paper where the job can change paper.
    CChartPrintSettings::Of(view).Keep(*job, pageSetupNumber);
    std::unique_ptr<QPrinter> reportDevice = PrepareJob(view);
    if (CanChangePaperWhilePrinting(*job))
        reportDevice->setPageLayout(printer->pageLayout());
    CPrintPreviewDlg dialog(PrintedPageImages(view.GetDocument(), *job, *reportDevice, previewDpi),
                            LoadPreviewPages(), window);
    dialog.exec();
    SavePreviewPages(dialog.GetPagesAcross());
    if (dialog.IsPrintChosen())
        Print(view);
}

void CPrintCommands::PageSetup() {
    QPageSetupDialog dialog(printer.get(), window);
    if (dialog.exec() == QDialog::Accepted)
        ++pageSetupNumber;
}

int CPrintCommands::PrintOn(CPsycharView& view, QPrinter& job) {
    // Kept before printing: the report pages change the job's paper.
    CChartPrintSettings::Of(view).Keep(job, pageSetupNumber);
    PrintedPages pages;
    if (job.printRange() == QPrinter::PageRange && job.fromPage() > 0)
        pages = {job.fromPage(), job.toPage()};
    std::optional<QPageLayout> reportLayout;
    if (CanChangePaperWhilePrinting(job)) {
        reportLayout = printer->pageLayout();
        // A print of report pages only starts on their paper.
        if (!pages.Includes(1))
            job.setPageLayout(*reportLayout);
    }
    QPainter painter;
    if (!painter.begin(&job)) {
        QMessageBox::warning(window, QString::fromStdString(LoadString(IDS_APP_TITLE)),
                             tr("Failed to start print job."));
        return 0;
    }
    const int printed = PrintDocument(painter, job, view.GetDocument(), reportLayout, pages);
    painter.end();
    return printed;
}

int CPrintCommands::LoadPreviewPages() {
    return Profile().value(previewPagesKey, 1).toInt() == 2 ? 2 : 1;
}

void CPrintCommands::SavePreviewPages(int pagesAcross) {
    Profile().setValue(previewPagesKey, pagesAcross == 2 ? 2 : 1);
}
