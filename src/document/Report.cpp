#include "document/Report.h"

#include "chart/GrphObj.h"
#include "document/AirPoint.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <iterator>
#include <utility>

namespace {

constexpr std::size_t separatorWidth = 81;
const std::string eightSpaces(8, ' ');

void MoveLines(std::vector<std::string>& from, std::vector<std::string>& to) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
    from.clear();
}

void AppendLayerSection(CPsycharDoc& document, CLayer& layer) {
    std::vector<std::string>& lines = document.reportLines;
    lines.emplace_back();
    lines.push_back(LoadString(IDS_REPORT_LAYER_NAME) + ": " + layer.GetName());
    document.pointLines.clear();
    document.processLines.clear();
    document.heatTotal = 0.0;
    document.coolTotal = 0.0;
    // Points add to pointLines, processes to processLines and the totals.
    layer.ForEachObject([](CLayer&, CGrphObj& object) { object.AppendReport(); });
    MoveLines(document.pointLines, lines);
    MoveLines(document.processLines, lines);
    lines.emplace_back();
    lines.push_back(eightSpaces + LoadString(IDS_REPORT_TOTAL_HEAT_DEMAND) + " = " +
                    FormatNumber("%.1f kW", document.heatTotal));
    lines.push_back(eightSpaces + LoadString(IDS_REPORT_TOTAL_COOL_DEMAND) + " = " +
                    FormatNumber("%.1f kW", document.coolTotal));
    document.heatTotal = 0.0;
    document.coolTotal = 0.0;
    lines.emplace_back(separatorWidth, '-');
}

} // namespace

void BuildReport(CPsycharDoc& document) {
    std::vector<std::string>& lines = document.reportLines;
    const CAirPoint* diagramPoint = document.GetDiagramPoint();
    const double pressure =
        diagramPoint ? diagramPoint->air.pressure : document.settings.pointSettings.pressure;
    lines.emplace_back(separatorWidth, '=');
    lines.push_back(LoadString(IDS_REPORT_CHART_FILE_NAME) + ": " + document.GetTitle());
    lines.push_back(LoadString(IDS_REPORT_ATMOSPHERIC_PRESSURE) + " = " +
                    FormatNumber("%.0f hPa", pressure / 100.0));
    lines.emplace_back(separatorWidth, '=');
    for (const auto& layer : document.GetLayers()) {
        if (!layer->IsSystem())
            AppendLayerSection(document, *layer);
    }
}

std::vector<std::string> TakeReport(CPsycharDoc& document) {
    document.reportLines.clear();
    BuildReport(document);
    return std::exchange(document.reportLines, {});
}
