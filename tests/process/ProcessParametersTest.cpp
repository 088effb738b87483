#include "document/ProcessParameters.h"

#include <gtest/gtest.h>

#include <cmath>

// The dialogs step each parameter in hundredths on a slider from the range's low end to its
// high end, opened at the default.
TEST(ProcessParametersTest, EachDialogOpensAtASliderPositionInsideItsRange) {
    struct Case {
        const char* what;
        ProcessParameterRule rule;
        int firstPosition, lastPosition, defaultPosition;
    };
    const Case cases[] = {
        {"cooling BF", bypassFactorRule, 0, 25, 10},
        {"spraying Eo", sprayEfficiencyRule, 75, 100, 95},
        {"mixing factor", mixFactorRule, 1, 99, 50},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::lround(c.rule.range.low * 100.0), c.firstPosition) << c.what;
        EXPECT_EQ(std::lround(c.rule.range.high * 100.0), c.lastPosition) << c.what;
        EXPECT_EQ(std::lround(c.rule.defaultValue * 100.0), c.defaultPosition) << c.what;
        EXPECT_TRUE(c.rule.range.Contains(c.rule.defaultValue)) << c.what;
    }
}
