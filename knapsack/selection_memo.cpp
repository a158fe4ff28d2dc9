/*
 * Values a selection from the full table once that exists, and until then by summing numbers that
 * are read as needed.
 */
#include "knapsack/selection_memo.h"

TSelectionMemo::TSelectionMemo(const TItemNumbers& items)
    : items_(items), revision_(items.Revision()), read_(items) {}

TFitness TSelectionMemo::Value(const TIndividual& selection) {
    const int key = SelectionKey(selection);
    if (key < 0) {
        return SelectionValue(items_, selection);
    }
    // Must come before the look-up in all_, which would otherwise answer from outdated numbers.
    if (const std::uint64_t revision = items_.Revision(); revision != revision_) {
        revision_ = revision;
        read_.Forget();
        all_.reset();
    }
    if (all_) {
        return (*all_)[static_cast<std::size_t>(key)];
    }
    const TFitness value = SelectionValue(read_, selection);
    if (read_.HasAll()) {
        all_ = AllSelectionValues(read_);
    }
    return value;
}
