// The end of a process moved: the process stays one of its kind, by recomputing its
// parameters, pulling the end back onto what the process can reach, or moving its start;
// a heating reshapes the process upstream of it so that it keeps a constant humidity
// ratio. The adjustment then travels upstream through the start points.
//
// A chain's points start it: a point that moved (CAirPoint::UpdateLinked) has the process
// that ends at it adapt from its end, and the one that starts at it recompute its end.

#include "document/AirProcess.h"

#include "document/AirPoint.h"
#include "document/Fan.h"
#include "document/FluxPropagation.h"
#include "document/HeatRecovery.h"
#include "document/ProcessParameters.h"
#include "document/ProcessStates.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

MixingLine InletLine(const CAirProcess& mixing) {
    return {StateOf(*mixing.GetStartPoint()), StateOf(*mixing.GetSecondPoint())};
}

// Whether the process is linked to all three of its points.
bool HasPoints(const CAirProcess* process) {
    return process != nullptr && process->GetStartPoint() != nullptr &&
           process->GetSecondPoint() != nullptr && process->GetEndPoint() != nullptr;
}

// The mixing behind a fog removing whose start is the mixing point, or none.
CAirProcess* MixingBehind(const CAirPoint& mixingPoint) {
    CAirProcess* mixing = mixingPoint.inProcess;
    return HasPoints(mixing) && mixing->GetType() == ProcessType::Mixing ? mixing : nullptr;
}

// Places the mixing point and the fog-free point of a mixing followed by a fog removing for
// a fog-free humidity ratio x: on the mixing line where it meets the line of constant wet
// bulb through the saturated state at x. Returns the share of the mixing's first inlet at
// the mixing point, and whether that crossing lay strictly between the inlets. A vertical
// mixing line has no crossing to find: the mixing point stays at the mixture of the
// mixing's share and loses its fog.
struct FogPlacement {
    double share;
    bool inside;
};
FogPlacement PlaceFogRemoving(const CAirProcess& mixing, CAirPoint& mixingPoint,
                              CAirPoint& fogFreePoint, double x) {
    const CAir& air = mixingPoint.air;
    const MixingLine line = InletLine(mixing);
    if (line.IsVertical()) {
        SetState(mixingPoint, line.MixtureAt(mixing.GetMixFactor()));
        SetState(fogFreePoint, FogFreeState(mixingPoint.air));
        return {mixing.GetMixFactor(), false};
    }
    const double hL = line.ValueAt(x);
    const IsothermLine isotherm = IsothermThroughFogPoint(air, x);
    const ChartState& W = isotherm.saturated;
    double D = x;
    ChartState mixture{x, hL};
    ChartState fogFree = mixture;
    if (W.h > hL) { // the mixture at x is fog: it loses it along its wet-bulb line
        const double slope = (line.b.h - line.a.h) / (line.b.x - line.a.x);
        D = (W.h - line.a.h + slope * line.a.x - isotherm.slope * x) / (slope - isotherm.slope);
        mixture = {D, line.ValueAt(D)};
        fogFree = W;
    }
    const bool inside = line.IsStrictlyInside(D);
    if (inside) {
        SetState(mixingPoint, mixture);
        SetState(fogFreePoint, fogFree);
    } else {
        const CAirPoint& first = *mixing.GetStartPoint();
        const CAirPoint& second = *mixing.GetSecondPoint();
        const CAirPoint& drier = first.air.x < second.air.x ? first : second;
        const CAirPoint& moister = first.air.x < second.air.x ? second : first;
        const CAirPoint& inlet = D <= drier.air.x ? drier : moister;
        const ChartState inletState = StateOf(inlet);
        SetState(mixingPoint, inletState);
        // The mixture is the inlet itself, so its fog-free state is the inlet's own: the
        // inlet when unsaturated (saturating it at its temperature would add moisture from
        // nowhere), its saturated state when it is fog (keeping it would leave the fog).
        SetState(fogFreePoint, FogFreeState(inlet.air));
    }
    return {line.ShareOfA(mixingPoint.air.x), inside};
}

// The two closing steps of a heating whose start moved to the end's humidity ratio.
// Raising: an end no warmer than the start goes to 1 K above it.
void RaiseEnd(CAirPoint& end, const CAirPoint& start) {
    const CAir& E = end.air;
    if (start.air.t > E.t)
        SetState(end, {E.x, E.EnthalpyAt(E.x, start.air.t + 1.0)});
}
// Carrying: the end goes to the humidity ratio x at its temperature, at least 1 K above
// the start.
void CarryEnd(CAirPoint& end, const CAirPoint& start, double x) {
    const CAir& E = end.air;
    const double t = E.t > start.air.t ? E.t : start.air.t + 1.0;
    SetState(end, {x, E.EnthalpyAt(x, t)});
}

