/*
 * Reads a number from the wrapped items at its first use and serves it from its slot afterwards.
 */
#include "knapsack/numbers_read.h"

std::int32_t TNumbersRead::CellNumber(int column, int row) const {
    // Unchecked, column 10 in row 0 would become slot 20, the capacity's.
    CheckItemCell(column, row);
    return Number(static_cast<std::size_t>(2 * column + row));
}

std::int32_t TNumbersRead::CapacityNumber() const {
    return Number(CapacitySlot);
}

std::int32_t TNumbersRead::Number(std::size_t slot) const {
    const std::uint32_t bit = 1u << slot;
    if ((known_ & bit) == 0) {
        const auto column = static_cast<int>(slot / 2);
        const auto row = static_cast<int>(slot % 2);
        numbers_[slot] =
            slot == CapacitySlot ? items_.CapacityNumber() : items_.CellNumber(column, row);
        // Set only after the read has returned, so a throw leaves the slot unread.
        known_ |= bit;
    }
    return numbers_[slot];
}
