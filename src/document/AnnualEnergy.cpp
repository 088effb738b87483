#include "document/AnnualEnergy.h"

#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/Fan.h"
#include "document/HeatRecovery.h"
#include "document/Layer.h"
#include "document/PointWalk.h"
#include "document/ProcessStates.h"
#include "document/PsycharDoc.h"

#include <cmath>
#include <unordered_set>

namespace {

enum class StageKind {
    Heating,
    Fan,
    Cooling,
    Spraying,
    SteamInjection,
    Mixing,
    FixedEnd, // polytropic, room process: the end stays where it is drawn
    FogRemoving,
    RecoverySupply,
    RecoveryExhaust,
};

// One process of the chain with what it keeps over the year.
struct Stage {
    const CAirProcess* process = nullptr;
    StageKind kind = StageKind::FixedEnd;
    EnergyUse use = EnergyUse::None;
    double flux = 0.0;        // kg/s of dry air through it on the chain's side
    double setPoint = 0.0;    // heating: end temperature; steam: end x; cooling: surface t
    double share = 0.0;       // cooling: 1 - by-pass; spraying: efficiency; mixing: factor
    bool chainIsFirst = true; // mixing: the chain enters as the first inlet
    bool adiabatic = false;   // spraying
    double steamEnthalpy = 0.0;
    ChartState fixed; // the other inlet, the fixed end, the saturated cooler state
    const CAirPoint* partner = nullptr; // heat recovery: the other side's inlet as drawn
    double partnerFlux = 0.0;
    HeatRecoveryInputs recovery;
    FanInputs fan;
};

EnergyUse UseOf(StageKind kind) {
    switch (kind) {
    case StageKind::Heating:
        return EnergyUse::Heating;
    case StageKind::Fan:
        return EnergyUse::Fan;
    case StageKind::Cooling:
        return EnergyUse::Cooling;
    case StageKind::Spraying:
    case StageKind::SteamInjection:
        return EnergyUse::Humidifying;
    case StageKind::RecoverySupply:
        return EnergyUse::Recovery;
    case StageKind::FixedEnd:
        return EnergyUse::Heating; // or cooling, by the sign of the hour
    default:
        return EnergyUse::None;
    }
}

Stage MakeStage(const CAirProcess& process, const CAirPoint& inlet) {
    Stage stage;
    stage.process = &process;
    const CAirPoint& end = *process.GetEndPoint();
    stage.flux = inlet.dryAirFlux;
    switch (process.GetType()) {
    case ProcessType::Heating:
        if (const FanInputs* fan = process.GetFanInputs()) {
            stage.kind = StageKind::Fan;
            stage.fan = *fan;
        } else {
            stage.kind = StageKind::Heating;
            stage.setPoint = end.air.t;
        }
        break;
    case ProcessType::Cooling:
        stage.kind = StageKind::Cooling;
        stage.setPoint = process.GetCoolerSurfaceTemperature();
        stage.share = 1.0 - process.GetBypassFactor();
        stage.fixed = SaturatedAir(inlet.air, stage.setPoint);
        break;
    case ProcessType::Spraying:
        stage.kind = StageKind::Spraying;
        stage.adiabatic = process.IsAdiabatic();
        stage.share = process.GetChamberEfficiency();
        stage.fixed = SaturatedAir(inlet.air, process.GetWaterTemperature());
        break;
    case ProcessType::SteamInjection:
        stage.kind = StageKind::SteamInjection;
        stage.setPoint = end.air.x;
        stage.steamEnthalpy = process.GetSteamEnthalpy();
        break;
    case ProcessType::Mixing:
        stage.kind = StageKind::Mixing;
        stage.share = process.GetMixFactor();
        stage.chainIsFirst = process.GetStartPoint() == &inlet;
        stage.fixed =
            StateOf(stage.chainIsFirst ? *process.GetSecondPoint() : *process.GetStartPoint());
        break;
    case ProcessType::FogRemoving:
        stage.kind = StageKind::FogRemoving;
        break;
    case ProcessType::Polytropic:
        stage.fixed = StateOf(end);
        if (const CAirProcess* partner = process.GetRecoveryPartner()) {
            const CAirProcess& supply = process.IsHeatRecoverySupply() ? process : *partner;
            stage.kind = process.IsHeatRecoverySupply() ? StageKind::RecoverySupply
                                                        : StageKind::RecoveryExhaust;
            stage.partner = partner->GetStartPoint();
            stage.partnerFlux = stage.partner->dryAirFlux;
            stage.recovery = *supply.GetHeatRecovery();
        } else {
            stage.kind = StageKind::FixedEnd;
        }
        break;
    }
    stage.use = process.IsRoomProcess() ? EnergyUse::None : UseOf(stage.kind);
    return stage;
}

// Whether the stage reads more of its inlet than x and h.
bool ReadsInletState(StageKind kind) {
    return kind != StageKind::SteamInjection && kind != StageKind::Mixing &&
           kind != StageKind::FixedEnd;
}

// The state after the stage for the state in before it (air set to it where the stage reads
// its state); whether the stage is in operation that hour.
ChartState Pass(const Stage& stage, ChartState in, CAir& air, bool& operating) {
    operating = true;
    switch (stage.kind) {
    case StageKind::Heating:
        if (air.t >= stage.setPoint) {
            operating = false;
            return in;
        }
        return {air.x, air.EnthalpyAt(air.x, stage.setPoint)};
    case StageKind::Fan: {
        const double rise = FanTemperatureRise(stage.fan, stage.flux, air.x);
        return std::isfinite(rise) ? ChartState{air.x, air.EnthalpyAt(air.x, air.t + rise)} : in;
    }
    case StageKind::Cooling:
        if (air.t <= stage.setPoint) {
            operating = false;
            return in;
        }
        if (stage.setPoint >= air.tDewPoint()) // dry: the by-pass share keeps its enthalpy
            return {air.x, air.h - (air.h - air.EnthalpyAt(air.x, stage.setPoint)) * stage.share};
        return Toward(in, stage.fixed, air.IsFog() ? 1.0 : stage.share);
    case StageKind::Spraying: {
        const ChartState water = stage.adiabatic ? SaturatedAir(air, air.tWetBulb()) : stage.fixed;
        return Toward(in, water, air.IsFog() ? 1.0 : stage.share);
    }
    case StageKind::SteamInjection:
        if (in.x >= stage.setPoint) {
            operating = false;
            return in;
        }
        return {stage.setPoint, in.h + (stage.setPoint - in.x) * stage.steamEnthalpy};
    case StageKind::Mixing: {
        const MixingLine line =
            stage.chainIsFirst ? MixingLine{in, stage.fixed} : MixingLine{stage.fixed, in};
        return line.MixtureAt(stage.share);
    }
    case StageKind::FogRemoving:
        return FogFreeState(air);
    case StageKind::FixedEnd:
        return stage.fixed;
    case StageKind::RecoverySupply:
        if (!(stage.flux > 0.0) || !(stage.partnerFlux > 0.0))
            return HeatRecoverySupply(air, stage.partner->air, stage.recovery);
        return BalancedHeatRecoverySupply(air, stage.flux, stage.partner->air, stage.partnerFlux,
                                          stage.recovery);
    case StageKind::RecoveryExhaust:
        if (!(stage.flux > 0.0) || !(stage.partnerFlux > 0.0))
            return stage.fixed;
        return BalanceHeatRecovery(stage.partner->air, stage.partnerFlux, air, stage.flux,
                                   stage.recovery)
            .exhaust;
    }
    return in;
}

// Adds one hour of the stage to its sums: flux times the enthalpy rise, over one hour.
void AddHour(const Stage& stage, ChartState in, ChartState out, bool operating,
             ProcessEnergy& energy) {
    if (!operating)
        return;
    ++energy.hours;
    if (stage.kind == StageKind::Fan)
        energy.electric += stage.fan.power / 1000.0;
    if (stage.kind == StageKind::Mixing || stage.use == EnergyUse::None)
        return;
    const double kWh = stage.flux * (out.h - in.h);
    if (!std::isfinite(kWh))
        return;
    if (kWh > 0)
        energy.heat += kWh;
    else
        energy.cooling -= kWh;
}

void AddToTotals(const ProcessEnergy& energy, AnnualEnergy& totals) {
    switch (energy.use) {
    case EnergyUse::Heating:
    case EnergyUse::Cooling:
        totals.heating += energy.heat;
        totals.cooling += energy.cooling;
        break;
    case EnergyUse::Humidifying:
        totals.humidifying += energy.heat;
        totals.cooling += energy.cooling;
        break;
    case EnergyUse::Recovery:
        totals.recoveredHeat += energy.heat;
        totals.recoveredCooling += energy.cooling;
        break;
    case EnergyUse::Fan:
        totals.fanElectric += energy.electric;
        break;
    case EnergyUse::None:
        break;
    }
}

} // namespace

