#include "knapsack/backtrack.h"

#include "knapsack/selection_memo.h"

void Backtrack(const TItemTable& table, TIndividual& current, TIndividual& best, int depth) {
    TSelectionMemo memo(table);
    BacktrackWith([&](const TIndividual& s) { return memo.Value(s); }, current, best, depth);
}

TIndividual OptimalSelection(const TItemTable& table) {
    TIndividual best;
    TIndividual current;
    Backtrack(table, current, best, 1);
    return best;
}
