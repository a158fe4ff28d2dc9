#include "knapsack/backtrack.h"

#include <cstdint>

#include "knapsack/numbers_read.h"
#include "knapsack/selection.h"

namespace {

// Genes 1 to depth - 1 as the low bits of a key; -1 when one of them is neither 0 nor 1.
int PrefixKey(const TIndividual& selection, int depth) {
    int key = 0;
    for (int item = 1; item < depth; ++item) {
        const std::uint8_t gene = selection.Gene(item);
        if (gene > 1) {
            return -1;
        }
        key |= gene << (item - 1);
    }
    return key;
}

}  // namespace

void Backtrack(const TItemNumbers& items, TIndividual& current, TIndividual& best, int depth) {
    // The search runs within one command, so the numbers cannot change while it runs: each
    // is read once, and a refused text again at every selection that needs it.
    const TNumbersRead numbers(items);
    const auto value = [&](const TIndividual& s) { return SelectionValue(numbers, s); };
    const int prefix = depth >= 1 && depth <= ItemCount ? PrefixKey(current, depth) : -1;
    if (prefix < 0) {
        BacktrackWith(value, current, best, depth);
        return;
    }

    // The first selection the search completes packs every item from `depth` on. Valued as
    // the search values it, the best and then it, it reads the numbers in the same order and
    // meets a refused text at the same point.
    for (int item = depth; item <= ItemCount; ++item) {
        current.Gene(item) = 1;
    }
    TFitness bestValue = value(best);
    if (const TFitness first = value(current); first > bestValue) {
        best = current;
        bestValue = first;
    }
    if (!numbers.HasAll()) {
        // An item left out throughout was never read: the search item by item, which meets
        // the first selection again and finds nothing new there.
        BacktrackWith(value, current, best, depth);
        return;
    }
    // From here on nothing can fail.
    const TSelectionValues all = AllSelectionValues(numbers);

    // The other selections in the search's order, without a branch. The best's value stays
    // what it was (the numbers do not change), so only a strictly greater one replaces it.
    const std::size_t first = SelectionCount - (std::size_t{1} << (ItemCount - depth + 1));
    int bestKey = -1;
    for (std::size_t position = first + 1; position < SelectionCount; ++position) {
        const int key = prefix | SearchOrder[position];
        const TFitness found = all[static_cast<std::size_t>(key)];
        const bool better = found > bestValue;
        bestValue = better ? found : bestValue;
        bestKey = better ? key : bestKey;
    }
    if (bestKey >= 0) {
        best = current;
    }
    // The search ends with the items from `depth` on left out, as its last selection.
    for (int item = depth; item <= ItemCount; ++item) {
        if (bestKey >= 0) {
            best.Gene(item) = static_cast<std::uint8_t>(bestKey >> (item - 1) & 1);
        }
        current.Gene(item) = 0;
    }
}

TIndividual OptimalSelection(const TItemNumbers& items) {
    TIndividual best;
    TIndividual current;
    Backtrack(items, current, best, 1);
    return best;
}
