#pragma once

#include <array>

#include "ga/generation.h"
#include "ga/random.h"
#include "knapsack/item_numbers.h"
#include "knapsack/item_table.h"

// The value of a selection, the one rule of the knapsack: the sum of the packed items'
// values, or 0 when their weights exceed the capacity. Item i is packed when gene i is 1.
// Reads, for each packed item in ascending order, its value and then its weight, and the
// capacity last, so a failure names the first refused text in that order. Numbers of
// left-out items are not read. Sums are exact.
TFitness SelectionValue(const TItemNumbers& items, const TIndividual& selection);

// Every selection of the ten items by its key: genes 1 to 10 as a number, gene i as bit i - 1.
inline constexpr int SelectionCount = 1 << ItemCount;
using TSelectionValues = std::array<TFitness, SelectionCount>;

// The key of a selection; -1 when one of genes 1 to 10 is neither 0 nor 1.
inline int SelectionKey(const TIndividual& selection) {
    unsigned key = 0;
    unsigned seen = 0;  // any bit above bit 0 means a gene other than 0 or 1
    for (std::size_t i = 0; i < ItemCount; ++i) {
        const unsigned gene = selection.Genes[i];
        key |= gene << i;
        seen |= gene;
    }
    return seen > 1 ? -1 : static_cast<int>(key);
}

// The selection of a key from 0 to 1023: genes 1 to 10 from its bits, the others 0.
TIndividual SelectionOfKey(int key);

// SelectionValue of every selection, indexed by key. Reads every number once, so it raises
// EConvertError for any refused text of the table.
TSelectionValues AllSelectionValues(const TItemNumbers& items);

// Twenty draws of Random(15), weight before value, item by item, written as decimal text.
void RandomItems(TItemTable& table, TRandomSource& random);

// The selection that packs all ten items.
TIndividual AllItemsPacked();
