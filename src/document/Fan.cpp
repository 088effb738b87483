#include "document/Fan.h"

#include "chart/StateRanges.h"
#include "document/ProcessParameters.h"
#include "thermo/Air.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// kJ/(kg K) of dry air.
double MoistAirSpecificHeat(double x) {
    return CAir::cpa + CAir::cpv * x;
}

} // namespace

double FanTemperatureRise(const FanInputs& fan, double dryAirFlux, double x) {
    if (!(dryAirFlux > 0.0))
        return std::numeric_limits<double>::quiet_NaN();
    return fan.heatShare * fan.power / 1000.0 / (dryAirFlux * MoistAirSpecificHeat(x));
}

double FanPowerForRise(double rise, double heatShare, double dryAirFlux, double x) {
    if (!(heatShare > 0.0) || !(dryAirFlux > 0.0))
        return std::numeric_limits<double>::quiet_NaN();
    return rise * dryAirFlux * MoistAirSpecificHeat(x) * 1000.0 / heatShare;
}

double FanEndTemperature(double tStart, double rise) {
    return std::min(tStart + rise, pointTemperatureRange.high);
}

bool IsFanEndHeld(double tStart, double rise) {
    return tStart + rise > pointTemperatureRange.high;
}

bool IsValidFan(const FanInputs& fan) {
    return fanPowerRule.range.Contains(fan.power) && fanHeatShareRule.range.Contains(fan.heatShare);
}
