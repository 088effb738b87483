#pragma once

#include "render/DocumentExport.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class CPsycharDoc;
class QWidget;

// File > Export...: the document's chart page as an SVG picture or a PNG image, the
// document as printed into a PDF, or its points and processes as a CSV table, written by
// the same code as psychar-cli render and export (WriteDocumentExport), so that both give
// the same file.
//
// The file dialog chooses the format by its file type; a name ending in the extension of
// another export format takes that format, and a name without one takes the type's
// extension. A PNG asks for its resolution next. A file that could not be written (a folder
// without permission, a full disk) is reported and nothing of it is left.
//
// The profile keeps, in the group "Export", the folder ("Folder") and the format ("Format":
// svg, png, pdf or csv) of the last export that succeeded, and the resolution of the last
// PNG ("Dpi"). Exporting changes nothing in the document, its modified flag or its history.
class CExportCommands : public QObject {
    Q_OBJECT
public:
    // Dialogs and messages belong to the window.
    explicit CExportCommands(QWidget* window);

    void Export(CPsycharDoc& document);

    // Writes the export; a failure is reported. True when the file was written.
    bool ExportTo(CPsycharDoc& document, const QString& path, ExportFormat format, int dpi);

    // The file chosen and the format of its type.
    struct Choice {
        QString path;
        ExportFormat format;
    };
    // The file dialog and the resolution dialog; tests put their own in their place. Each
    // returns nothing when the user cancelled.
    std::function<std::optional<Choice>(const QString& suggested, ExportFormat format)>
        askExportFile;
    std::function<std::optional<int>(const CPsycharDoc& document, int dpi)> askResolution;

    // The remembered folder, format and resolution; the document's folder (or the home
    // folder), SVG and 150 dpi until an export succeeded.
    static QString LastFolder(const CPsycharDoc& document);
    static ExportFormat LastFormat();
    static int LastDpi();

    // The file name a type of the dialog stands for, and its extension.
    static QString FilterOf(ExportFormat format);

private:
    std::optional<Choice> DefaultExportFile(const QString& suggested, ExportFormat format);
    std::optional<int> DefaultResolution(const CPsycharDoc& document, int dpi);
    void Report(const QString& message);

    QWidget* window;
};
