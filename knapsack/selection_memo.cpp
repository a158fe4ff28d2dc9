#include "knapsack/selection_memo.h"

#include <bit>

#include "knapsack/selection.h"

namespace {

int Slot(int column, int row) {
    return 2 * column + row;
}

}  // namespace

TSelectionMemo::TSelectionMemo(const TItemTable& table)
    : table_(table), revision_(table.Revision()) {}

int TSelectionMemo::Key(const TIndividual& selection) {
    unsigned key = 0;
    unsigned seen = 0;  // any bit above bit 0 means a gene other than 0 or 1
    for (std::size_t i = 0; i < ItemCount; ++i) {
        const unsigned gene = selection.Genes[i];
        key |= gene << i;
        seen |= gene;
    }
    return seen > 1 ? -1 : static_cast<int>(key);
}

TFitness TSelectionMemo::Value(const TIndividual& selection) {
    ForgetIfChanged();
    const int key = Key(selection);
    if (key < 0) {
        return SelectionValue(table_, selection);
    }
    if (complete_) {
        return values_[static_cast<std::size_t>(key)];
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

std::int32_t TSelectionMemo::Number(int slot) {
    const std::uint32_t bit = 1u << slot;
    const auto index = static_cast<std::size_t>(slot);
    if ((known_ & bit) == 0) {
        // A refused text raises here and leaves its bit clear.
        numbers_[index] =
            slot == CapacitySlot ? table_.CapacityNumber() : table_.CellNumber(slot / 2, slot % 2);
        known_ |= bit;
    }
    return numbers_[index];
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
// numbers as adding item after item.
void TSelectionMemo::WorkOutAll() {
    std::array<TFitness, SelectionCount> weights{};
    values_[0] = 0;
    for (unsigned key = 1; key < SelectionCount; ++key) {
        const auto item = static_cast<int>(std::countr_zero(key));
        const unsigned rest = key & (key - 1);
        weights[key] = weights[rest] + numbers_[static_cast<std::size_t>(Slot(item, WeightRow))];
        values_[key] = values_[rest] + numbers_[static_cast<std::size_t>(Slot(item, ValueRow))];
    }
    const TFitness capacity = numbers_[CapacitySlot];
    for (std::size_t key = 0; key < SelectionCount; ++key) {
        if (weights[key] > capacity) {
            values_[key] = 0;
        }
    }
    complete_ = true;
}
