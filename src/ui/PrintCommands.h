#pragma once

#include <QObject>
#include <QPrinter>

#include <memory>

class CPsycharView;
class QWidget;

// File > Print, Print preview and Page setup (also "Printer setup..." while no document
// window is open).
//
// The application's printer settings stand in for the default printer: Page setup edits
// them for the program's run, the first print or preview of a chart window starts from
// them, and the report pages are always printed on their paper. Until Page setup is first
// confirmed, the chart page takes the orientation of the document's page, so that the
// chart fills the paper. The chart page takes the settings the user confirms for the job,
// which the window keeps for its next print (CChartPrintSettings); a Page setup confirmed
// since puts its page layout on every window's next print and preview. The print dialog
// offers the range of pages. Without a physical printer the output is a PDF file.
//
// The preview shows the pages as printed, each on its own paper: the chart page on the job's
// page layout, the report pages on the paper the print puts them on. Its page display (one
// page or two facing pages across) is kept in the profile, group "Settings", value
// "PreviewPages" (1 or 2).
class CPrintCommands : public QObject {
    Q_OBJECT
public:
    // Dialogs and messages belong to the window.
    explicit CPrintCommands(QWidget* window);
    ~CPrintCommands() override;

    // The print dialog, then the view's document on the printer chosen.
    void Print(CPsycharView& view);
    // The view's document on the printer named, without a dialog (the default printer for
    // an empty name), as the desktop's print verbs ask. Returns the number of pages
    // printed; 0 when the printer is not installed or could not start, which the user is
    // told.
    int PrintDirect(CPsycharView& view, const QString& printerName);
    // The print preview of the view's document (CPrintPreviewDlg); its Print button opens
    // the print dialog.
    void PrintPreview(CPsycharView& view);
    // The page setup dialog on the application's printer settings.
    void PageSetup();
    // How many times Page setup was confirmed.
    int GetPageSetupNumber() const { return pageSetupNumber; }

    // Prints the view's document on a job printer already set up: the chart page on the
    // job's page layout, which the view keeps, then the report pages on the application's
    // paper where the job can change paper (a PDF and the CUPS printers), else on the
    // job's; only the job's page range when it has one. Returns the number of pages printed;
    // 0 when the printer could not start, which the user is told.
    int PrintOn(CPsycharView& view, QPrinter& job);

    // The page layout the view's next print or preview starts its chart page on.
    QPageLayout NextChartPageLayout(CPsycharView& view) const;

    // The application's printer settings.
    QPrinter& GetPrinter() { return *printer; }

    // The pages across of the preview in the profile, 1 or 2.
    static int LoadPreviewPages();
    static void SavePreviewPages(int pagesAcross);
    // The resolution of the preview's page images, dots per inch.
    static constexpr double previewDpi = 72.0;

private:
    // A job printer for the view: the application's settings, then the view's own.
    std::unique_ptr<QPrinter> PrepareJob(CPsycharView& view) const;

    QWidget* window;
    std::unique_ptr<QPrinter> printer;
    int pageSetupNumber = 0;
};
