#include "lab/core/instance.h"

#include <algorithm>
#include <stdexcept>

#include "knapsack/backtrack.h"
#include "knapsack/item_numbers.h"
#include "knapsack/selection.h"

TLabInstance SolveInstance(const TLabTable& table, std::int32_t capacity) {
    TLabInstance instance;
    instance.Table = table.Name;
    instance.Capacity = capacity;
    if (table.Items.Size() != TableItemCount) {
        throw std::invalid_argument("a study's table has ten items");
    }
    std::copy(table.Items.Weights.begin(), table.Items.Weights.end(),
              instance.Numbers.Weights.begin());
    std::copy(table.Items.Values.begin(), table.Items.Values.end(),
              instance.Numbers.Values.begin());
    const TFixedItems items(instance.Numbers.Weights, instance.Numbers.Values, capacity);
    const TSelectionValues values = AllSelectionValues(items);
    std::copy(values.begin(), values.end(), instance.Values.begin());
    for (int key = 0; key < LabSelectionCount; ++key) {
        TFitness weight = 0;
        for (int item : ItemsOfKey(key)) {
            weight += instance.Numbers.Weights[static_cast<std::size_t>(item - 1)];
        }
        instance.Weights[static_cast<std::size_t>(key)] = weight;
    }
    instance.BacktrackKey = SelectionKey(OptimalSelection(items));
    instance.Optimum = instance.Values[static_cast<std::size_t>(instance.BacktrackKey)];
    // Every optimal selection, in the order the search meets them.
    for (const int key : SearchOrder) {
        if (instance.Values[static_cast<std::size_t>(key)] == instance.Optimum) {
            instance.OptimalKeys.push_back(key);
        }
    }
    instance.DistinctValues.assign(instance.Values.begin(), instance.Values.end());
    std::sort(instance.DistinctValues.begin(), instance.DistinctValues.end());
    instance.DistinctValues.erase(
        std::unique(instance.DistinctValues.begin(), instance.DistinctValues.end()),
        instance.DistinctValues.end());
    return instance;
}
