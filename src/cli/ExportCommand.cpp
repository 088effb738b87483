#include "cli/ExportCommand.h"

#include "cli/Arguments.h"
#include "cli/CliLanguage.h"
#include "cli/Command.h"
#include "cli/CommandFiles.h"
#include "document/AirPoint.h"
#include "document/Layer.h"
#include "document/PointTexts.h"
#include "document/PsycharDoc.h"
#include "process/AirProcess.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "thermo/AirFlux.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string_view>
#include <utility>

namespace {

const char* const kHelp =
    "Usage: psychar-cli export FILE --csv OUT [--per-second]\n"
    "\n"
    "Writes the points and the processes of every layer of the chart document FILE to the\n"
    "CSV file OUT: a section of points (layer, name, every property of the state, the dry\n"
    "air, moist air and volume flux per second), an empty line, then a section of\n"
    "processes (the nine columns of the process list). Both sections start with a header\n"
    "row; numbers have a decimal point.\n"
    "\n"
    "  --csv OUT       the CSV file to write; - writes to standard output\n"
    "  --per-second    flux texts of the processes per second instead of per hour\n";

const char* const kLineEnd = "\r\n";

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string CsvNumber(double value) {
    if (!std::isfinite(value))
        return std::string();
    if (value == 0.0) // -0.0 as well: a spreadsheet would show "-0"
        return "0";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

void WriteRow(std::ostream& csv, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            csv << ',';
        csv << CsvField(fields[i]);
    }
    csv << kLineEnd;
}

void WritePointRows(std::ostream& csv, const CPsycharDoc& document) {
    WriteRow(csv, {"layer",     "name",       "state",        "stateText", "pressure", "x",
                   "h",         "t",          "phi",          "v",         "density",  "pv",
                   "tDewPoint", "tWetBulb",   "xSat",         "hSat",      "fog",      "tBoil",
                   "hDewPoint", "dryAirFlux", "moistAirFlux", "volumeFlux"});
    for (const auto& layer : document.GetLayers()) {
        if (layer->IsSystem())
            continue;
        for (const auto& object : layer->GetObjects()) {
            const auto* point = dynamic_cast<const CAirPoint*>(object.get());
            if (point == nullptr)
                continue;
            const CAir& air = point->air;
            const std::vector<std::string> row = {
                layer->GetName(),
                point->GetName(),
                std::to_string(air.state),
                air.stateText,
                CsvNumber(air.pressure),
                CsvNumber(air.x),
                CsvNumber(air.h),
                CsvNumber(air.t),
                CsvNumber(air.phi),
                CsvNumber(air.v),
                CsvNumber(StatePropertyValue(air, StateProperty::Density)),
                CsvNumber(air.pv),
                CsvNumber(air.tDewPoint()),
                CsvNumber(air.tWetBulb()),
                CsvNumber(air.xSat),
                CsvNumber(air.hSat()),
                CsvNumber(air.fog),
                CsvNumber(air.tBoil),
                CsvNumber(air.hDewPoint()),
                CsvNumber(point->dryAirFlux),
                CsvNumber(MoistAirFlux(point->dryAirFlux, air.x)),
                CsvNumber(VolumeFlux(point->dryAirFlux, air.x, air.v))};
            WriteRow(csv, row);
        }
    }
}

void WriteProcessRows(std::ostream& csv, const CPsycharDoc& document) {
    std::vector<std::string> header;
    for (int id = IDS_COLUMN_NAME; id <= IDS_COLUMN_NOTES; ++id)
        header.push_back(LoadString(id));
    WriteRow(csv, header);
    const bool perSecond = document.perSecondUnits != 0;
    for (const auto& layer : document.GetLayers()) {
        if (layer->IsSystem())
            continue;
        for (const auto& object : layer->GetObjects()) {
            auto* process = dynamic_cast<CAirProcess*>(object.get());
            if (process == nullptr)
                continue;
            process->BuildTexts(perSecond);
            WriteRow(csv, {process->GetNameText(), process->GetLayerText(), process->GetTypeText(),
                           process->GetPowerText(), process->GetInitialFluxText(),
                           process->GetFinalFluxText(), process->GetTempDifferenceText(),
                           process->GetMoistureFluxText(), process->GetNotesText()});
        }
    }
}

} // namespace

void WriteDocumentCsv(std::ostream& csv, CPsycharDoc& document) {
    WritePointRows(csv, document);
    csv << kLineEnd;
    WriteProcessRows(csv, document);
}

namespace {

void Run(const Arguments& arguments, std::ostream& out) {
    const std::optional<std::string> csvPath = arguments.Get("--csv");
    if (!csvPath)
        throw UsageError{"give the CSV file to write with --csv"};
    // Machine output: English texts and a decimal point whatever the user's language.
    ChooseCliLanguage(std::string("en"));
    const std::unique_ptr<CPsycharDoc> document =
        OpenChartFile(arguments.GetPositional().front()).document;
    document->perSecondUnits = arguments.HasFlag("--per-second") ? 1 : 0;
    const auto write = [&document](std::ostream& csv) { WriteDocumentCsv(csv, *document); };
    if (*csvPath == "-")
        write(out);
    else
        WriteOutputFile(*csvPath, write);
}

} // namespace

Command ExportCommand() {
    return {"export",
            "the points and processes of a chart document as CSV",
            kHelp,
            {"--csv"},
            {"--per-second"},
            "the chart file to export",
            Run};
}
