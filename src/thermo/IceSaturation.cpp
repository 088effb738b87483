#include "thermo/IceSaturation.h"

#include "thermo/Steam.h"

#include <cmath>

namespace {

constexpr double a1 = -21.2144006;
constexpr double a2 = 27.3203819;
constexpr double a3 = -6.10598130;
constexpr double b1 = 0.00333333333;
constexpr double b2 = 1.20666667;
constexpr double b3 = 1.70333333;

// Newton on p(T) - p stops when half its last step is at most this, K (as CSteam's does).
constexpr double newtonTolerance = 1e-5;

// From the triple point the iterates fall monotonically onto the root in at most a dozen
// steps down to minTemperature; the cap only keeps a pathological argument from looping.
constexpr int newtonIterationLimit = 1000;

// The ratio of CSteam's value at the triple point to the IAPWS one, the scale of the join.
double JoinRatio() {
    static const double ratio = IceSaturation::JoinPressure() / IceSaturation::triplePointPressure;
    return ratio;
}

} // namespace

double IceSaturation::JoinPressure() {
    static const double pressure = CSteam().SaturationPressure(triplePointTemperature);
    return pressure;
}

double IceSaturation::MinPressure() {
    static const double pressure = Pressure(minTemperature);
    return pressure;
}

double IceSaturation::Equation(double T, double* slope) {
    // ln(p / pt) = sum a_i theta^(b_i - 1), the equation with 1 / theta taken inside.
    const double L = std::log(T / triplePointTemperature);
    const double t1 = std::exp((b1 - 1) * L);
    const double t2 = std::exp((b2 - 1) * L);
    const double t3 = std::exp((b3 - 1) * L);
    double p = triplePointPressure * std::exp(a1 * t1 + a2 * t2 + a3 * t3);
    double dpdT = 0;
    if (slope != nullptr)
        dpdT = p * (a1 * (b1 - 1) * t1 + a2 * (b2 - 1) * t2 + a3 * (b3 - 1) * t3) / T;
    const double u = (T - (triplePointTemperature - joinWidth)) / joinWidth;
    if (u > 0) {
        const double k = JoinRatio() - 1;
        const double fade = 1 + k * (u * u * (3 - 2 * u));
        dpdT = dpdT * fade + p * k * 6 * u * (1 - u) / joinWidth;
        p *= fade;
    }
    if (slope != nullptr)
        *slope = dpdT;
    return p;
}

double IceSaturation::Pressure(double T) {
    if (T < minTemperature || T > triplePointTemperature)
        return 0;
    return Equation(T, nullptr);
}

double IceSaturation::Slope(double T) {
    double slope = 0;
    Equation(T, &slope);
    return slope;
}

double IceSaturation::Temperature(double p) {
    if (p < MinPressure() || p > JoinPressure())
        return 0;
    // The iterates never leave [root, triplePointTemperature]: the equation is used without
    // the range test, which could cut a last iterate an ulp below minTemperature.
    double T = triplePointTemperature;
    for (int iteration = 0; iteration < newtonIterationLimit; ++iteration) {
        double slope = 0;
        const double psat = Equation(T, &slope);
        const double next = T - (psat - p) / slope;
        const bool converged = std::fabs(next - T) * 0.5 <= newtonTolerance;
        T = next;
        if (converged || std::isnan(T))
            break;
    }
    return T;
}
