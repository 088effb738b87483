#include "chart/ZoneBounds.h"
#include "chart/ZoneOutline.h"
#include "chart/ZonePresets.h"

#include "thermo/Air.h"
#include "thermo/Steam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

constexpr double standardPressure = 101325.0;

// A state at (t in °C, phi in percent) by the textbook formula with the classic saturation
// pressure over water, independent of the model's own inversions.
ChartXH StateAt(double t, double phi, double pressure = standardPressure) {
    const double ps = CSteam().SaturationPressure(t + CAir::T0);
    const double pw = phi / 100.0 * ps;
    const double x = CAir::epsilon * pw / (pressure - pw);
    return {x, CAir::Enthalpy(x, t)};
}

// x of air whose dew point is tDew (°C), classic model.
double DewPointX(double tDew) {
    return StateAt(tDew, 100.0).x;
}

ChartXH StateAtX(double t, double x) {
    return {x, CAir::Enthalpy(x, t)};
}

struct ZoneTest : ::testing::Test {
    ZoneTest() { model.SetRanges(standardPressure, 0.0, 2.0, -50.0, 110.0); }
    CAir model;
    // A chart area wide enough for every preset: x 0..0.03 kg/kg, h -20..110 kJ/kg.
    std::array<double, 4> cornerX{0.0, 0.03, 0.03, 0.0};
    std::array<double, 4> cornerH{-20.0, -20.0, 110.0, 110.0};

    std::vector<ChartXH> Outline(const ZoneBounds& bounds) const {
        return ZoneOutline(bounds, model, cornerX, cornerH);
    }
};

const ZoneBounds& Preset(const char* id) {
    const ZonePreset* preset = FindZonePreset(id);
    EXPECT_NE(preset, nullptr) << id;
    static const ZoneBounds none;
    return preset ? preset->bounds : none;
}

// Whether the outline has a vertex at the state (x within 1e-9 kg/kg, h within 1e-6 kJ/kg).
bool HasVertex(const std::vector<ChartXH>& outline, const ChartXH& state) {
    return std::any_of(outline.begin(), outline.end(), [&](const ChartXH& vertex) {
        return std::abs(vertex.x - state.x) < 1e-9 && std::abs(vertex.h - state.h) < 1e-6;
    });
}

TEST_F(ZoneTest, RecommendedDataCentreCornerAtTheUpperDewPoint) {
    // x = 0.622 ps(15) / (p - ps(15)), 0.01065 kg/kg at 101325 Pa; the 0.622 of the
    // textbook rounds the model's 0.62189, which moves x by 2e-6.
    const double ps15 = CSteam().SaturationPressure(15.0 + CAir::T0);
    const double handX = 0.622 * ps15 / (standardPressure - ps15);
    EXPECT_NEAR(handX, 0.01065, 5e-6);
    const std::vector<ChartXH> outline = Outline(Preset("tc99-recommended"));
    const auto corner = std::find_if(outline.begin(), outline.end(), [](const ChartXH& v) {
        return std::abs(CAir::Temperature(v.x, v.h) - 27.0) < 1e-9 && v.x > 0.01;
    });
    ASSERT_NE(corner, outline.end());
    EXPECT_NEAR(corner->x, handX, 5e-6);
    EXPECT_NEAR(corner->x, DewPointX(15.0), 1e-9);
}

TEST_F(ZoneTest, EveryPresetHasItsHandComputedCorners) {
    struct Case {
        const char* id;
        std::vector<ChartXH> corners;
    };
    const Case cases[] = {
        {"en16798-II-heating",
         {StateAt(20, 25), StateAt(24, 25), StateAt(24, 60), StateAt(20, 60)}},
        {"en16798-II-cooling",
         {StateAt(23, 25), StateAt(26, 25), StateAt(26, 60), StateAt(23, 60)}},
        // The 60 % line is below the 15 °C dew point at 18 °C, above it at 27 °C.
        {"tc99-recommended",
         {StateAtX(18, DewPointX(-9)), StateAtX(27, DewPointX(-9)), StateAtX(27, DewPointX(15)),
          StateAt(18, 60)}},
        // 8 % lies below the -12 °C dew point at 15 °C and above it at 32 °C; 80 % below
        // the 17 °C dew point at 15 °C, above it at 32 °C.
        {"tc99-A1",
         {StateAtX(15, DewPointX(-12)), StateAt(32, 8), StateAtX(32, DewPointX(17)),
          StateAt(15, 80)}},
    };
    for (const Case& c : cases) {
        const ZoneBounds& bounds = Preset(c.id);
        const std::vector<ChartXH> outline = Outline(bounds);
        ASSERT_GE(outline.size(), 4u) << c.id;
        for (const ChartXH& corner : c.corners)
            EXPECT_TRUE(HasVertex(outline, corner))
                << c.id << ": no corner at t " << CAir::Temperature(corner.x, corner.h) << ", x "
                << corner.x;
        for (const ChartXH& vertex : outline)
            EXPECT_TRUE(ZoneContains(bounds, model, vertex.x, vertex.h))
                << c.id << ": vertex off the zone at x " << vertex.x << ", h " << vertex.h;
    }
}

