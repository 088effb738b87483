#include "thermo/Steam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Published figures are rounded to the digits shown, so unless a comment says otherwise
// each tolerance is half a unit of the last digit.

TEST(SteamTest, RangeLimits) {
    const CSteam steam;
    EXPECT_EQ(steam.minTemperature, 223.1499);
    EXPECT_EQ(steam.maxTemperature, 647.286);
    // At the critical temperature the exponent is exactly 0.
    EXPECT_EQ(steam.maxPressure, 22089000.0);
    EXPECT_NEAR(steam.minPressure, 6.5406486, 5e-8);
    // The limits are the saturation pressures at the range ends, so the ends are inclusive.
    EXPECT_EQ(steam.SaturationPressure(steam.minTemperature), steam.minPressure);
    EXPECT_EQ(steam.SaturationPressure(steam.maxTemperature), steam.maxPressure);
}

TEST(SteamTest, SaturationPressureAtKnownTemperatures) {
    struct Case {
        double T, pressure, tolerance;
        const char* what;
    };
    const Case cases[] = {
        {273.15, 610.89, 0.005, "freezing point"},
        {373.15, 101347.8, 0.05, "100 degC"},
        {293.15, 2338.50, 0.005, "20 degC"},
        {647.286, 22089000.0, 0.0, "critical point: the exponent is 0"},
        {647.3, 0.0, 0.0, "above the range"},
        {223.1499, 6.5406, 0.00005, "lower end of the range, inclusive"},
        {223.1, 0.0, 0.0, "below the range"},
        {-10.0, 0.0, 0.0, "negative absolute temperature"},
    };
    const CSteam steam;
    for (const Case& c : cases)
        EXPECT_NEAR(steam.SaturationPressure(c.T), c.pressure, c.tolerance) << c.what;
}

TEST(SteamTest, SlopeIsTheDerivativeOfTheSaturationPressure) {
    const CSteam steam;
    for (double T : {223.2, 250.0, 273.15, 300.0, 373.15, 500.0, 647.0}) {
        // Central difference with a step of 1e-3 K: its truncation error is about
        // 1e-8 of the slope, its rounding error smaller still.
        const double step = 1e-3;
        const double numeric =
            (steam.SaturationPressure(T + step) - steam.SaturationPressure(T - step)) / (2 * step);
        EXPECT_NEAR(steam.SaturationPressureSlope(T), numeric, 1e-6 * numeric) << T;
    }
    // No range test: the analytic slope exists beyond the critical temperature as well.
    EXPECT_GT(steam.SaturationPressureSlope(700.0), 0.0);
}

TEST(SteamTest, SaturationTemperatureAtKnownPressures) {
    struct Case {
        double p, T, tolerance;
        const char* what;
    };
    const CSteam steam;
    const Case cases[] = {
        {100000.0, 372.775, 0.0005, "1 bar"},
        {101325.0, 373.144, 0.0005, "standard atmosphere"},
        {611.0, 273.1525, 0.00005, "near the triple point"},
        // Newton stops when half its step is at most 1e-5 K; by then the quadratic
        // convergence puts the iterate far closer than 1e-5 K to the root.
        {steam.minPressure, 223.1499, 1e-5, "lower end of the range, inclusive"},
        {steam.maxPressure, 647.286, 0.0, "critical point: the start is the root"},
        {5.0, 0.0, 0.0, "below minPressure"},
        {0.0, 0.0, 0.0, "zero pressure"},
        {-100.0, 0.0, 0.0, "negative pressure"},
        {22089001.0, 0.0, 0.0, "above the critical pressure"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(steam.SaturationTemperature(c.p), c.T, c.tolerance) << c.what;
}

TEST(SteamTest, SaturationTemperatureInvertsSaturationPressureOverTheWholeRange) {
    const CSteam steam;
    // Every 0.01 K from one end of the range to the other, and the upper end itself.
    int count = 0;
    for (double T = steam.minTemperature; T <= steam.maxTemperature; T += 0.01, ++count)
        ASSERT_NEAR(steam.SaturationTemperature(steam.SaturationPressure(T)), T, 1e-5) << T;
    EXPECT_GT(count, 42000);
    EXPECT_NEAR(steam.SaturationTemperature(steam.SaturationPressure(steam.maxTemperature)),
                steam.maxTemperature, 1e-5);
}

TEST(SteamTest, SaturationTemperatureOfNaNIsNaN) {
    const CSteam steam;
    EXPECT_TRUE(std::isnan(steam.SaturationTemperature(std::numeric_limits<double>::quiet_NaN())));
}

TEST(SteamTest, SaturatedSteamEnthalpyAtKnownPressures) {
    struct Case {
        double p, enthalpy, tolerance;
        const char* what;
    };
    const CSteam steam;
    const Case cases[] = {
        {100000.0, 2675252.67, 0.005, "1 bar: L = 0 leaves the constant term"},
        {1000000.0, 2777879.8, 0.05, "10 bar"},
        {0.0, 0.0, 0.0, "zero pressure"},
        {-1.0, 0.0, 0.0, "negative pressure"},
        {2.0, 0.0, 0.0, "below minPressure"},
        {23000000.0, 0.0, 0.0, "above the critical pressure"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(steam.SaturatedSteamEnthalpy(c.p), c.enthalpy, c.tolerance) << c.what;
    // Both ends of the pressure range are inside it.
    EXPECT_GT(steam.SaturatedSteamEnthalpy(steam.minPressure), 0.0);
    EXPECT_GT(steam.SaturatedSteamEnthalpy(steam.maxPressure), 0.0);
}

} // namespace
