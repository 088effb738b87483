#include "thermo/Air.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Published figures are rounded to the digits shown, so unless a comment says otherwise
// each tolerance is half a unit of the last digit.

// The temperature searches are a plain regula falsi that stops when its last step is at
// most 1e-5 K; with one end fixed it creeps up on the root, so its result may lie some
// 1e-4 K from the true root: up to 4.2e-4 K at 100 kPa and 4.6e-4 K at 50 kPa, measured
// from -50 °C to the upper bracket. Comparisons of a search result with a true root use this.
constexpr double searchTolerance = 5e-4;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// A state with the point settings of a new document: 100000 Pa, 0..2.0 kg/kg, -50..800 °C.
class AirTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(air.SetRanges(100000, 0, 2.0, -50, 800)); }
    CAir air;
};

TEST(AirDefaultsTest, NewStateHoldsTheDefaults) {
    const CAir air;
    EXPECT_EQ(air.state, AirState::Unsaturated);
    EXPECT_EQ(air.pressure, 100000.0);
    EXPECT_EQ(air.tMin, -50.0);
    EXPECT_EQ(air.tMax, 110.0);
    EXPECT_EQ(air.xMin, 0.0);
    EXPECT_EQ(air.xMax, 2.0);
    EXPECT_NEAR(air.hSat0, 9.5560, 0.00005);
    EXPECT_EQ(air.x, 0.0);
    EXPECT_EQ(air.h, 0.0);
    EXPECT_EQ(air.t, 0.0);
    EXPECT_EQ(air.fog, 0.0);
}

TEST_F(AirTest, SaturationFiguresAt100kPa) {
    EXPECT_NEAR(air.HumidityRatio(0, 1), 0.0038224, 0.00000005);
    EXPECT_NEAR(air.hSat0, 9.5560, 0.00005);
    EXPECT_DOUBLE_EQ(air.hSat0, CAir::r0 * air.HumidityRatio(0, 1));
    EXPECT_NEAR(air.HumidityRatio(20, 1), 0.014891, 0.0000005);
    EXPECT_NEAR(air.EnthalpyAtPhi(20, 1), 57.922, 0.0005);
}

TEST_F(AirTest, OutOfRangeResults) {
    // A vapour pressure below the 6.54 Pa of -50 °C has no dew point in the steam range.
    EXPECT_EQ(air.DewPoint(1e-6), -273.15);
    EXPECT_EQ(air.DewPoint(0), -273.15);
    // At and above the boiling point the vapour pressure is capped at the total pressure.
    EXPECT_EQ(air.HumidityRatio(100, 1), 1.7976931348623157e308);
    // Below -50.0001 °C the saturation pressure, and with it the saturation ratio, is 0.
    EXPECT_EQ(air.HumidityRatio(-60, 1), 0.0);
    EXPECT_TRUE(std::isinf(air.RelativeHumidity(0.0001, CAir::Enthalpy(0.0001, -60))));
    EXPECT_NEAR(air.BoilingPoint(), 372.775 - 273.15, 0.0005);
}

