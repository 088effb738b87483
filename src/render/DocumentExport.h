#pragma once

#include "chart/DC.h"
#include "file/FileFailure.h"

#include <QSize>

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>

class CPsycharDoc;

// Exporting a chart document to a file: the one path that psychar-cli render and export and
// the editor's File > Export all take, so that they write the same bytes.
enum class ExportFormat {
    Svg, // the chart page as the vector picture of the clipboard
    Png, // the chart page as printed, at a resolution
    Pdf, // the document as printed: the chart page, then the report pages
    Csv, // the points and processes as a table (DocumentCsv)
};

// The format that a file's extension names (".svg", ".png", ".pdf", ".csv", in any case);
// nothing for another extension.
std::optional<ExportFormat> ExportFormatOf(const std::filesystem::path& path);
// The format's extension, ".svg" to ".csv", and its name, "svg" to "csv".
std::string ExportExtension(ExportFormat format);
std::string ExportFormatName(ExportFormat format);
std::optional<ExportFormat> ExportFormatNamed(const std::string& name);

// Resolutions of a PNG, dots per inch, and the largest picture made: one of more pixels
// (400 MB of them) is refused rather than allocated.
constexpr int defaultExportDpi = 150;
constexpr int maxExportDpi = 2400;
constexpr double maxExportPixels = 100e6;

// The pixels of the PNG of the page at dpi.
QSize ExportImageSize(const PageRect& page, int dpi);
// Whether the PNG of the page at dpi (1 to maxExportDpi) has at most maxExportPixels.
bool ExportImageFits(const PageRect& page, int dpi);

// A picture that could not be made.
struct ExportError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Writes the document's export to the stream, SVG, PDF and CSV while they are made; dpi applies to
// a PNG. A failed write leaves the stream failed. Throws std::invalid_argument for a page
// without area, a dpi outside 1 to maxExportDpi or a PNG that does not fit, and ExportError
// for a PNG that could not be allocated or encoded, before anything is written.
void WriteDocumentExport(std::ostream& out, CPsycharDoc& document, ExportFormat format,
                         int dpi = defaultExportDpi);

// Writes the export to the file through an OutputFile (WriteFileStreamed): whole or not at
// all, a link written through, a target that is no regular file refused. Throws as above,
// leaving nothing behind; returns the failure of the writing, or nothing.
std::optional<FileFailure> WriteDocumentExport(const std::filesystem::path& path,
                                               CPsycharDoc& document, ExportFormat format,
                                               int dpi = defaultExportDpi);
