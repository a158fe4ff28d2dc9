/*
 * Compares a table's published solution with the items themselves and then with the optimum the
 * caller found.
 */
#include "lab/core/published_check.h"

#include "lab/core/exact_solve.h"

void CheckPublishedOptimum(const TLabTable& table, std::int32_t capacity, TFitness optimum) {
    const TItemList& items = table.Items;
    // Another capacity is another problem, so the published figures say nothing about it.
    if (!items.Published || items.Capacity != capacity) {
        return;
    }
    using EKind = EPublishedOptimumError::EKind;
    const TPublishedOptimum& published = *items.Published;
    const auto fail = [&](EKind kind, TFitness found) {
        EPublishedOptimumError error(kind, table.Name, published.Value, found);
        error.Capacity = capacity;
        return error;
    };
    // The selection is tested before the optimum, so a file that contradicts itself is reported as
    // such first.
    const TFitness weight = SelectionWeightOf(items, published.Selection);
    if (weight > capacity) {
        throw fail(EKind::SelectionOver, weight);
    }
    const TFitness value = SelectionValueOf(items, published.Selection);
    if (value != published.Value) {
        throw fail(EKind::SelectionValue, value);
    }
    if (optimum != published.Value) {
        throw fail(EKind::Optimum, optimum);
    }
}
