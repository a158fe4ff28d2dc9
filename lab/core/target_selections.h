#pragma once

#include <cstdint>
#include <vector>

#include "lab/core/instance.h"
#include "lab/core/targets.h"

// How many selections of a table at its capacity reach each of a study's targets: what blind
// guessing has to hit. For the optimum the instance's own exact count; below it the fitting
// selections of value at or above the target, counted one by one up to MostCountedItems
// items (2^26 selections, a fraction of a second) and beyond estimated from GuessDraws
// uniformly drawn selections. The draws come from a fixed sequence, the same in every run of
// the program, in shards and in merge, so that the estimate has the same bytes everywhere.
inline constexpr int MostCountedItems = 26;
inline constexpr std::int64_t GuessDraws = 100'000'000;

struct TTargetSelections {
    double Count = 0;          // exact, or 2^n times the share of draws that reached it
    double Low = 0, High = 0;  // the Wilson interval of that share, times 2^n; exact: Count
    bool Estimated = false;
    std::int64_t Hits = 0;  // of the draws, when estimated
    std::int64_t Draws = 0;
};

// One entry per target, all targets in one pass over the selections. draws: for a test of the
// estimate on a small table (0: the exact count where it is affordable). The draws are shared
// out to that many threads (0: as many as the cores, at most 8); the counts do not depend on it.
std::vector<TTargetSelections> CountTargetSelections(const TLabInstance& instance,
                                                     const std::vector<TTarget>& targets,
                                                     std::int64_t draws = 0, int threads = 0);

// The chance that so many uniform guesses hold one selection reaching the target, 1 to 50
// items; Low and High from the estimate's interval (both the chance when exact).
struct TGuessChance {
    double Chance = 0, Low = 0, High = 0;
};
TGuessChance BlindGuessOfTarget(const TTargetSelections& selections, int items,
                                std::int64_t evaluations);
