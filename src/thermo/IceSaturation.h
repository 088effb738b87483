#pragma once

// Saturation pressure of water vapour over ice (the sublimation curve) below the triple
// point, joined to CSteam's equation over liquid water at the triple point. All
// temperatures are absolute (K), all pressures in Pa.
//
// The equation is the sublimation-pressure equation of IAPWS (Revised Release on the
// Pressure along the Melting and Sublimation Curves of Ordinary Water Substance, 2011),
// from W. Wagner, T. Riethmann, R. Feistel, A. H. Harvey, "New Equations for the
// Sublimation Pressure and Melting Pressure of H2O Ice Ih", J. Phys. Chem. Ref. Data 40,
// 043103 (2011):
//     ln(p / pt) = (1 / theta) (a1 theta^b1 + a2 theta^b2 + a3 theta^b3),  theta = T / Tt,
// with Tt = 273.16 K, pt = 611.657 Pa, a = (-21.2144006, 27.3203819, -6.10598130) and
// b = (0.00333333333, 1.20666667, 1.70333333). IAPWS gives it from 50 K to Tt; it serves
// here from 223.1499 K (CSteam's lower end, 0.0001 K below -50 °C) to Tt. Reference values
// of the equation: p(230 K) = 8.94735 Pa (the release's check value), p(253.15 K) =
// 103.239 Pa (-20 °C), p(233.15 K) = 12.841 Pa (-40 °C), p(Tt) = pt. The equation is
// evaluated through a polynomial of ln(p / pt) that reproduces it within 2e-15 over the range
// (IceSaturation.cpp), for the cost of CSteam's equation.
//
// The join: CSteam's equation, which stays as it is from Tt up, gives 611.334 Pa at Tt,
// 0.053 % below pt. So that the curve has no step there, the ice curve is scaled at Tt by
// the ratio of the two values (0.99947), and the scaling fades to 1 over the kelvin below
// Tt along a smoothstep s(u) = u^2 (3 - 2 u), u = (T - (Tt - 1 K)) / 1 K:
//     p(T) = pIAPWS(T) (1 + (ratio - 1) s(u)).
// The curve and its slope are continuous below Tt; from 272.16 K (-0.99 °C) down the values
// are the equation's own. At Tt the slope steps from the ice curve's to the water curve's,
// as the curves of the two phases do. The joined curve is increasing and convex, so the
// Newton inversion from Tt falls monotonically onto the root, as CSteam's does.
class IceSaturation {
public:
    static constexpr double triplePointTemperature = 273.16; // K
    static constexpr double triplePointPressure = 611.657;   // Pa, of the IAPWS equation
    static constexpr double minTemperature = 223.1499;       // K, CSteam's lower end
    static constexpr double joinWidth = 1.0;                 // K, the fade of the join

    // Saturation pressure over ice, Pa, at T in K: the joined curve above. Returns 0
    // outside [minTemperature, triplePointTemperature] (both inclusive).
    static double Pressure(double T);

    // Slope d(p)/dT of the joined curve, Pa/K, at T in K within the range.
    static double Slope(double T);

    // Frost point, K, of vapour at pressure p in Pa: the inverse of Pressure, within about
    // 2e-5 K. Returns 0 outside [MinPressure(), JoinPressure()] (both inclusive); a NaN p
    // gives NaN.
    static double Temperature(double p);

    // Pa, CSteam's saturation pressure at the triple point: the top of the joined curve.
    static double JoinPressure();
    // Pa, the pressure at minTemperature, about 3.9377 Pa.
    static double MinPressure();

private:
    // The joined curve without a range test, with its slope when slope is given.
    static double Equation(double T, double* slope);
};
