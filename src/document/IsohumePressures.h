#pragma once

#include <span>
#include <vector>

class CAir;

// The saturated vapour pressures that the points of one document trace their isohumes
// with. A point's isohume has a vertex at each temperature tMin + step * i, and the
// pressure there depends on the total pressure and that temperature only, not on the
// point: each is computed once, by the same CAir::SaturatedVapourPressure the point would
// call, and read by every point after.
class IsohumePressures {
public:
    // Temperature step between the isohume's vertices, deg C.
    static constexpr double step = 2.0;

    // SaturatedVapourPressure(air.tMin + step * i), Pa, of air, for i from 0 to count - 1.
    // A table made for another total pressure, tMin or saturation model is made again. The span
    // holds until the next call.
    std::span<const double> Get(const CAir& air, int count);
    // Whether Get(air, count) would give values already made: then it changes nothing, and
    // several threads may call it at once.
    bool Holds(const CAir& air, int count) const;

private:
    // What the table was made for: everything a saturation pressure of air depends on.
    double pressure = 0.0;
    double tMin = 0.0;
    bool overIce = false;
    std::vector<double> values;
};
