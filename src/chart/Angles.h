#pragma once

// Trigonometry of chart angles in degrees. Right angles and multiples of 180 degrees are
// taken exactly: in doubles tan(90 degrees) is about 1.6e16 and tan(180 degrees) about
// -1.2e-16, residues that truncation to page units turns into one-unit errors.

constexpr double pi = 3.141592653589793;

inline double DegreesToRadians(double degrees) {
    return degrees * pi / 180.0;
}

// Whether the angle is 90 or 270 degrees modulo 360.
bool IsRightAngleDirection(double degrees);

// tan of the angle; exactly 0 at multiples of 180 degrees.
double TanDegrees(double degrees);

// value / tan(degrees); exactly 0 where the tangent is infinite (90 and 270 degrees).
double DivideByTanDegrees(double value, double degrees);
