#include "knapsack/selection_memo.h"

#include "knapsack/selection.h"

namespace {

std::size_t Slot(int column, int row) {
    return static_cast<std::size_t>(2 * column + row);
}

}  // namespace

TSelectionMemo::TSelectionMemo(const TItemTable& table)
    : table_(table), revision_(table.Revision()) {}

TFitness TSelectionMemo::ValueAfresh(const TIndividual& selection, int key) {
    ForgetIfChanged();
    if (key < 0) {
        return SelectionValue(table_, selection);
    }
    const TFitness value = Evaluate(selection);
    if (known_ == AllNumbers) {
        WorkOutAll();
    }
    return value;
}

void TSelectionMemo::ForgetIfChanged() {
    const std::uint64_t revision = table_.Revision();
    if (revision != revision_) {
        revision_ = revision;
        known_ = 0;
        complete_ = false;
    }
}

std::int32_t TSelectionMemo::Number(std::size_t slot) {
    const std::uint32_t bit = 1u << slot;
    if ((known_ & bit) == 0) {
        // A refused text raises here and leaves its bit clear.
        const auto column = static_cast<int>(slot / 2);
        const auto row = static_cast<int>(slot % 2);
        numbers_[slot] =
            slot == CapacitySlot ? table_.CapacityNumber() : table_.CellNumber(column, row);
        known_ |= bit;
    }
    return numbers_[slot];
}

// SelectionValue's reading order: each packed item's value, then its weight, the capacity last.
TFitness TSelectionMemo::Evaluate(const TIndividual& selection) {
    TFitness weight = 0;
    TFitness value = 0;
    for (int item = 1; item <= ItemCount; ++item) {
        if (selection.Gene(item) == 1) {
            value += Number(Slot(item - 1, ValueRow));
            weight += Number(Slot(item - 1, WeightRow));
        }
    }
    const TFitness capacity = Number(CapacitySlot);
    return weight > capacity ? 0 : value;
}

// Sums are exact, so building each selection's sums from a smaller selection's gives the same
// numbers as adding item after item. The selections that pack item i and none after it are
// those from 2^(i-1) to 2^i - 1: the ones before them with item i added.
void TSelectionMemo::WorkOutAll() {
    std::array<TFitness, SelectionCount> weights;
    weights[0] = 0;
    values_[0] = 0;
    for (int item = 0; item < ItemCount; ++item) {
        const std::size_t first = std::size_t{1} << item;
        const TFitness weight = numbers_[Slot(item, WeightRow)];
        const TFitness value = numbers_[Slot(item, ValueRow)];
        for (std::size_t rest = 0; rest < first; ++rest) {
            weights[first + rest] = weights[rest] + weight;
            values_[first + rest] = values_[rest] + value;
        }
    }
    const TFitness capacity = numbers_[CapacitySlot];
    for (std::size_t key = 0; key < SelectionCount; ++key) {
        values_[key] = weights[key] > capacity ? 0 : values_[key];
    }
    complete_ = true;
}
