#pragma once

#include <QObject>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include <memory>

class CPsycharView;
class QWidget;

// File > Print, Print preview and Page setup (also "Printer setup..." while no document
// window is open).
//
// The application's printer settings stand in for the default printer: Page setup edits
// them for the program's run, the first print or preview of a chart window starts from
// them, and the report pages are always printed on their paper. The chart page takes the
// settings the user confirms for the job, which the window keeps for its next print
// (CChartPrintSettings). Without a physical printer the output is a PDF file.
//
// The preview shows the pages as printed, on the chart page's paper: Qt's preview lays
// every page on one paper. Its page display (one page or two facing pages) is kept in the
// profile, group "Settings", value "PreviewPages" (1 or 2).
class CPrintCommands : public QObject {
    Q_OBJECT
public:
    // Dialogs and messages belong to the window.
    explicit CPrintCommands(QWidget* window);
    ~CPrintCommands() override;

    // The print dialog, then the view's document on the printer chosen.
    void Print(CPsycharView& view);
    // The print preview of the view's document; its Print button prints it.
    void PrintPreview(CPsycharView& view);
    // The page setup dialog on the application's printer settings.
    void PageSetup();

    // Prints the view's document on a job printer already set up: the chart page on the
    // job's page layout, which the view keeps, then the report pages on the application's
    // paper where the job can change paper (a PDF and the CUPS printers), else on the
    // job's. Returns the number of pages printed; 0 when the printer could not start,
    // which the user is told.
    int PrintOn(CPsycharView& view, QPrinter& job);

    // The application's printer settings.
    QPrinter& GetPrinter() { return *printer; }

    // The page display of the preview in the profile.
    static QPrintPreviewWidget::ViewMode LoadPreviewMode();
    static void SavePreviewMode(QPrintPreviewWidget::ViewMode mode);

private:
    // A job printer for the view: the application's settings, then the view's own.
    std::unique_ptr<QPrinter> PrepareJob(CPsycharView& view) const;

    QWidget* window;
    std::unique_ptr<QPrinter> printer;
};
