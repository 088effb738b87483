#include "base/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Indices per slice: small enough to balance fog states (milliseconds of searches per
// slice) against unsaturated ones, large enough that taking a slice costs nothing.
constexpr std::size_t sliceSize = 32;

// Set on a thread while it runs a part of a pass: a pass started from inside one runs on
// that thread alone, so that the pool never waits for itself.
thread_local bool insidePass = false;

// Threads kept for the life of the program, so that a pass of a few hundred states (a
// report runs one per layer) costs no thread starts. One pass runs at a time; its caller
// takes part, and the helpers that join run the same job until its slices are gone.
class ThreadPool {
public:
    explicit ThreadPool(unsigned helpers) {
        for (unsigned i = 0; i < helpers; ++i) {
            try {
                threads.emplace_back([this] { Serve(); });
            } catch (const std::system_error&) {
                break; // no more threads to be had: the ones started share the work
            }
        }
    }
    ~ThreadPool() {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        wake.notify_all();
    }
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    // Runs job on the calling thread and on up to `helpers` pool threads; returns when
    // every thread that took part has left it. job must not throw.
    void Run(const std::function<void()>& job, std::size_t helpers) {
        const std::lock_guard<std::mutex> onePass(passMutex);
        {
            const std::lock_guard<std::mutex> lock(mutex);
            current = &job;
            seats = helpers;
            ++generation;
        }
        wake.notify_all();
        job();
        std::unique_lock<std::mutex> lock(mutex);
        current = nullptr; // no helper starts it any more
        left.wait(lock, [this] { return running == 0; });
    }

private:
    void Serve() {
        insidePass = true;
        std::uint64_t served = 0;
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock,
                      [&] { return stopping || (current && seats > 0 && generation != served); });
            if (stopping)
                return;
            served = generation;
            --seats;
            ++running;
            const std::function<void()>* job = current;
            lock.unlock();
            (*job)();
            lock.lock();
            if (--running == 0)
                left.notify_all();
        }
    }

    std::mutex passMutex;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable left;
    const std::function<void()>* current = nullptr;
    std::size_t seats = 0;
    std::size_t running = 0;
    std::uint64_t generation = 0;
    bool stopping = false;
    std::vector<std::jthread> threads; // last: joined before the rest is destroyed
};

ThreadPool& Pool() {
    static ThreadPool pool(PassThreadCount() - 1);
    return pool;
}

} // namespace

unsigned PassThreadCount() {
    static const unsigned count = std::max(1u, std::thread::hardware_concurrency());
    return count;
}

void ParallelFor(std::size_t count, const std::function<void(std::size_t, std::size_t)>& work,
                 unsigned threads) {
    const std::size_t slices = (count + sliceSize - 1) / sliceSize;
    const std::size_t helpers = std::min<std::size_t>(std::max(threads, 1u), slices);
    if (helpers <= 1 || insidePass) {
        if (count > 0)
            work(0, count);
        return;
    }
    std::atomic<std::size_t> nextSlice{0};
    std::atomic<bool> failed{false};
    std::exception_ptr firstError;
    std::mutex errorMutex;
    const std::function<void()> run = [&] {
        const bool outer = insidePass;
        insidePass = true;
        while (!failed.load(std::memory_order_relaxed)) {
            const std::size_t slice = nextSlice.fetch_add(1, std::memory_order_relaxed);
            if (slice >= slices)
                break;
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
        insidePass = outer;
    };
    Pool().Run(run, helpers - 1);
    if (firstError)
        std::rethrow_exception(firstError);
}
