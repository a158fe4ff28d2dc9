#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ga/generation.h"
#include "lab/core/tables.h"

// The studies run on the window's ten items.
inline constexpr int TableItemCount = 10;
inline constexpr int LabSelectionCount = 1 << TableItemCount;
using TTableColumn = std::array<std::int32_t, TableItemCount>;

struct TTableNumbers {
    TTableColumn Weights{};
    TTableColumn Values{};
};

// One table at one capacity, with the value and weight of every selection (by key: bit i - 1
// for item i) and the exact optimum.
struct TLabInstance {
    std::string Table;
    std::int32_t Capacity = 0;
    TTableNumbers Numbers;
    std::array<TFitness, LabSelectionCount> Values{};
    std::array<TFitness, LabSelectionCount> Weights{};
    TFitness Optimum = 0;
    int BacktrackKey = 0;          // the selection the backtracking search picks
    std::vector<int> OptimalKeys;  // every selection of the optimum's value, in the search's order
    std::vector<TFitness> DistinctValues;  // every value a selection has, ascending

    // The place of a selection's value among DistinctValues.
    std::uint16_t Rank(TFitness value) const;
    TFitness ValueOfRank(std::uint16_t rank) const { return DistinctValues[rank]; }
};

// The item numbers, 1 to 10, that a key packs, ascending.
std::vector<int> ItemsOfKey(int key);

// Values and weights of all selections from the engine's rule, and the optimum from the
// engine's backtracking search; for a table of ten items (std::invalid_argument else).
TLabInstance SolveInstance(const TLabTable& table, std::int32_t capacity);
