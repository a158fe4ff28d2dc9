#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "knapsack/item_table.h"

// The grid and the capacity as the table's history and a paste must leave them, worked out
// from the rules the user reads, apart from the window.
struct TTable {
    std::array<std::string, 2 * ItemCount> Cells;  // row by row
    std::string Capacity;
    friend bool operator==(const TTable&, const TTable&) = default;
};

// Writes `block` pasted at (column, row): as it is where it fits; 3 to 10 lines of two
// cells, pasted at the first weight, item by item; otherwise nothing, and the refusal's
// message as the failure box shows it.
std::optional<std::string> Paste(TTable& table, const std::vector<std::vector<std::string>>& block,
                                 int column, int row);

// Where the current cell is after a cell typed over ends with `key`, and whether the focus
// leaves the grid (Tab from the last column, Shift+Tab from the first).
enum class TEndKey { Left, Right, Up, Down, Tab, Backtab, Return };
struct TAfterEnd {
    int Column, Row;
    bool LeavesGrid;
};
TAfterEnd AfterEnd(TEndKey key, int column, int row);

// The steps of undo and redo: each is what the user did as one; a step still open takes
// further changes of its own kind.
class TTableHistoryModel {
  public:
    enum class TKind { Editor, Capacity, Whole };

    explicit TTableHistoryModel(TTable start) : states_{std::move(start)} {}

    // The table is now `now`; `continues` where this change goes on with the open step.
    void Change(const TTable& now, TKind kind, bool continues);
    void Settle();
    bool Open(TKind kind) const { return open_ && kind_ == kind; }
    const TTable& Current() const { return open_ ? after_ : states_[at_]; }
    const TTable& Undo();
    const TTable& Redo();

  private:
    std::vector<TTable> states_;
    std::size_t at_ = 0;
    bool open_ = false;
    TKind kind_ = TKind::Whole;
    TTable before_;
    TTable after_;
};