AnnualEnergyResult ComputeAnnualEnergy(const CPsycharDoc& document, const CAirPoint& outdoor) {
    AnnualEnergyResult result;
    if (!document.weather) {
        result.refusal = AnnualEnergyRefusal::NoWeather;
        return result;
    }
    std::vector<Stage> stages;
    std::unordered_set<const CAirProcess*> seen;
    for (const CAirPoint* point = &outdoor;
         point->outProcess != nullptr && point->outProcess->HasPoints();
         point = point->outProcess->GetEndPoint()) {
        if (!seen.insert(point->outProcess).second)
            break;
        stages.push_back(MakeStage(*point->outProcess, *point));
    }
    if (stages.empty()) {
        result.refusal = AnnualEnergyRefusal::NoProcess;
        return result;
    }
    AnnualEnergy energy;
    energy.hours = document.weather->hours.size();
    for (const Stage& stage : stages)
        energy.processes.push_back({stage.process, stage.use});
    CAir air = outdoor.air;
    for (const WeatherHour& hour : document.weather->hours) {
        ChartState state{hour.x, hour.h};
        for (std::size_t i = 0; i < stages.size(); ++i) {
            if (ReadsInletState(stages[i].kind))
                air.SetXH(state.x, state.h);
            bool operating = true;
            const ChartState out = Pass(stages[i], state, air, operating);
            AddHour(stages[i], state, out, operating, energy.processes[i]);
            state = out;
        }
    }
    for (const ProcessEnergy& process : energy.processes)
        AddToTotals(process, energy);
    result.energy = std::move(energy);
    return result;
}

const CAirPoint* FindOutdoorPoint(const CPsycharDoc& document, const std::string& name) {
    if (const CLayer* active = document.GetActiveLayer())
        if (auto* point = dynamic_cast<const CAirPoint*>(active->FindObject(name)))
            return point;
    const CAirPoint* found = nullptr;
    ForEachPoint(
        document,
        [&](const CLayer&, const CAirPoint& point) {
            if (found == nullptr && point.GetName() == name)
                found = &point;
        },
        true);
    return found;
}

const CAirPoint* MarkedPoint(const CPsycharDoc& document, const OutdoorAirMark& mark) {
    const CLayer* layer = document.FindLayer(mark.layer);
    if (layer == nullptr || layer->IsSystem())
        return nullptr;
    return dynamic_cast<const CAirPoint*>(layer->FindObject(mark.point));
}

const CAirPoint* MarkedOutdoorPoint(const CPsycharDoc& document) {
    return document.outdoorAir ? MarkedPoint(document, *document.outdoorAir) : nullptr;
}
