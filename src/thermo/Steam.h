#pragma once

// Properties of water and steam on the saturation line, from -50 °C to the critical point.
// One saturation-pressure equation over liquid water serves the whole range, extrapolated
// below 0 °C; there is no separate equation over ice. All temperatures are absolute (K),
// all pressures in Pa. A plain value: copies are independent and equal, and nothing
// changes the four limits after construction.
class CSteam {
public:
    // Critical point of water: the saturation-pressure equation is anchored there.
    static constexpr double criticalPressure = 22089000.0; // Pa
    static constexpr double criticalTemperature = 647.286; // K

    // Sets the temperature range [223.1499 K, 647.286 K] (0.0001 K below -50 °C up to the
    // critical temperature) and the pressure range of the saturation pressures at its ends.
    CSteam();

    // Saturation pressure of water, Pa, at absolute temperature T in K. Returns 0 outside
    // [minTemperature, maxTemperature] (both inclusive); the moist-air state relies on that
    // 0 to mark a temperature outside the steam range.
    double SaturationPressure(double T) const;

    // Slope d(psat)/dT of the saturation-pressure equation, Pa/K, at T in K (T > 0).
    // Evaluated without a range test; it serves the Newton steps of SaturationTemperature.
    double SaturationPressureSlope(double T) const;

    // Saturation temperature of water, K, at pressure p in Pa: the inverse of
    // SaturationPressure, within about 2e-5 K. Returns 0 outside [minPressure, maxPressure]
    // (both inclusive, so 0 and negative pressures give 0); a NaN p gives NaN.
    double SaturationTemperature(double p) const;

    // Specific enthalpy of dry saturated steam, J/kg, at pressure p in Pa. Returns 0
    // outside [minPressure, maxPressure] (both inclusive).
    double SaturatedSteamEnthalpy(double p) const;

    double minPressure;    // Pa, SaturationPressure(minTemperature), about 6.5406 Pa
    double maxPressure;    // Pa, SaturationPressure(maxTemperature) = criticalPressure
    double minTemperature; // K
    double maxTemperature; // K

private:
    // The equation itself, without a range test: psat in Pa at T in K, and, when slope
    // is given, d(psat)/dT in Pa/K from the same exponential.
    static double SaturationPressureEquation(double T, double* slope);
};
