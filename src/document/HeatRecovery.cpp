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

// The balance at the inputs' efficiencies.
HeatRecoveryBalance BalanceAt(const CAir& outdoor, double outdoorFlux, const CAir& extract,
                              double extractFlux, const HeatRecoveryInputs& inputs) {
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
    return balance;
}

// How far the exhaust outlet of the balance at the inputs stays from passing the outdoor
// air's temperature (colder than it while the extract air is the warmer, warmer while it is
// the colder), in kJ/kg; below 0 it passes. The exhaust, condensed or not, passes t_O
// exactly when its enthalpy passes that of air at t_O with its humidity ratio (saturated air
// at t_O where that is less), so no saturation search is needed.
double TemperatureMargin(const CAir& outdoor, double ratio, const CAir& extract,
                         const HeatRecoveryInputs& inputs, double xSaturatedAtOutdoor) {
    const ChartState supply = HeatRecoverySupply(outdoor, extract, inputs);
    const double hX = extract.h - ratio * (supply.h - outdoor.h);
    const double xX =
        extract.x - ratio * (TransferredHumidityRatio(outdoor, extract, inputs) - outdoor.x);
    const double hAtOutdoorTemperature =
        outdoor.EnthalpyAt(std::min(xX, xSaturatedAtOutdoor), outdoor.t);
    return (extract.t > outdoor.t ? 1.0 : -1.0) * (hX - hAtOutdoorTemperature);
}

HeatRecoveryInputs ScaledEfficiencies(HeatRecoveryInputs inputs, double share) {
    inputs.temperatureEfficiency *= share;
    inputs.humidityEfficiency *= share;
    return inputs;
}

// The share of the efficiencies the extract air meets: 1, or less where the exhaust would
// pass the outdoor air. An enthalpy wheel's exhaust reaches x_O at the share 1/(r eta_x); the
// share where it reaches t_O is found by regula falsi (the Illinois kind), kept on the side
// where the exhaust does not pass.
double MetShare(const CAir& outdoor, double outdoorFlux, const CAir& extract, double extractFlux,
                const HeatRecoveryInputs& inputs) {
    const double ratio = outdoorFlux / extractFlux;
    double most = 1.0;
    if (inputs.kind == HeatRecoveryKind::Enthalpy && inputs.humidityEfficiency > 0.0 &&
        extract.x != outdoor.x)
        most = std::min(most, 1.0 / (ratio * inputs.humidityEfficiency));
    if (extract.t == outdoor.t)
        return most;
    const double xSaturatedAtOutdoor = outdoor.HumidityRatio(outdoor.t, 1.0);
    const auto margin = [&](double share) {
        return TemperatureMargin(outdoor, ratio, extract, ScaledEfficiencies(inputs, share),
                                 xSaturatedAtOutdoor);
    };
    double passing = most;
    double passingMargin = margin(passing);
    if (!(passingMargin < -1e-9))
        return most;
    double met = 0.0;
    double metMargin = margin(met);
    if (!(metMargin >= 0.0))
        return 0.0;
    int lastMoved = 0;
    for (int step = 0; step < 100 && passing - met > 1e-13; ++step) {
        const double share =
            passing - passingMargin * (passing - met) / (passingMargin - metMargin);
        const double shareMargin = margin(share);
        if (shareMargin < 0.0) {
            passing = share;
            passingMargin = shareMargin;
            if (lastMoved == -1)
                metMargin /= 2.0;
            lastMoved = -1;
        } else {
            met = share;
            metMargin = shareMargin;
            if (shareMargin < 1e-12)
                break;
            if (lastMoved == 1)
                passingMargin /= 2.0;
            lastMoved = 1;
        }
    }
    return met;
}

} // namespace

HeatRecoveryBalance BalanceHeatRecovery(const CAir& outdoor, double outdoorFlux,
                                        const CAir& extract, double extractFlux,
                                        const HeatRecoveryInputs& inputs) {
    const double share = MetShare(outdoor, outdoorFlux, extract, extractFlux, inputs);
    if (share == 1.0)
        return BalanceAt(outdoor, outdoorFlux, extract, extractFlux, inputs);
    // Too little extract air for the efficiencies: the exchange stops where the exhaust
    // reaches the outdoor air.
    HeatRecoveryBalance balance =
        BalanceAt(outdoor, outdoorFlux, extract, extractFlux, ScaledEfficiencies(inputs, share));
    balance.limited = true;
    return balance;
}

ChartState BalancedHeatRecoverySupply(const CAir& outdoor, double outdoorFlux, const CAir& extract,
                                      double extractFlux, const HeatRecoveryInputs& inputs) {
    const double share = MetShare(outdoor, outdoorFlux, extract, extractFlux, inputs);
    return HeatRecoverySupply(outdoor, extract, ScaledEfficiencies(inputs, share));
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
