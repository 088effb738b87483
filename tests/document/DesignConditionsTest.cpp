#include "document/DesignConditions.h"

#include "thermo/Air.h"

#include <gtest/gtest.h>

namespace {

// 1000 hours s = 0..999 in a shuffled order at t = 0.07 s - 30 °C with x = 0.001 + s / 100000,
// so that the percentiles and the hours coincident with them are known.
double T(int s) {
    return 0.07 * s - 30;
}
double X(int s) {
    return 0.001 + s / 100000.0;
}

WeatherData ConstructedYear() {
    WeatherData year;
    for (int i = 0; i < 1000; ++i) {
        const int s = (i * 379) % 1000; // a permutation of 0..999
        year.hours.push_back({2023, 1, 1, 1, X(s), CAir::Enthalpy(X(s), T(s))});
    }
    return year;
}

TEST(DesignConditionsTest, PercentilesOfAConstructedYear) {
    CAir air;
    air.SetRanges(100000, 0, 2, -50, 110);
    const std::optional<DesignConditions> design = ComputeDesignConditions(ConstructedYear(), air);
    ASSERT_TRUE(design);
    EXPECT_EQ(design->hours, 1000u);
    // 4 hours colder, 996 (99.6 %) at least as warm; 4 warmer on the other side.
    EXPECT_NEAR(design->heatingTemperature, T(4), 1e-9);
    EXPECT_NEAR(design->coolingTemperature, T(995), 1e-9);
    // Within 0.5 K of the heating dry bulb: s = 0..11, mean s 5.5.
    EXPECT_NEAR(design->heatingHumidityRatio, X(0) + 5.5 / 100000, 1e-12);
    EXPECT_NEAR(design->lowestTemperature, -30, 1e-9);
    EXPECT_NEAR(design->highestTemperature, T(999), 1e-9);
    EXPECT_NEAR(design->highestHumidityRatio, X(999), 1e-12);
    // h rises with s here, so the 0.4 % enthalpy is that of the cooling hour.
    EXPECT_NEAR(design->coolingEnthalpy, CAir::Enthalpy(X(995), T(995)), 1e-9);
    // Within 0.5 K of the cooling dry bulb: s = 988..999.
    double wetBulbs = 0;
    for (int s = 988; s <= 999; ++s) {
        air.SetXH(X(s), CAir::Enthalpy(X(s), T(s)));
        wetBulbs += air.tWetBulb();
    }
    EXPECT_NEAR(design->coolingWetBulb, wetBulbs / 12, 1e-9);
    // The cooling design point lies at that dry bulb and wet bulb (CAir's search: 1e-3 K).
    air.SetXH(design->coolingHumidityRatio,
              CAir::Enthalpy(design->coolingHumidityRatio, design->coolingTemperature));
    EXPECT_NEAR(air.t, design->coolingTemperature, 1e-9);
    EXPECT_NEAR(air.tWetBulb(), design->coolingWetBulb, 1e-3);
}

TEST(DesignConditionsTest, FewHoursAndNone) {
    CAir air;
    EXPECT_FALSE(ComputeDesignConditions(WeatherData{}, air));
    WeatherData one;
    one.hours.push_back({2023, 1, 1, 1, 0.005, CAir::Enthalpy(0.005, 12)});
    const std::optional<DesignConditions> design = ComputeDesignConditions(one, air);
    ASSERT_TRUE(design);
    EXPECT_NEAR(design->heatingTemperature, 12, 1e-9);
    EXPECT_NEAR(design->coolingTemperature, 12, 1e-9);
    EXPECT_NEAR(design->heatingHumidityRatio, 0.005, 1e-15);
}

} // namespace
