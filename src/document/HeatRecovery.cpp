#include "document/HeatRecovery.h"

#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/Hints.h"
#include "document/Layer.h"
#include "document/PointEdits.h"
#include "document/ProcessParameters.h"
#include "document/ProcessStates.h"
#include "document/PsycharDoc.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "thermo/Air.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

double Clamp01(double value) {
    return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
}

CAirProcess& SupplyOf(CAirProcess& side) {
    return side.IsHeatRecoverySupply() ? side : *side.GetRecoveryPartner();
}
const CAirProcess& SupplyOf(const CAirProcess& side) {
    return side.IsHeatRecoverySupply() ? side : *side.GetRecoveryPartner();
}

bool HasPair(const CAirProcess& side) {
    const CAirProcess* partner = side.GetRecoveryPartner();
    return partner != nullptr && side.HasPoints() && partner->HasPoints();
}

void SetPolytropicParameters(CAirProcess& process) {
    const CAirPoint& start = *process.GetStartPoint();
    const CAirPoint& end = *process.GetEndPoint();
    process.SetParameter1(Direction(StateOf(start), StateOf(end)));
    process.SetParameter2(end.air.t - start.air.t);
}

// Set while a heat recovery moves the other side's chain, whose processes may lead back to
// one of its inlets: that walk must not start the recovery again.
thread_local bool following = false;

} // namespace

ChartState HeatRecoverySupply(const CAir& outdoor, const CAir& extract,
                              const HeatRecoveryInputs& inputs) {
    const double tS = outdoor.t + inputs.temperatureEfficiency * (extract.t - outdoor.t);
    const double xS = inputs.kind == HeatRecoveryKind::Enthalpy
                          ? outdoor.x + inputs.humidityEfficiency * (extract.x - outdoor.x)
                          : outdoor.x;
    return {xS, outdoor.EnthalpyAt(xS, tS)};
}

namespace {

// The balance at the inputs' efficiencies; beyond is set when the exhaust outlet would pass
// the outdoor air: colder than it while the extract air is the warmer (warmer while it is
// the colder), or, for the enthalpy kind, drier than it while the extract air is the moister.
HeatRecoveryBalance BalanceAt(const CAir& outdoor, double outdoorFlux, const CAir& extract,
                              double extractFlux, const HeatRecoveryInputs& inputs, bool& beyond) {
    const CAir& air = outdoor; // the calculator: the document's pressure and model
    HeatRecoveryBalance balance;
    balance.supply = HeatRecoverySupply(outdoor, extract, inputs);
    const double xS = balance.supply.x;
    balance.recoveredPower = outdoorFlux * (balance.supply.h - outdoor.h);

    const double ratio = outdoorFlux / extractFlux;
    const double hX = extract.h - ratio * (balance.supply.h - outdoor.h);
    const double xX = extract.x - ratio * (xS - outdoor.x);
    balance.exhaust = {xX, hX};
    // Beyond saturation: the saturated state of the same enthalpy, the rest as condensate.
    const double tSaturated = air.TemperatureAtPhi(hX, 1.0);
    const double xSaturated = air.HumidityRatio(tSaturated, 1.0);
    if (std::isfinite(xSaturated) && xX > xSaturated) {
        balance.exhaust = {xSaturated, hX};
        balance.condensateFlux = extractFlux * (xX - xSaturated);
        balance.frostRisk = tSaturated < 0.0;
    }
    const auto passes = [](double outlet, double other, double inlet, double tolerance) {
        return (other - inlet) * (outlet - inlet) < -tolerance * std::abs(other - inlet);
    };
    const double tX = CAir::Temperature(balance.exhaust.x, balance.exhaust.h);
    beyond = !std::isfinite(tX) || passes(tX, extract.t, outdoor.t, 1e-9) ||
             (inputs.kind == HeatRecoveryKind::Enthalpy && passes(xX, extract.x, outdoor.x, 1e-12));
    return balance;
}

} // namespace

HeatRecoveryBalance BalanceHeatRecovery(const CAir& outdoor, double outdoorFlux,
                                        const CAir& extract, double extractFlux,
                                        const HeatRecoveryInputs& inputs) {
    bool beyond = false;
    HeatRecoveryBalance balance =
        BalanceAt(outdoor, outdoorFlux, extract, extractFlux, inputs, beyond);
    if (!beyond)
        return balance;
    // Too little extract air for the efficiencies: the exchange stops where the exhaust
    // reaches the outdoor air, found by halving the share of the efficiencies that is met.
    double met = 0.0;
    double unmet = 1.0;
    for (int step = 0; step < 60; ++step) {
        const double share = 0.5 * (met + unmet);
        HeatRecoveryInputs scaled = inputs;
        scaled.temperatureEfficiency *= share;
        scaled.humidityEfficiency *= share;
        BalanceAt(outdoor, outdoorFlux, extract, extractFlux, scaled, beyond);
        (beyond ? unmet : met) = share;
    }
    HeatRecoveryInputs scaled = inputs;
    scaled.temperatureEfficiency *= met;
    scaled.humidityEfficiency *= met;
    balance = BalanceAt(outdoor, outdoorFlux, extract, extractFlux, scaled, beyond);
    balance.limited = true;
    return balance;
}

