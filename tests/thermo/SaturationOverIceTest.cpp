#include "thermo/Air.h"
#include "thermo/IceSaturation.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The temperature searches stop within some 5e-4 K of their root (see AirTest).
constexpr double searchTolerance = 5e-4;

CAir WinterState(double pressure, bool overIce) {
    CAir air;
    air.SetRanges(pressure, 0, 2.0, -50, 800);
    air.SetSaturationOverIce(overIce);
    return air;
}

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

TEST(SaturationOverIceTest, ReferenceValuesOfWinterAir) {
    const CAir air = WinterState(101325, true);
    const double x80 = air.HumidityRatio(-20, 0.8);
    CAir state = air;
    state.SetXH(x80, CAir::Enthalpy(x80, -20));
    struct Case {
        const char* what;
        double value, expected, tolerance;
    };
    const Case cases[] = {
        // IAPWS 2011's own check value, given to six digits: half a unit of the last one.
        {"sublimation pressure at 230 K, Pa", IceSaturation::Pressure(230), 8.94735, 5e-6},
        // The field's references (IAPWS 2011, the ASHRAE Handbook's tables) round to
        // 0.01 Pa and 1e-6 kg/kg; the tolerances are those asked of the model: 0.05 % of the
        // pressure, 0.3 % of the saturated ratio (about 2e-6 kg/kg, what the constants'
        // epsilon 0.62189 against ASHRAE's 0.621945 and the rounding of the figure allow),
        // 0.5 % of the ratio at 80 %, 0.05 K of the frost point.
        {"saturation pressure at -20 degC, Pa", air.SaturatedVapourPressure(-20), 103.24,
         103.24 * 0.0005},
        {"saturated humidity ratio at -20 degC", air.HumidityRatio(-20, 1), 0.000634,
         0.000634 * 0.003},
        {"humidity ratio at -20 degC and 80 % over ice", x80, 0.000507, 0.000507 * 0.005},
        {"frost point of x 0.000507", air.DewPoint(0.000507), -22.31, 0.05},
        {"relative humidity of that state", state.phi, 0.8, 1e-12},
        // The ice-bulb form of the ASHRAE Handbook's psychrometric equation (Fundamentals,
        // ch. 1) solved with the IAPWS sublimation pressure gives -20.3057 °C; its constants
        // (2830 kJ/kg, 1.86, 2.1) against this model's (2832.4, 1.93, 2.135) move the root by
        // about 1e-4 K, the regula falsi by up to 5e-4 K.
        {"ice bulb of that state", state.tWetBulb(), -20.3057, 0.001},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.value, c.expected, c.tolerance) << c.what;
}

// The classic model below 0 °C, for contrast: the same air reads 66 % over water, its dew
// point lies 2.5 K below the frost point and its wet bulb below the ice bulb.
// The IAPWS equation as the release writes it, in long double: the reference for the
// evaluation of the curve below the fade of the join.
long double SublimationEquation(long double T) {
    const long double theta = T / 273.16L;
    return 611.657L * std::exp((-21.2144006L * std::pow(theta, 0.00333333333L) +
                                27.3203819L * std::pow(theta, 1.20666667L) -
                                6.10598130L * std::pow(theta, 1.70333333L)) /
                               theta);
}

TEST(SaturationOverIceTest, TheCurveKeepsTheEquationsValuesBelowTheJoin) {
    const double edge = IceSaturation::triplePointTemperature - IceSaturation::joinWidth;
    for (double T = IceSaturation::minTemperature; T <= edge; T += 0.01) {
        const long double expected = SublimationEquation(T);
        EXPECT_NEAR(IceSaturation::Pressure(T) / expected, 1, 4e-15) << T;
    }
    // Within the fade the curve moves from the equation to the water equation's value.
    EXPECT_NEAR(IceSaturation::Pressure(IceSaturation::triplePointTemperature) /
                    SublimationEquation(IceSaturation::triplePointTemperature),
                IceSaturation::JoinPressure() / IceSaturation::triplePointPressure, 1e-14);
}

TEST(SaturationOverIceTest, TheClassicModelReadsWinterAirOverWater) {
    const double x = WinterState(101325, true).HumidityRatio(-20, 0.8);
    CAir water = WinterState(101325, false);
    CAir ice = WinterState(101325, true);
    water.SetXH(x, CAir::Enthalpy(x, -20));
    ice.SetXH(x, CAir::Enthalpy(x, -20));
    EXPECT_NEAR(water.phi, 0.657, 0.0005);
    EXPECT_NEAR(ice.tDewPoint() - water.tDewPoint(), 2.48, 0.005);
    EXPECT_GT(ice.tWetBulb(), water.tWetBulb() + 0.3);
    EXPECT_LT(ice.xSat, water.xSat);
}

