/*
 * Solves a table at a capacity in one of two ways, chosen by the number of items. Up to
 * MostListedItems it values all selections and reads the optimum, its count and its keys off that
 * list. Above, it takes them from SolveExact and leaves the lists empty, which is how Listed()
 * tells the two cases apart.
 */
#include <algorithm>
#include <stdexcept>

#include "knapsack/selection_valuer.h"
#include "lab/core/exact_solve.h"
#include "lab/core/instance.h"

namespace {

// Every selection's value (the engine's rule, through the valuer) and weight, and from them
// the optimum and its selections in the search's order: the search takes the first optimal
// selection it meets, and the empty one when nothing beats 0.
void ListSelections(TLabInstance& instance) {
    const int n = instance.ItemCount();
    const TSelectionValuer valuer(instance.Items.Weights, instance.Items.Values, instance.Capacity);
    const auto count = static_cast<std::size_t>(instance.SelectionCount());
    instance.Values.resize(count);
    instance.Weights.resize(count);
    for (std::size_t key = 0; key < count; ++key) {
        TIndividual selection;
        for (int item = 1; item <= n; ++item) {
            // Bit item - 1 of the key becomes that item's gene: key 5 packs items 1 and 3.
            selection.Gene(item) = static_cast<std::uint8_t>((key >> (item - 1)) & 1);
        }
        instance.Values[key] = valuer.Value(selection);
        instance.Weights[key] = SelectionWeightOf(instance.Items, key);
    }
    instance.Optimum = *std::max_element(instance.Values.begin(), instance.Values.end());
    for (const int key : SearchOrderOf(n)) {
        if (instance.Values[static_cast<std::size_t>(key)] == instance.Optimum) {
            instance.OptimalKeys.push_back(key);
        }
    }
    instance.OptimalCount = instance.OptimalKeys.size();
    instance.BacktrackKey =
        instance.Optimum > 0 ? static_cast<TSelectionBits>(instance.OptimalKeys.front()) : 0;
    // Rank's binary search needs this sorted and without duplicates: 0, 7, 0, 5 becomes 0, 5, 7.
    instance.DistinctValues = instance.Values;
    std::sort(instance.DistinctValues.begin(), instance.DistinctValues.end());
    instance.DistinctValues.erase(
        std::unique(instance.DistinctValues.begin(), instance.DistinctValues.end()),
        instance.DistinctValues.end());
}

}  // namespace

TLabInstance SolveInstance(const TLabTable& table, std::int32_t capacity) {
    const int n = table.Items.Size();
    if (n < 1 || n > MaxTableItems) {
        throw std::invalid_argument("a study's table has 1 to 50 items");
    }
    TLabInstance instance;
    instance.Table = table.Name;
    instance.Capacity = capacity;
    // Only the numbers are taken over; the table's own capacity and published optimum stay unset,
    // as the capacity argument decides.
    instance.Items.Weights = table.Items.Weights;
    instance.Items.Values = table.Items.Values;
    if (n <= MostListedItems) {
        ListSelections(instance);
        return instance;
    }
    const TExactSolution exact = SolveExact(instance.Items, capacity, 1);
    instance.Optimum = exact.Optimum;
    instance.OptimalCount = exact.Count();
    // Listed is tested too, since front() on an empty list would be undefined.
    instance.BacktrackKey =
        exact.Optimum > 0 && !exact.Listed.empty() ? exact.Listed.front() : TSelectionBits{0};
    return instance;
}
