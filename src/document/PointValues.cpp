#include "document/PointValues.h"

#include "base/ParallelFor.h"
#include "document/AirPoint.h"
#include "document/PointWalk.h"

#include <vector>

void ComputePointValues(const CPsycharDoc& document) {
    std::vector<const CAirPoint*> points;
    ForEachPoint(document,
                 [&points](const CLayer&, const CAirPoint& point) { points.push_back(&point); });
    ParallelFor(points.size(), [&points](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            points[i]->air.ComputePending();
    });
}
