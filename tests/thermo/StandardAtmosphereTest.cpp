#include "thermo/StandardAtmosphere.h"

#include <gtest/gtest.h>

TEST(StandardAtmosphereTest, PressureAtAltitudesOfTheStandardTable) {
    struct Case {
        double z, pressure, tolerance; // m, Pa, Pa
        const char* what;
    };
    const Case cases[] = {
        {0.0, 101325.0, 0.0, "sea level: the formula's constant"},
        {1000.0, 89874.6, 0.3, "ISO 2533"},
        {1609.0, 83431.0, 0.3, "one mile up: the 83,430 Pa an engineer's table gives"},
        {2000.0, 79495.2, 0.3, "ISO 2533"},
        {5000.0, 54019.9, 0.3, "ISO 2533"},
        {highestAltitude, 22632.1, 0.3, "the top of the troposphere"},
        {lowestAltitude, 113929.1, 0.3, "below sea level the law goes on"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(StandardAtmospherePressure(c.z), c.pressure, c.tolerance) << c.what;
}