void AdjustCooling(CAirProcess& process, CAirPoint& S, CAirPoint& E) {
    const CAir& air = S.air;
    const double bypass = process.GetBypassFactor();
    double tc = 0.0;
    if (S.air.x >= E.air.x) { // dehumidifying: on the line from S to the cooler's surface state
        const double xc = S.air.x + (E.air.x - S.air.x) / (1.0 - bypass);
        tc = air.DewPoint(xc);
        if (tc >= S.air.t) // fog, whose dew point lies above it: a cooler cannot heat
            SetState(E, StateOf(S));
        else
            SetState(E, {E.air.x, S.air.h + (1.0 - bypass) * (air.EnthalpyAt(xc, tc) - S.air.h)});
    } else { // a cooler cannot add moisture, nor heat: no colder than the dew point, no warmer
             // than the start
        tc = air.DewPoint(S.air.x);
        const double t = std::min(E.air.t > tc ? E.air.t : tc, S.air.t);
        SetState(E, {S.air.x, S.air.h + (1.0 - bypass) * (air.EnthalpyAt(S.air.x, t) - S.air.h)});
    }
    process.SetParameter2(tc);
}

void AdjustSpraying(CAirProcess& process, CAirPoint& S, CAirPoint& E) {
    const CAir& air = S.air;
    const double efficiency = process.GetChamberEfficiency();
    double xw = S.air.x + (E.air.x - S.air.x) / efficiency;
    double tw = 0.0;
    if (process.IsAdiabatic()) { // both points on the wet-bulb line
        if (E.air.x <= S.air.x)
            xw = S.air.x;
        const IsothermLine line = IsothermThroughFogPoint(air, xw);
        SetState(S, {S.air.x, line.ValueAt(S.air.x)});
        SetState(E, {E.air.x, line.ValueAt(E.air.x)});
        tw = line.tw;
    } else {
        tw = air.DewPoint(xw);
        SetState(E, {E.air.x, S.air.h + (air.EnthalpyAt(xw, tw) - S.air.h) * efficiency});
    }
    process.SetParameter2(tw);
}

void AdjustSteamInjection(const CAirProcess& process, CAirPoint& S, CAirPoint& E) {
    // The start moves at constant x so that the direction stays the steam's enthalpy.
    if (S.air.x < E.air.x)
        SetState(S, {S.air.x, E.air.h - (E.air.x - S.air.x) * process.GetSteamEnthalpy()});
    else
        SetState(E, StateOf(S));
}

void AdjustMixing(CAirProcess& process, CAirPoint& E) {
    const MixingLine line = InletLine(process);
    if (line.IsVertical()) {
        // No share follows from x: the mixing point returns to the mixture of its share.
        SetState(E, line.MixtureAt(process.GetMixFactor()));
    } else {
        SetState(E, line.Clamp(E.air.x));
        process.SetParameter1(line.ShareOfA(E.air.x));
    }
    PropagateUserFlux(E);
}

void AdjustFogRemoving(CAirProcess& process, CAirPoint& S, CAirPoint& E) {
    const CAirProcess* mixing = MixingBehind(S);
    if (mixing == nullptr)
        return;
    process.SetParameter1(PlaceFogRemoving(*mixing, S, E, E.air.x).share);
}

void AdjustPolytropic(CAirProcess& process, const CAirPoint& S, const CAirPoint& E) {
    // A heat recovery's supply outlet sets the efficiencies; its exhaust outlet goes back
    // onto the balance.
    if (process.IsHeatRecoverySupply()) {
        TakeEfficienciesFromSupply(process);
        return;
    }
    if (process.IsHeatRecoveryExhaust()) {
        ApplyHeatRecovery(*process.GetRecoveryPartner());
        return;
    }
    process.SetParameter2(E.air.t - S.air.t);
    process.SetParameter1(Direction(StateOf(S), StateOf(E)));
}

// A heating keeps x constant, so its start S comes to the end's humidity ratio; how
// depends on the process U upstream, which ends in S and starts at US.

