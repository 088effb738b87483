#include "document/LayerValues.h"

#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/Layer.h"
#include "document/PointWalk.h"
#include "document/ProcessStates.h"

LayerValues::LayerValues(const CLayer& layer) {
    ForEachPointAndProcess(
        layer,
        [this](CAirPoint& point) {
            points.push_back({&point, StateOf(point), point.dryAirFlux});
        },
        [this](CAirProcess& process) {
            processes.push_back({&process, process.GetParameter1(), process.GetParameter2()});
        });
}

void LayerValues::Restore() const {
    for (const PointValues& kept : points) {
        if (kept.point->air.x != kept.state.x || kept.point->air.h != kept.state.h)
            SetState(*kept.point, kept.state);
        kept.point->dryAirFlux = kept.flux;
    }
    for (const ProcessValues& kept : processes) {
        kept.process->SetParameter1(kept.parameter1);
        kept.process->SetParameter2(kept.parameter2);
    }
}
