#include "knapsack/backtrack.h"

#include "knapsack/selection_memo.h"

namespace {

// Until the memo has read every text: its value, and all values once there are all.
[[gnu::noinline]] TFitness ValueWhileReading(TSelectionMemo& memo, const TIndividual& selection,
                                             const TSelectionMemo::TValues*& all) {
    const TFitness value = memo.Value(selection);
    all = memo.AllValues();
    return value;
}

}  // namespace

void Backtrack(const TItemTable& table, TIndividual& current, TIndividual& best, int depth) {
    // The search runs within one command, so the table cannot change while it runs: once the
    // memo has read every text, the rest of the search looks the values up directly.
    TSelectionMemo memo(table);
    const TSelectionMemo::TValues* all = nullptr;
    BacktrackWith(
        [&](const TIndividual& s) {
            if (all != nullptr) {
                if (const int key = TSelectionMemo::KeyGeneByGene(s); key >= 0) {
                    return (*all)[static_cast<std::size_t>(key)];
                }
            }
            return ValueWhileReading(memo, s, all);
        },
        current, best, depth);
}

TIndividual OptimalSelection(const TItemTable& table) {
    TIndividual best;
    TIndividual current;
    Backtrack(table, current, best, 1);
    return best;
}