TEST_F(ZoneTest, StatesInsideOnTheEdgeAndOutsideEachPreset) {
    struct Case {
        const char* id;
        ChartXH state;
        bool inside;
        const char* what;
    };
    const Case cases[] = {
        {"en16798-II-heating", StateAt(22, 45), true, "middle"},
        {"en16798-II-heating", StateAt(20, 60), true, "corner"},
        {"en16798-II-heating", StateAt(24, 40), true, "on the 24 °C edge"},
        {"en16798-II-heating", StateAt(24.01, 40), false, "just too warm"},
        {"en16798-II-heating", StateAt(22, 24.9), false, "just too dry"},
        {"en16798-II-heating", StateAt(22, 61), false, "too humid"},
        {"en16798-II-cooling", StateAt(25, 50), true, "middle"},
        {"en16798-II-cooling", StateAt(22, 50), false, "heating, not cooling"},
        {"tc99-recommended", StateAtX(27, DewPointX(15)), true, "upper corner"},
        {"tc99-recommended", StateAtX(22, DewPointX(10)), true, "middle"},
        {"tc99-recommended", StateAtX(26, DewPointX(15.1)), false, "dew point above 15 °C"},
        {"tc99-recommended", StateAtX(22, DewPointX(-9.1)), false, "dew point below -9 °C"},
        {"tc99-recommended", StateAt(19, 65), false, "above 60 % below the dew point limit"},
        {"tc99-recommended", StateAtX(17.9, DewPointX(5)), false, "too cold"},
        {"tc99-A1", StateAt(30, 30), true, "middle"},
        {"tc99-A1", StateAt(32, 8), true, "corner of 8 % and 32 °C"},
        {"tc99-A1", StateAt(32, 7.9), false, "below 8 %"},
        {"tc99-A1", StateAt(16, 85), false, "above 80 %"},
        {"tc99-A1", StateAtX(31, DewPointX(17.5)), false, "dew point above 17 °C"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoneContains(Preset(c.id), model, c.state.x, c.state.h), c.inside)
            << c.id << ": " << c.what;
}

TEST_F(ZoneTest, TheUpperHumidityRatioLimitIsABoundToAdd) {
    ZoneBounds cooling = Preset("en16798-II-cooling");
    const ChartXH humid = StateAt(26, 58); // x about 0.0123 kg/kg
    ASSERT_GT(humid.x, ashrae55MaxHumidityRatio);
    EXPECT_TRUE(ZoneContains(cooling, model, humid.x, humid.h));
    cooling.x.max = ashrae55MaxHumidityRatio;
    EXPECT_FALSE(ZoneContains(cooling, model, humid.x, humid.h));
    const std::vector<ChartXH> outline = Outline(cooling);
    EXPECT_TRUE(HasVertex(outline, StateAtX(26, ashrae55MaxHumidityRatio)));
    for (const ChartXH& vertex : outline)
        EXPECT_LE(vertex.x, ashrae55MaxHumidityRatio + 1e-15);
}

TEST_F(ZoneTest, OutlineIsClippedByTheChartArea) {
    // An area that ends at x = 0.010 kg/kg and h = 50 kJ/kg cuts the A1 envelope (up to
    // 0.0122 kg/kg and about 80 kJ/kg) along its two edges.
    cornerX = {0.0, 0.010, 0.010, 0.0};
    cornerH = {0.0, 0.0, 50.0, 50.0};
    const std::vector<ChartXH> outline = Outline(Preset("tc99-A1"));
    ASSERT_GE(outline.size(), 4u);
    double largestX = 0.0, largestH = 0.0;
    for (const ChartXH& vertex : outline) {
        largestX = std::max(largestX, vertex.x);
        largestH = std::max(largestH, vertex.h);
    }
    EXPECT_DOUBLE_EQ(largestX, 0.010);
    EXPECT_DOUBLE_EQ(largestH, 50.0);
    EXPECT_TRUE(HasVertex(outline, {0.010, 50.0}));

    // An area that holds no state of the zone gives no outline.
    cornerX = {0.0, 0.001, 0.001, 0.0};
    EXPECT_TRUE(Outline(Preset("tc99-A1")).empty());
}

TEST_F(ZoneTest, AZoneWithoutHumidityBoundsEndsAtTheSaturationCurve) {
    ZoneBounds warm;
    warm.t = {20.0, 30.0};
    const std::vector<ChartXH> outline = Outline(warm);
    EXPECT_TRUE(HasVertex(outline, StateAt(20, 100)));
    EXPECT_TRUE(HasVertex(outline, StateAt(30, 100)));
    // The saturation curve is traced between them at steps of at most 0.5 K, not cut
    // by a chord.
    const auto saturated = std::count_if(outline.begin(), outline.end(), [&](const ChartXH& v) {
        return std::abs(model.RelativeHumidity(v.x, v.h) - 1.0) < 1e-9;
    });
    EXPECT_GE(saturated, 21);
    EXPECT_FALSE(ZoneContains(warm, model, StateAt(25, 100).x + 0.001, StateAt(25, 100).h));
}

TEST_F(ZoneTest, DewPointBoundsFollowTheSaturationModel) {
    // x between saturation over ice and over water at -12 °C: its dew point over water
    // is below -12 °C, its frost point above.
    ZoneBounds bounds = Preset("tc99-A1");
    CAir ice = model;
    ice.SetSaturationOverIce(true);
    const double xIce = DewPointHumidityRatio(ice, -12.0);
    const double xWater = DewPointHumidityRatio(model, -12.0);
    ASSERT_LT(xIce, xWater);
    const ChartXH state = StateAtX(16, (xIce + xWater) / 2);
    EXPECT_FALSE(ZoneContains(bounds, model, state.x, state.h));
    EXPECT_TRUE(ZoneContains(bounds, ice, state.x, state.h));
}

TEST(ZonePresetsTest, NamesAreUniqueAndUnknownNamesAreRefused) {
    EXPECT_EQ(FindZonePreset("tc99-a1"), nullptr);
    EXPECT_EQ(FindZonePreset(""), nullptr);
    for (const ZonePreset& preset : ZonePresets())
        EXPECT_EQ(FindZonePreset(preset.id), &preset);
}

} // namespace
