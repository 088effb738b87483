#pragma once

#include "chart/ChartState.h"
#include "chart/DC.h"
#include "thermo/Air.h"

#include <cmath>

class CAxisCrdSys;

// The state arithmetic the process calculations share (a point's own state is StateOf and
// SetState in document/AirPoint.h). A ChartState is a point of the h-x
// chart: x in kg/kg, h in kJ/kg of dry air. Every function that needs the moist-air
// formulas takes the CAir of a point of the process, so that it computes at that point's
// pressure and ranges.

// Saturated air at t (°C): (HumidityRatio(t, 1), EnthalpyAtPhi(t, 1)).
ChartState SaturatedAir(const CAir& air, double t);

// The state without its fog: the saturation point (xSat, hSat) of a fog state, the state
// itself otherwise.
ChartState FogFreeState(const CAir& air);

// from - (from - to) * share, on x and h alike: the state a share of the way from 'from'
// towards 'to'.
ChartState Toward(ChartState from, ChartState to, double share);

// The page position of a state; (0, 0) without a coordinate system.
PagePoint ToPage(const CAxisCrdSys* coordSystem, ChartState state);
// The chart state of a page position; (0, 0) without a coordinate system.
ChartState FromPage(const CAxisCrdSys* coordSystem, PagePoint page);

// The line of constant wet-bulb temperature through the saturated state with humidity
// ratio xw: saturated at tw = DewPoint(xw), with the slope of the fog isotherm tw.
struct IsothermLine {
    double tw = 0.0;      // °C
    ChartState saturated; // (xw, EnthalpyAt(xw, tw))
    double slope = 0.0;   // kJ/kg per kg/kg
    double ValueAt(double x) const { return saturated.h + slope * (x - saturated.x); }
};
IsothermLine IsothermThroughFogPoint(const CAir& air, double xw);

// Humidity ratios closer than this (kg/kg) count as equal where a process would divide by
// their difference: far below one page unit of a chart (about 3e-5 kg/kg), yet far above
// the rounding left by reading a state back from a page position (about 1e-17 kg/kg), which
// would otherwise turn a vertical line into a direction of some 1e18 kJ/kg.
inline constexpr double equalHumidityRatioTolerance = 1e-9;
inline bool SameHumidityRatio(double x1, double x2) {
    return std::abs(x1 - x2) < equalHumidityRatioTolerance;
}

// The straight mixing line through two inlets. Vertical when both have the same humidity
// ratio, where neither its value at an x nor a share can be computed.
struct MixingLine {
    ChartState a;
    ChartState b;
    bool IsVertical() const { return SameHumidityRatio(a.x, b.x); }
    double ValueAt(double x) const { return a.h + (b.h - a.h) * (x - a.x) / (b.x - a.x); }
    // The mixing state at x when x lies strictly between the inlets; otherwise the inlet
    // at or beyond which x lies. Not for a vertical line.
    ChartState Clamp(double x) const;
    // Whether x lies strictly between the inlets' humidity ratios.
    bool IsStrictlyInside(double x) const;
    // The share of the first inlet (a) in a mixture at x: (b.x - x) / (b.x - a.x), and +0 (not
    // -0) at b itself. Not for a vertical line.
    double ShareOfA(double x) const;
    // The mixture with the share of the first inlet: a - (a - b) * (1 - share).
    ChartState MixtureAt(double share) const { return Toward(a, b, 1.0 - share); }
};

// Whether a mixing's parameter1 is a mix factor the user set (0 < f <= 1). The creation
// dialog gives -1 for a factor to be taken from the inlets' fluxes; any other value outside
// the range is taken the same way, since a share of 0 or below would make the outlet's flux
// infinite.
inline bool IsSetMixFactor(double factor) {
    return factor > 0.0 && factor <= 1.0;
}
// The share of the first inlet in the sum of the dry-air fluxes m1 and m2 (kg/s); an even
// share when both are 0.
double FluxShare(double m1, double m2);

// The direction dh/dx (kJ/kg) of a process from 'from' to 'to'. A vertical process (the
// same humidity ratio by SameHumidityRatio) has no finite direction; it gives 0.
double Direction(ChartState from, ChartState to);
// The same direction for a text: NaN, shown as "n/a", for a vertical process.
double ShownDirection(ChartState from, ChartState to);
