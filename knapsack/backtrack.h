#pragma once

#include "ga/generation.h"
#include "knapsack/item_numbers.h"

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

// The search valued as SelectionValue values against the items; each number is read once
// and the values of all selections are worked out from those numbers (TSelectionMemo).
void Backtrack(const TItemNumbers& items, TIndividual& current, TIndividual& best, int depth);

// The caller's protocol: from the empty selection, the whole search; the optimum.
TIndividual OptimalSelection(const TItemNumbers& items);
