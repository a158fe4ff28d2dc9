/*
 * Keeps the cell texts in one flat array, the ten weights before the ten values, and fills a table
 * with the default items.
 */
#include "knapsack/item_table.h"

namespace {

std::size_t CellIndex(int column, int row) {
    CheckItemCell(column, row);
    // Column 3 of ValueRow is 1 * 10 + 3 = 13.
    return static_cast<std::size_t>(row * ItemCount + column);
}

}  // namespace

std::string TMemoryItemTable::CellText(int column, int row) const {
    return cells_[CellIndex(column, row)];
}

void TMemoryItemTable::SetCellText(int column, int row, const std::string& text) {
    cells_[CellIndex(column, row)] = text;
    ++revision_;
}

void WriteDefaultItems(TItemTable& table) {
    for (int column = 0; column < ItemCount; ++column) {
        const auto item = static_cast<std::size_t>(column);
        table.SetCellText(column, WeightRow, IntToStr(DefaultWeights[item]));
        table.SetCellText(column, ValueRow, IntToStr(DefaultValues[item]));
    }
}
