#include "render/DocumentExport.h"

#include "document/PsycharDoc.h"
#include "file/DocumentCsv.h"
#include "file/OutputFile.h"
#include "render/DocumentPicture.h"
#include "render/DocumentPrint.h"
#include "render/PageExport.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ostream>

namespace {

struct FormatNames {
    ExportFormat format;
    const char* name;
};
constexpr FormatNames formatNames[] = {
    {ExportFormat::Svg, "svg"},
    {ExportFormat::Png, "png"},
    {ExportFormat::Pdf, "pdf"},
    {ExportFormat::Csv, "csv"},
};

QByteArray Png(CPsycharDoc& document, int dpi) {
    if (dpi < 1 || dpi > maxExportDpi)
        throw std::invalid_argument("the resolution must be a whole number from 1 to " +
                                    std::to_string(maxExportDpi) + " dots per inch");
    if (!ExportImageFits(document.GetPageRect(), dpi))
        throw std::invalid_argument("a PNG of this page at " + std::to_string(dpi) +
                                    " dpi would have more than 100 million pixels");
    QByteArray png = DocumentPicture::Png(document, dpi, QtDC::Branch::Printing);
    if (png.isEmpty())
        throw ExportError("the PNG picture could not be made");
    return png;
}

void Write(std::ostream& out, const QByteArray& bytes) {
    out.write(bytes.constData(), static_cast<std::streamsize>(bytes.size()));
}

// A write-only Qt device over a standard stream, for a picture drawn straight into its file.
class StreamDevice : public QIODevice {
public:
    explicit StreamDevice(std::ostream& out) : out_(out) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        out_.write(data, static_cast<std::streamsize>(size));
        return out_ ? size : -1;
    }

private:
    std::ostream& out_;
};

} // namespace

std::optional<ExportFormat> ExportFormatOf(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension.empty())
        return std::nullopt;
    return ExportFormatNamed(extension.substr(1));
}

std::string ExportExtension(ExportFormat format) {
    return "." + ExportFormatName(format);
}

std::string ExportFormatName(ExportFormat format) {
    for (const FormatNames& names : formatNames)
        if (names.format == format)
            return names.name;
    return std::string();
}

std::optional<ExportFormat> ExportFormatNamed(const std::string& name) {
    for (const FormatNames& names : formatNames)
        if (name == names.name)
            return names.format;
    return std::nullopt;
}

QSize ExportImageSize(const PageRect& page, int dpi) {
    const PageRect paper = page.Normalized();
    return QSize(static_cast<int>(std::round(paper.Width() * dpi / PageExport::pageUnitsPerInch)),
                 static_cast<int>(std::round(paper.Height() * dpi / PageExport::pageUnitsPerInch)));
}

bool ExportImageFits(const PageRect& page, int dpi) {
    if (dpi < 1 || dpi > maxExportDpi)
        return false;
    const QSize size = ExportImageSize(page, dpi);
    return static_cast<double>(size.width()) * size.height() <= maxExportPixels;
}

void WriteDocumentExport(std::ostream& out, CPsycharDoc& document, ExportFormat format, int dpi) {
    switch (format) {
    case ExportFormat::Svg: {
        // Drawn straight into the output, element by element.
        StreamDevice device(out);
        DocumentPicture::WriteSvg(document, device);
        return;
    }
    case ExportFormat::Png:
        Write(out, Png(document, dpi));
        return;
    case ExportFormat::Pdf: {
        // Printed straight into the output, page by page.
        StreamDevice device(out);
        PrintDocumentToPdf(document, QString::fromStdString(document.GetTitle()), device);
        return;
    }
    case ExportFormat::Csv:
        WriteDocumentCsv(out, document);
        return;
    }
}

std::optional<FileFailure> WriteDocumentExport(const std::filesystem::path& path,
                                               CPsycharDoc& document, ExportFormat format,
                                               int dpi) {
    return WriteFileStreamed(
        path, [&](std::ostream& out) { WriteDocumentExport(out, document, format, dpi); });
}