TEST(SaturationOverIceTest, TheCurveJoinsTheWaterEquationAtTheTriplePoint) {
    const CAir air = WinterState(100000, true);
    const double below = std::nextafter(CAir::triplePoint, 0.0);
    const double atJoin = air.SaturatedVapourPressure(CAir::triplePoint);
    EXPECT_NEAR(air.SaturatedVapourPressure(below) / atJoin, 1, 1e-12);
    EXPECT_NEAR(IceSaturation::Pressure(IceSaturation::triplePointTemperature),
                IceSaturation::JoinPressure(), 1e-12);
    // The classic value at the triple point, 0.053 % below IAPWS's 611.657 Pa.
    EXPECT_NEAR(IceSaturation::JoinPressure(), 611.334, 0.0005);
    // The dew point from either side of the join's pressure.
    const double p = IceSaturation::JoinPressure();
    const auto ratioAt = [&](double pw) { return CAir::epsilon * pw / (100000 - pw); };
    EXPECT_NEAR(air.DewPoint(ratioAt(p * (1 - 1e-9))), CAir::triplePoint, 1e-4);
    EXPECT_NEAR(air.DewPoint(ratioAt(p * (1 + 1e-9))), CAir::triplePoint, 1e-4);
    // The fade of the join ends a kelvin below with no step in the value or the slope: across
    // the edge the pressure grows as its slope says, and the slope stays as it is.
    const double edge = IceSaturation::triplePointTemperature - IceSaturation::joinWidth;
    const double d = 1e-6;
    EXPECT_NEAR(IceSaturation::Pressure(edge + d) / IceSaturation::Pressure(edge - d),
                1 + 2 * d * IceSaturation::Slope(edge) / IceSaturation::Pressure(edge), 1e-12);
    EXPECT_NEAR(IceSaturation::Slope(edge + d) / IceSaturation::Slope(edge - d), 1, 1e-6);
}

