#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ga/generation.h"
#include "lab/core/item_list.h"
#include "lab/core/tables.h"

// The window's table has ten items; a study's tables have 1 to MaxTableItems.
inline constexpr int TableItemCount = 10;
// Up to this many items a study keeps every selection's value and weight (2^16 of each) and
// lists them in instance.json; beyond, a selection is valued by summing its items.
inline constexpr int MostListedItems = 16;

// One table at one capacity, with the exact optimum and, up to MostListedItems items, the value
// and weight of every selection (by key: bit i - 1 for item i).
struct TLabInstance {
    std::string Table;
    std::int32_t Capacity = 0;
    TItemList Items;
    std::vector<TFitness> Values;   // by key, 2^n of them; empty beyond MostListedItems
    std::vector<TFitness> Weights;  // likewise
    TFitness Optimum = 0;
    TSelectionBits BacktrackKey = 0;  // the selection the backtracking search picks
    std::vector<int> OptimalKeys;     // every selection of the optimum's value, in the search's
                                      // order; empty beyond MostListedItems
    std::uint64_t OptimalCount = 0;   // how many selections are worth the optimum
    std::vector<TFitness> DistinctValues;  // every value a selection has, ascending (listed only)

    int ItemCount() const { return Items.Size(); }
    bool Listed() const { return !Values.empty(); }
    std::uint64_t SelectionCount() const { return std::uint64_t{1} << ItemCount(); }

    // The place of a selection's value among DistinctValues.
    std::uint16_t Rank(TFitness value) const;
    TFitness ValueOfRank(std::uint16_t rank) const { return DistinctValues[rank]; }
    // The value and weight of a selection, looked up where listed, else summed.
    TFitness ValueOf(TSelectionBits key) const;
    TFitness WeightOf(TSelectionBits key) const;
};

// The item numbers, 1 to n, that a key packs, ascending.
std::vector<int> ItemsOfKey(TSelectionBits key, int items = TableItemCount);

// The keys of all 2^n selections in the order the backtracking search from item 1 completes
// them: item 1 decided first, packed before left out (for n up to MostListedItems).
std::vector<int> SearchOrderOf(int items);

// The exact optimum of the table at the capacity and, where listed, every selection; for a
// table of 1 to MaxTableItems items (std::invalid_argument else; EExactSolveError for one
// too large to solve).
TLabInstance SolveInstance(const TLabTable& table, std::int32_t capacity);
