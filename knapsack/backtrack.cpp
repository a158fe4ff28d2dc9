#include "knapsack/backtrack.h"

#include "knapsack/selection.h"

void Backtrack(const TItemTable& table, TIndividual& current, TIndividual& best, int depth) {
    BacktrackWith([&](const TIndividual& s) { return SelectionValue(table, s); }, current, best,
                  depth);
}

TIndividual OptimalSelection(const TItemTable& table) {
    TIndividual best;
    TIndividual current;
    Backtrack(table, current, best, 1);
    return best;
}
