// The creation side of a process: the end state while the user drags it, the second inlet
// of a mixing, and attaching the end point with the dry-air fluxes and the links.

#include "document/AirProcess.h"

#include "chart/AxisCrdSys.h"
#include "chart/StateRanges.h"
#include "document/AirPoint.h"
#include "document/Hints.h"
#include "document/ProcessStates.h"
#include "document/PsycharDoc.h"

#include <vector>

namespace {

// The end state the type allows for the state under the pointer.
ChartState DraggedEnd(const CAirProcess& process, const CAir& pointer,
                      const CAxisCrdSys* coordSystem) {
    const CAirPoint& start = *process.GetStartPoint();
    const CAir& air = start.air;
    const ChartState S = StateOf(start);
    const ChartState A{pointer.x, pointer.h};
    switch (process.GetType()) {
    case ProcessType::Heating: {
        // At constant x and at least 1 K warmer.
        const double t = pointer.t > air.t + 1.0 ? pointer.t : air.t + 1.0;
        return {S.x, air.EnthalpyAt(S.x, t)};
    }
    case ProcessType::Cooling: {
        if (pointer.t >= air.t - 1.0)
            return {S.x, air.EnthalpyAt(S.x, air.t - 1.0)};
        if (pointer.t >= air.tDewPoint()) // dry cooling: the pointer gives the leaving temperature
            return {S.x, air.EnthalpyAt(S.x, pointer.t)};
        const double bypass = process.GetBypassFactor();
        return Toward(S, SaturatedAir(air, pointer.t), 1.0 - bypass);
    }
    case ProcessType::Spraying: {
        const double efficiency = process.GetChamberEfficiency();
        if (process.IsAdiabatic()) // towards the wet bulb, whatever the pointer
            return Toward(S, SaturatedAir(air, air.tWetBulb()), efficiency);
        // The water is no warmer than the dew point of the chart's moistest corner.
        const double tL = air.DewPoint(coordSystem != nullptr ? coordSystem->GetFirstMax() : 0.0);
        const double tw = pointer.t >= tL ? tL : pointer.t;
        return Toward(S, SaturatedAir(air, tw), efficiency);
    }
    case ProcessType::SteamInjection: {
        // The direction dh/dx is the steam's enthalpy; at least 0.0001 kg/kg of moisture.
        constexpr double leastMoisture = 0.0001;
        const double dx = A.x <= S.x + leastMoisture ? leastMoisture : A.x - S.x;
        return {S.x + dx, S.h + process.GetSteamEnthalpy() * dx};
    }
    case ProcessType::Mixing: {
        const double factor = process.GetMixFactor();
        if (!IsSetMixFactor(factor))
            return S;
        return Toward(S, A, 1.0 - factor);
    }
    case ProcessType::FogRemoving: // never dragged: the fog-free state of the start
        return FogFreeState(air);
    case ProcessType::Polytropic:
        return A;
    }
    return S;
}

// The points before a point, reached backward through the incoming processes (both inlets
// of a mixing), in the order the walk meets them. The chains hold no loops.
std::vector<CAirPoint*> PointsUpstream(const CAirPoint& point) {
    std::vector<CAirPoint*> found;
    std::vector<const CAirProcess*> pending{point.inProcess};
    while (!pending.empty()) {
        const CAirProcess* process = pending.back();
        pending.pop_back();
        if (process == nullptr)
            continue;
        CAirPoint* second =
            process->GetType() == ProcessType::Mixing ? process->GetSecondPoint() : nullptr;
        for (CAirPoint* inlet : {process->GetStartPoint(), second}) {
            if (inlet == nullptr)
                continue;
            found.push_back(inlet);
            pending.push_back(inlet->inProcess);
        }
    }
    return found;
}

} // namespace

ChartState CAirProcess::ConstrainedEnd(const CAir& pointer) const {
    if (startPoint == nullptr)
        return {};
    return DraggedEnd(*this, pointer, startPoint->GetCoordSystem());
}

