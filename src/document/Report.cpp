#include "document/Report.h"

#include "chart/GrphObj.h"
#include "document/AirPoint.h"
#include "document/Layer.h"
#include "document/ParallelFor.h"
#include "document/PointValues.h"
#include "document/PsycharDoc.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t separatorWidth = 81;
const std::string eightSpaces(8, ' ');

// Every point's block, then every process's block, in the order of the layer: two passes
// over the objects, each block handed on as soon as it is made, so that the report of a
// large layer is never held whole. The totals are summed in the order of the processes.
// The blocks only read the points' values, computed before the first layer.
void WriteLayerSection(CPsycharDoc& document, CLayer& layer, const ReportLineSink& sink) {
    sink("");
    sink(LoadString(IDS_REPORT_LAYER_NAME) + ": " + layer.GetName());
    document.pointLines.clear();
    document.processLines.clear();
    document.heatTotal = 0.0;
    document.coolTotal = 0.0;
    // The points' blocks are made on several threads, a window at a time, and handed on in
    // their order.
    std::vector<const CAirPoint*> points;
    for (const auto& object : layer.GetObjects())
        if (const auto* point = dynamic_cast<const CAirPoint*>(object.get()))
            points.push_back(point);
    MakeInOrder(
        points.size(), [&points](std::size_t i) { return points[i]->ReportBlock(); },
        [&sink](const std::vector<std::string>& block) {
            for (const std::string& line : block)
                sink(line);
        });
    // The other objects' blocks likewise; their powers are summed in the layer's order.
    std::vector<CGrphObj*> others;
    for (const auto& object : layer.GetObjects())
        if (dynamic_cast<const CAirPoint*>(object.get()) == nullptr)
            others.push_back(object.get());
    const bool perSecond = document.perSecondUnits != 0;
    MakeInOrder(
        others.size(),
        [&others, perSecond](std::size_t i) { return others[i]->MakeReportPart(perSecond); },
        [&document, &sink](const CGrphObj::ReportPart& part) {
            for (const std::string& line : part.lines)
                sink(line);
            AddReportPower(document, part.power);
        });
    sink("");
    sink(eightSpaces + LoadString(IDS_REPORT_TOTAL_HEAT_DEMAND) + " = " +
         FormatNumber("%.1f kW", document.heatTotal));
    sink(eightSpaces + LoadString(IDS_REPORT_TOTAL_COOL_DEMAND) + " = " +
         FormatNumber("%.1f kW", document.coolTotal));
    document.heatTotal = 0.0;
    document.coolTotal = 0.0;
    sink(std::string(separatorWidth, '-'));
}

} // namespace

void AddReportPower(CPsycharDoc& document, double power) {
    if (!std::isfinite(power))
        return;
    if (power > 0.0)
        document.heatTotal += power;
    else
        document.coolTotal += std::abs(power);
}

void WriteReport(CPsycharDoc& document, const ReportLineSink& sink) {
    const CAirPoint* diagramPoint = document.GetDiagramPoint();
    const double pressure =
        diagramPoint ? diagramPoint->air.pressure : document.settings.pointSettings.pressure;
    sink(std::string(separatorWidth, '='));
    sink(LoadString(IDS_REPORT_CHART_FILE_NAME) + ": " + document.GetTitle());
    sink(LoadString(IDS_REPORT_ATMOSPHERIC_PRESSURE) + " = " +
         FormatNumber("%.0f hPa", pressure / 100.0));
    sink(std::string(separatorWidth, '='));
    // Every state's values first, so that the points' blocks only read them.
    ComputePointValues(document);
    for (const auto& layer : document.GetLayers()) {
        if (!layer->IsSystem())
            WriteLayerSection(document, *layer, sink);
    }
}

void BuildReport(CPsycharDoc& document) {
    WriteReport(document,
                [&document](const std::string& line) { document.reportLines.push_back(line); });
}

std::vector<std::string> TakeReport(CPsycharDoc& document) {
    document.reportLines.clear();
    BuildReport(document);
    return std::exchange(document.reportLines, {});
}
