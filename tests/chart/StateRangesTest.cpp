#include "chart/StateRanges.h"

#include "thermo/Air.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(StateRangesTest, BoundsBelongToARangeAndNotToItsInside) {
    struct Case {
        double value;
        bool contained;
        bool strictlyInside;
    };
    const Case cases[] = {
        {-50.0, true, false},     {800.0, true, false}, {-50.0001, false, false},
        {800.0001, false, false}, {20.0, true, true},   {std::nan(""), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pointTemperatureRange.Contains(c.value), c.contained) << c.value;
        EXPECT_EQ(pointTemperatureRange.ContainsStrictly(c.value), c.strictlyInside) << c.value;
    }
}

TEST(StateRangesTest, PointRangesReachTheMoistAirState) {
    CAir air;
    SetPointRanges(air, 95000.0);
    EXPECT_EQ(air.pressure, 95000.0);
    EXPECT_EQ(air.tMin, -50.0);
    EXPECT_EQ(air.tMax, 800.0);
    EXPECT_EQ(air.xMin, 0.0);
    EXPECT_EQ(air.xMax, 2.0);
}
