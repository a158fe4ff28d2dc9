#include <algorithm>

#include "lab/core/table_formats/table_text.h"

// A table as a spreadsheet saves it: cells between separators, an optional header line, and
// either one line per item (weight, value) or the window's two rows (weights, then values).

namespace {

using EKind = ETableFileError::EKind;

// Tab before ";" before ",": a ";" file may hold decimal commas, a tab file both.
char SeparatorOf(std::string_view lastLine) {
    for (const char separator : {'\t', ';', ','}) {
        if (lastLine.find(separator) != std::string_view::npos) {
            return separator;
        }
    }
    return ',';
}

// A header holds no number: a first line with a number in it is an item (or a faulty one),
// so that neither a first item nor a first line with a typo is silently taken for a header.
bool IsHeader(const std::vector<std::string_view>& cells) {
    return std::none_of(cells.begin(), cells.end(), ReadsAsNumber);
}

void ReadRow(const std::vector<std::string_view>& cells, int line,
             std::vector<std::int32_t>& into) {
    for (std::string_view cell : cells) {
        into.push_back(CellNumber(cell, line));
    }
}

}  // namespace

TItemList ReadSpreadsheetTable(std::string_view text) {
    const std::vector<std::string_view> lines = TextLines(text);
    if (lines.empty()) {
        CheckItemCount(0, 0);
    }
    const char separator = SeparatorOf(lines.back());
    std::vector<std::vector<std::string_view>> rows;
    for (std::string_view line : lines) {
        rows.push_back(SplitCells(line, separator));
    }
    const std::size_t first = IsHeader(rows.front()) ? 1 : 0;
    const std::size_t data = rows.size() - first;
    const auto number = [&](std::size_t row) { return static_cast<int>(row + 1); };
    TItemList items;
    const bool twoRows = data == 2 && rows[first].size() != 2;
    if (data == 2 && rows[first].size() == 2 && rows[first + 1].size() == 2) {
        throw ETableFileError(EKind::Layouts, number(first));
    }
    if (twoRows) {
        const std::size_t count = rows[first].size();
        if (rows[first + 1].size() != count) {
            ETableFileError error(EKind::RowLengths, number(first + 1));
            error.Count = rows[first + 1].size();
            error.Expected = count;
            throw error;
        }
        CheckItemCount(count, lines.size());
        ReadRow(rows[first], number(first), items.Weights);
        ReadRow(rows[first + 1], number(first + 1), items.Values);
        return items;
    }
    CheckItemCount(data, lines.size());
    for (std::size_t row = first; row < rows.size(); ++row) {
        if (rows[row].size() != 2) {
            ETableFileError error(EKind::CellCount, number(row));
            error.Count = rows[row].size();
            error.Expected = 2;
            throw error;
        }
        items.Weights.push_back(CellNumber(rows[row][0], number(row)));
        items.Values.push_back(CellNumber(rows[row][1], number(row)));
    }
    return items;
}
