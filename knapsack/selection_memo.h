#pragma once

#include <array>
#include <cstdint>

#include "ga/generation.h"
#include "knapsack/item_table.h"

// The values of selections of the ten items, kept for exactly as long as the table's texts
// stay unchanged (its Revision). Value gives what SelectionValue gives, with the same failure
// at the same point: every number it has not read yet since the last change is read from the
// table in SelectionValue's order, and a refused text is never kept, so it is read and
// refused again by every later evaluation that packs it.
//
// Once every cell and the capacity have been read without a failure, nothing can fail any
// more until the next change, and the values of all 1,024 selections are worked out at once;
// from then on a value is one look-up. Selections with a gene other than 0 or 1 among genes
// 1 to 10 are valued the plain way.
//
// Not for use from several threads at once: the program has only one.
class TSelectionMemo {
  public:
    explicit TSelectionMemo(const TItemTable& table);

    TFitness Value(const TIndividual& selection);

    // Genes 1 to 10 as a number, gene i as bit i - 1; -1 when one of them is neither 0 nor 1.
    static int Key(const TIndividual& selection);

    static constexpr int SelectionCount = 1 << ItemCount;

  private:
    static constexpr int CapacitySlot = 2 * ItemCount;
    static constexpr std::uint32_t AllNumbers = (1u << (CapacitySlot + 1)) - 1;

    void ForgetIfChanged();
    std::int32_t Number(int slot);
    TFitness Evaluate(const TIndividual& selection);
    void WorkOutAll();

    const TItemTable& table_;
    std::uint64_t revision_;   // the table's revision that everything kept was read at
    bool complete_ = false;    // values_ holds every selection's value
    std::uint32_t known_ = 0;  // bit s: numbers_[s] was read; slot 2 column + row, then capacity
    std::array<std::int32_t, 2 * ItemCount + 1> numbers_{};
    std::array<TFitness, SelectionCount> values_{};
};
