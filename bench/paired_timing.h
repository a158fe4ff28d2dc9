#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

// Two pieces of work timed in turn in every iteration: `measured` as the benchmark's own time
// (register it with UseManualTime) and `floor` as the counter FloorCounter, in nanoseconds per
// iteration. A ratio of the two then comes from the same moments, however the speed of a
// shared or virtual machine drifts (by a fifth within seconds on some); the order alternates,
// so that neither always finds the caches as the other left them. `tidy`, untimed, follows each
// of the two (a study's folder removed, say).
namespace bench {

inline constexpr const char* FloorCounter = "floor_ns";

// The console's name of a benchmark timed so.
inline std::string ManualTime(const std::string& name) {
    return name + "/manual_time";
}

template <class Measured, class Floor, class Tidy>
void TimePair(benchmark::State& state, Measured measured, Floor floor, Tidy tidy) {
    using Clock = std::chrono::steady_clock;
    double floorNanoseconds = 0;
    bool measuredFirst = true;
    for (auto _ : state) {
        Clock::duration measuredTime{}, floorTime{};
        for (int turn = 0; turn < 2; ++turn) {
            const bool measuring = (turn == 0) == measuredFirst;
            const Clock::time_point start = Clock::now();
            if (measuring) {
                measured();
                measuredTime = Clock::now() - start;
            } else {
                floor();
                floorTime = Clock::now() - start;
            }
            tidy();
        }
        measuredFirst = !measuredFirst;
        state.SetIterationTime(std::chrono::duration<double>(measuredTime).count());
        floorNanoseconds += std::chrono::duration<double, std::nano>(floorTime).count();
    }
    state.counters[FloorCounter] =
        benchmark::Counter(floorNanoseconds, benchmark::Counter::kAvgIterations);
}

}  // namespace bench

namespace bench {

template <class Measured, class Floor>
void TimePair(benchmark::State& state, Measured measured, Floor floor) {
    TimePair(state, measured, floor, [] {});
}

}  // namespace bench
