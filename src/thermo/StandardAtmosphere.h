#pragma once

// The pressure of the standard atmosphere at an altitude: the barometric formula of the
// troposphere of the International Standard Atmosphere (ISO 2533),
//
//   p = 101325 (1 - 2.25577e-5 z)^5.2559 Pa, z in m above sea level,
//
// where 2.25577e-5 1/m is the lapse rate 0.0065 K/m over the sea-level temperature
// 288.15 K and 5.2559 is g M / (R L) = 9.80665 · 0.0289644 / (8.31446 · 0.0065). The
// troposphere ends at 11000 m; below sea level the same law goes on.
//
// Reference values (ISO 2533 table): 0 m 101325 Pa, 1000 m 89874.6 Pa, 2000 m 79495.2 Pa,
// 5000 m 54019.9 Pa, 11000 m 22632.1 Pa; the formula gives each within 0.3 Pa.

// The altitudes the formula is taken for, m: from below the lowest land (the Dead Sea shore
// is at -430 m) to the top of the troposphere. Both give a pressure a chart can be drawn for.
constexpr double lowestAltitude = -1000.0;
constexpr double highestAltitude = 11000.0;

// Pressure of the standard atmosphere, Pa, at the altitude z, m.
double StandardAtmospherePressure(double z);
