#pragma once

#include "document/AirPoint.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"

// The one walk over the air points of a layer or a document, so that no caller picks the
// points out of the layers' objects itself.

// Calls visit(point) for every air point of the layer, in the layer's order.
template <class Visit> void ForEachPoint(const CLayer& layer, Visit&& visit) {
    for (const auto& object : layer.GetObjects())
        if (auto* point = dynamic_cast<CAirPoint*>(object.get()))
            visit(*point);
}

// Calls visit(layer, point) for every air point of every layer of the document, in the order
// of the layers and of their objects; the system layers' point (the diagram point) as well,
// unless userLayersOnly.
template <class Visit>
void ForEachPoint(const CPsycharDoc& document, Visit&& visit, bool userLayersOnly = false) {
    for (const auto& layer : document.GetLayers()) {
        if (userLayersOnly && layer->IsSystem())
            continue;
        ForEachPoint(*layer, [&](CAirPoint& point) { visit(*layer, point); });
    }
}
