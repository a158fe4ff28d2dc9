#pragma once

#include <optional>

// The peak memory, in MiB, of the lab's program running a whole study as a user runs it:
// 1,000 runs × 1,000 generations at population 200 on the 50-item table
// gen:uncorrelated:50:1000:50, generations kept as quantiles, on the default threads, into a
// scratch folder, measured by the benchmark LabMemoryName (one iteration). Empty when that
// benchmark did not run or the program could not be run or failed.
inline constexpr int LabMemoryRuns = 1000;
inline constexpr int LabMemoryGenerations = 1000;
inline constexpr int LabMemoryPopulation = 200;
inline constexpr const char* LabMemoryTable = "gen:uncorrelated:50:1000:50";
inline constexpr const char* LabMemoryName = "LabMemory/50 items";
std::optional<double> LabStudyPeakMebibytes();
