#include "document/HeatRecovery.h"

#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/ProcessParameters.h"
#include "document/ProcessStates.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "thermo/Air.h"

#include <algorithm>
#include <cmath>

namespace {

double Clamp01(double value) {
    return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
}

// Set while a heat recovery moves the other side's chain, whose processes may lead back to
// one of its inlets: that walk must not start the recovery again.
thread_local bool following = false;

} // namespace

CAirProcess& HeatRecoverySupplyOf(CAirProcess& side) {
    return side.IsHeatRecoverySupply() ? side : *side.GetRecoveryPartner();
}

const CAirProcess& HeatRecoverySupplyOf(const CAirProcess& side) {
    return side.IsHeatRecoverySupply() ? side : *side.GetRecoveryPartner();
}

bool HasHeatRecoveryPair(const CAirProcess& side) {
    const CAirProcess* partner = side.GetRecoveryPartner();
    return partner != nullptr && side.HasPoints() && partner->HasPoints();
}

void SetRecoverySideParameters(CAirProcess& process) {
    const CAirPoint& start = *process.GetStartPoint();
    const CAirPoint& end = *process.GetEndPoint();
    process.SetParameter1(Direction(StateOf(start), StateOf(end)));
    process.SetParameter2(end.air.t - start.air.t);
}

namespace {

// The humidity ratio the supply air takes from the extract stream, before any condensate.
double TransferredHumidityRatio(const CAir& outdoor, const CAir& extract,
                                const HeatRecoveryInputs& inputs) {
    return inputs.kind == HeatRecoveryKind::Enthalpy
               ? outdoor.x + inputs.humidityEfficiency * (extract.x - outdoor.x)
               : outdoor.x;
}

} // namespace

ChartState HeatRecoverySupply(const CAir& outdoor, const CAir& extract,
                              const HeatRecoveryInputs& inputs) {
    const double tS = outdoor.t + inputs.temperatureEfficiency * (extract.t - outdoor.t);
    // Supply air cooled below its dew point condenses on the plates: it leaves saturated.
    const double xSaturated = outdoor.HumidityRatio(tS, 1.0);
    double xS = TransferredHumidityRatio(outdoor, extract, inputs);
    if (std::isfinite(xSaturated) && xS > xSaturated)
        xS = xSaturated;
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
    const double xS = TransferredHumidityRatio(outdoor, extract, inputs);
    balance.supplyCondensateFlux = outdoorFlux * (xS - balance.supply.x);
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
    if (!HasHeatRecoveryPair(side))
        return {};
    const CAirProcess& supply = HeatRecoverySupplyOf(side);
    const CAirProcess& exhaust = *supply.GetRecoveryPartner();
    const CAirPoint& O = *supply.GetStartPoint();
    const CAirPoint& E = *exhaust.GetStartPoint();
    if (!(O.dryAirFlux > 0.0) || !(E.dryAirFlux > 0.0))
        return {StateOf(*supply.GetEndPoint()), StateOf(*exhaust.GetEndPoint())};
    return BalanceHeatRecovery(O.air, O.dryAirFlux, E.air, E.dryAirFlux, *supply.GetHeatRecovery());
}

void ApplyHeatRecovery(CAirProcess& supply) {
    if (!supply.IsHeatRecoverySupply() || !HasHeatRecoveryPair(supply))
        return;
    CAirProcess& exhaust = *supply.GetRecoveryPartner();
    const HeatRecoveryBalance balance = CurrentBalance(supply);
    SetState(*supply.GetEndPoint(), balance.supply);
    SetState(*exhaust.GetEndPoint(), balance.exhaust);
    SetRecoverySideParameters(supply);
    SetRecoverySideParameters(exhaust);
}

void FollowHeatRecovery(CAirProcess& side) {
    if (!HasHeatRecoveryPair(side) || following)
        return;
    following = true;
    ApplyHeatRecovery(HeatRecoverySupplyOf(side));
    if (CAirProcess* after = side.GetRecoveryPartner()->GetEndPoint()->outProcess)
        after->UpdateEnd();
    following = false;
}

void TakeEfficienciesFromSupply(CAirProcess& supply) {
    if (!supply.IsHeatRecoverySupply() || !HasHeatRecoveryPair(supply))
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
    if (!HasHeatRecoveryPair(side))
        return {};
    const HeatRecoveryInputs& inputs = *HeatRecoverySupplyOf(side).GetHeatRecovery();
    std::string notes = "eta_t = " + FormatNumber("%.2f", inputs.temperatureEfficiency);
    if (inputs.kind == HeatRecoveryKind::Enthalpy)
        notes += " eta_x = " + FormatNumber("%.2f", inputs.humidityEfficiency);
    const HeatRecoveryBalance balance = CurrentBalance(side);
    const Quantity condensate =
        perSecondUnits ? Quantity::MassFluxPerSecond : Quantity::MassFluxPerHour;
    const double sideCondensate =
        side.IsHeatRecoveryExhaust() ? balance.condensateFlux : balance.supplyCondensateFlux;
    if (sideCondensate > 0.0)
        notes += ", " + LoadString(IDS_HEAT_RECOVERY_CONDENSATE) + " " +
                 FormatNumber(NumberUnitFormatOf(units, condensate),
                              ToShown(units, condensate, sideCondensate));
    if (!side.IsHeatRecoveryExhaust())
        return notes;
    if (balance.frostRisk)
        notes += ", " + LoadString(IDS_HEAT_RECOVERY_FROST_RISK);
    if (balance.limited)
        notes += ", " + LoadString(IDS_HEAT_RECOVERY_LIMITED);
    return notes;
}
