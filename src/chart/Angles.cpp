#include "chart/Angles.h"

#include <cmath>

bool IsRightAngleDirection(double degrees) {
    const double reduced = std::fabs(std::fmod(degrees, 360.0));
    return reduced == 90.0 || reduced == 270.0;
}

double TanDegrees(double degrees) {
    if (std::fmod(degrees, 180.0) == 0.0)
        return 0.0;
    return std::tan(DegreesToRadians(degrees));
}

double DivideByTanDegrees(double value, double degrees) {
    if (IsRightAngleDirection(degrees))
        return 0.0;
    return value / TanDegrees(degrees);
}
