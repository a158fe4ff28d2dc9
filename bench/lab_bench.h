#pragma once

#include <cstdint>
#include <string>

// The names and sizes of the lab's study benchmarks, for the ratios made of them.
namespace bench {

// A study of 2 settings × 96 runs of 100 generations on the default table, on 8 threads, timed
// in turn with itself on one thread (bench/paired_timing.h), where there are 8 cores.
inline constexpr int EfficiencyThreads = 8;
inline std::string LabStudyName(int threads) {
    return "LabStudy/" + std::to_string(threads);
}
// What the console calls a benchmark timed by the wall clock.
inline std::string RealTime(const std::string& name) {
    return name + "/real_time";
}

// The same on the 50-item table gen:uncorrelated:50:1000:50: 96 runs of 200 generations at
// population 200, on 8 threads timed in turn with one, where there are 8 cores.
inline std::string FiftyItemStudyName(int threads) {
    return "LabStudyFifty/" + std::to_string(threads);
}

// One setting at population 200, 100 runs of 100 generations, on one thread, timed in turn
// with the engine alone through the same runs, starts and steps.
inline constexpr std::int32_t FloorStudyPopulation = 200;
inline constexpr std::int32_t FloorStudyRuns = 100;
inline constexpr std::int64_t FloorStudyEvaluations =
    std::int64_t{FloorStudyRuns} * (100 + 1) * FloorStudyPopulation;
inline const char* const FloorStudyName = "LabStudyPerEvaluation/200";

// 4,000 runs at population 10 of 100 generations; 0 threads is the default.
inline constexpr std::int32_t ShortRuns = 4000;
inline std::string ShortRunsName(int threads) {
    return threads == 0 ? "LabStudy4000/default" : "LabStudy4000/" + std::to_string(threads);
}

// The exact solve: the default table, gen:uncorrelated:50:1000:50, and instances 1 to 100 of
// gen:uncorrelated:50:1000 (the size and range of a published set of 100 instances).
inline const char* const SolveTenName = "SolveExact/default";
inline const char* const SolveFiftyName = "SolveExact/gen:uncorrelated:50:1000:50";
inline const char* const SolveSetName = "SolveExact/100 instances of 50 items";

}  // namespace bench

// The default threads of the 4,000 short runs on this machine.
int DefaultShortRunsThreads();