void CAirProcess::TrackEndAt(ChartState pointer) {
    if (startPoint == nullptr)
        return;
    Drag& state = DragState();
    SetPointRanges(state.trackState, startPoint->air.pressure);
    state.trackState.SetSaturationOverIce(startPoint->air.SaturationOverIce());
    state.trackState.SetXH(pointer.x, pointer.h);
    const ChartState end = ConstrainedEnd(state.trackState);
    state.exactEnd = end;
    state.endPosition = ToPage(startPoint->GetCoordSystem(), end);
    state.trackLine = state.endPosition;
}

PagePoint CAirProcess::TrackEnd(CDC* dc, PagePoint pointer) {
    if (startPoint == nullptr)
        return DragOrNone().endPosition;
    Drag& state = DragState();
    CAir& trackState = state.trackState;
    const CAxisCrdSys* coordSystem = startPoint->GetCoordSystem();
    SetPointRanges(trackState, startPoint->air.pressure);
    trackState.SetSaturationOverIce(startPoint->air.SaturationOverIce());
    const ChartState pointerState = FromPage(coordSystem, pointer);
    trackState.SetXH(pointerState.x, pointerState.h);
    state.endPosition = ToPage(coordSystem, DraggedEnd(*this, trackState, coordSystem));
    state.exactEnd.reset();

    DrawTrackLine(dc); // erases the band drawn last
    // A mixing's band runs to the second inlet being sought, under the pointer.
    state.trackLine = type == ProcessType::Mixing ? pointer : state.endPosition;
    DrawTrackLine(dc);
    return state.endPosition;
}

void CAirProcess::SetSecondPoint(CAirPoint* point) {
    secondPoint = point;
    if (type != ProcessType::Mixing || point == nullptr || startPoint == nullptr ||
        IsSetMixFactor(parameter1))
        return;
    // The mixing state by the inlets' dry-air fluxes.
    const double secondShare = 1.0 - FluxShare(startPoint->dryAirFlux, point->dryAirFlux);
    DragState().endPosition = ToPage(startPoint->GetCoordSystem(),
                                     Toward(StateOf(*startPoint), StateOf(*point), secondShare));
}

void CAirProcess::AttachEndPoint(CAirPoint* point) {
    if (point == nullptr || startPoint == nullptr)
        return;
    const bool mixing = type == ProcessType::Mixing;
    if (mixing && secondPoint == nullptr)
        return;
    endPoint = point;
    std::vector<CAirPoint*> refluxed; // points upstream whose flux the mixing set
    if (!mixing) {
        secondPoint = startPoint;
        endPoint->dryAirFlux = startPoint->dryAirFlux;
    } else if (IsSetMixFactor(parameter1)) {
        // The second inlet's flux is overwritten to match the chosen share, and the chain
        // that ends in it carries the new flux back to its beginning.
        const double factor = parameter1;
        secondPoint->dryAirFlux = startPoint->dryAirFlux / factor * (1.0 - factor);
        endPoint->dryAirFlux = startPoint->dryAirFlux / factor;
        if (secondPoint->inProcess != nullptr) {
            secondPoint->inProcess->PropagateFluxBackward();
            refluxed = PointsUpstream(*secondPoint);
        }
    } else {
        parameter1 = FluxShare(startPoint->dryAirFlux, secondPoint->dryAirFlux);
        endPoint->dryAirFlux = startPoint->dryAirFlux + secondPoint->dryAirFlux;
    }
    WriteLinks();
    if (CPsycharDoc* document = startPoint->GetDocument()) {
        for (CAirPoint* linked : {startPoint, secondPoint, endPoint})
            document->UpdateAllViews(nullptr, HINT_POINT_UPDATED, linked);
        for (CAirPoint* upstream : refluxed)
            document->UpdateAllViews(nullptr, HINT_POINT_UPDATED, upstream);
    }
}