TEST(SaturationOverIceTest, FrostPointInvertsThePressureOverTheRange) {
    for (double T = IceSaturation::minTemperature; T <= IceSaturation::triplePointTemperature;
         T += 0.05) {
        SCOPED_TRACE(T);
        EXPECT_NEAR(IceSaturation::Temperature(IceSaturation::Pressure(T)), T, 2e-5);
    }
    struct Case {
        double value, expected;
        const char* what;
    };
    const Case cases[] = {
        {IceSaturation::Pressure(223.1), 0, "below -50.0001 degC"},
        {IceSaturation::Pressure(273.17), 0, "above the triple point"},
        {IceSaturation::Temperature(3.9), 0, "below the pressure at -50 degC"},
        {IceSaturation::Temperature(612), 0, "above the join"},
        {IceSaturation::Temperature(0), 0, "no vapour"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value, c.expected) << c.what;
    EXPECT_TRUE(std::isnan(IceSaturation::Temperature(std::numeric_limits<double>::quiet_NaN())));
    // A vapour pressure below the range has no frost point, as it has no dew point.
    EXPECT_EQ(WinterState(100000, true).DewPoint(1e-6), -273.15);
}

// Every value of a state whose dry bulb, dew point and wet bulb lie at or above the triple
// point is the classic one to the last bit, unsaturated air and water fog alike, at every
// pressure of a chart.
TEST(SaturationOverIceTest, StatesAboveTheTriplePointAreTheClassicOnesBitForBit) {
    int compared = 0;
    for (const double pressure : {20000.0, 80000.0, 101325.0, 200000.0}) {
        CAir water = WinterState(pressure, false);
        CAir ice = WinterState(pressure, true);
        ASSERT_TRUE(SameBits(water.hSat0, ice.hSat0));
        for (double x = 0.0; x <= 0.1; x += 0.0025) {
            for (double h = -20; h <= 300; h += 3.7) {
                water.SetXH(x, h);
                if (water.t < CAir::triplePoint || water.tDewPoint() < CAir::triplePoint ||
                    water.tWetBulb() < CAir::triplePoint)
                    continue;
                ice.SetXH(x, h);
                SCOPED_TRACE(testing::Message() << pressure << " Pa, x " << x << ", h " << h);
                ++compared;
                EXPECT_EQ(ice.state, water.state);
                const double pairs[][2] = {
                    {ice.t, water.t},
                    {ice.phi, water.phi},
                    {ice.v, water.v},
                    {ice.pv, water.pv},
                    {ice.xSat, water.xSat},
                    {ice.fog, water.fog},
                    {ice.tBoil, water.tBoil},
                    {ice.tDewPoint(), water.tDewPoint()},
                    {ice.hDewPoint(), water.hDewPoint()},
                    {ice.hSat(), water.hSat()},
                    {ice.tWetBulb(), water.tWetBulb()},
                };
                for (const auto& pair : pairs)
                    EXPECT_TRUE(SameBits(pair[0], pair[1])) << pair[0] << " != " << pair[1];
            }
        }
    }
    EXPECT_GT(compared, 2000);
}

// Air between the two saturation curves at -10 °C: unsaturated over supercooled water, but
// supersaturated over ice, so with saturation over ice it is ice fog, a little warmer for
// the heat of the deposited ice.
TEST(SaturationOverIceTest, AirBetweenTheCurvesIsIceFogOverIce) {
    CAir water = WinterState(100000, false);
    CAir ice = WinterState(100000, true);
    const double x = (water.HumidityRatio(-10, 1) + ice.HumidityRatio(-10, 1)) / 2;
    const double h = CAir::Enthalpy(x, -10);
    EXPECT_EQ(water.SetXH(x, h), AirState::Unsaturated);
    EXPECT_LT(water.phi, 1);
    ASSERT_EQ(ice.SetXH(x, h), AirState::IceFog);
    EXPECT_EQ(ice.phi, 1);
    EXPECT_GT(ice.t, -10);
    EXPECT_LT(ice.t, 0);
    EXPECT_GT(ice.fog, 0);
    EXPECT_NEAR(ice.xSat + ice.fog, x, 1e-15);
    EXPECT_NEAR(ice.xSat, ice.HumidityRatio(ice.t, 1), 1e-18);
    // Its enthalpy is that of ice fog at its temperature, within what the search's 5e-4 K
    // make of it along the fog isotherm (about 1.1 kJ/kg per K).
    EXPECT_NEAR(ice.FogEnthalpyIce(x, ice.t), h, 1e-3);
}

// Over a grid of winter states with saturation over ice every value is finite and in the
// order physics gives them: frost point <= ice bulb <= dry bulb.
TEST(SaturationOverIceTest, WinterStatesAreFiniteAndOrdered) {
    for (const double pressure : {50000.0, 101325.0, 200000.0}) {
        CAir air = WinterState(pressure, true);
        for (double t = -49.5; t < 0.01; t += 1.5) {
            // Saturated air itself is left out: its x may round a hair above saturation.
            for (const double phi : {0.05, 0.3, 0.6, 0.9, 0.999}) {
                const double x = air.HumidityRatio(t, phi);
                air.SetXH(x, CAir::Enthalpy(x, t));
                SCOPED_TRACE(testing::Message() << pressure << " Pa, " << t << " degC, " << phi);
                EXPECT_EQ(air.state, AirState::Unsaturated);
                EXPECT_NEAR(air.phi, phi, 1e-9);
                EXPECT_LE(air.tDewPoint(), air.tWetBulb() + searchTolerance);
                EXPECT_LE(air.tWetBulb(), t + searchTolerance);
                EXPECT_TRUE(std::isfinite(air.v) && std::isfinite(air.xSat));
            }
        }
    }
}

// Switching the model, as SetRanges does, keeps the values of the state that were left to
// their first read; the next SetXH computes under the new model.
TEST(SaturationOverIceTest, SwitchingTheModelKeepsTheStateUntilTheNextSetXH) {
    CAir reference = WinterState(100000, false);
    const double x = 0.0008;
    const double h = CAir::Enthalpy(x, -12);
    reference.SetXH(x, h);
    CAir air = WinterState(100000, false);
    air.SetXH(x, h);
    air.SetSaturationOverIce(true);
    EXPECT_TRUE(air.SaturationOverIce());
    EXPECT_EQ(air.tDewPoint(), reference.tDewPoint());
    EXPECT_EQ(air.tWetBulb(), reference.tWetBulb());
    air.SetXH(x, h);
    EXPECT_GT(air.tDewPoint(), reference.tDewPoint() + 1);
    EXPECT_GT(air.phi, reference.phi);
}

} // namespace