// Below -50.0001 °C and above the critical temperature the saturation pressure is 0.
TEST_F(AirTest, UnsaturatedStatesOutsideTheSteamRange) {
    struct Case {
        double x, t;
        const char* what;
    };
    const Case cases[] = {
        {1e-6, -60, "below -50 degC: phi without a finite value"},
        {0.01, 400, "above the critical temperature: above the boiling point too"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(air.SetXH(c.x, CAir::Enthalpy(c.x, c.t)), AirState::Unsaturated);
        EXPECT_NEAR(air.t, c.t, 1e-10);
        EXPECT_EQ(air.xSat, 0.0);
        // The vapour pressure is x p / (x + eps) whatever the saturation pressure.
        EXPECT_DOUBLE_EQ(air.pv, c.x * 100000 / (c.x + CAir::epsilon));
    }
    air.SetXH(1e-6, CAir::Enthalpy(1e-6, -60));
    EXPECT_TRUE(std::isinf(air.phi));
    air.SetXH(0.01, CAir::Enthalpy(0.01, 400));
    EXPECT_DOUBLE_EQ(air.phi, 0.01 / (0.01 + CAir::epsilon));
}

struct StateCase {
    double x, h;
    AirState state;
    double t, phi, pv, tDewPoint, tWetBulb, v, xSat, fog;
    // Tolerances of t, phi, pv, tDewPoint, tWetBulb, v, xSat, fog (half a unit of the last
    // digit of the figure; a negative tolerance skips the field).
    double tolT, tolPhi, tolPv, tolDew, tolWet, tolV, tolXSat, tolFog;
    const char* what;
};

TEST_F(AirTest, SetXHFigures) {
    const StateCase cases[] = {
        {0.01,
         45.6,
         AirState::Unsaturated,
         20.09,
         0.6729,
         1582.6,
         13.85,
         16.159929,
         0.8467,
         0,
         0, //
         0.005,
         0.00005,
         0.05,
         0.005,
         0.0000005,
         0.00005,
         -1,
         0,
         "unsaturated air at 20 degC; the wet bulb as the coarse search leaves it"},
        {0.02,      57.33,     AirState::WaterFog,
         19.70,     1,         0,
         0,         0,         0,
         0.014606,  0.005394, //
         0.005,     0,         -1,
         -1,        -1,        -1,
         0.0000005, 0.0000005, "water fog"},
        {0.01,  5,  AirState::IceFog,
         -1.40, 1,  0,
         0,     0,  0,
         0,     0, //
         0.005, 0,  -1,
         -1,    -1, -1,
         -1,    -1, "ice fog"},
        {0,       20, AirState::Unsaturated,
         19.88,   0,  0,
         -273.15, 0,  0,
         0,       0, //
         0.005,   0,  0,
         0,       -1, -1,
         -1,      0,  "dry air: no vapour, no dew point in the range"},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(air.SetXH(c.x, c.h), c.state);
        EXPECT_EQ(air.state, c.state);
        EXPECT_EQ(air.x, c.x);
        EXPECT_EQ(air.h, c.h);
        const struct {
            double actual, expected, tolerance;
            const char* name;
        } fields[] = {
            {air.t, c.t, c.tolT, "t"},
            {air.phi, c.phi, c.tolPhi, "phi"},
            {air.pv, c.pv, c.tolPv, "pv"},
            {air.tDewPoint(), c.tDewPoint, c.tolDew, "tDewPoint"},
            {air.tWetBulb(), c.tWetBulb, c.tolWet, "tWetBulb"},
            {air.v, c.v, c.tolV, "v"},
            {air.xSat, c.xSat, c.tolXSat, "xSat"},
            {air.fog, c.fog, c.tolFog, "fog"},
        };
        for (const auto& field : fields) {
            if (field.tolerance >= 0) {
                EXPECT_NEAR(field.actual, field.expected, field.tolerance) << field.name;
            }
        }
    }
}

TEST_F(AirTest, WetBulbIsWithinTheSearchToleranceOfTheTrueRoot) {
    air.SetXH(0.01, 45.6);
    // The root of hW(0.01, t) = 45.6 to seven digits.
    EXPECT_NEAR(air.tWetBulb(), 16.160126, searchTolerance);
    EXPECT_NEAR(air.FogEnthalpyWater(0.01, air.tWetBulb()), 45.6, 0.01);
}

TEST_F(AirTest, StateOnTheSaturationCurveIsUnsaturated) {
    const double x = 0.01;
    air.SetXH(x, 0);
    const double hDewPoint = air.hDewPoint();
    EXPECT_EQ(air.SetXH(x, hDewPoint), AirState::Unsaturated);
    EXPECT_EQ(air.fog, 0.0);
    // The dew point is a Newton solve that stops within about 2e-5 K; the relative
    // humidity changes by 6.5 % per K there.
    EXPECT_NEAR(air.phi, 1, 2e-6);
    EXPECT_NEAR(air.t, air.tDewPoint(), 1e-9);
    EXPECT_EQ(air.hSat(), hDewPoint);

    // Just below the curve the air is still saturated; beyond the tolerance it is fog.
    EXPECT_EQ(air.SetXH(x, std::nextafter(hDewPoint, 0.0)), AirState::Unsaturated);
    EXPECT_EQ(air.fog, 0.0);
}

// Air typed at 100 % lands a few 1e-13 kJ/kg either side of the curve from rounding: it
// reads saturated, and only water beyond the tolerance makes it fog.
TEST(AirSaturationToleranceTest, AirAt100PercentIsSaturatedNotFog) {
    for (double p : {50000.0, 80000.0, 100000.0, 200000.0}) {
        CAir air;
        ASSERT_TRUE(air.SetRanges(p, 0, 2.0, -50, 800));
        for (double t : {-40.0, -10.0, 0.5, 14.0, 20.0, 50.0, 75.0}) {
            SCOPED_TRACE(testing::Message() << "p " << p << ", t " << t);
            const double x = air.HumidityRatio(t, 1);
            EXPECT_EQ(air.SetXH(x, air.EnthalpyAtPhi(t, 1)), AirState::Unsaturated);
            EXPECT_EQ(air.fog, 0.0);
            EXPECT_NEAR(air.t, t, 1e-9);
            EXPECT_NEAR(air.phi, 1, 2e-6);

            const double beyond = 3 * CAir::saturationTolerance;
            EXPECT_EQ(air.SetXH(x + beyond, CAir::Enthalpy(x, t)),
                      t >= 0 ? AirState::WaterFog : AirState::IceFog);
            EXPECT_GT(air.fog, 0.0);
        }
    }
}

TEST_F(AirTest, FogBetweenTheWaterAndIceLinesOfZeroDegreesIsIceFogAtZero) {
    const double x = 0.01;
    const double hIceLine = air.FogEnthalpyIce(x, 0);
    ASSERT_LT(hIceLine, air.hSat0);
    for (double h : {hIceLine + 0.01, (hIceLine + air.hSat0) / 2, std::nextafter(air.hSat0, 0.0)}) {
        EXPECT_EQ(air.SetXH(x, h), AirState::IceFog) << h;
        EXPECT_EQ(air.t, 0.0) << h;
        EXPECT_EQ(air.tWetBulb(), 0.0) << h;
    }
    // At hSat0 itself the fog is water, at 0 °C within the search tolerance.
    EXPECT_EQ(air.SetXH(x, air.hSat0), AirState::WaterFog);
    EXPECT_NEAR(air.t, 0, searchTolerance);
}

TEST_F(AirTest, NaNLeavesTheRegionFieldsAsTheyWere) {
    for (const auto& [x, h] : {std::pair{0.01, 45.6}, std::pair{0.02, 57.33}}) {
        const AirState state = air.SetXH(x, h);
        const CAir before = air;
        for (const auto& [badX, badH] : {std::pair{nan, h}, std::pair{x, nan}}) {
            SCOPED_TRACE(testing::Message() << "after (" << x << ", " << h << ")");
            EXPECT_EQ(air.SetXH(badX, badH), state);
            EXPECT_EQ(air.state, state);
            EXPECT_EQ(air.t, before.t);
            EXPECT_EQ(air.phi, before.phi);
            EXPECT_EQ(air.v, before.v);
            EXPECT_EQ(air.pv, before.pv);
            EXPECT_EQ(air.tWetBulb(), before.tWetBulb());
            EXPECT_EQ(air.xSat, before.xSat);
            EXPECT_EQ(air.hSat(), before.hSat());
            EXPECT_EQ(air.fog, before.fog);
            // The arguments themselves are stored.
            EXPECT_TRUE(std::isnan(air.x) || std::isnan(air.h));
            air = before;
        }
    }
}

TEST_F(AirTest, SetRangesRefusesInconsistentRanges) {
    struct Case {
        double p, xMin, xMax, tMin, tMax;
        const char* what;
    };
    const Case refused[] = {
        {100000, 0.05, 0.01, -50, 110, "xMin above xMax"},
        {100000, 0, 2.0, 20, 10, "tMin above tMax"},
        {-1, 0, 2.0, -50, 110, "negative pressure"},
    };
    const CAir before = air;
    for (const Case& c : refused) {
        EXPECT_FALSE(air.SetRanges(c.p, c.xMin, c.xMax, c.tMin, c.tMax)) << c.what;
        EXPECT_EQ(air.pressure, before.pressure) << c.what;
        EXPECT_EQ(air.xMin, before.xMin) << c.what;
        EXPECT_EQ(air.xMax, before.xMax) << c.what;
        EXPECT_EQ(air.tMin, before.tMin) << c.what;
        EXPECT_EQ(air.tMax, before.tMax) << c.what;
        EXPECT_EQ(air.hSat0, before.hSat0) << c.what;
    }
}

TEST_F(AirTest, SetRangesStoresTheRangesAndRecomputesHSat0) {
    ASSERT_TRUE(air.SetRanges(50000, 0.001, 0.5, -20, 60));
    EXPECT_EQ(air.pressure, 50000.0);
    EXPECT_EQ(air.xMin, 0.001);
    EXPECT_EQ(air.xMax, 0.5);
    EXPECT_EQ(air.tMin, -20.0);
    EXPECT_EQ(air.tMax, 60.0);
    // r0 eps psat(0) / (p - psat(0)) with psat(0 degC) = 610.89 Pa.
    EXPECT_NEAR(air.hSat0, 2500 * CAir::epsilon * 610.890213 / (50000 - 610.890213), 1e-6);
    // Equal bounds are consistent.
    EXPECT_TRUE(air.SetRanges(100000, 0.01, 0.01, 5, 5));
}

TEST_F(AirTest, TemperatureAndEnthalpyAreInverse) {
    for (double x : {0.0, 0.005, 0.03})
        for (double t : {-40.0, 0.0, 25.0, 90.0})
            EXPECT_NEAR(CAir::Temperature(x, CAir::Enthalpy(x, t)), t, 1e-12);
    EXPECT_NEAR(CAir::Enthalpy(0.01, 20), 1.0253 * 20 + 25, 1e-12);
}

TEST_F(AirTest, RelativeHumidityAndVolumeAgreeWithSetXH) {
    air.SetXH(0.01, 45.6);
    EXPECT_DOUBLE_EQ(air.RelativeHumidity(0.01, 45.6), air.phi);
    EXPECT_DOUBLE_EQ(air.Volume(0.01, 45.6), air.v);
    EXPECT_DOUBLE_EQ(air.VolumeAtPhi(air.t, air.phi), air.v);
    EXPECT_NEAR(air.EnthalpyAtVolume(0.01, air.v), 45.6, 1e-10);
}

TEST_F(AirTest, EnthalpyAtFollowsTheRegionOfTheState) {
    const double x = 0.01;
    const double td = air.DewPoint(x);
    EXPECT_EQ(air.EnthalpyAt(x, td), CAir::Enthalpy(x, td));
    EXPECT_EQ(air.EnthalpyAt(x, 30), CAir::Enthalpy(x, 30));
    EXPECT_EQ(air.EnthalpyAt(x, 5), air.FogEnthalpyWater(x, 5));
    EXPECT_EQ(air.EnthalpyAt(x, 0), air.FogEnthalpyWater(x, 0));
    EXPECT_EQ(air.EnthalpyAt(x, -5), air.FogEnthalpyIce(x, -5));
}

// SetXH(x, EnthalpyAt(x, t)) gives t back in every region.
TEST_F(AirTest, SetXHRecoversTheTemperatureOfEnthalpyAt) {
    struct Case {
        double x, t;
        AirState state;
    };
    const Case cases[] = {
        {0.005, 30, AirState::Unsaturated}, {0.0005, -10, AirState::Unsaturated},
        {0.02, 20, AirState::WaterFog},     {0.02, 5, AirState::WaterFog},
        {0.01, -10, AirState::IceFog},      {0.003, -30, AirState::IceFog},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(air.SetXH(c.x, air.EnthalpyAt(c.x, c.t)), c.state) << c.x << ", " << c.t;
        const double tolerance = c.state == AirState::Unsaturated ? 1e-12 : searchTolerance;
        EXPECT_NEAR(air.t, c.t, tolerance) << c.x << ", " << c.t;
    }
}

TEST_F(AirTest, FogTemperatureSwitchesAtHSat0) {
    const double x = 0.01;
    EXPECT_EQ(air.FogTemperature(x, air.hSat0), air.FogTemperatureWater(x, air.hSat0));
    const double below = std::nextafter(air.hSat0, 0.0);
    EXPECT_EQ(air.FogTemperature(x, below), air.FogTemperatureIce(x, below));
    // The ice search never gives more than 0 °C.
    EXPECT_EQ(air.FogTemperatureIce(x, 30), 0.0);
    EXPECT_NEAR(air.FogTemperatureIce(x, air.FogEnthalpyIce(x, -12)), -12, searchTolerance);
    EXPECT_NEAR(air.FogTemperatureWater(x, air.FogEnthalpyWater(x, 12)), 12, searchTolerance);
}

TEST_F(AirTest, InverseSearchesFindTheirRoots) {
    for (double phi : {0.2, 0.5, 1.0}) {
        for (double t : {-30.0, 0.0, 15.0, 40.0, 80.0}) {
            SCOPED_TRACE(testing::Message() << "t " << t << ", phi " << phi);
            EXPECT_NEAR(air.TemperatureAtPhi(air.EnthalpyAtPhi(t, phi), phi), t, searchTolerance);
            // dx/dt at constant phi is at most about 0.05 kg/kg per K over this range, so
            // the temperature tolerance becomes 0.05 of it in x.
            EXPECT_NEAR(air.HumidityRatioAtVolume(air.VolumeAtPhi(t, phi), phi),
                        air.HumidityRatio(t, phi), 0.05 * searchTolerance);
        }
    }
}

TEST_F(AirTest, IsothermCrossingsOfALineThroughBothBranches) {
    struct Case {
        double t, xUnsaturated, xFog;
        const char* what;
    };
    const Case cases[] = {
        {20, 0.005, 0.02, "above 0 degC: the water fog branch"},
        {0, 0.001, 0.01, "at exactly 0 degC: the ice fog branch"},
        {-10, 0.0005, 0.004, "below 0 degC: the ice fog branch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double h1 = CAir::Enthalpy(c.xUnsaturated, c.t);
        const double h2 =
            c.t > 0 ? air.FogEnthalpyWater(c.xFog, c.t) : air.FogEnthalpyIce(c.xFog, c.t);
        const double k = (h2 - h1) / (c.xFog - c.xUnsaturated);
        const CAir::Crossings crossings = air.IsothermCrossings(c.xUnsaturated, h1, k, c.t);
        EXPECT_NEAR(crossings.x1, c.xUnsaturated, 1e-12);
        EXPECT_NEAR(crossings.h1, h1, 1e-9);
        EXPECT_NEAR(crossings.x2, c.xFog, 1e-12);
        EXPECT_NEAR(crossings.h2, h2, 1e-9);
    }
}

TEST_F(AirTest, IsothermCrossingsOutsideTheBranchesAreZero) {
    const double t = 20;
    const double r = CAir::r0 + CAir::cpv * t;
    // Parallel to the unsaturated branch: no first crossing.
    CAir::Crossings c = air.IsothermCrossings(0.005, 60, r, t);
    EXPECT_EQ(c.x1, 0.0);
    EXPECT_EQ(c.h1, 0.0);
    // Parallel to the fog branch: no second crossing.
    c = air.IsothermCrossings(0.02, 70, CAir::cw * t, t);
    EXPECT_EQ(c.x2, 0.0);
    EXPECT_EQ(c.h2, 0.0);
    // A horizontal line through dry air at 20 degC meets the unsaturated branch at x = 0;
    // one slightly lower meets it at x < xMin.
    c = air.IsothermCrossings(0, CAir::Enthalpy(0, t), 0, t);
    EXPECT_NEAR(c.x1, 0, 1e-15);
    c = air.IsothermCrossings(0, CAir::Enthalpy(0, t) - 1, 0, t);
    EXPECT_EQ(c.x1, 0.0);
    EXPECT_EQ(c.h1, 0.0);
    // A line that meets the fog branch beyond xMax.
    ASSERT_TRUE(air.SetRanges(100000, 0, 0.05, -50, 800));
    const double hFar = air.FogEnthalpyWater(0.08, t);
    c = air.IsothermCrossings(0.08, hFar, -1000, t);
    EXPECT_EQ(c.x2, 0.0);
    EXPECT_EQ(c.h2, 0.0);
}

TEST_F(AirTest, CopiesAreIndependent) {
    air.SetXH(0.01, 45.6);
    CAir copy = air;
    copy.SetRanges(50000, 0, 1, -40, 100);
    copy.SetXH(0.02, 57.33);
    EXPECT_EQ(air.pressure, 100000.0);
    EXPECT_EQ(air.state, AirState::Unsaturated);
    EXPECT_EQ(air.x, 0.01);
}

} // namespace
