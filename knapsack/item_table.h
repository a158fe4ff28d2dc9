#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "runtime/convert.h"

// Ten items, numbered 1 to 10; item i is column i - 1 of the table.
inline constexpr int ItemCount = 10;
inline constexpr int WeightRow = 0;
inline constexpr int ValueRow = 1;

// Refuses, with std::out_of_range, a cell outside the ten columns and the two rows.
void CheckItemCell(int column, int row);

// The knapsack instance as the user sees it: the texts of the weight and value cells and of
// the capacity. Texts are read as numbers only when an evaluation needs them.
class TItemTable {
  public:
    virtual ~TItemTable() = default;

    virtual std::string CellText(int column, int row) const = 0;
    virtual void SetCellText(int column, int row, const std::string& text) = 0;
    virtual std::string CapacityText() const = 0;

    // The numbers behind the texts, raising EConvertError for a refused text. A table may
    // answer from numbers it read earlier as long as the text has not changed since.
    virtual std::int32_t CellNumber(int column, int row) const {
        return StrToInt(CellText(column, row));
    }
    virtual std::int32_t CapacityNumber() const { return StrToInt(CapacityText()); }

    // A number that changes whenever any text of the table or the capacity changes, so that
    // values computed from the texts can be reused until then.
    virtual std::uint64_t Revision() const = 0;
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

// The instance the program starts with (its capacity text is "20").
inline constexpr std::array<int, ItemCount> DefaultWeights{5, 3, 1, 1, 10, 2, 7, 1, 2, 3};
inline constexpr std::array<int, ItemCount> DefaultValues{4, 7, 2, 1, 3, 2, 1, 10, 8, 6};
inline constexpr const char* DefaultCapacityText = "20";

// Writes the default weights and values, item by item, the weight before the value.
void WriteDefaultItems(TItemTable& table);
