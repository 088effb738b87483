#pragma once

#include <optional>

class CAir;

// The humidity ratio (kg/kg) of air at dry bulb t whose wet bulb is tWetBulb (°C), at the
// total pressure p (Pa): the chart's psychrometric balance h = hs(tw) + (x - xs(tw)) hw(tw)
// solved for x, hw the enthalpy of water at tw (of ice below 0 °C: the ice bulb), the
// saturation pressure at tw from air's model. CAir::tWetBulb searches the same balance, so
// that the state found reads back the wet bulb given. Nothing when the wet bulb lies above
// the dry bulb, its saturation pressure reaches p, or the balance gives no x of 0 or more.
std::optional<double> HumidityRatioAtWetBulb(const CAir& air, double t, double tWetBulb, double p);
