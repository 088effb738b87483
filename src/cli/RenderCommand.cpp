#include "cli/RenderCommand.h"

#include "cli/Arguments.h"
#include "cli/CliLanguage.h"
#include "cli/CliUnits.h"
#include "cli/Command.h"
#include "cli/CommandFiles.h"
#include "cli/GuiSession.h"
#include "document/PsycharDoc.h"
#include "render/DocumentExport.h"

#include <cmath>
#include <ostream>

namespace {

const char* const helpText =
    "Usage: psychar-cli render FILE -o OUT [--dpi N] [--units si|si-g|ip|ip-lb] [--lang en|pl]\n"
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
    "  --units si|si-g|ip|ip-lb  units of the chart's labels and the report pages: SI (default),\n"
    "                    SI with g/kg, or inch-pound; the file itself is not changed\n"
    "  --lang en|pl      language of the report pages (default: the user's language)\n";

ExportFormat FormatOf(const std::string& path) {
    const std::optional<ExportFormat> format = ExportFormatOf(path);
    if (!format || *format == ExportFormat::Csv)
        throw UsageError{"the output file must end in .svg, .png or .pdf"};
    return *format;
}

int DpiOf(const Arguments& arguments, ExportFormat format) {
    const std::optional<double> dpi = arguments.GetNumber("--dpi");
    if (!dpi)
        return defaultExportDpi;
    if (format != ExportFormat::Png)
        throw UsageError{"--dpi applies to a .png output only"};
    if (*dpi != std::floor(*dpi) || *dpi < 1 || *dpi > maxExportDpi)
        throw UsageError{"--dpi takes a whole number from 1 to " + std::to_string(maxExportDpi)};
    return static_cast<int>(*dpi);
}

void Run(const Arguments& arguments, std::ostream&) {
    const std::optional<std::string> output = arguments.Get("--output");
    if (!output)
        throw UsageError{"give the output file with -o"};
    const ExportFormat format = FormatOf(*output);
    const int dpi = DpiOf(arguments, format);
    const UnitSystem units = CliUnitSystem(arguments);
    ChooseCliLanguage(arguments.Get("--lang"));
    const std::unique_ptr<CPsycharDoc> document =
        OpenChartFile(arguments.GetPositional().front()).document;
    document->SetDisplayUnits(units);
    const GuiSession session;
    WriteExport(*document, format, dpi, *output);
}

} // namespace

Command RenderCommand() {
    return {"render", "a chart document as SVG, PNG or a printed PDF",
            helpText, {"--output", "--dpi", "--units", "--lang"},
            {},       "the chart file to render",
            Run};
}
