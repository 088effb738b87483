#pragma once

#include <QObject>
#include <QPageLayout>
#include <QPrinter>
#include <QString>

#include <optional>

class CPsycharView;

// The printer settings of a chart window's chart page: the printer (or the PDF file) and
// the page layout of the window's last print or preview, with the number of the page
// setup they were kept under. The window's next print dialog and preview start from them.
// They live as a child of the chart view, for the life of the window, and are empty until
// its first print or preview.
class CChartPrintSettings : public QObject {
    Q_OBJECT
public:
    // The settings of the view, made empty on first use.
    static CChartPrintSettings& Of(CPsycharView& view);

    bool IsEmpty() const { return !kept.has_value(); }
    // Puts the kept settings on a job printer; nothing when there are none yet.
    void ApplyTo(QPrinter& job) const;
    // Keeps the settings of a job printer, printed under the page setup of that number.
    void Keep(const QPrinter& job, int pageSetupNumber);
    // The page setup the settings were kept under; 0 before any.
    int GetPageSetupNumber() const { return keptPageSetup; }

    // The printer or PDF file, the page layout, the colour mode and the duplex mode of one
    // printer put on another.
    static void Copy(const QPrinter& from, QPrinter& to);

private:
    explicit CChartPrintSettings(QObject* parent);

    struct Settings {
        QPrinter::OutputFormat format = QPrinter::PdfFormat;
        QString printerName;
        QString outputFileName;
        QPageLayout pageLayout;
        QPrinter::ColorMode colorMode = QPrinter::Color;
        QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
    };
    static Settings Read(const QPrinter& printer);
    static void Write(const Settings& settings, QPrinter& printer);

    std::optional<Settings> kept;
    int keptPageSetup = 0;
};
