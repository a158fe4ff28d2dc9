#include "knapsack/backtrack.h"

#include "knapsack/selection.h"
#include "knapsack/selection_memo.h"

void Backtrack(const TItemNumbers& items, TIndividual& current, TIndividual& best, int depth) {
    // The search runs within one command, so the numbers cannot change while it runs: once
    // the memo has read them all, the rest of the search looks the values up directly.
    TSelectionMemo memo(items);
    const TSelectionValues* all = nullptr;
    BacktrackWith(
        [&](const TIndividual& s) {
            if (all != nullptr) {
                if (const int key = SelectionKey(s); key >= 0) {
                    return (*all)[static_cast<std::size_t>(key)];
                }
            }
            const TFitness value = memo.Value(s);
            all = memo.AllValues();
            return value;
        },
        current, best, depth);
}

TIndividual OptimalSelection(const TItemNumbers& items) {
    TIndividual best;
    TIndividual current;
    Backtrack(items, current, best, 1);
    return best;
}
