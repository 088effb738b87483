#include "file/DocumentCsv.h"

#include "base/ParallelFor.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/Layer.h"
#include "document/PointTexts.h"
#include "document/PointValues.h"
#include "document/PointWalk.h"
#include "document/PsycharDoc.h"
#include "resources/MachineTexts.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "thermo/AirFlux.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const lineEnd = "\r\n";

std::string CsvNumber(double value) {
    if (!std::isfinite(value))
        return std::string();
    if (value == 0.0) // -0.0 as well: a spreadsheet would show "-0"
        return "0";
    return FormatFullPrecision(value);
}

// One line with its line end, of cells already written as CsvTextField or CsvNumber make
// them.
std::string RowText(const std::vector<std::string>& cells) {
    std::string row;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            row += ',';
        row += cells[i];
    }
    return row + lineEnd;
}

void WriteRow(std::ostream& csv, const std::vector<std::string>& cells) {
    csv << RowText(cells);
}

void WriteTextRow(std::ostream& csv, const std::vector<std::string>& texts) {
    std::vector<std::string> cells;
    cells.reserve(texts.size());
    for (const std::string& text : texts)
        cells.push_back(CsvTextField(text));
    WriteRow(csv, cells);
}

std::string PointRow(const CLayer& layer, const CAirPoint& point) {
    const CAir& air = point.air;
    return RowText({CsvTextField(layer.GetName()),
                    CsvTextField(point.GetName()),
                    std::to_string(static_cast<int>(air.state)),
                    CsvTextField(StateText(air.state)),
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
                    CsvNumber(point.dryAirFlux),
                    CsvNumber(MoistAirFlux(point.dryAirFlux, air.x)),
                    CsvNumber(VolumeFlux(point.dryAirFlux, air.x, air.v))});
}

void WritePointRows(std::ostream& csv, const CPsycharDoc& document) {
    WriteTextRow(csv, {"layer",     "name",       "state",        "stateText", "pressure", "x",
                       "h",         "t",          "phi",          "v",         "density",  "pv",
                       "tDewPoint", "tWetBulb",   "xSat",         "hSat",      "fog",      "tBoil",
                       "hDewPoint", "dryAirFlux", "moistAirFlux", "volumeFlux"});
    // The rows are made on several threads, a window at a time, and written in their
    // order; the states' values are computed first, so that the rows only read them.
    ComputePointValues(document);
    std::vector<std::pair<const CLayer*, const CAirPoint*>> points;
    ForEachPoint(
        document,
        [&points](const CLayer& layer, const CAirPoint& point) {
            points.emplace_back(&layer, &point);
        },
        true);
    MakeInOrder(
        points.size(),
        [&points](std::size_t i) { return PointRow(*points[i].first, *points[i].second); },
        [&csv](const std::string& row) { csv << row; });
}

void WriteProcessRows(std::ostream& csv, const CPsycharDoc& document) {
    std::vector<std::string> header;
    for (int id = IDS_COLUMN_NAME; id <= IDS_COLUMN_NOTES; ++id)
        header.push_back(LoadString(id));
    // The power's parts are numbers, their unit in the title.
    header.push_back(LoadString(IDS_COLUMN_SENSIBLE_POWER) + " (kW)");
    header.push_back(LoadString(IDS_COLUMN_LATENT_POWER) + " (kW)");
    header.push_back(LoadString(IDS_COLUMN_SENSIBLE_HEAT_RATIO));
    WriteTextRow(csv, header);
    const bool perSecond = document.perSecondUnits;
    ForEachProcess(
        document,
        [&](const CLayer&, CAirProcess& process) {
            // The texts of the list, with units: a spreadsheet takes them as texts.
            process.BuildTexts(perSecond);
            std::vector<std::string> cells;
            for (const std::string* text :
                 {&process.GetNameText(), &process.GetLayerText(), &process.GetTypeText(),
                  &process.GetPowerText(), &process.GetInitialFluxText(),
                  &process.GetFinalFluxText(), &process.GetTempDifferenceText(),
                  &process.GetMoistureFluxText(), &process.GetNotesText()})
                cells.push_back(CsvTextField(*text));
            cells.push_back(CsvNumber(process.GetSensiblePower()));
            cells.push_back(CsvNumber(process.GetLatentPower()));
            cells.push_back(CsvNumber(process.GetSensibleHeatRatio()));
            WriteRow(csv, cells);
        },
        true);
}

} // namespace

std::string CsvTextField(std::string_view text) {
    std::string field;
    if (!text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos)
        field = "'";
    field += text;
    if (field.find_first_of(",\"\r\n") == std::string::npos)
        return field;
    std::string quoted = "\"";
    for (char c : field) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

void WriteDocumentCsv(std::ostream& csv, CPsycharDoc& document) {
    {
        const MachineTexts machineTexts;
        WritePointRows(csv, document);
        csv << lineEnd;
        WriteProcessRows(csv, document);
    }
    // The processes keep texts in the user's language for the status bar and the list.
    ForEachProcess(document, [&document](CLayer&, CAirProcess& process) {
        process.BuildTexts(document.perSecondUnits);
    });
}
