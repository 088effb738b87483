#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <future>
#include <utility>
#include <vector>

// The threads a whole-document pass uses: one per processor (at least one).
unsigned PassThreadCount();

// Runs work(begin, end) over consecutive slices of [0, count) on up to `threads` threads,
// the calling one among them, and returns when every slice is done. Each index lies in
// exactly one slice, so work that writes only what belongs to its indices gives the same
// results as one loop over [0, count). Slices are handed out as threads become free,
// because the cost of a state varies a hundredfold. The first exception thrown by work
// is rethrown here, after the other threads have stopped taking slices.
void ParallelFor(std::size_t count, const std::function<void(std::size_t, std::size_t)>& work,
                 unsigned threads = PassThreadCount());

// Makes make(i) for every i in [0, count) on several threads, `window` results at a time,
// and hands each result to use, on the calling thread and in the order of i: what use
// receives is what one loop would hand it, while at most two windows of results are held.
// The pool makes the next window while use takes the results of the one before.
template <typename Make, typename Use>
void MakeInOrder(std::size_t count, Make&& make, Use&& use, std::size_t window = 4096,
                 unsigned threads = PassThreadCount()) {
    using Result = decltype(make(std::size_t{0}));
    const auto makeWindow = [&](std::vector<Result>& results, std::size_t first) {
        // The results of the window before are replaced, and so freed, on the pool.
        results.resize(std::min(window, count - first));
        ParallelFor(
            results.size(),
            [&](std::size_t begin, std::size_t end) {
                for (std::size_t i = begin; i < end; ++i)
                    results[i] = make(first + i);
            },
            threads);
    };
    std::vector<Result> current;
    std::vector<Result> next;
    if (count > 0)
        makeWindow(current, 0);
    for (std::size_t first = 0; first < count; first += window) {
        const std::size_t following = first + window;
        std::future<void> made;
        if (following < count)
            made = std::async(std::launch::async, [&] { makeWindow(next, following); });
        for (Result& result : current)
            use(result);
        if (made.valid())
            made.get();
        std::swap(current, next);
    }
}
