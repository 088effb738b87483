#pragma once

#include "chart/ChartState.h"
#include "document/HeatRecoveryInputs.h"
#include "thermo/DisplayUnits.h"

#include <string>

class CAir;
class CAirPoint;
class CAirProcess;

// A heat recovery joins an outdoor stream O -> S (supply side) and an extract stream E -> X
// (exhaust side). The supply outlet S follows from the efficiencies; the exhaust outlet X
// from the balances of energy and moisture with the two dry-air fluxes:
//   m_O (h_S - h_O) = m_E (h_E - h_X),   m_O (x_S - x_O) = m_E (x_E - x_X).
// Where X would lie beyond saturation the extract air condenses: X lies on saturation at the
// enthalpy of the balance, and the condensate m_E (x_X - x_sat) leaves as water. Its
// enthalpy (cw t, under 0.1 % of the recovered heat near 0 °C) is left out of the balance.
// Below 0 °C with condensate the exchanger may freeze: a frost risk.
//
// Reference: Recknagel, Taschenbuch für Heizung + Klimatechnik, the chapter on heat
// recovery (temperature and humidity efficiency on the supply side); the balances are those
// of any two-stream exchanger.

// The outlets of a heat recovery. h in kJ/kg of dry air, x in kg/kg, fluxes in kg/s.
struct HeatRecoveryBalance {
    ChartState supply;               // S
    ChartState exhaust;              // X
    double condensateFlux = 0;       // kg/s of water leaving the exhaust side; 0 without
    double supplyCondensateFlux = 0; // kg/s leaving the supply side (moist air cooled)
    bool frostRisk = false;          // condensate at an exhaust colder than 0 °C
    double recoveredPower = 0;       // kW, m_O (h_S - h_O)
    // Too little extract air for the efficiencies: the exhaust would leave beyond the outdoor
    // air (colder than it in winter, or drier for an enthalpy wheel), which no exchanger does.
    // S and X then lie where the exchange stops, the exhaust at the outdoor air.
    bool limited = false;
};

// The balance for outdoor air O and extract air E (states of the calculator's pressure and
// saturation model) with their dry-air fluxes. Fluxes must be above 0. An exchanger gives
// the supply side at most what the extract air has down to the outdoor state: with less
// extract than outdoor air, eta_t m_O may not pass m_E (the limited balance).
HeatRecoveryBalance BalanceHeatRecovery(const CAir& outdoor, double outdoorFlux,
                                        const CAir& extract, double extractFlux,
                                        const HeatRecoveryInputs& inputs);

// The supply outlet S alone, the first part of the balance: t_O + eta_t (t_E - t_O) and
// x_O (+ eta_x (x_E - x_O) for the enthalpy kind), in outdoor's model. Outdoor air cooled
// below its dew point (a summer's moist air over cooler extract air) condenses: S lies on
// saturation at t_S, and the condensate m_O (x - x_S) leaves the supply side as water; the
// extract stream takes no part of it.
ChartState HeatRecoverySupply(const CAir& outdoor, const CAir& extract,
                              const HeatRecoveryInputs& inputs);

// The supply outlet S of the balance alone, without the exhaust's saturation search: S of
// HeatRecoverySupply at the share of the efficiencies the extract air meets.
ChartState BalancedHeatRecoverySupply(const CAir& outdoor, double outdoorFlux, const CAir& extract,
                                      double extractFlux, const HeatRecoveryInputs& inputs);

// Whether the inputs describe a heat recovery: a known kind and efficiencies from 0 to 1.
bool IsValidHeatRecovery(const HeatRecoveryInputs& inputs);

// The supply side of a linked pair: places S and X by the balance and gives both processes
// their polytropic direction and temperature difference (their classic equivalent).
void ApplyHeatRecovery(CAirProcess& supply);
// One side's inlet moved (or its flux changed): S and X follow, and the processes after the
// other side's outlet follow that outlet. The side's own outlet is left for its caller's walk.
void FollowHeatRecovery(CAirProcess& side);
// The supply outlet S was moved: the efficiencies follow from its place, clamped to 0 .. 1,
// and S and X go back onto the balance.
void TakeEfficienciesFromSupply(CAirProcess& supply);

// The balance of a linked pair as it stands, from the supply side or the exhaust side.
HeatRecoveryBalance CurrentBalance(const CAirProcess& side);

// The note of either side: "eta_t = 0.75" (and " eta_x = 0.70" for an enthalpy wheel), on the
// exhaust side the condensate flux (per hour, or per second with perSecondUnits) and the
// frost risk, in the interface language.
std::string HeatRecoveryNotes(const CAirProcess& side, bool perSecondUnits,
                              UnitSystem units = UnitSystem::SI);

// Either side of a pair: whether it and its partner both have their points, and its supply
// side.
bool HasHeatRecoveryPair(const CAirProcess& side);
CAirProcess& HeatRecoverySupplyOf(CAirProcess& side);
const CAirProcess& HeatRecoverySupplyOf(const CAirProcess& side);
// A side's polytropic direction and temperature difference from its points (its classic
// equivalent).
void SetRecoverySideParameters(CAirProcess& process);
