#include "ui/ChartPrintSettings.h"

#include "ui/PsycharView.h"

CChartPrintSettings::CChartPrintSettings(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("chartPrintSettings"));
}

CChartPrintSettings& CChartPrintSettings::Of(CPsycharView& view) {
    if (auto* settings =
            view.findChild<CChartPrintSettings*>(QString(), Qt::FindDirectChildrenOnly))
        return *settings;
    return *new CChartPrintSettings(&view);
}

void CChartPrintSettings::ApplyTo(QPrinter& job) const {
    if (kept)
        Write(*kept, job);
}

void CChartPrintSettings::Keep(const QPrinter& job, int pageSetupNumber) {
    kept = Read(job);
    keptPageSetup = pageSetupNumber;
}

void CChartPrintSettings::Copy(const QPrinter& from, QPrinter& to) {
    Write(Read(from), to);
}

CChartPrintSettings::Settings CChartPrintSettings::Read(const QPrinter& printer) {
    Settings settings;
    settings.format = printer.outputFormat();
    settings.printerName = printer.printerName();
    settings.outputFileName = printer.outputFileName();
    settings.pageLayout = printer.pageLayout();
    settings.colorMode = printer.colorMode();
    settings.duplex = printer.duplex();
    return settings;
}

void CChartPrintSettings::Write(const Settings& settings, QPrinter& printer) {
    // A printer name selects the native format and an output file name the PDF format, so
    // the format is set last.
    if (settings.format == QPrinter::NativeFormat && !settings.printerName.isEmpty()) {
        printer.setPrinterName(settings.printerName);
        printer.setOutputFileName(QString());
    } else {
        printer.setOutputFileName(settings.outputFileName);
    }
    printer.setOutputFormat(settings.format);
    printer.setPageLayout(settings.pageLayout);
    printer.setColorMode(settings.colorMode);
    printer.setDuplex(settings.duplex);
}
