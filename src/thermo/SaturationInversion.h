#pragma once

#include <cmath>

// The temperature, K, at which a saturation-pressure equation gives p, Pa: Newton's method
// from `start`, a temperature above the root. `equation(T, &slope)` returns the pressure at
// T and its slope dp/dT. The curves are increasing and convex, so the iterates fall
// monotonically onto the root in about a dozen steps; Newton stops when half its last step
// is at most 1e-5 K, and the cap of 1000 steps only keeps a pathological argument from
// looping for ever.
template <typename Equation>
double InvertSaturationPressure(Equation equation, double p, double start) {
    constexpr double tolerance = 1e-5;
    constexpr int iterationLimit = 1000;
    double T = start;
    for (int iteration = 0; iteration < iterationLimit; ++iteration) {
        double slope = 0;
        const double psat = equation(T, &slope);
        const double next = T - (psat - p) / slope;
        const bool converged = std::fabs(next - T) * 0.5 <= tolerance;
        T = next;
        if (converged || std::isnan(T))
            break;
    }
    return T;
}
