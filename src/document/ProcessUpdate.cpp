// The start of a process moved: its end follows from the start (and the second inlet of a
// mixing) and the parameters, and the change travels on downstream. A room process keeps
// its room point and takes the flux that meets its loads where one does.

#include "document/AirProcess.h"

#include "document/AirPoint.h"
#include "document/Fan.h"
#include "document/FluxPropagation.h"
#include "document/HeatRecovery.h"
#include "document/ProcessStates.h"
#include "document/RoomLoads.h"

#include <cmath>
#include <optional>

namespace {

// A room process whose supply moved keeps the room at its state: where a dry-air flux from
// the new supply state meets the recorded loads, the supply takes it as a flux set by the
// user; otherwise the flux stays, and the process's note says the loads are not met.
void ResolveRoomFlux(CAirProcess& process) {
    CAirPoint& supply = *process.GetStartPoint();
    const ChartState supplyState = StateOf(supply);
    const ChartState roomState = StateOf(*process.GetEndPoint());
    const RoomInputs& inputs = *process.GetRoomInputs();
    if (MeetsRoomLoads(inputs, supplyState, roomState, supply.dryAirFlux))
        return;
    if (const std::optional<double> flux = FluxMeetingRoomLoads(inputs, supplyState, roomState)) {
        supply.dryAirFlux = *flux;
        PropagateUserFlux(supply);
    }
}

// Sets the end state of one process from its inlets and parameters (and the parameters a
// steam injection or a polytropic process derive from their points).
void RecomputeEnd(CAirProcess& process) {
    CAirPoint& start = *process.GetStartPoint();
    CAirPoint& end = *process.GetEndPoint();
    const CAir& S = start.air;
    const CAir& E = end.air;
    const ChartState startState = StateOf(start);
    switch (process.GetType()) {
    case ProcessType::Heating: {
        double t = S.t < E.t ? E.t : S.t + 1.0;
        if (const FanInputs* fan = process.GetFanInputs()) {
            // A fan warms by what its power gives at the flux, wherever the start went.
            const double rise = FanTemperatureRise(*fan, start.dryAirFlux, S.x);
            if (std::isfinite(rise))
                t = FanEndTemperature(S.t, rise);
        }
        SetState(end, {S.x, S.EnthalpyAt(S.x, t)});
        break;
    }
    case ProcessType::Cooling: {
        const double bypass = process.GetBypassFactor();
        const double tc = process.GetCoolerSurfaceTemperature();
        if (tc >= S.t) {
            SetState(end, startState);
        } else if (tc >= S.tDewPoint()) { // dry cooling: the by-pass share keeps its enthalpy
            SetState(end, {S.x, S.h - (S.h - S.EnthalpyAt(S.x, tc)) * (1.0 - bypass)});
        } else { // wet cooling; fog is cooled all the way to the cooler's saturated state
            const double share = S.IsFog() ? 1.0 : 1.0 - bypass;
            SetState(end, Toward(startState, SaturatedAir(S, tc), share));
        }
        break;
    }
    case ProcessType::Spraying: {
        const double tw = process.IsAdiabatic() ? S.tWetBulb() : process.GetWaterTemperature();
        const double share = S.IsFog() ? 1.0 : process.GetChamberEfficiency();
        SetState(end, Toward(startState, SaturatedAir(S, tw), share));
        break;
    }
    case ProcessType::SteamInjection:
        // The end keeps its humidity ratio and lies on the steam's direction from the start.
        if (S.x < E.x)
            SetState(end, {E.x, S.h + (E.x - S.x) * process.GetSteamEnthalpy()});
        else
            SetState(end, startState);
        process.SetParameter2(E.x - S.x);
        break;
    case ProcessType::Mixing: {
        const MixingLine line{startState, StateOf(*process.GetSecondPoint())};
        SetState(end, line.MixtureAt(process.GetMixFactor()));
        break;
    }
    case ProcessType::FogRemoving:
        SetState(end, FogFreeState(S));
        break;
    case ProcessType::Polytropic:
        if (process.GetRecoveryPartner() != nullptr) { // both outlets follow the balance
            FollowHeatRecovery(process);
            break;
        }
        // A free end: only the parameters follow.
        process.SetParameter2(E.t - S.t);
        process.SetParameter1(Direction(startState, StateOf(end)));
        if (process.IsRoomProcess())
            ResolveRoomFlux(process);
        break;
    }
}

} // namespace

void CAirProcess::UpdateEnd() {
    // Each end that moved lets its own outgoing process follow; walked as a loop, so a long
    // chain needs no deep recursion.
    for (CAirProcess* process = this; process != nullptr && process->HasPoints();
         process = process->endPoint->outProcess)
        RecomputeEnd(*process);
}
