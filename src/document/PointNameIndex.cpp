#include "document/PointNameIndex.h"

#include "document/AirPoint.h"
#include "document/Layer.h"

PointNameIndex::PointNameIndex(const CLayer& layer) {
    for (const auto& object : layer.GetObjects()) {
        if (auto* point = dynamic_cast<CAirPoint*>(object.get()))
            points.emplace(point->GetName(), point); // keeps the first of a name
    }
}

CAirPoint* PointNameIndex::Find(const std::string& name) const {
    const auto found = points.find(name);
    return found == points.end() ? nullptr : found->second;
}
