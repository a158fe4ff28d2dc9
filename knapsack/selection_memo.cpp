#include "knapsack/selection_memo.h"

TSelectionMemo::TSelectionMemo(const TItemNumbers& items)
    : items_(items), revision_(items.Revision()), read_(items) {}

TFitness TSelectionMemo::Value(const TIndividual& selection) {
    const int key = SelectionKey(selection);
    if (key < 0) {
        return SelectionValue(items_, selection);
    }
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

std::int32_t TSelectionMemo::TNumbersRead::CellNumber(int column, int row) const {
    CheckItemCell(column, row);
    return Number(static_cast<std::size_t>(2 * column + row));
}

std::int32_t TSelectionMemo::TNumbersRead::CapacityNumber() const {
    return Number(CapacitySlot);
}

std::int32_t TSelectionMemo::TNumbersRead::Number(std::size_t slot) const {
    const std::uint32_t bit = 1u << slot;
    if ((known_ & bit) == 0) {
        const auto column = static_cast<int>(slot / 2);
        const auto row = static_cast<int>(slot % 2);
        numbers_[slot] =
            slot == CapacitySlot ? items_.CapacityNumber() : items_.CellNumber(column, row);
        known_ |= bit;
    }
    return numbers_[slot];
}