void HeatingAfterCooling(CAirProcess& heating, CAirProcess& cooling, CAirPoint& S, CAirPoint& E) {
    const CAirPoint& US = *cooling.GetStartPoint();
    const CAir& air = US.air;
    const double bypass = cooling.GetBypassFactor();
    const double x = E.air.x;
    double tc = 0.0;
    if (x <= US.air.x) { // on the cooler line at the end's humidity ratio
        const double xc = US.air.x + (x - US.air.x) / (1.0 - bypass);
        tc = air.DewPoint(xc);
        if (tc >= US.air.t) { // fog, whose dew point lies above it: a cooler cannot heat
            SetState(S, StateOf(US));
            CarryEnd(E, S, S.air.x);
        } else {
            SetState(S, {x, US.air.h + (1.0 - bypass) * (air.EnthalpyAt(xc, tc) - US.air.h)});
            RaiseEnd(E, S);
        }
    } else { // a cooler cannot add moisture: the dry by-pass state at US's dew point, which
             // for fog lies above US's temperature, and a cooler cannot heat either
        tc = air.DewPoint(US.air.x);
        const double t = std::min(tc, US.air.t);
        SetState(S,
                 {US.air.x, US.air.h + (1.0 - bypass) * (air.EnthalpyAt(US.air.x, t) - US.air.h)});
        CarryEnd(E, S, US.air.x);
    }
    heating.SetParameter2(E.air.t - S.air.t);
    cooling.SetParameter2(tc);
}

void HeatingAfterSpraying(CAirProcess& heating, CAirProcess& spraying, CAirPoint& S, CAirPoint& E) {
    CAirPoint& US = *spraying.GetStartPoint();
    const CAir& air = US.air;
    const double efficiency = spraying.GetChamberEfficiency();
    const double x = E.air.x;
    double xw = US.air.x + (x - US.air.x) / efficiency;
    double tw = 0.0;
    if (spraying.IsAdiabatic()) { // US moves onto the wet-bulb line as well
        if (x <= US.air.x)
            xw = US.air.x;
        const IsothermLine line = IsothermThroughFogPoint(air, xw);
        SetState(US, {US.air.x, line.ValueAt(US.air.x)});
        SetState(S, {x, line.ValueAt(x)});
        tw = line.tw;
    } else {
        tw = air.DewPoint(xw);
        SetState(S, {x, US.air.h + (air.EnthalpyAt(xw, tw) - US.air.h) * efficiency});
    }
    RaiseEnd(E, S);
    heating.SetParameter2(E.air.t - S.air.t);
    spraying.SetParameter2(tw);
}

void HeatingAfterSteamInjection(CAirProcess& heating, CAirProcess& steam, CAirPoint& S,
                                CAirPoint& E) {
    const CAirPoint& US = *steam.GetStartPoint();
    const double x = E.air.x; // as the user left it
    if (x > US.air.x) {
        SetState(S, {x, US.air.h + (x - US.air.x) * steam.GetSteamEnthalpy()});
        RaiseEnd(E, S);
    } else { // no steam at all
        SetState(S, StateOf(US));
        CarryEnd(E, S, US.air.x);
    }
    heating.SetParameter2(E.air.t - S.air.t);
    steam.SetParameter2(x - US.air.x);
}

void HeatingAfterMixing(CAirProcess& mixing, CAirPoint& S, CAirPoint& E) {
    const MixingLine line = InletLine(mixing);
    if (line.IsVertical()) { // no share follows from x: S stays at the mixture of its share
        SetState(S, line.MixtureAt(mixing.GetMixFactor()));
        CarryEnd(E, S, S.air.x);
        return;
    }
    const double x = E.air.x;
    SetState(S, line.Clamp(x));
    if (line.IsStrictlyInside(x))
        RaiseEnd(E, S);
    else
        CarryEnd(E, S, S.air.x);
    mixing.SetParameter1(line.ShareOfA(S.air.x));
}

void HeatingAfterFogRemoving(CAirProcess& fogRemoving, CAirPoint& S, CAirPoint& E) {
    CAirPoint& US = *fogRemoving.GetStartPoint();
    CAirProcess* mixing = MixingBehind(US);
    if (mixing == nullptr)
        return;
    const FogPlacement placement = PlaceFogRemoving(*mixing, US, S, E.air.x);
    if (placement.inside)
        RaiseEnd(E, S);
    else
        CarryEnd(E, S, S.air.x);
    mixing->SetParameter1(placement.share);
}

// A fan's end moved: its power follows from the rise the heating's rule left. Without a
// share of heat the fan cannot warm: the end goes back to the start's temperature.
void FanAfterEndMoved(CAirProcess& heating, FanInputs fan, const CAirPoint& S, CAirPoint& E) {
    const double power = FanPowerForRise(E.air.t - S.air.t, fan.heatShare, S.dryAirFlux, S.air.x);
    if (std::isfinite(power)) {
        // No more than a fan may have: the end goes back to the rise of the largest power.
        fan.power = std::clamp(power, fanPowerRule.range.low, fanPowerRule.range.high);
        heating.SetFanInputs(&fan);
        if (fan.power != power) {
            const double rise = FanTemperatureRise(fan, S.dryAirFlux, S.air.x);
            SetState(E, {S.air.x, S.air.EnthalpyAt(S.air.x, FanEndTemperature(S.air.t, rise))});
        }
    } else {
        SetState(E, {S.air.x, S.air.EnthalpyAt(S.air.x, S.air.t)});
    }
}

