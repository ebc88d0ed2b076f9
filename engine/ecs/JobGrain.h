// How one parallel job of a system splits its work, from what its items were
// measured to cost: each chunk's time is taken and summed into the job's cost
// per item, so the next run goes in chunks of about kChunkSeconds of work, or
// on the calling thread alone while the whole would take less than
// kSerialSeconds (waking the workers and joining them costs more than that).
// How the work is split never changes what it computes: a job must give the
// same result for any chunks.
//
// The figures come from the battle bench on the build machine, its other
// cores busy with other work: waking the pool's workers and joining them
// costs tens of microseconds, more while the host keeps them waiting, and a
// job under about a quarter of a millisecond lost to it; below some 50 us a
// chunk's share of the pool's bookkeeping shows.
#pragma once

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/partitioner.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>

namespace eng {

class JobGrain {
public:
    static constexpr double kSerialSeconds = 250e-6;
    static constexpr double kChunkSeconds = 50e-6;

    // Items per chunk for a run of `count`; `count` itself: one run on the
    // calling thread. Until measured, the first run is serial.
    std::int32_t Chunk(std::int32_t count) const;
    // Whether a run of `count` goes on the calling thread.
    bool Serial(std::int32_t count) const { return Chunk(count) >= count; }

    // Runs job(from, to) over [0, count), split as above.
    template <class J>
    void Split(std::int32_t count, J&& job) {
        if (count <= 0) return;
        const std::int32_t chunk = Chunk(count);
        if (chunk >= count) {
            const Stopwatch watch(this);
            job(std::int32_t(0), count);
            Learn(count);
            return;
        }
        tbb::parallel_for(
            tbb::blocked_range<std::int32_t>(0, count, chunk),
            [&](const tbb::blocked_range<std::int32_t>& r) {
                const Stopwatch watch(this);
                job(r.begin(), r.end());
            },
            tbb::simple_partitioner());
        Learn(count);
    }

    // For a job that splits its work itself: times one chunk of it (nothing
    // for a null grain).
    class Stopwatch {
    public:
        explicit Stopwatch(JobGrain* grain) : grain_(grain), start_(grain ? Clock::now() : Clock::time_point()) {}
        ~Stopwatch() {
            if (!grain_) return;
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start_).count();
            grain_->spent_.fetch_add(std::int64_t(ns), std::memory_order_relaxed);
        }
        Stopwatch(const Stopwatch&) = delete;
        Stopwatch& operator=(const Stopwatch&) = delete;

    private:
        using Clock = std::chrono::steady_clock;
        JobGrain* grain_;
        Clock::time_point start_;
    };
    // After a run of `count` items whose chunks were timed: folds their time
    // into the cost per item.
    void Learn(std::int32_t count);

    // Seconds per item, smoothed over the runs; 0 until measured.
    double PerItem() const { return perItem_; }

private:
    std::atomic<std::int64_t> spent_{0};  // ns of the chunks of the run under way
    double perItem_ = 0;
};

}  // namespace eng
