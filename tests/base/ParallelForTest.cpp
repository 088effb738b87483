#include "base/ParallelFor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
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

} // namespace
