#pragma once

#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"

#include <string>

// The one walk over the air points and air processes of a layer or a document, so that no
// caller picks them out of the layers' objects itself. Every walk keeps the layer's order.

// Calls visit(point) for every air point of the layer.
template <class Visit> void ForEachPoint(const CLayer& layer, Visit&& visit) {
    ForEachOf<CAirPoint>(layer, visit);
}

// Calls visit(process) for every air process of the layer.
template <class Visit> void ForEachProcess(const CLayer& layer, Visit&& visit) {
    ForEachOf<CAirProcess>(layer, visit);
}

// Calls visitPoint(point) or visitProcess(process) for each point and process of the layer
// in turn.
template <class VisitPoint, class VisitProcess>
void ForEachPointAndProcess(const CLayer& layer, VisitPoint&& visitPoint,
                            VisitProcess&& visitProcess) {
    ForEachOf<CAirPoint, CAirProcess>(layer, visitPoint, visitProcess);
}

// Calls visit(layer, object) for every object of the kind (CAirPoint, CAirProcess) on every
// layer of the document, in the order of the layers; those of the system layers as well
// (the diagram point), unless userLayersOnly.
template <class Kind, class Visit>
void ForEachOf(const CPsycharDoc& document, Visit&& visit, bool userLayersOnly) {
    for (const auto& layer : document.GetLayers()) {
        if (userLayersOnly && layer->IsSystem())
            continue;
        ForEachOf<Kind>(*layer, [&](Kind& object) { visit(*layer, object); });
    }
}

// Calls visit(layer, point) for every air point of the document (ForEachOf).
template <class Visit>
void ForEachPoint(const CPsycharDoc& document, Visit&& visit, bool userLayersOnly = false) {
    ForEachOf<CAirPoint>(document, visit, userLayersOnly);
}

// Calls visit(layer, process) for every air process of the document (ForEachOf).
template <class Visit>
void ForEachProcess(const CPsycharDoc& document, Visit&& visit, bool userLayersOnly = false) {
    ForEachOf<CAirProcess>(document, visit, userLayersOnly);
}

// The first air point of the layer with the name, or none.
inline CAirPoint* FindPoint(const CLayer& layer, const std::string& name) {
    return FindNamed<CAirPoint>(layer, name);
}
