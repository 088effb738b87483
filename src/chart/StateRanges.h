#pragma once

// The ranges within which a chart takes its values. Every rule that keeps or checks one of
// them (the point panel's pressure spin, the settings limits of a file, the point and
// process dialogs, psychar-cli) reads it here.

// A closed interval [low, high].
struct ValueRange {
    double low;
    double high;

    constexpr bool Contains(double value) const { return value >= low && value <= high; }
    // Strictly between the bounds.
    constexpr bool ContainsStrictly(double value) const { return value > low && value < high; }
};

// The atmospheric pressure of a chart, Pa: the point panel's spin steps from 200 to
// 2000 hPa, and a file or psychar-cli may not hold more.
inline constexpr ValueRange chartPressureRange{20000.0, 200000.0};

// The states a point of the chart takes, and the ranges its moist-air state is given:
// dry-bulb temperature in °C, humidity ratio in kg/kg.
inline constexpr ValueRange pointTemperatureRange{-50.0, 800.0};
inline constexpr ValueRange pointHumidityRatioRange{0.0, 2.0};
// Relative humidity as the dialogs take it, percent.
inline constexpr ValueRange relativeHumidityRange{0.0, 100.0};

class CAir;

// Gives the moist-air state the pressure (Pa) and the ranges of a chart point, as a point
// of a chart, a process's pointer state and psychar-cli state compute it.
void SetPointRanges(CAir& air, double pressure);
