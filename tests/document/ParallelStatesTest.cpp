#include "base/ParallelFor.h"

#include "document/AirPoint.h"
#include "document/PointValues.h"
#include "document/PsycharDoc.h"

#include "thermo/Air.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// Every value of a state, read as the point texts, the report and JSON read them.
std::array<double, 14> AllValues(const CAir& air) {
    return {air.x,           air.h,           air.t,      air.phi,       air.v,
            air.pv,          air.xSat,        air.fog,    air.tBoil,     air.hSat0,
            air.tDewPoint(), air.hDewPoint(), air.hSat(), air.tWetBulb()};
}

std::array<std::uint64_t, 14> Bits(const std::array<double, 14>& values) {
    std::array<std::uint64_t, 14> bits{};
    for (std::size_t i = 0; i < values.size(); ++i)
        bits[i] = std::bit_cast<std::uint64_t>(values[i]);
    return bits;
}

// A pass of 10,000 random states on several threads gives each state's values bit for bit
// as one thread does, fog and unsaturated alike, at several pressures.
TEST(ParallelStatesTest, ParallelStatesEqualSequentialStatesBitForBit) {
    constexpr std::size_t count = 10000;
    std::mt19937_64 random(22);
    std::uniform_real_distribution<double> xs(0, 0.05);
    std::uniform_real_distribution<double> hs(-30, 150);
    const double pressures[] = {60000, 100000, 101325, 180000};
    struct Input {
        double pressure, x, h;
    };
    std::vector<Input> inputs(count);
    for (std::size_t i = 0; i < count; ++i)
        inputs[i] = {pressures[i % std::size(pressures)], xs(random), hs(random)};

    const auto compute = [&inputs](std::vector<std::array<double, 14>>& values,
                                   std::vector<AirState>& states, std::vector<std::string>& texts,
                                   std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            CAir air;
            air.SetRanges(inputs[i].pressure, 0, 2.0, -50, 800);
            states[i] = air.SetXH(inputs[i].x, inputs[i].h);
            values[i] = AllValues(air);
            texts[i] = StateText(air.state);
        }
    };
    std::vector<std::array<double, 14>> sequential(count), parallel(count);
    std::vector<AirState> sequentialStates(count), parallelStates(count);
    std::vector<std::string> sequentialTexts(count), parallelTexts(count);
    compute(sequential, sequentialStates, sequentialTexts, 0, count);
    ParallelFor(
        count,
        [&](std::size_t begin, std::size_t end) {
            compute(parallel, parallelStates, parallelTexts, begin, end);
        },
        8);

    int fogStates = 0;
    for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(testing::Message() << "state " << i);
        ASSERT_EQ(parallelStates[i], sequentialStates[i]);
        ASSERT_EQ(parallelTexts[i], sequentialTexts[i]);
        for (std::size_t k = 0; k < sequential[i].size(); ++k)
            ASSERT_EQ(std::bit_cast<std::uint64_t>(parallel[i][k]),
                      std::bit_cast<std::uint64_t>(sequential[i][k]))
                << "value " << k;
        fogStates += sequentialStates[i] != AirState::Unsaturated;
    }
    // Both regions are well represented.
    EXPECT_GT(fogStates, 1000);
    EXPECT_LT(fogStates, 9000);
}

// After the pass every point's values are the ones its state gives when read on its own.
TEST(ParallelStatesTest, PointValuesComputedTogetherEqualValuesReadOneByOne) {
    CPsycharDoc document;
    document.NewDocument();
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> xs(0, 0.04);
    std::uniform_real_distribution<double> hs(-20, 120);
    std::vector<CAirPoint*> points;
    for (int i = 0; i < 3000; ++i)
        points.push_back(document.AddPoint(xs(random), hs(random), "P" + std::to_string(i), {}));
    ComputePointValues(document);
    const PointSettings& s = document.settings.pointSettings;
    for (const CAirPoint* point : points) {
        CAir alone;
        alone.SetRanges(s.pressure, s.xMin, s.xMax, s.tMin, s.tMax);
        alone.SetXH(point->air.x, point->air.h);
        ASSERT_EQ(Bits(AllValues(point->air)), Bits(AllValues(alone))) << point->GetName();
    }
}

} // namespace
