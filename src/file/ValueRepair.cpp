#include "file/ValueRepair.h"

#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/Layer.h"
#include "document/PointWalk.h"
#include "document/ProcessParameters.h"
#include "document/PsycharDoc.h"

#include <cmath>
#include <optional>

namespace {

// The value that replaces a parameter the process cannot use, or nothing when it can.
std::optional<double> Replacement(ProcessType type, int parameter, double value) {
    if (parameter == 1) {
        switch (type) {
        case ProcessType::Cooling: // 1 - BF divides the cooler's humidity ratio
            if (!(value >= 0.0 && value < 1.0))
                return bypassFactorRule.defaultValue;
            return std::nullopt;
        case ProcessType::Spraying: // Eo divides the water's humidity ratio
            if (!(value > 0.0) || !std::isfinite(value))
                return sprayEfficiencyRule.defaultValue;
            return std::nullopt;
        case ProcessType::Mixing: // a share outside [0, 1] makes an inlet's flux negative
            if (!(value >= 0.0 && value <= 1.0))
                return mixFactorRule.defaultValue;
            return std::nullopt;
        default:
            break;
        }
    }
    if (!std::isfinite(value))
        return 0.0;
    return std::nullopt;
}

std::string PointsOf(const CAirProcess& process) {
    std::string points =
        process.GetStartPoint()->GetName() + "->" + process.GetEndPoint()->GetName();
    if (process.GetType() == ProcessType::Mixing)
        points += "<-" + process.GetSecondPoint()->GetName();
    return points;
}

void RepairProcess(const CLayer& layer, CAirProcess& process,
                   std::vector<RepairedValue>& repaired) {
    if (!process.IsLinked())
        return;
    const double read1 = process.GetParameter1();
    if (const std::optional<double> value = Replacement(process.GetType(), 1, read1)) {
        process.SetParameter1(*value);
        repaired.push_back({layer.GetName(), process.GetName(), PointsOf(process),
                            process.GetType(), "parameter1", read1, *value});
    }
    const double read2 = process.GetParameter2();
    if (const std::optional<double> value = Replacement(process.GetType(), 2, read2)) {
        process.SetParameter2(*value);
        repaired.push_back({layer.GetName(), process.GetName(), PointsOf(process),
                            process.GetType(), "parameter2", read2, *value});
    }
}

void RepairPoint(const CLayer& layer, CAirPoint& point, std::vector<RepairedValue>& repaired) {
    const auto note = [&](const char* field, double read) {
        repaired.push_back(
            {layer.GetName(), point.GetName(), std::string(), ProcessType{}, field, read, 0.0});
    };
    // A state without a finite number has no place on the chart: it goes to its origin,
    // where the user can see it and move it.
    const double x = point.air.x;
    const double h = point.air.h;
    if (!std::isfinite(x) || !std::isfinite(h)) {
        if (!std::isfinite(x))
            note("x", x);
        if (!std::isfinite(h))
            note("h", h);
        point.SetValuePosition(std::isfinite(x) ? x : 0.0, std::isfinite(h) ? h : 0.0);
    }
    const double flux = point.dryAirFlux;
    if (!(flux >= 0.0 && std::isfinite(flux))) {
        point.dryAirFlux = 0.0;
        note("dryAirFlux", flux);
    }
}

} // namespace

std::vector<RepairedValue> RepairUnusableValues(CPsycharDoc& document) {
    std::vector<RepairedValue> repaired;
    for (const auto& layer : document.GetLayers()) {
        if (layer->IsSystem())
            continue; // their objects are never attached: nothing computes with them
        ForEachPointAndProcess(
            *layer, [&](CAirPoint& point) { RepairPoint(*layer, point, repaired); },
            [&](CAirProcess& process) { RepairProcess(*layer, process, repaired); });
    }
    return repaired;
}
