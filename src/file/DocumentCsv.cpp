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
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const lineEnd = "\r\n";

void AppendCsvNumber(std::string& row, double value) {
    if (!std::isfinite(value))
        return;
    if (value == 0.0) { // -0.0 as well: a spreadsheet would show "-0"
        row += '0';
        return;
    }
    AppendFullPrecision(row, value);
}

// The cell CsvTextField makes, appended to the row.
void AppendCsvText(std::string& row, std::string_view text) {
    const bool quoted = text.find_first_of(",\"\r\n") != std::string_view::npos;
    if (quoted)
        row += '"';
    if (!text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos)
        row += '\'';
    if (!quoted) {
        row += text;
        return;
    }
    for (char c : text) {
        if (c == '"')
            row += '"';
        row += c;
    }
    row += '"';
}

// The rows of a table: each written into one buffer the thread reuses, its cells separated
// by commas, and handed out at its length with the line end.
class CsvRow {
public:
    CsvRow() : text(buffer()) { text.clear(); }
    CsvRow& Text(std::string_view cell) {
        Separate();
        AppendCsvText(text, cell);
        return *this;
    }
    CsvRow& Number(double value) {
        Separate();
        AppendCsvNumber(text, value);
        return *this;
    }
    CsvRow& Integer(int value) {
        Separate();
        text += std::to_string(value);
        return *this;
    }
    std::string Line() {
        text += lineEnd;
        return text;
    }

private:
    static std::string& buffer() {
        thread_local std::string kept;
        return kept;
    }
    void Separate() {
        if (cells++ > 0)
            text += ',';
    }

    std::string& text;
    std::size_t cells = 0;
};

std::string TextRow(const std::vector<std::string>& texts) {
    CsvRow row;
    for (const std::string& text : texts)
        row.Text(text);
    return row.Line();
}

std::string PointRow(const CLayer& layer, const CAirPoint& point) {
    const CAir& air = point.air;
    return CsvRow()
        .Text(layer.GetName())
        .Text(point.GetName())
        .Integer(static_cast<int>(air.state))
        .Text(StateText(air.state))
        .Number(air.pressure)
        .Number(air.x)
        .Number(air.h)
        .Number(air.t)
        .Number(air.phi)
        .Number(air.v)
        .Number(StatePropertyValue(air, StateProperty::Density))
        .Number(air.pv)
        .Number(air.tDewPoint())
        .Number(air.tWetBulb())
        .Number(air.xSat)
        .Number(air.hSat())
        .Number(air.fog)
        .Number(air.tBoil)
        .Number(air.hDewPoint())
        .Number(point.dryAirFlux)
        .Number(MoistAirFlux(point.dryAirFlux, air.x))
        .Number(VolumeFlux(point.dryAirFlux, air.x, air.v))
        .Line();
}

// The process's texts are built first, in the current language.
std::string ProcessRow(CAirProcess& process, bool perSecond) {
    // The texts of the list, with units: a spreadsheet takes them as texts.
    process.BuildTexts(perSecond);
    CsvRow row;
    for (const std::string* text :
         {&process.GetNameText(), &process.GetLayerText(), &process.GetTypeText(),
          &process.GetPowerText(), &process.GetInitialFluxText(), &process.GetFinalFluxText(),
          &process.GetTempDifferenceText(), &process.GetMoistureFluxText(),
          &process.GetNotesText()})
        row.Text(*text);
    return row.Number(process.GetSensiblePower())
        .Number(process.GetLatentPower())
        .Number(process.GetSensibleHeatRatio())
        .Line();
}

// The rows are made on several threads, a window at a time, and written in their order.
// They only read the points' values, computed first; a process writes only its own texts.
template <typename Object, typename Row>
void WriteRowsInOrder(std::ostream& csv, const std::vector<Object>& objects, Row&& row) {
    MakeInOrder(
        objects.size(), [&objects, &row](std::size_t i) { return row(objects[i]); },
        [&csv](const std::string& line) { csv << line; });
}

void WritePointRows(std::ostream& csv, const CPsycharDoc& document) {
    csv << TextRow({"layer",     "name",       "state",        "stateText", "pressure", "x",
                    "h",         "t",          "phi",          "v",         "density",  "pv",
                    "tDewPoint", "tWetBulb",   "xSat",         "hSat",      "fog",      "tBoil",
                    "hDewPoint", "dryAirFlux", "moistAirFlux", "volumeFlux"});
    ComputePointValues(document);
    std::vector<std::pair<const CLayer*, const CAirPoint*>> points;
    ForEachPoint(
        document,
        [&points](const CLayer& layer, const CAirPoint& point) {
            points.emplace_back(&layer, &point);
        },
        true);
    WriteRowsInOrder(csv, points, [](const std::pair<const CLayer*, const CAirPoint*>& entry) {
        return PointRow(*entry.first, *entry.second);
    });
}

std::vector<CAirProcess*> ProcessesOf(CPsycharDoc& document, bool userLayersOnly) {
    std::vector<CAirProcess*> processes;
    ForEachProcess(
        document, [&processes](CLayer&, CAirProcess& process) { processes.push_back(&process); },
        userLayersOnly);
    return processes;
}

void WriteProcessRows(std::ostream& csv, CPsycharDoc& document) {
    std::vector<std::string> header;
    for (int id = IDS_COLUMN_NAME; id <= IDS_COLUMN_NOTES; ++id)
        header.push_back(LoadString(id));
    // The power's parts are numbers, their unit in the title.
    header.push_back(LoadString(IDS_COLUMN_SENSIBLE_POWER) + " (kW)");
    header.push_back(LoadString(IDS_COLUMN_LATENT_POWER) + " (kW)");
    header.push_back(LoadString(IDS_COLUMN_SENSIBLE_HEAT_RATIO));
    csv << TextRow(header);
    const bool perSecond = document.perSecondUnits;
    WriteRowsInOrder(csv, ProcessesOf(document, true),
                     [perSecond](CAirProcess* process) { return ProcessRow(*process, perSecond); });
}

} // namespace

std::string CsvTextField(std::string_view text) {
    std::string field;
    AppendCsvText(field, text);
    return field;
}

void WriteDocumentCsv(std::ostream& csv, CPsycharDoc& document) {
    {
        const MachineTexts machineTexts;
        WritePointRows(csv, document);
        csv << lineEnd;
        WriteProcessRows(csv, document);
    }
    // The processes keep texts in the user's language for the status bar and the list; the
    // points' values are computed, so each process only writes its own texts.
    const std::vector<CAirProcess*> processes = ProcessesOf(document, false);
    const bool perSecond = document.perSecondUnits;
    ParallelFor(processes.size(), [&processes, perSecond](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            processes[i]->BuildTexts(perSecond);
    });
}
