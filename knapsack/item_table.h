#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "knapsack/item_numbers.h"
#include "runtime/convert.h"

// The knapsack instance as the user sees it: the texts of the weight and value cells and of
// the capacity. Texts are read as numbers only when an evaluation needs them, and a refused
// text fails then, with EConvertError naming it.
class TItemTable : public TItemNumbers {
  public:
    virtual std::string CellText(int column, int row) const = 0;
    virtual void SetCellText(int column, int row, const std::string& text) = 0;
    virtual std::string CapacityText() const = 0;

    // The numbers behind the texts, read afresh at every call. Revision changes whenever any
    // text of the table or the capacity changes.
    std::int32_t CellNumber(int column, int row) const override {
        return StrToInt(CellText(column, row));
    }
    std::int32_t CapacityNumber() const override { return StrToInt(CapacityText()); }
};

// A table held in plain strings; cells never written read as empty text.
class TMemoryItemTable : public TItemTable {
  public:
    std::string CellText(int column, int row) const override;
    void SetCellText(int column, int row, const std::string& text) override;
    std::string CapacityText() const override { return capacity_; }
    void SetCapacityText(std::string text) {
        capacity_ = std::move(text);
        ++revision_;
    }
    std::uint64_t Revision() const override { return revision_; }

  private:
    std::array<std::string, 2 * ItemCount> cells_;
    std::string capacity_;
    std::uint64_t revision_ = 0;
};

// Writes the default weights and values, item by item, the weight before the value.
void WriteDefaultItems(TItemTable& table);
