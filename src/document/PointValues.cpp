#include "document/PointValues.h"

#include "base/ParallelFor.h"
#include "document/AirPoint.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"

#include <vector>

void ComputePointValues(const CPsycharDoc& document) {
    std::vector<const CAirPoint*> points;
    for (const auto& layer : document.GetLayers())
        for (const auto& object : layer->GetObjects())
            if (const auto* point = dynamic_cast<const CAirPoint*>(object.get()))
                points.push_back(point);
    ParallelFor(points.size(), [&points](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            points[i]->air.ComputePending();
    });
}
