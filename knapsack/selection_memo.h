#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "ga/generation.h"
#include "knapsack/item_numbers.h"
#include "knapsack/selection.h"

// The values of selections of the ten items, kept for exactly as long as the numbers stay
// unchanged (their Revision). Value gives what SelectionValue gives, with the same failure
// at the same point: it is SelectionValue on the numbers read since the last change, each
// read at most once, and a refused text is never kept, so it is read and refused again by
// every later evaluation that packs it.
//
// Once every number has been read without a failure, nothing can fail any more until the
// next change, and AllSelectionValues gives the values of all 1,024 selections at once; from
// then on a value is one look-up. Selections with a gene other than 0 or 1 among genes 1 to
// 10 are valued the plain way.
//
// Not for use from several threads at once; each generation has its own.
class TSelectionMemo {
  public:
    explicit TSelectionMemo(const TItemNumbers& items);

    TFitness Value(const TIndividual& selection);

    // Every selection's value, indexed by key, once every number has been read without a
    // failure; none before. They hold while the numbers stay as they are: for use within one
    // command, which nothing can interrupt to change the table.
    const TSelectionValues* AllValues() const { return all_ ? &*all_ : nullptr; }

  private:
    // The numbers as far as they have been read, each read from the items once.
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

        // Slot 2 column + row, then the capacity; a refused text raises and leaves it unread.
        std::int32_t Number(std::size_t slot) const;

        const TItemNumbers& items_;
        mutable std::uint32_t known_ = 0;  // bit s: numbers_[s] was read
        mutable std::array<std::int32_t, CapacitySlot + 1> numbers_{};
    };

    const TItemNumbers& items_;
    std::uint64_t revision_;  // the numbers' revision that everything kept was read at
    TNumbersRead read_;
    std::optional<TSelectionValues> all_;
};
