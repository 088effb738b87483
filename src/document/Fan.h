#pragma once

#include "document/FanInputs.h"

// A fan warms the air it moves at constant humidity ratio: the share of its electrical power
// that becomes heat, over the dry-air flux times the specific heat of the moist air
// (cpa + cpv x, kJ/(kg K), the constants of thermo/Air.h). 1000 W on 1 kg/s of dry air at
// x = 0 warm it by 1 / 1.006 = 0.994 K.

// The temperature rise, K, of air of humidity ratio x (kg/kg) at a dry-air flux in kg/s.
// Not a finite number without a flux.
double FanTemperatureRise(const FanInputs& fan, double dryAirFlux, double x);
// The electrical power, W, that gives the rise at the share, flux and x. Not a finite number
// without a share or a flux.
double FanPowerForRise(double rise, double heatShare, double dryAirFlux, double x);
// The temperature, °C, of a fan's end from a start at tStart with that rise, held at the
// hottest a point may hold (pointTemperatureRange, chart/StateRanges.h): a flux lowered or a
// start moved after the fan was made cannot be refused, so the end stops there instead.
double FanEndTemperature(double tStart, double rise);
// Whether FanEndTemperature holds that end short of its rise.
bool IsFanEndHeld(double tStart, double rise);
// Whether the inputs describe a fan: a power and a share within fanPowerRule and
// fanHeatShareRule (document/ProcessParameters.h).
bool IsValidFan(const FanInputs& fan);
