#pragma once

#include <cstddef>
#include <functional>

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
