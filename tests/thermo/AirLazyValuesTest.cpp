// The dew point and the wet bulb are computed when first read: every value must be the one
// an eager computation of the same state gives, bit for bit, whatever is read and when.
#include "thermo/Air.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Every value of a state, computed at once from the formulas in the order SetXH applies
// them: the reference the lazy state must reproduce.
struct Values {
    AirState state;
    double x, h, hDewPoint, t, phi, v, pv, tDewPoint, tWetBulb, xSat, hSat, fog, tBoil;
};

// The reference state of (x, h) after a state `before` at the same pressure and ranges.
Values Reference(const CAir& air, const Values& before, double x, double h) {
    Values r = before;
    const double p = air.pressure;
    const auto psatAt = [&air](double t) { return air.steam.SaturationPressure(t + CAir::T0); };
    r.x = x;
    r.h = h;
    r.tDewPoint = air.DewPoint(x);
    r.tBoil = air.BoilingPoint();
    r.hDewPoint = (CAir::cpa + CAir::cpv * x) * r.tDewPoint + CAir::r0 * x;
    const double xLess = x - CAir::saturationTolerance;
    const bool withinTolerance =
        xLess >= 0 && h >= (CAir::cpa + CAir::cpv * xLess) * air.DewPoint(xLess) + CAir::r0 * xLess;
    if (h >= r.hDewPoint || withinTolerance) {
        r.state = AirState::Unsaturated;
        r.t = CAir::Temperature(x, h);
        const double psat = psatAt(r.t);
        r.phi = r.tBoil > r.t ? x * p / ((x + CAir::epsilon) * psat) : x / (x + CAir::epsilon);
        r.xSat = air.HumidityRatio(r.t, 1);
        r.hSat = r.hDewPoint;
        r.v = (x + CAir::epsilon) * CAir::Rv / (x + 1) * (r.t + CAir::T0) / p;
        r.tWetBulb = h >= air.hSat0 ? air.FogTemperatureWater(x, h) : air.FogTemperatureIce(x, h);
        r.pv =
            psat != 0 ? psat * x * p / (psat * (x + CAir::epsilon)) : x * p / (x + CAir::epsilon);
        r.fog = 0;
    } else if (h < r.hDewPoint) {
        r.state = h >= air.hSat0 ? AirState::WaterFog : AirState::IceFog;
        r.t = r.state == AirState::WaterFog ? air.FogTemperatureWater(x, h)
                                            : air.FogTemperatureIce(x, h);
        r.phi = 1;
        r.xSat = air.HumidityRatio(r.t, 1);
        r.hSat = air.EnthalpyAtPhi(r.t, 1);
        r.tWetBulb = r.t;
        r.v = (r.xSat + CAir::epsilon) * CAir::Rv / (r.xSat + 1) * (r.t + CAir::T0) / p;
        r.pv = psatAt(r.t);
        r.fog = x - r.xSat;
    }
    return r;
}

Values Read(const CAir& air) {
    return {air.state, air.x,      air.h,   air.hDewPoint(), air.t,
            air.phi,   air.v,      air.pv,  air.tDewPoint(), air.tWetBulb(),
            air.xSat,  air.hSat(), air.fog, air.tBoil};
}

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Compares field by field, bit for bit (a NaN equals the same NaN).
void ExpectSame(const Values& actual, const Values& expected) {
    EXPECT_EQ(actual.state, expected.state);
    const struct {
        double actual, expected;
        const char* name;
    } fields[] = {
        {actual.x, expected.x, "x"},
        {actual.h, expected.h, "h"},
        {actual.hDewPoint, expected.hDewPoint, "hDewPoint"},
        {actual.t, expected.t, "t"},
        {actual.phi, expected.phi, "phi"},
        {actual.v, expected.v, "v"},
        {actual.pv, expected.pv, "pv"},
        {actual.tDewPoint, expected.tDewPoint, "tDewPoint"},
        {actual.tWetBulb, expected.tWetBulb, "tWetBulb"},
        {actual.xSat, expected.xSat, "xSat"},
        {actual.hSat, expected.hSat, "hSat"},
        {actual.fog, expected.fog, "fog"},
        {actual.tBoil, expected.tBoil, "tBoil"},
    };
    for (const auto& field : fields)
        EXPECT_TRUE(SameBits(field.actual, field.expected))
            << field.name << ": " << field.actual << " instead of " << field.expected;
}

Values InitialValues(const CAir& air) {
    return {air.state, air.x, air.h, 0,        air.t, air.phi, air.v,
            air.pv,    0,     0,     air.xSat, 0,     air.fog, air.tBoil};
}

