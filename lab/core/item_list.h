#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ga/generation.h"

// A table of the lab holds 1 to MaxTableItems items; the engine's individual holds 50 genes.
inline constexpr int MaxTableItems = 50;

// A selection of up to 50 items: bit i - 1 packs item i.
using TSelectionBits = std::uint64_t;

// An optimum published with a table: its value and one optimal selection.
struct TPublishedOptimum {
    TFitness Value = 0;
    TSelectionBits Selection = 0;
};

// The numbers of a table of n items, item 1 first, with what its source carries beside them.
struct TItemList {
    std::vector<std::int32_t> Weights;
    std::vector<std::int32_t> Values;
    std::optional<std::int32_t> Capacity;        // a capacity of the table's own, if it has one
    std::optional<TPublishedOptimum> Published;  // the optimum its source states, if any

    int Size() const { return static_cast<int>(Weights.size()); }
};
