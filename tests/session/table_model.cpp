/*
 * Works out, apart from any window, what a table must hold after a paste and after undo or redo,
 * and where the current cell goes when typing ends. Paste edits the caller's table and AfterEnd is
 * pure arithmetic; neither touches the history. The history keeps a list of settled tables and an
 * index to the current one, plus at most one open step. Change opens or extends that step, and
 * Settle turns it into a list entry; Undo and Redo settle first, then move the index.
 */
#include "table_model.h"

#include <algorithm>

namespace {

std::string Counted(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::optional<std::string> Paste(TTable& table, const std::vector<std::vector<std::string>>& block,
                                 int column, int row) {
    // The longest line decides the fit; shorter lines leave the cells to their right as they were.
    std::size_t width = 0;
    for (const auto& line : block) {
        width = std::max(width, line.size());
    }
    const std::size_t height = block.size();
    const auto cell = [&](int c, int r) -> std::string& {
        return table.Cells[static_cast<std::size_t>(r * ItemCount + c)];
    };
    const auto from = [](int index) { return static_cast<std::size_t>(index); };
    // Tested before the item rule, so two lines of two cells at 0,0 go in as they stand, not
    // turned.
    if (from(row) + height <= 2 && from(column) + width <= from(ItemCount)) {
        for (std::size_t r = 0; r < height; ++r) {
            for (std::size_t c = 0; c < block[r].size(); ++c) {
                cell(column + static_cast<int>(c), row + static_cast<int>(r)) = block[r][c];
            }
        }
        return std::nullopt;
    }
    const bool itemLines =
        std::all_of(block.begin(), block.end(), [](const auto& line) { return line.size() == 2; });
    if (column == 0 && row == 0 && height >= 3 && height <= 10 && itemLines) {
        for (std::size_t item = 0; item < height; ++item) {
            cell(static_cast<int>(item), 0) = block[item][0];
            cell(static_cast<int>(item), 1) = block[item][1];
        }
        return std::nullopt;
    }
    return "Der eingefügte Block passt nicht in die Tabelle: " +
           Counted(height, "Zeile", "Zeilen") + " × " + Counted(width, "Spalte", "Spalten") +
           " ab Spalte " + std::to_string(column + 1) + ", Zeile " + std::to_string(row + 1) + ".";
}

TAfterEnd AfterEnd(TEndKey key, int column, int row) {
    const auto within = [](int value, int count) { return std::clamp(value, 0, count - 1); };
    switch (key) {
        case TEndKey::Left:
            return {within(column - 1, ItemCount), row, false};
        case TEndKey::Right:
            return {within(column + 1, ItemCount), row, false};
        case TEndKey::Up:
            return {column, within(row - 1, 2), false};
        case TEndKey::Down:
        case TEndKey::Return:
            return {column, within(row + 1, 2), false};
        case TEndKey::Tab:
            // Tab does not wrap to the next row.
            return column + 1 < ItemCount ? TAfterEnd{column + 1, row, false}
                                          : TAfterEnd{column, row, true};
        case TEndKey::Backtab:
            return column > 0 ? TAfterEnd{column - 1, row, false} : TAfterEnd{column, row, true};
    }
    return {column, row, false};
}

void TTableHistoryModel::Change(const TTable& now, TKind kind, bool continues) {
    if (open_ && !(continues && kind == kind_)) {
        Settle();
    }
    if (!open_) {
        open_ = true;
        kind_ = kind;
        before_ = states_[at_];
    }
    after_ = now;
    if (kind == TKind::Whole) {
        Settle();
    }
}

void TTableHistoryModel::Settle() {
    if (!open_) {
        return;
    }
    open_ = false;
    // A step that ends where it began adds no entry and keeps the redo entries.
    if (after_ != before_) {
        // Drops what could be redone: with four states and at_ 1, two stay, the new one becomes
        // index 2.
        states_.resize(at_ + 1);
        states_.push_back(after_);
        ++at_;
    }
}

const TTable& TTableHistoryModel::Undo() {
    Settle();
    at_ = at_ > 0 ? at_ - 1 : 0;
    return states_[at_];
}

const TTable& TTableHistoryModel::Redo() {
    // An open step that changed the table leaves nothing to redo.
    Settle();
    at_ = at_ + 1 < states_.size() ? at_ + 1 : at_;
    return states_[at_];
}