// States that test the region decision hardest: on the saturation curve, an ulp either
// side of it, within the band where the dew point decides, and the ends of the ranges.
std::vector<std::pair<double, double>> EdgeStates(const CAir& air) {
    std::vector<std::pair<double, double>> states;
    for (double x : {0.0, 1e-7, 4e-5, 0.001, 0.0038, 0.01, 0.05, 0.5, 2.0}) {
        const double hDew = (CAir::cpa + CAir::cpv * x) * air.DewPoint(x) + CAir::r0 * x;
        for (double h : {hDew, std::nextafter(hDew, inf), std::nextafter(hDew, -inf), hDew + 1e-6,
                         hDew - 1e-6, hDew + 0.005, hDew + 0.02, hDew + 0.2})
            states.emplace_back(x, h);
    }
    const std::pair<double, double> extremes[] = {
        {0.01, 5000},  {0.01, -500}, {-0.001, 20}, {1e200, 1e200}, {inf, 20},
        {0.01, inf},   {0.01, -inf}, {nan, 20},    {0.01, nan},    {0.01, 45.6},
        {0.0, -50.31}, {2.0, 2e4},   {1e-12, 1.0}, {0.02, 57.33},  {0.01, 5.0},
    };
    states.insert(states.end(), std::begin(extremes), std::end(extremes));
    return states;
}

// Random states over the chart at several pressures, a third of them close to saturation.
std::vector<std::pair<double, double>> RandomStates(const CAir& air, std::mt19937_64& random,
                                                    int count) {
    std::uniform_real_distribution<double> xs(0, 0.06);
    std::uniform_real_distribution<double> hs(-40, 160);
    std::uniform_real_distribution<double> band(-0.05, 0.05);
    std::vector<std::pair<double, double>> states;
    for (int i = 0; i < count; ++i) {
        const double x = xs(random);
        double h = hs(random);
        if (i % 3 == 0)
            h = (CAir::cpa + CAir::cpv * x) * air.DewPoint(x) + CAir::r0 * x + band(random);
        states.emplace_back(x, h);
    }
    return states;
}

const double pressures[] = {20000, 50000, 100000, 101325, 200000};

// Each state is read whole right after SetXH, after the previous states of the sequence.
TEST(AirLazyValuesTest, EveryValueEqualsTheEagerComputation) {
    std::mt19937_64 random(2026);
    for (double p : pressures) {
        CAir air;
        ASSERT_TRUE(air.SetRanges(p, 0, 2.0, -50, 800));
        Values expected = InitialValues(air);
        std::vector<std::pair<double, double>> states = EdgeStates(air);
        const auto more = RandomStates(air, random, 3000);
        states.insert(states.end(), more.begin(), more.end());
        for (const auto& [x, h] : states) {
            SCOPED_TRACE(testing::Message() << "p " << p << ", x " << x << ", h " << h);
            expected = Reference(air, expected, x, h);
            EXPECT_EQ(air.SetXH(x, h), expected.state);
            ExpectSame(Read(air), expected);
            EXPECT_EQ(air.Region(x, h), expected.state);
        }
    }
}

// Values left unread by one state never leak into the next, a NaN state keeps the unread
// region values of the state before it, and new ranges do not change values already due.
TEST(AirLazyValuesTest, UnreadValuesBelongToTheirState) {
    CAir air;
    ASSERT_TRUE(air.SetRanges(100000, 0, 2.0, -50, 800));
    Values expected = InitialValues(air);
    const auto set = [&](double x, double h) {
        expected = Reference(air, expected, x, h);
        air.SetXH(x, h);
    };

    set(0.01, 45.6);
    set(0.012, 60.0); // the first state's wet bulb and dew point are never read
    ExpectSame(Read(air), expected);

    set(0.008, 30.0);
    set(nan, 30.0); // keeps hSat and tWetBulb of (0.008, 30), read only now
    ExpectSame(Read(air), expected);

    set(0.01, 45.6);
    const double wetBulbAt100kPa = expected.tWetBulb;
    const double dewPointAt100kPa = expected.tDewPoint;
    ASSERT_TRUE(air.SetRanges(50000, 0, 1.0, -40, 800));
    EXPECT_TRUE(SameBits(air.tWetBulb(), wetBulbAt100kPa));
    EXPECT_TRUE(SameBits(air.tDewPoint(), dewPointAt100kPa));

    // Writing x and h directly does not change the values of the state SetXH computed.
    air.SetXH(0.01, 45.6);
    const Values read = Read(air);
    air.SetXH(0.01, 45.6);
    air.x = 0.02;
    air.h = 20;
    EXPECT_TRUE(SameBits(air.tWetBulb(), read.tWetBulb));
    EXPECT_TRUE(SameBits(air.hSat(), read.hSat));

    // A copy taken before the first read computes the same values on its own.
    air.SetXH(0.009, 40.0);
    const CAir copy = air;
    expected = Read(air);
    ExpectSame(Read(copy), expected);
}

// Setting the same pressure and ranges again keeps the state's unread values unread and
// the values computed from the ranges as they were.
TEST(AirLazyValuesTest, SameRangesAgainChangeNothing) {
    CAir air;
    ASSERT_TRUE(air.SetRanges(95000, 0, 2.0, -50, 800));
    air.SetXH(0.01, 45.6);
    const double hSat0 = air.hSat0;
    const double boilingPoint = air.BoilingPoint();
    ASSERT_TRUE(air.SetRanges(95000, 0, 2.0, -50, 800));
    EXPECT_EQ(air.hSat0, hSat0);
    EXPECT_EQ(air.BoilingPoint(), boilingPoint);
    CAir fresh;
    ASSERT_TRUE(fresh.SetRanges(95000, 0, 2.0, -50, 800));
    fresh.SetXH(0.01, 45.6);
    ExpectSame(Read(air), Read(fresh));
}

} // namespace
