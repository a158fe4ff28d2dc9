#include "knapsack/selection.h"

#include <cstdint>
#include <stdexcept>

namespace {

// What packed items of these totals are worth: the value, or 0 when they weigh more than the
// capacity. Without a branch, which would guess wrong for about every other of the 1,024
// selections, and in arithmetic that the compiler can do for several at once: the sign of
// capacity - weight (no sum of ten 32-bit weights comes near the 64-bit range) masks the value.
TFitness ValueWithin(TFitness weight, TFitness value, TFitness capacity) {
    const auto over = static_cast<std::uint64_t>(capacity - weight) >> 63;  // 1: too heavy
    return value & static_cast<TFitness>(over - 1);
}

}  // namespace

TFitness SelectionValue(const TItemNumbers& items, const TIndividual& selection) {
    TFitness weight = 0;
    TFitness value = 0;
    for (int item = 1; item <= ItemCount; ++item) {
        if (selection.Gene(item) == 1) {
            value += items.CellNumber(item - 1, ValueRow);
            weight += items.CellNumber(item - 1, WeightRow);
        }
    }
    return ValueWithin(weight, value, items.CapacityNumber());
}

TIndividual SelectionOfKey(int key) {
    if (key < 0 || key >= SelectionCount) {
        throw std::out_of_range("selection key outside 0 to 1023");
    }
    TIndividual selection;
    for (int item = 1; item <= ItemCount; ++item) {
        selection.Gene(item) = static_cast<std::uint8_t>(key >> (item - 1) & 1);
    }
    return selection;
}

// Sums are exact, so building each selection's totals from a smaller selection's gives the
// same numbers as SelectionValue's adding item after item. The selections that pack item i
// and none after it are those from 2^(i-1) to 2^i - 1: the ones before them with item i added.
TSelectionValues AllSelectionValues(const TItemNumbers& items) {
    std::array<TFitness, SelectionCount> weights;
    TSelectionValues values;
    weights[0] = 0;
    values[0] = 0;
    for (int item = 0; item < ItemCount; ++item) {
        const std::size_t first = std::size_t{1} << item;
        const TFitness weight = items.CellNumber(item, WeightRow);
        const TFitness value = items.CellNumber(item, ValueRow);
        for (std::size_t rest = 0; rest < first; ++rest) {
            weights[first + rest] = weights[rest] + weight;
            values[first + rest] = values[rest] + value;
        }
    }
    const TFitness capacity = items.CapacityNumber();
    for (std::size_t key = 0; key < SelectionCount; ++key) {
        values[key] = ValueWithin(weights[key], values[key], capacity);
    }
    return values;
}

void RandomItems(TItemTable& table, TRandomSource& random) {
    for (int column = 0; column < ItemCount; ++column) {
        table.SetCellText(column, WeightRow, IntToStr(random.Random(15)));
        table.SetCellText(column, ValueRow, IntToStr(random.Random(15)));
    }
}

TIndividual AllItemsPacked() {
    return SelectionOfKey(SelectionCount - 1);
}
