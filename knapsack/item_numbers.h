#pragma once

#include <array>
#include <cstdint>

// Ten items, numbered 1 to 10; item i is column i - 1 of the table.
inline constexpr int ItemCount = 10;
inline constexpr int WeightRow = 0;
inline constexpr int ValueRow = 1;

// Refuses, with std::out_of_range, a cell outside the ten columns and the two rows.
void CheckItemCell(int column, int row);

// The numbers of a knapsack instance, all that a generation and the search read: each item's
// weight and value and the capacity.
class TItemNumbers {
  public:
    virtual ~TItemNumbers() = default;

    // Column 0 to 9, row WeightRow or ValueRow. A table of texts may refuse a text here with
    // EConvertError, at the moment it is read.
    virtual std::int32_t CellNumber(int column, int row) const = 0;
    virtual std::int32_t CapacityNumber() const = 0;

    // A number that changes whenever any number may have changed, so that values worked out
    // from the numbers can be kept until then.
    virtual std::uint64_t Revision() const = 0;
};

// Plain numbers, fixed when made: never refuses, never changes.
class TFixedItems final : public TItemNumbers {
  public:
    using TColumn = std::array<std::int32_t, ItemCount>;

    TFixedItems(TColumn weights, TColumn values, std::int32_t capacity)
        : weights_(weights), values_(values), capacity_(capacity) {}

    std::int32_t CellNumber(int column, int row) const override;
    std::int32_t CapacityNumber() const override { return capacity_; }
    std::uint64_t Revision() const override { return 0; }

    const TColumn& Weights() const { return weights_; }
    const TColumn& Values() const { return values_; }

  private:
    TColumn weights_;
    TColumn values_;
    std::int32_t capacity_;
};

// The instance the program starts with.
inline constexpr TFixedItems::TColumn DefaultWeights{5, 3, 1, 1, 10, 2, 7, 1, 2, 3};
inline constexpr TFixedItems::TColumn DefaultValues{4, 7, 2, 1, 3, 2, 1, 10, 8, 6};
inline constexpr std::int32_t DefaultCapacity = 20;
