#include "cli/ExportCommand.h"

#include "cli/Arguments.h"
#include "cli/CliLanguage.h"
#include "cli/CliUnits.h"
#include "cli/Command.h"
#include "cli/CommandFiles.h"
#include "document/PsycharDoc.h"

#include <ostream>

namespace {

const char* const helpText =
    "Usage: psychar-cli export FILE --csv OUT [--per-second] [--units si|si-g|ip|ip-lb]\n"
    "\n"
    "Writes the points and the processes of every layer of the chart document FILE to the\n"
    "CSV file OUT: a section of points (layer, name, every property of the state, the dry\n"
    "air, moist air and volume flux per second), an empty line, then a section of\n"
    "processes (the columns of the process list: its texts, then the sensible and the\n"
    "latent power in kW and the sensible heat ratio as numbers). Both sections start with\n"
    "a header row; numbers have a decimal point. A text that begins with =, +, - or @ (a point\n"
    "named \"=1+1\", a negative power \"-2.5 kW\") is written with a leading apostrophe,\n"
    "so that a spreadsheet shows it as text instead of running it as a formula.\n"
    "\n"
    "  --csv OUT       the CSV file to write; - writes to standard output\n"
    "  --per-second    flux texts of the processes per second instead of per hour\n"
    "  --units si|si-g|ip|ip-lb  taken as the other commands take it; the CSV stays SI whatever\n"
    "                  the units, its headers naming them\n";

void Run(const Arguments& arguments, std::ostream& out) {
    const std::optional<std::string> csvPath = arguments.Get("--csv");
    if (!csvPath)
        throw UsageError{"give the CSV file to write with --csv"};
    // Machine output: English texts, a decimal point and SI values whatever the user's
    // language and units.
    CliUnitSystem(arguments);
    ChooseCliLanguage(std::string("en"));
    const std::unique_ptr<CPsycharDoc> document =
        OpenChartFile(arguments.GetPositional().front()).document;
    document->perSecondUnits = arguments.HasFlag("--per-second");
    if (*csvPath == "-")
        WriteDocumentExport(out, *document, ExportFormat::Csv, defaultExportDpi);
    else
        WriteExport(*document, ExportFormat::Csv, defaultExportDpi, *csvPath);
}

} // namespace

Command ExportCommand() {
    return {"export",
            "the points and processes of a chart document as CSV",
            helpText,
            {"--csv", "--units"},
            {"--per-second"},
            "the chart file to export",
            Run};
}
