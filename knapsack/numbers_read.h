#pragma once

#include <array>
#include <cstdint>

#include "knapsack/item_numbers.h"

// The numbers of other items as far as they have been read, each read from them once: a
// refused text raises and stays unread, so it is read and refused again the next time.
// For as long as the numbers cannot change (within one command), or until Forget.
class TNumbersRead final : public TItemNumbers {
  public:
    explicit TNumbersRead(const TItemNumbers& items) : items_(items) {}

    std::int32_t CellNumber(int column, int row) const override;
    std::int32_t CapacityNumber() const override;
    std::uint64_t Revision() const override { return items_.Revision(); }

    bool HasAll() const { return known_ == AllNumbers; }
    void Forget() { known_ = 0; }

  private:
    static constexpr std::size_t CapacitySlot = 2 * ItemCount;
    static constexpr std::uint32_t AllNumbers = (1u << (CapacitySlot + 1)) - 1;

    // Slot 2 column + row, then the capacity.
    std::int32_t Number(std::size_t slot) const;

    const TItemNumbers& items_;
    mutable std::uint32_t known_ = 0;  // bit s: numbers_[s] was read
    mutable std::array<std::int32_t, CapacitySlot + 1> numbers_{};
};
