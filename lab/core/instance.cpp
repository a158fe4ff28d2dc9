/*
 * Values and weighs single selections, from the lists where they exist and else from the items,
 * and translates keys into item numbers and into the search's order.
 */
#include "lab/core/instance.h"

#include <algorithm>

#include "lab/core/exact_solve.h"

// The binary search needs DistinctValues ascending; a value not in it gets the place of the next
// larger one.
std::uint16_t TLabInstance::Rank(TFitness value) const {
    const auto at = std::lower_bound(DistinctValues.begin(), DistinctValues.end(), value);
    return static_cast<std::uint16_t>(at - DistinctValues.begin());
}

TFitness TLabInstance::ValueOf(TSelectionBits key) const {
    if (Listed()) {
        return Values[static_cast<std::size_t>(key)];
    }
    return SelectionWeightOf(Items, key) > Capacity ? 0 : SelectionValueOf(Items, key);
}

TFitness TLabInstance::WeightOf(TSelectionBits key) const {
    return Listed() ? Weights[static_cast<std::size_t>(key)] : SelectionWeightOf(Items, key);
}

std::vector<int> ItemsOfKey(TSelectionBits key, int items) {
    std::vector<int> packed;
    for (int item = 1; item <= items; ++item) {
        if (((key >> (item - 1)) & 1) != 0) {
            packed.push_back(item);
        }
    }
    return packed;
}

std::vector<int> SearchOrderOf(int items) {
    const int count = 1 << items;
    std::vector<int> order(static_cast<std::size_t>(count));
    for (int position = 0; position < count; ++position) {
        const int digits = count - 1 - position;  // item 1 the highest digit
        int key = 0;
        for (int item = 1; item <= items; ++item) {
            // Mirrors the digits, so that item 1 lands in bit 0: with 3 items, position 1 has
            // digits 110 and gives key 3, items 1 and 2.
            key |= (digits >> (items - item) & 1) << (item - 1);
        }
        order[static_cast<std::size_t>(position)] = key;
    }
    return order;
}
