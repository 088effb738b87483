#include "cli/ReportCommand.h"

#include "cli/Arguments.h"
#include "cli/CliLanguage.h"
#include "cli/Command.h"
#include "cli/CommandFiles.h"
#include "document/PsycharDoc.h"
#include "document/Report.h"

#include <ostream>

namespace {

const char* const helpText =
    "Usage: psychar-cli report FILE [--per-second] [--lang en|pl] [--crlf]\n"
    "\n"
    "Prints the text report of the chart document FILE: the file name and the pressure,\n"
    "then for every layer its points, its processes and its total heat and cool demand.\n"
    "\n"
    "  --per-second    fluxes per second (kg/s, m3/s) instead of per hour\n"
    "  --lang en|pl    language of the labels and numbers (default: the user's language)\n"
    "  --crlf          end each line with CR LF, as the editor's clipboard text does\n";

} // namespace

namespace {

void Run(const Arguments& arguments, std::ostream& out) {
    ChooseCliLanguage(arguments.Get("--lang"));
    const std::unique_ptr<CPsycharDoc> document =
        OpenChartFile(arguments.GetPositional().front()).document;
    document->perSecondUnits = arguments.HasFlag("--per-second") ? 1 : 0;
    const char* const lineEnd = arguments.HasFlag("--crlf") ? "\r\n" : "\n";
    WriteReport(*document, [&out, lineEnd](const std::string& line) { out << line << lineEnd; });
}

} // namespace

Command ReportCommand() {
    return {"report",
            "the text report of a chart document",
            helpText,
            {"--lang"},
            {"--per-second", "--crlf"},
            "the chart file to report",
            Run};
}
