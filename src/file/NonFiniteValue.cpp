#include "file/NonFiniteValue.h"

#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"

#include <cmath>

namespace {

std::string ProcessName(const CAirProcess& process) {
    const CAirPoint* start = process.GetStartPoint();
    const CAirPoint* end = process.GetEndPoint();
    if (start == nullptr || end == nullptr)
        return process.GetName();
    return process.GetName() + " (" + start->GetName() + "->" + end->GetName() + ")";
}

std::optional<NonFiniteValue> InObject(const CLayer& layer, const CGrphObj& object) {
    const auto found = [&layer](std::string name, const char* field) {
        return NonFiniteValue{layer.GetName(), std::move(name), field};
    };
    if (const auto* point = dynamic_cast<const CAirPoint*>(&object)) {
        if (!std::isfinite(point->air.x))
            return found(point->GetName(), "x");
        if (!std::isfinite(point->air.h))
            return found(point->GetName(), "h");
        if (!std::isfinite(point->dryAirFlux))
            return found(point->GetName(), "dryAirFlux");
    } else if (const auto* process = dynamic_cast<const CAirProcess*>(&object)) {
        if (!std::isfinite(process->GetParameter1()))
            return found(ProcessName(*process), "parameter1");
        if (!std::isfinite(process->GetParameter2()))
            return found(ProcessName(*process), "parameter2");
    }
    return std::nullopt;
}

} // namespace

std::optional<NonFiniteValue> FindNonFiniteValue(const CPsycharDoc& document) {
    for (const auto& layer : document.GetLayers()) {
        if (layer->IsSystem())
            continue;
        for (const auto& object : layer->GetObjects())
            if (auto value = InObject(*layer, *object))
                return value;
    }
    return std::nullopt;
}
