#include "cli/ReportCommand.h"

#include "cli/Arguments.h"
#include "cli/CliLanguage.h"
#include "cli/CliUnits.h"
#include "cli/Command.h"
#include "cli/CommandFiles.h"
#include "document/PsycharDoc.h"
#include "document/Report.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace {

const char* const helpText =
    "Usage: psychar-cli report FILE [--per-second] [--units si|si-g|ip|ip-lb] [--lang en|pl]\n"
    "                          [--crlf]\n"
    "\n"
    "Prints the text report of the chart document FILE: the file name and the pressure,\n"
    "then for every layer its points, its processes and its total heat and cool demand.\n"
    "\n"
    "  --per-second    fluxes per second (kg/s, m3/s) instead of per hour\n"
    "  --units si|si-g|ip|ip-lb  units of the values: SI (default), SI with g/kg, or\n"
    "                  inch-pound with gr/lb or lb/lb\n"
    "  --lang en|pl    language of the labels and numbers (default: the user's language)\n"
    "  --crlf          end each line with CR LF, as the editor's clipboard text does\n";

} // namespace

namespace {

void Run(const Arguments& arguments, std::ostream& out) {
    ChooseCliLanguage(arguments.Get("--lang"));
    const std::unique_ptr<CPsycharDoc> document =
        OpenChartFile(arguments.GetPositional().front()).document;
    document->perSecondUnits = arguments.HasFlag("--per-second");
    document->displayUnits = CliUnitSystem(arguments);
    const std::string_view lineEnd = arguments.HasFlag("--crlf") ? "\r\n" : "\n";
    // The text gathers in one buffer, reused, and goes to the stream 64 KiB at a time.
    constexpr std::size_t blockSize = 1 << 16;
    std::string block;
    block.reserve(blockSize + 4096);
    WriteReportText(*document, lineEnd, [&](std::string_view text) {
        block += text;
        if (block.size() >= blockSize) {
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
            block.clear();
        }
    });
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
}

} // namespace

Command ReportCommand() {
    return {"report",
            "the text report of a chart document",
            helpText,
            {"--lang", "--units"},
            {"--per-second", "--crlf"},
            "the chart file to report",
            Run};
}
