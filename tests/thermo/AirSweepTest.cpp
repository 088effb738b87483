#include "thermo/Air.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The regula falsi's result may lie up to 4.6e-4 K from the true root over these pressures
// (it stops on a small last step, not on a small error); see AirTest.cpp.
constexpr double searchTolerance = 5e-4;

const double pressures[] = {50000, 80000, 100000, 101325, 150000, 200000};

// The invariants SetXH promises for every state it computes.
void ExpectInvariants(const CAir& air) {
    ASSERT_TRUE(air.state == AirState::Unsaturated || air.state == AirState::WaterFog ||
                air.state == AirState::IceFog);
    EXPECT_EQ(!air.IsFog(), air.h >= air.hDewPoint());
    if (!air.IsFog()) {
        EXPECT_EQ(air.fog, 0.0);
        EXPECT_EQ(air.hSat(), air.hDewPoint());
    } else {
        EXPECT_EQ(air.fog, air.x - air.xSat);
        EXPECT_EQ(air.phi, 1.0);
        EXPECT_EQ(air.tWetBulb(), air.t);
        EXPECT_EQ(air.state == AirState::WaterFog, air.h >= air.hSat0);
    }
    if (air.state == AirState::IceFog) {
        EXPECT_LE(air.t, 0.0);
    }
}

// Pressure x temperature x relative humidity: unsaturated states built from (t, phi) come
// back with that t and phi, and their wet bulb lies between dew point and dry bulb. The
// temperatures stay below the upper bracket of the searches, DewPoint(xMax).
TEST(AirSweepTest, UnsaturatedStatesOverPressureTemperatureAndHumidity) {
    for (double p : pressures) {
        CAir air;
        ASSERT_TRUE(air.SetRanges(p, 0, 2.0, -50, 800));
        const double tTop = air.DewPoint(air.xMax);
        for (double t = -49.5; t < tTop; t += 1.5) {
            for (double phi : {0.0, 0.05, 0.3, 0.6, 0.9, 0.99}) {
                SCOPED_TRACE(testing::Message() << "p " << p << ", t " << t << ", phi " << phi);
                const double x = air.HumidityRatio(t, phi);
                const double h = air.EnthalpyAtPhi(t, phi);
                EXPECT_EQ(air.SetXH(x, h), AirState::Unsaturated);
                ExpectInvariants(air);
                EXPECT_NEAR(air.t, t, 1e-10);
                EXPECT_NEAR(air.phi, phi, 1e-9);
                EXPECT_LE(air.tWetBulb(), air.t + searchTolerance);
                if (phi > 0) {
                    EXPECT_GE(air.tWetBulb(), air.tDewPoint() - searchTolerance);
                }
            }
        }
    }
}

// The saturation curve h = hDewPoint belongs to the unsaturated region, with phi = 1 up to
// the Newton tolerance of the dew point (2e-5 K, at most 1.5e-6 in phi here).
TEST(AirSweepTest, SaturationCurveOverPressureAndTemperature) {
    for (double p : pressures) {
        CAir air;
        ASSERT_TRUE(air.SetRanges(p, 0, 2.0, -50, 800));
        const double tTop = air.DewPoint(air.xMax);
        for (double t = -49.5; t < tTop; t += 1.5) {
            SCOPED_TRACE(testing::Message() << "p " << p << ", t " << t);
            const double x = air.HumidityRatio(t, 1);
            const double h = CAir::Enthalpy(x, air.DewPoint(x));
            EXPECT_EQ(air.SetXH(x, h), AirState::Unsaturated);
            ExpectInvariants(air);
            EXPECT_NEAR(air.phi, 1, 2e-6);
            EXPECT_NEAR(air.t, t, 2e-5);
        }
    }
}

void ExpectAllFinite(const CAir& air) {
    for (double value : {air.t, air.phi, air.v, air.pv, air.tDewPoint(), air.tWetBulb(), air.xSat,
                         air.hSat(), air.fog, air.hDewPoint()})
        EXPECT_TRUE(std::isfinite(value)) << value;
}

// Hot humid air up to the boiling point, where the wet bulb can lie above the dew point of
// xMax (the searches' usual upper bracket): every value is finite, the wet bulb lies between
// the dew point and the dry bulb, and it is the root of its fog isotherm.
TEST(AirSweepTest, HotHumidAirUpToTheBoilingPoint) {
    for (double p : {20000.0, 50000.0, 80000.0, 101325.0, 150000.0, 200000.0}) {
        CAir air;
        ASSERT_TRUE(air.SetRanges(p, 0, 2.0, -50, 800));
        const double tBoil = air.BoilingPoint();
        for (double x : {0.0, 0.2, 0.8, 1.5, 1.9, 2.0}) {
            for (double below : {30.0, 20.0, 12.0, 8.0, 6.0, 4.0, 3.0, 2.0, 1.0, 0.3, 0.01}) {
                const double t = tBoil - below;
                SCOPED_TRACE(testing::Message() << "p " << p << ", x " << x << ", t " << t);
                air.SetXH(x, air.EnthalpyAt(x, t));
                ExpectAllFinite(air);
                EXPECT_LT(air.t, tBoil);
                if (air.state != AirState::Unsaturated) {
                    // Fog lies below the dew point of its water content.
                    EXPECT_LE(air.t, air.tDewPoint());
                    continue;
                }
                EXPECT_LE(air.tDewPoint(), air.t + 1e-9);
                EXPECT_LE(air.tWetBulb(), air.t + 1e-9);
                if (x == 0)
                    continue;
                EXPECT_GE(air.tWetBulb(), air.tDewPoint() - searchTolerance);
                const double above = std::min(air.tWetBulb() + searchTolerance, air.t);
                EXPECT_GE(air.FogEnthalpyWater(x, above), air.h);
                EXPECT_LE(air.FogEnthalpyWater(x, air.tWetBulb() - searchTolerance), air.h);
            }
        }
    }
}

