#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "lab/core/item_list.h"

// How long the two plain ways to the optimum take on this machine: trying every selection,
// and the exact weight table (dynamic programming). Measured when a study starts, written to
// meta.json only: times differ from run to run and machine to machine.

// The walk tries at most 2^MaxWalkedItems selections (about 17 million, well under a second);
// a larger table's walk is extrapolated from the rate measured.
inline constexpr int MaxWalkedItems = 24;

struct TSolveTiming {
    std::string Table;
    std::int32_t Capacity = 0;
    int Items = 0;
    int WalkedItems = 0;           // the walk tried all 2^WalkedItems selections of the first items
    double WalkSeconds = 0;        // for those
    std::uint64_t TableCells = 0;  // items × weights the weight table holds
    std::optional<double> TableSeconds;  // none when the table would be too large to build

    // Trying all 2^Items selections at the rate measured.
    double ExhaustiveSeconds() const;
    bool Extrapolated() const { return WalkedItems < Items; }
};

// Walks the selections in Gray-code order (one item in or out per step, so each selection
// costs the same) and solves by the weight table, timing both.
TSolveTiming TimeSolves(const std::string& table, const TItemList& items, std::int32_t capacity,
                        int maxWalkedItems = MaxWalkedItems);
