#include "document/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Indices per slice: small enough to balance fog states (milliseconds of searches per
// slice) against unsaturated ones, large enough that taking a slice costs nothing.
constexpr std::size_t sliceSize = 32;

} // namespace

unsigned PassThreadCount() {
    static const unsigned count = std::max(1u, std::thread::hardware_concurrency());
    return count;
}

void ParallelFor(std::size_t count, const std::function<void(std::size_t, std::size_t)>& work,
                 unsigned threads) {
    const std::size_t slices = (count + sliceSize - 1) / sliceSize;
    const std::size_t helpers = std::min<std::size_t>(std::max(threads, 1u), slices);
    if (helpers <= 1) {
        if (count > 0)
            work(0, count);
        return;
    }
    std::atomic<std::size_t> nextSlice{0};
    std::atomic<bool> failed{false};
    std::exception_ptr firstError;
    std::mutex errorMutex;
    const auto run = [&] {
        while (!failed.load(std::memory_order_relaxed)) {
            const std::size_t slice = nextSlice.fetch_add(1, std::memory_order_relaxed);
            if (slice >= slices)
                return;
            const std::size_t begin = slice * sliceSize;
            try {
                work(begin, std::min(count, begin + sliceSize));
            } catch (...) {
                const std::lock_guard<std::mutex> lock(errorMutex);
                if (!firstError)
                    firstError = std::current_exception();
                failed = true;
            }
        }
    };
    std::vector<std::jthread> pool;
    pool.reserve(helpers - 1);
    for (std::size_t i = 1; i < helpers; ++i) {
        try {
            pool.emplace_back(run);
        } catch (const std::system_error&) {
            break; // no more threads to be had: the ones running share the slices
        }
    }
    run();
    pool.clear(); // joins
    if (firstError)
        std::rethrow_exception(firstError);
}
