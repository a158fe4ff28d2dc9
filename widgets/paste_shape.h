#pragma once

#include <optional>

#include <QString>

#include "widgets/spreadsheet_text.h"

// What a block of cells pasted at (column, row) of a grid of `columns` × `rows` cells writes.
// A block that fits is written as it is. A block that does not fit but has 3 to 10 lines of
// exactly two cells each, pasted at the first column of the first row, holds weights and values
// item by item (a file of "weight<TAB>value" lines, two columns of a spreadsheet): it is written
// turned, line i into column i. Any other block is refused whole, with a message that names
// its shape and where it was pasted, counted from 1.
struct TPastePlan {
    TCellRows Rows;                  // the cells to write from (column, row), row by row
    std::optional<QString> Refusal;  // set when nothing is written
};

TPastePlan PlanPaste(const TCellRows& block, int column, int row, int columns, int rows);