// The states beyond xMax that once took the wet bulb and the fog temperature above the
// boiling point (at 80 kPa xMax has its dew point at 86.5 °C, the boiling point is 93.5 °C).
TEST(AirSweepTest, StatesBeyondXMaxStayBelowTheBoilingPoint) {
    CAir air;
    ASSERT_TRUE(air.SetRanges(80000, 0, 2.0, -50, 800));
    struct Case {
        double x, h;
        const char* what;
    };
    const Case cases[] = {
        {air.HumidityRatio(90, 0.9), air.EnthalpyAtPhi(90, 0.9), "90 degC, 90 %"},
        {air.HumidityRatio(90, 1), air.EnthalpyAtPhi(90, 1), "90 degC, 100 %"},
        {4.4448, air.EnthalpyAt(4.4448, 90), "90 degC, x 4.4448 (fog)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        air.SetXH(c.x, c.h);
        ExpectAllFinite(air);
        EXPECT_NEAR(air.t, 90, searchTolerance);
        EXPECT_LE(air.tWetBulb(), air.t + 1e-9);
        EXPECT_GT(air.tWetBulb(), 87.2);
        EXPECT_LT(air.xSat, 4.43);
    }
}

// Fog states of every kind: SetXH recovers the temperature of the fog isotherm.
TEST(AirSweepTest, FogStatesOverPressureTemperatureAndFogContent) {
    for (double p : pressures) {
        CAir air;
        ASSERT_TRUE(air.SetRanges(p, 0, 2.0, -50, 800));
        const double tTop = air.DewPoint(air.xMax);
        for (double t = -49.5; t < tTop; t += 1.5) {
            for (double fog : {0.0005, 0.005, 0.05}) {
                SCOPED_TRACE(testing::Message() << "p " << p << ", t " << t << ", fog " << fog);
                const double x = air.HumidityRatio(t, 1) + fog;
                const AirState expected = t >= 0 ? AirState::WaterFog : AirState::IceFog;
                EXPECT_EQ(air.SetXH(x, air.EnthalpyAt(x, t)), expected);
                ExpectInvariants(air);
                EXPECT_NEAR(air.t, t, searchTolerance);
                // xSat is taken at the searched temperature and carries its error; over
                // this sweep that stays below 9e-7 kg/kg.
                EXPECT_NEAR(air.fog, fog, 5e-6);
            }
        }
    }
}

// Every search ends, wherever (x, h) lies: on and far off the chart, below the steam range,
// above the boiling point, beyond the critical temperature.
TEST(AirSweepTest, EverySearchTerminatesOverAWideGrid) {
    for (double p : pressures) {
        CAir air;
        ASSERT_TRUE(air.SetRanges(p, 0, 2.0, -50, 800));
        for (double x = 0; x <= 0.2; x += 0.005) {
            for (double h = -150; h <= 1000; h += 12.5) {
                SCOPED_TRACE(testing::Message() << "p " << p << ", x " << x << ", h " << h);
                air.SetXH(x, h);
                ExpectInvariants(air);
                EXPECT_FALSE(std::isnan(air.t));
            }
        }
    }
}

// States far outside the chart still give a state and its invariants, without a hang.
TEST(AirSweepTest, StatesFarOutsideTheChartEnd) {
    CAir air;
    ASSERT_TRUE(air.SetRanges(100000, 0, 2.0, -50, 800));
    const double inf = std::numeric_limits<double>::infinity();
    const std::pair<double, double> states[] = {
        {1e-6, -60.4}, {0.001, -5000}, {0.5, 1e5}, {-0.01, 10},
        {0.01, inf},   {0.01, -inf},   {2.0, 10},  {1e6, 1e6},
    };
    for (const auto& [x, h] : states) {
        SCOPED_TRACE(testing::Message() << "x " << x << ", h " << h);
        air.SetXH(x, h);
        ExpectInvariants(air);
    }

    // A pressure at which even xMax has no dew point: the upper bracket is -273.15 °C.
    ASSERT_TRUE(air.SetRanges(5, 0, 2.0, -50, 800));
    EXPECT_EQ(air.DewPoint(air.xMax), -273.15);
    air.SetXH(0.01, 10);
    ExpectInvariants(air);
}

// Searches whose iteration never meets the stop rule: they end at the iteration cap with
// the last iterate instead of looping for ever.
TEST(AirSweepTest, SearchesThatNeverConvergeEndAtTheCap) {
    struct Case {
        double p, xMax, h, phi;
        const char* what;
    };
    const Case cases[] = {
        {5, 2.0, 100, 2.0, "no dew point for xMax, phi above 1"},
        {5, 2.0, 0, -1.0, "no dew point for xMax, negative phi"},
        {100000, 0.001, 100, -1.0, "narrow x range, negative phi"},
        {1e7, 2.0, -10000, 2.0, "pressure far above the chart, phi above 1"},
    };
    for (const Case& c : cases) {
        CAir air;
        ASSERT_TRUE(air.SetRanges(c.p, 0, c.xMax, -50, 800));
        EXPECT_TRUE(std::isfinite(air.TemperatureAtPhi(c.h, c.phi))) << c.what;
    }
}

} // namespace
