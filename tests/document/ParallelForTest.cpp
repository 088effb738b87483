#include "document/ParallelFor.h"

#include "document/AirPoint.h"
#include "document/PointValues.h"
#include "document/PsycharDoc.h"

#include "thermo/Air.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(ParallelForTest, EveryIndexRunsExactlyOnce) {
    struct Case {
        std::size_t count;
        unsigned threads;
    };
    const Case cases[] = {{0, 8},    {1, 8},    {31, 8},    {32, 8},    {33, 8},
                          {1000, 1}, {1000, 3}, {1000, 64}, {10007, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " on " << c.threads << " threads");
        std::vector<std::atomic<int>> runs(c.count);
        ParallelFor(
            c.count,
            [&runs](std::size_t begin, std::size_t end) {
                ASSERT_LT(begin, end);
                for (std::size_t i = begin; i < end; ++i)
                    ++runs[i];
            },
            c.threads);
        for (std::size_t i = 0; i < c.count; ++i)
            ASSERT_EQ(runs[i].load(), 1) << "index " << i;
    }
}

TEST(ParallelForTest, SlicesRunOnSeveralThreads) {
    if (std::thread::hardware_concurrency() < 2)
        GTEST_SKIP() << "one processor";
    std::mutex mutex;
    std::vector<std::thread::id> seen;
    const auto threadsSeen = [&] {
        const std::lock_guard<std::mutex> lock(mutex);
        if (std::find(seen.begin(), seen.end(), std::this_thread::get_id()) == seen.end())
            seen.push_back(std::this_thread::get_id());
        return seen.size();
    };
    ParallelFor(
        10000,
        [&](std::size_t, std::size_t) {
            // Each slice waits for a second thread to take one, however loaded the machine.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (threadsSeen() < 2 && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::microseconds(100));
        },
        4);
    EXPECT_GT(seen.size(), 1u);
    EXPECT_LE(seen.size(), 4u);
}

// A pass started from inside a pass runs on its thread alone instead of waiting for the
// pool, which is busy with the outer pass.
TEST(ParallelForTest, APassInsideAPassRunsOnItsThread) {
    std::vector<std::atomic<int>> runs(64 * 100);
    ParallelFor(
        64,
        [&runs](std::size_t begin, std::size_t end) {
            for (std::size_t outer = begin; outer < end; ++outer)
                ParallelFor(
                    100,
                    [&runs, outer](std::size_t b, std::size_t e) {
                        for (std::size_t i = b; i < e; ++i)
                            ++runs[outer * 100 + i];
                    },
                    8);
        },
        8);
    for (const std::atomic<int>& count : runs)
        ASSERT_EQ(count.load(), 1);
}

TEST(ParallelForTest, AnErrorIsRethrownOnceEveryThreadHasStopped) {
    std::atomic<int> unfinished{0};
    EXPECT_THROW(ParallelFor(
                     100000,
                     [&](std::size_t begin, std::size_t) {
                         ++unfinished;
                         if (begin == 64 * 32)
                             throw std::runtime_error("state failed");
                         --unfinished;
                     },
                     8),
                 std::runtime_error);
    // Only the slice that threw is left unfinished: no other one runs on after the return.
    EXPECT_EQ(unfinished.load(), 1);
}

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
TEST(ParallelForTest, ParallelStatesEqualSequentialStatesBitForBit) {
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
                                   std::vector<int>& states, std::vector<std::string>& texts,
                                   std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            CAir air;
            air.SetRanges(inputs[i].pressure, 0, 2.0, -50, 800);
            states[i] = air.SetXH(inputs[i].x, inputs[i].h);
            values[i] = AllValues(air);
            texts[i] = air.stateText;
        }
    };
    std::vector<std::array<double, 14>> sequential(count), parallel(count);
    std::vector<int> sequentialStates(count), parallelStates(count);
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
        fogStates += sequentialStates[i] != 0;
    }
    // Both regions are well represented.
    EXPECT_GT(fogStates, 1000);
    EXPECT_LT(fogStates, 9000);
}

TEST(ParallelForTest, MakeInOrderHandsTheResultsOnInTheirOrder) {
    for (const std::size_t count : {0, 1, 4095, 4096, 4097, 20000}) {
        SCOPED_TRACE(testing::Message() << count << " results");
        std::vector<std::vector<std::size_t>> used;
        MakeInOrder(
            count,
            [](std::size_t i) {
                return std::vector<std::size_t>{i, i * i};
            },
            [&used](const std::vector<std::size_t>& result) { used.push_back(result); }, 4096, 8);
        ASSERT_EQ(used.size(), count);
        for (std::size_t i = 0; i < count; ++i)
            ASSERT_EQ(used[i], (std::vector<std::size_t>{i, i * i}));
    }
}

// After the pass every point's values are the ones its state gives when read on its own.
TEST(ParallelForTest, PointValuesComputedTogetherEqualValuesReadOneByOne) {
    CPsycharDoc document;
    document.NewDocument();
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> xs(0, 0.04);
    std::uniform_real_distribution<double> hs(-20, 120);
    std::vector<CAirPoint*> points;
    for (int i = 0; i < 3000; ++i)
        points.push_back(document.AddPoint(xs(random), hs(random), "P" + std::to_string(i), 0));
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
