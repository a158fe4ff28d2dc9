#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "ga/generation.h"
#include "lab/core/instance.h"

// What a run leaves: per generation (0 is the population right after creation) its best,
// the best so far, the sum of its fitness values, how many individuals fit the capacity and
// whether one has the optimum's value.
struct TGenerationRecord {
    TFitness PopulationBest = 0;
    TFitness BestSoFar = 0;
    TFitness FitnessSum = 0;
    std::int32_t Feasible = 0;
    bool HoldsOptimum = false;

    friend bool operator==(const TGenerationRecord&, const TGenerationRecord&) = default;
};

struct TRunRecord {
    std::int32_t Run = 0;
    std::uint32_t StartState = 0;
    std::optional<std::int32_t> HitGeneration;   // the first generation holding the optimum
    TFitness BestSoFar = 0;                      // after the last generation
    TFitness FinalBest = 0;                      // the last generation's best
    std::vector<TGenerationRecord> Generations;  // 0 to G

    friend bool operator==(const TRunRecord&, const TRunRecord&) = default;
};

// How many individuals of the runs were each selection, by key: 2^n counts for a listed
// instance (up to MostListedItems items), none beyond.
using TVisits = std::vector<std::uint64_t>;

// Beyond MostListedItems items: each selection the runs visited, by key, with how many
// individuals were it; a list holds each key once, in ascending order.
struct TKeyCount {
    TSelectionBits Key = 0;
    std::uint64_t Count = 0;
    friend bool operator==(const TKeyCount&, const TKeyCount&) = default;
};
using TKeyCounts = std::vector<TKeyCount>;

// No counts, or one for every selection of the instance.
inline TVisits VisitsOf(const TLabInstance& instance) {
    return TVisits(instance.Listed() ? static_cast<std::size_t>(instance.SelectionCount()) : 0, 0);
}
