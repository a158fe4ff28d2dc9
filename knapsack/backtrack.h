#pragma once

#include <array>
#include <cstdint>

#include "ga/generation.h"
#include "knapsack/item_numbers.h"
#include "knapsack/selection.h"

// The keys of the selections in the order the search from item 1 completes them: it decides
// gene 1 first and packs before it leaves out, so the order counts down from 1023 (all
// packed) to 0 with gene 1 as the highest digit. A search from item d meets the selections of
// the last 2^(11 - d) entries, each with genes 1 to d - 1 added.
inline constexpr std::array<std::uint16_t, SelectionCount> SearchOrder = [] {
    std::array<std::uint16_t, SelectionCount> order{};
    for (int position = 0; position < SelectionCount; ++position) {
        const int count = SelectionCount - 1 - position;  // its digits: gene 1 the highest
        int key = 0;
        for (int item = 1; item <= ItemCount; ++item) {
            key |= (count >> (ItemCount - item) & 1) << (item - 1);
        }
        order[static_cast<std::size_t>(position)] = static_cast<std::uint16_t>(key);
    }
    return order;
}();

// Tries every selection of the ten items, deciding item `depth` and the ones after it, each
// first packed, then left out. At each complete selection the best so far and then the
// current one are valued; only a strictly greater value replaces the best, so the first
// optimal selection in that order wins, and the best stays empty if nothing beats 0.
template <class Value>
void BacktrackWith(const Value& value, TIndividual& current, TIndividual& best, int depth) {
    if (depth <= ItemCount) {
        current.Gene(depth) = 1;
        BacktrackWith(value, current, best, depth + 1);
        current.Gene(depth) = 0;
        BacktrackWith(value, current, best, depth + 1);
        return;
    }
    const TFitness bestValue = value(best);
    if (value(current) > bestValue) {
        best = current;
    }
}

// The search valued as SelectionValue values against the items, each number read once
// (TNumbersRead). It values the first selection as BacktrackWith does; once that has read
// every number, it takes the others in SearchOrder, valued all at once (AllSelectionValues)
// and compared without a branch, to the same end.
void Backtrack(const TItemNumbers& items, TIndividual& current, TIndividual& best, int depth);

// The caller's protocol: from the empty selection, the whole search; the optimum.
TIndividual OptimalSelection(const TItemNumbers& items);
