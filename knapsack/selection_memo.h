#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "ga/generation.h"
#include "knapsack/item_numbers.h"
#include "knapsack/numbers_read.h"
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

  private:
    const TItemNumbers& items_;
    std::uint64_t revision_;  // the numbers' revision that everything kept was read at
    TNumbersRead read_;
    std::optional<TSelectionValues> all_;
};
