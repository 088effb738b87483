#include "thermo/Steam.h"

#include "thermo/SaturationInversion.h"

#include <cmath>

namespace {

// Coefficients of the polynomial S(a), a = 0.01 (T - 338.15), of the saturation-pressure
// equation psat = criticalPressure exp((criticalTemperature / T - 1) S).
constexpr double F1 = -7.419242;
constexpr double F2 = 0.29721;
constexpr double F3 = -0.1155286;
constexpr double F4 = 0.008685635;
constexpr double F5 = 0.001094098;
constexpr double F6 = -0.00439993;
constexpr double F7 = 0.002520658;
constexpr double F8 = -0.000521864;

// Coefficients of the enthalpy of dry saturated steam, kJ/kg, as a polynomial of
// L = ln(p / 100000 Pa), the logarithm of the pressure in bar.
constexpr double H0 = 2675.2526691774;
constexpr double H1 = 44.453200996215;
constexpr double H2 = 1.5775865139077;
constexpr double H3 = -0.40973257434427;
constexpr double H4 = -0.055052019158229;
constexpr double H5 = -0.00243176720958727;
constexpr double H6 = -0.0065921768523065;
constexpr double H7 = -0.00117997327670465;

constexpr double minimumTemperature = 223.1499; // K, 0.0001 K below -50 °C

} // namespace

CSteam::CSteam() : minTemperature(minimumTemperature), maxTemperature(criticalTemperature) {
    minPressure = SaturationPressure(minTemperature);
    maxPressure = SaturationPressure(maxTemperature);
}

double CSteam::SaturationPressureEquation(double T, double* slope) {
    const double a = 0.01 * (T - 338.15);
    const double a2 = a * a;
    const double a3 = a2 * a;
    const double a4 = a3 * a;
    const double a5 = a4 * a;
    const double a6 = a5 * a;
    const double a7 = a6 * a;
    const double S = F1 + F2 * a + F3 * a2 + F4 * a3 + F5 * a4 + F6 * a5 + F7 * a6 + F8 * a7;
    const double psat = criticalPressure * std::exp((criticalTemperature / T - 1) * S);
    if (slope != nullptr) {
        const double dSdT = 0.01 * (F2 + 2 * F3 * a + 3 * F4 * a2 + 4 * F5 * a3 + 5 * F6 * a4 +
                                    6 * F7 * a5 + 7 * F8 * a6);
        *slope =
            psat * ((criticalTemperature / T - 1) * dSdT - (criticalTemperature / (T * T)) * S);
    }
    return psat;
}

double CSteam::SaturationPressure(double T) const {
    if (T < minTemperature || T > maxTemperature)
        return 0;
    return SaturationPressureEquation(T, nullptr);
}

double CSteam::SaturationPressureSlope(double T) const {
    double slope = 0;
    SaturationPressureEquation(T, &slope);
    return slope;
}

double CSteam::SaturationTemperature(double p) const {
    if (p < minPressure || p > maxPressure)
        return 0;
    // The iterates never leave [root, maxTemperature], so the equation is used without the
    // range test (which could otherwise cut a last iterate an ulp below minTemperature).
    return InvertSaturationPressure(SaturationPressureEquation, p, maxTemperature);
}

double CSteam::SaturatedSteamEnthalpy(double p) const {
    if (p < minPressure || p > maxPressure)
        return 0;
    const double L = std::log(p / 100000);
    const double L2 = L * L;
    const double L3 = L2 * L;
    const double L4 = L3 * L;
    const double L5 = L4 * L;
    const double L6 = L5 * L;
    const double L7 = L6 * L;
    return 1000 * (H0 + H1 * L + H2 * L2 + H3 * L3 + H4 * L4 + H5 * L5 + H6 * L6 + H7 * L7);
}
