#include "thermo/IceSaturation.h"

#include "thermo/SaturationInversion.h"
#include "thermo/Steam.h"

#include <cmath>

namespace {

// ln(p / pt) of the IAPWS equation, evaluated as the polynomial of degree 13 in
// s = (T - rangeMiddle) / rangeHalfWidth, s in [-1, 1] over [minTemperature, Tt], that
// interpolates it at the 14 Chebyshev points of the range (computed with 50 digits and
// written in powers of s). It lies within 4e-17 of the equation's ln(p / pt), so the
// pressure keeps the equation's values within 2e-15 over the range: closer than the
// equation's three powers come in doubles (1e-14), and for one exponential, as CSteam's
// equation takes, instead of a logarithm and four exponentials.
constexpr double rangeMiddle = 248.15495;   // K, (minTemperature + Tt) / 2
constexpr double rangeHalfWidth = 25.00505; // K, (Tt - minTemperature) / 2
// A product is quicker than a quotient; s one ulp off moves T by 5e-15 K.
constexpr double perHalfWidth = 1 / rangeHalfWidth;
// c[k] is the coefficient of s^k.
constexpr double c[] = {
    -2.268208969381758,      2.497726001691158,     -0.2520896891810135,     0.024817464709051166,
    -0.0024691900107746676,  0.0002468696892997692, -2.4744639537024493e-05, 2.4838928274019264e-06,
    -2.4956746880797097e-07, 2.509057138895119e-08, -2.5223170038506605e-09, 2.537748081729558e-10,
    -2.6477862627581862e-11, 2.665134521484618e-12,
};

// The ratio of CSteam's value at the triple point to the IAPWS one, the scale of the join.
double JoinRatio() {
    static const double ratio = IceSaturation::JoinPressure() / IceSaturation::triplePointPressure;
    return ratio;
}

// ln(p / pt) at s, in Estrin's order (pairs, then pairs of pairs), which keeps the chain of
// dependent operations short; with its slope d/ds when slope is given.
double LnRatio(double s, double* slope) {
    const double s2 = s * s;
    const double s4 = s2 * s2;
    const double s8 = s4 * s4;
    const double low = (c[0] + c[1] * s) + (c[2] + c[3] * s) * s2 +
                       ((c[4] + c[5] * s) + (c[6] + c[7] * s) * s2) * s4;
    const double high = (c[8] + c[9] * s) + (c[10] + c[11] * s) * s2 + (c[12] + c[13] * s) * s4;
    if (slope != nullptr) {
        double d = 0;
        for (int k = 13; k >= 1; --k)
            d = d * s + k * c[k];
        *slope = d;
    }
    return low + high * s8;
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
    double lnSlope = 0;
    const double s = (T - rangeMiddle) * perHalfWidth;
    double p = triplePointPressure * std::exp(LnRatio(s, slope != nullptr ? &lnSlope : nullptr));
    double dpdT = p * lnSlope * perHalfWidth;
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
    return InvertSaturationPressure(Equation, p, triplePointTemperature);
}