void AdjustHeating(CAirProcess& heating, CAirPoint& S, CAirPoint& E) {
    CAirProcess* upstream = HasPoints(S.inProcess) ? S.inProcess : nullptr;
    switch (upstream != nullptr ? upstream->GetType() : ProcessType::Heating) {
    case ProcessType::Heating:
    case ProcessType::Polytropic: {
        // S moves across at its own temperature, at least 1 K below the end (also without
        // a process upstream).
        const double t = E.air.t > S.air.t ? S.air.t : E.air.t - 1.0;
        SetState(S, {E.air.x, S.air.EnthalpyAt(E.air.x, t)});
        break;
    }
    case ProcessType::Cooling:
        HeatingAfterCooling(heating, *upstream, S, E);
        break;
    case ProcessType::Spraying:
        HeatingAfterSpraying(heating, *upstream, S, E);
        break;
    case ProcessType::SteamInjection:
        HeatingAfterSteamInjection(heating, *upstream, S, E);
        break;
    case ProcessType::Mixing:
        HeatingAfterMixing(*upstream, S, E);
        break;
    case ProcessType::FogRemoving:
        HeatingAfterFogRemoving(*upstream, S, E);
        break;
    }
    if (const FanInputs* fan = heating.GetFanInputs())
        FanAfterEndMoved(heating, *fan, S, E);
}

void AdjustToEnd(CAirProcess& process) {
    CAirPoint& S = *process.GetStartPoint();
    CAirPoint& E = *process.GetEndPoint();
    switch (process.GetType()) {
    case ProcessType::Heating:
        AdjustHeating(process, S, E);
        break;
    case ProcessType::Cooling:
        AdjustCooling(process, S, E);
        break;
    case ProcessType::Spraying:
        AdjustSpraying(process, S, E);
        break;
    case ProcessType::SteamInjection:
        AdjustSteamInjection(process, S, E);
        break;
    case ProcessType::Mixing:
        AdjustMixing(process, E);
        break;
    case ProcessType::FogRemoving:
        AdjustFogRemoving(process, S, E);
        break;
    case ProcessType::Polytropic:
        AdjustPolytropic(process, S, E);
        break;
    }
}

// Whether the process's rule leaves its start where it is (a fog removing places the
// mixing point on the mixing line, which the mixing's own rule keeps there): such a
// process must follow a start that the walk moved after it was adjusted.
bool KeepsItsStart(const CAirProcess& process) {
    switch (process.GetType()) {
    case ProcessType::Cooling:
    case ProcessType::Mixing:
    case ProcessType::Polytropic:
    case ProcessType::FogRemoving:
        return true;
    case ProcessType::Spraying:
        return !process.IsAdiabatic();
    case ProcessType::Heating:
    case ProcessType::SteamInjection:
        break;
    }
    return false;
}

bool SameState(ChartState a, ChartState b) {
    return a.x == b.x && a.h == b.h;
}

// One process of the upstream walk: the end state its rule was given and the start it
// left.
struct WalkedProcess {
    CAirProcess* process;
    ChartState endGiven;
    ChartState startLeft;
};

} // namespace

int CAirPoint::UpdateLinked() {
    if (inProcess)
        inProcess->UpdateFromEnd();
    if (outProcess)
        outProcess->UpdateEnd();
    return inProcess || outProcess ? 1 : 0;
}

void CAirProcess::UpdateFromEnd() {
    // Every process upstream adapts to its start as the process after it left it, whether or
    // not that start moved; walked as a loop up to the first point without an incoming
    // process.
    std::vector<WalkedProcess> walked;
    for (CAirProcess* process = this; ::HasPoints(process);
         process = process->startPoint->inProcess) {
        const ChartState endGiven = StateOf(*process->endPoint);
        AdjustToEnd(*process);
        walked.push_back({process, endGiven, StateOf(*process->startPoint)});
    }
    // A process upstream may since have moved the start of one adjusted before it (a cooling
    // pulling its end onto its by-pass line): from the top of the chain down, each process
    // whose rule keeps its start applies its rule once more, to the end it was given, so
    // that a cooler that was left cooling keeps cooling.
    for (auto step = walked.rbegin(); step != walked.rend(); ++step) {
        CAirProcess& process = *step->process;
        if (!KeepsItsStart(process) || SameState(StateOf(*process.startPoint), step->startLeft))
            continue;
        SetState(*process.endPoint, step->endGiven);
        AdjustToEnd(process);
    }
}
