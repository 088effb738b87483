#include "file/ValueRepair.h"

#include "document/AirPoint.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "process/AirProcess.h"
#include "process/ProcessParameters.h"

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
    const double read = point.dryAirFlux;
    if (read >= 0.0 && std::isfinite(read))
        return;
    point.dryAirFlux = 0.0;
    repaired.push_back(
        {layer.GetName(), point.GetName(), std::string(), ProcessType{}, "dryAirFlux", read, 0.0});
}

} // namespace

std::vector<RepairedValue> RepairUnusableValues(CPsycharDoc& document) {
    std::vector<RepairedValue> repaired;
    for (const auto& layer : document.GetLayers()) {
        if (layer->IsSystem())
            continue; // their objects are never attached: nothing computes with them
        for (const auto& object : layer->GetObjects()) {
            if (auto* process = dynamic_cast<CAirProcess*>(object.get()))
                RepairProcess(*layer, *process, repaired);
            else if (auto* point = dynamic_cast<CAirPoint*>(object.get()))
                RepairPoint(*layer, *point, repaired);
        }
    }
    return repaired;
}
