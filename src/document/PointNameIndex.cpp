#include "document/PointNameIndex.h"

#include "document/PointWalk.h"

PointNameIndex::PointNameIndex(const CLayer& layer) {
    ForEachPoint(layer, [this](CAirPoint& point) {
        points.emplace(point.GetName(), &point); // keeps the first of a name
    });
}

CAirPoint* PointNameIndex::Find(const std::string& name) const {
    const auto found = points.find(name);
    return found == points.end() ? nullptr : found->second;
}
