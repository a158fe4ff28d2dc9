/*
 * Looks up one fixed number by column and row, checking the cell first because the array subscript
 * checks nothing itself.
 */
#include "knapsack/item_numbers.h"

#include <stdexcept>

void CheckItemCell(int column, int row) {
    if (column < 0 || column >= ItemCount || (row != WeightRow && row != ValueRow)) {
        throw std::out_of_range("item table cell outside 10 columns and 2 rows");
    }
}

std::int32_t TFixedItems::CellNumber(int column, int row) const {
    CheckItemCell(column, row);
    const TColumn& numbers = row == WeightRow ? weights_ : values_;
    return numbers[static_cast<std::size_t>(column)];
}