bool IsValidHeatRecovery(const HeatRecoveryInputs& inputs) {
    const bool knownKind =
        inputs.kind == HeatRecoveryKind::Sensible || inputs.kind == HeatRecoveryKind::Enthalpy;
    return knownKind && temperatureEfficiencyRule.range.Contains(inputs.temperatureEfficiency) &&
           humidityEfficiencyRule.range.Contains(inputs.humidityEfficiency);
}

HeatRecoveryBalance CurrentBalance(const CAirProcess& side) {
    if (!HasPair(side))
        return {};
    const CAirProcess& supply = SupplyOf(side);
    const CAirProcess& exhaust = *supply.GetRecoveryPartner();
    const CAirPoint& O = *supply.GetStartPoint();
    const CAirPoint& E = *exhaust.GetStartPoint();
    if (!(O.dryAirFlux > 0.0) || !(E.dryAirFlux > 0.0))
        return {StateOf(*supply.GetEndPoint()), StateOf(*exhaust.GetEndPoint())};
    return BalanceHeatRecovery(O.air, O.dryAirFlux, E.air, E.dryAirFlux, *supply.GetHeatRecovery());
}

void ApplyHeatRecovery(CAirProcess& supply) {
    if (!supply.IsHeatRecoverySupply() || !HasPair(supply))
        return;
    CAirProcess& exhaust = *supply.GetRecoveryPartner();
    const HeatRecoveryBalance balance = CurrentBalance(supply);
    SetState(*supply.GetEndPoint(), balance.supply);
    SetState(*exhaust.GetEndPoint(), balance.exhaust);
    SetPolytropicParameters(supply);
    SetPolytropicParameters(exhaust);
}

void FollowHeatRecovery(CAirProcess& side) {
    if (!HasPair(side) || following)
        return;
    following = true;
    ApplyHeatRecovery(SupplyOf(side));
    if (CAirProcess* after = side.GetRecoveryPartner()->GetEndPoint()->outProcess)
        after->UpdateEnd();
    following = false;
}

void TakeEfficienciesFromSupply(CAirProcess& supply) {
    if (!supply.IsHeatRecoverySupply() || !HasPair(supply))
        return;
    const CAir& O = supply.GetStartPoint()->air;
    const CAir& S = supply.GetEndPoint()->air;
    const CAir& E = supply.GetRecoveryPartner()->GetStartPoint()->air;
    HeatRecoveryInputs inputs = *supply.GetHeatRecovery();
    inputs.temperatureEfficiency = Clamp01((S.t - O.t) / (E.t - O.t));
    if (inputs.kind == HeatRecoveryKind::Enthalpy)
        inputs.humidityEfficiency = Clamp01((S.x - O.x) / (E.x - O.x));
    supply.SetHeatRecoveryInputs(inputs);
    FollowHeatRecovery(supply);
}

std::string HeatRecoveryNotes(const CAirProcess& side, bool perSecondUnits, UnitSystem units) {
    if (!HasPair(side))
        return {};
    const HeatRecoveryInputs& inputs = *SupplyOf(side).GetHeatRecovery();
    std::string notes = "eta_t = " + FormatNumber("%.2f", inputs.temperatureEfficiency);
    if (inputs.kind == HeatRecoveryKind::Enthalpy)
        notes += " eta_x = " + FormatNumber("%.2f", inputs.humidityEfficiency);
    if (!side.IsHeatRecoveryExhaust())
        return notes;
    const HeatRecoveryBalance balance = CurrentBalance(side);
    const Quantity condensate =
        perSecondUnits ? Quantity::MassFluxPerSecond : Quantity::MassFluxPerHour;
    if (balance.condensateFlux > 0.0)
        notes += ", " + LoadString(IDS_HEAT_RECOVERY_CONDENSATE) + " " +
                 FormatNumber(NumberUnitFormatOf(units, condensate),
                              ToShown(units, condensate, balance.condensateFlux));
    if (balance.frostRisk)
        notes += ", " + LoadString(IDS_HEAT_RECOVERY_FROST_RISK);
    if (balance.limited)
        notes += ", " + LoadString(IDS_HEAT_RECOVERY_LIMITED);
    return notes;
}

