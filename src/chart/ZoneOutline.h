#pragma once

#include "chart/ZoneBounds.h"

#include <array>
#include <vector>

class CAir;

// A state of the chart by its coordinates: humidity ratio x (kg/kg), enthalpy h (kJ/kg).
struct ChartXH {
    double x = 0.0;
    double h = 0.0;
    friend bool operator==(const ChartXH&, const ChartXH&) = default;
};

// The outline of the zone's states inside the chart area (the parallelogram of its corner
// states, in the corner order of CAxisCrdSys), as a closed polygon of chart states in
// order (the last vertex joins the first). The straight bounds (x, dew point, h, and t,
// whose isotherms are straight in h-x for unsaturated air) cut the area first, each
// exactly; then the relative-humidity bounds and the saturation curve, whose pieces are
// traced along the curve at steps of at most 0.5 K, so that every corner lies exactly on
// both of its bounding lines. Empty when no state of the area meets every bound.
std::vector<ChartXH> ZoneOutline(const ZoneBounds& bounds, const CAir& model,
                                 const std::array<double, 4>& cornerX,
                                 const std::array<double, 4>& cornerH);
