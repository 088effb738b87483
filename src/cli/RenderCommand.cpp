#include "cli/RenderCommand.h"

#include "cli/Arguments.h"
#include "cli/CliLanguage.h"
#include "cli/Command.h"
#include "cli/CommandFiles.h"
#include "cli/GuiSession.h"
#include "document/PsycharDoc.h"
#include "render/DocumentPicture.h"
#include "render/DocumentPrint.h"
#include "render/PageExport.h"

#include <QIODevice>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include <ostream>
#include <stdexcept>

namespace {

const char* const kHelp =
    "Usage: psychar-cli render FILE -o OUT [--dpi N] [--lang en|pl]\n"
    "\n"
    "Draws the chart document FILE into OUT, by its extension:\n"
    "  .svg   the chart page as a vector picture (as the editor copies it), 0.1 mm units\n"
    "  .png   the chart page as printed, at N dots per inch (default 150)\n"
    "  .pdf   the document as printed: the chart page fitted to A4 (landscape for a\n"
    "         landscape page) within 5 mm margins, then the report pages on A4 portrait\n"
    "         with the path (or title) and the page number in their header, at 600 dpi\n"
    "\n"
    "  -o, --output OUT  the file to write\n"
    "  --dpi N           resolution of a PNG, 1 to 2400 dots per inch\n"
    "  --lang en|pl      language of the report pages (default: the user's language)\n";

enum class Format { Svg, Png, Pdf };

constexpr int defaultDpi = 150;
constexpr int maxDpi = 2400;
// A picture larger than this (400 MB of pixels) is refused rather than allocated.
constexpr double maxPixels = 100e6;

Format FormatOf(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".svg")
        return Format::Svg;
    if (extension == ".png")
        return Format::Png;
    if (extension == ".pdf")
        return Format::Pdf;
    throw UsageError{"the output file must end in .svg, .png or .pdf"};
}

int DpiOf(const Arguments& arguments, Format format) {
    const std::optional<double> dpi = arguments.GetNumber("--dpi");
    if (!dpi)
        return defaultDpi;
    if (format != Format::Png)
        throw UsageError{"--dpi applies to a .png output only"};
    if (*dpi != std::floor(*dpi) || *dpi < 1 || *dpi > maxDpi)
        throw UsageError{"--dpi takes a whole number from 1 to " + std::to_string(maxDpi)};
    return static_cast<int>(*dpi);
}

void CheckPictureSize(const PageRect& page, int dpi) {
    const PageRect paper = page.Normalized();
    const double pixels = std::round(paper.Width() * dpi / PageExport::pageUnitsPerInch) *
                          std::round(paper.Height() * dpi / PageExport::pageUnitsPerInch);
    if (pixels > maxPixels)
        throw UsageError{"a PNG of this page at " + std::to_string(dpi) +
                         " dpi would have more than 100 million pixels"};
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

// A picture drawn whole into memory: the PNG or the PDF.
QByteArray Render(CPsycharDoc& document, Format format, int dpi) {
    if (format == Format::Png) {
        CheckPictureSize(document.GetPageRect(), dpi);
        QByteArray png = DocumentPicture::Png(document, dpi, QtDC::Branch::Printing);
        if (png.isEmpty())
            throw FileError{"the PNG picture could not be made"};
        return png;
    }
    return PrintDocumentToPdf(document, QString::fromStdString(document.GetTitle()));
}

void Run(const Arguments& arguments, std::ostream&) {
    const std::optional<std::string> output = arguments.Get("--output");
    if (!output)
        throw UsageError{"give the output file with -o"};
    const Format format = FormatOf(*output);
    const int dpi = DpiOf(arguments, format);
    ChooseCliLanguage(arguments.Get("--lang"));
    const std::unique_ptr<CPsycharDoc> document =
        OpenChartFile(arguments.GetPositional().front()).document;
    const GuiSession session;
    try {
        if (format == Format::Svg) {
            // Drawn straight into the file, element by element.
            WriteOutputFile(*output, [&document](std::ostream& out) {
                StreamDevice device(out);
                DocumentPicture::WriteSvg(*document, device);
            });
            return;
        }
        const QByteArray bytes = Render(*document, format, dpi);
        WriteOutputFile(*output, std::string_view(bytes.constData(), bytes.size()));
    } catch (const std::invalid_argument& error) {
        throw UsageError{error.what()};
    }
}

} // namespace

Command RenderCommand() {
    return {"render", "a chart document as SVG, PNG or a printed PDF",
            kHelp,    {"--output", "--dpi", "--lang"},
            {},       "the chart file to render",
            Run};
}