CompletedProcess CompleteHeatRecovery(CPsycharDoc& document, CAirPoint& outdoor, CAirPoint& extract,
                                      const HeatRecoveryNames& names,
                                      const HeatRecoveryInputs& inputs,
                                      std::uint16_t isolineFlags) {
    CompletedProcess completed;
    if (&outdoor == &extract || !IsValidHeatRecovery(inputs) || !(outdoor.dryAirFlux > 0.0) ||
        !(extract.dryAirFlux > 0.0)) {
        completed.error = CompletionError::MissingPoint;
        return completed;
    }
    if (outdoor.StartsProcess() || extract.StartsProcess()) {
        completed.error = CompletionError::PointAlreadyStarts;
        return completed;
    }
    CLayer* layer = document.GetActiveLayer();
    if (layer == nullptr || names.supply == names.exhaust ||
        layer->FindObject(names.supply) != nullptr || layer->FindObject(names.exhaust) != nullptr) {
        completed.error = CompletionError::NameTaken;
        return completed;
    }
    const HeatRecoveryBalance balance = BalanceHeatRecovery(
        outdoor.air, outdoor.dryAirFlux, extract.air, extract.dryAirFlux, inputs);
    if (balance.limited) {
        completed.error = CompletionError::ExtractTooLittle;
        return completed;
    }
    CAirPoint* S =
        document.AddPoint(balance.supply.x, balance.supply.h, names.supply, isolineFlags);
    CAirPoint* X =
        S ? document.AddPoint(balance.exhaust.x, balance.exhaust.h, names.exhaust, isolineFlags)
          : nullptr;
    if (X == nullptr) {
        completed.error = CompletionError::NameTaken;
        return completed;
    }
    const auto side = [&document, layer](CAirPoint& start, CAirPoint* end, int nameId) {
        document.UpdateAllViews(nullptr, HINT_OBJECT_ADDED, end);
        auto process = std::make_unique<CAirProcess>(ProcessType::Polytropic);
        process->SetName(LoadString(nameId));
        process->SetStartPoint(&start);
        process->AttachEndPoint(end);
        CAirProcess* added = process.get();
        layer->AddObject(std::move(process));
        return added;
    };
    CAirProcess* supply = side(outdoor, S, IDS_PROCESS_HEAT_RECOVERY);
    CAirProcess* exhaust = side(extract, X, IDS_PROCESS_HEAT_RECOVERY_EXHAUST);
    supply->JoinHeatRecovery(*exhaust, inputs);
    SetPolytropicParameters(*supply);
    SetPolytropicParameters(*exhaust);
    document.UpdateAllViews(nullptr, HINT_OBJECT_ADDED, supply);
    document.UpdateAllViews(nullptr, HINT_OBJECT_ADDED, exhaust);
    document.SetModifiedFlag();
    completed.process = supply;
    completed.endPoint = S;
    return completed;
}

CompletionError EditHeatRecovery(CPsycharDoc& document, CAirProcess& side,
                                 const HeatRecoveryNames& names, const HeatRecoveryInputs& inputs) {
    if (!HasPair(side) || !side.IsLinked() || !side.GetRecoveryPartner()->IsLinked() ||
        !IsValidHeatRecovery(inputs))
        return CompletionError::MissingPoint;
    CAirProcess& supply = SupplyOf(side);
    CAirPoint& S = *supply.GetEndPoint();
    CAirPoint& X = *supply.GetRecoveryPartner()->GetEndPoint();
    if (names.supply == names.exhaust || !CanRenamePoint(S, names.supply) ||
        !CanRenamePoint(X, names.exhaust))
        return CompletionError::NameTaken;
    const CAirPoint& O = *supply.GetStartPoint();
    const CAirPoint& E = *supply.GetRecoveryPartner()->GetStartPoint();
    if (O.dryAirFlux > 0.0 && E.dryAirFlux > 0.0 &&
        BalanceHeatRecovery(O.air, O.dryAirFlux, E.air, E.dryAirFlux, inputs).limited)
        return CompletionError::ExtractTooLittle;
    S.SetName(names.supply);
    X.SetName(names.exhaust);
    supply.SetHeatRecoveryInputs(inputs);
    FollowHeatRecovery(supply);
    if (CAirProcess* after = S.outProcess)
        after->UpdateEnd();
    document.UpdateAllViews(nullptr, HINT_REBUILD);
    document.SetModifiedFlag();
    return CompletionError::None;
}
