#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "ga/breeding.h"
#include "knapsack/item_numbers.h"

// What a genetic algorithm on the knapsack may do with an over-weight selection instead of
// valuing it 0: take packed items of positive weight out, the lowest value per weight first
// (equals by item number), until the rest fits. The population then holds the repaired
// selection, not the one that was bred (Lamarckian repair: what the repair learns is passed
// on to the children). A selection that still weighs too much without all those items (only
// possible with a negative capacity) stays as it was, worth 0.
//
// Reads every number of the items at its first repair and again after each change of the
// numbers (their Revision), so a refused text raises there.
class TSelectionRepair final : public TRepair {
  public:
    explicit TSelectionRepair(const TItemNumbers& items) : items_(items) {}

    void Repair(TIndividual& selection) override;

  private:
    void Read();

    const TItemNumbers& items_;
    std::optional<std::uint64_t> revision_;  // the numbers' revision that the order was read at
    std::array<std::int64_t, ItemCount> weights_{};
    std::array<int, ItemCount> order_{};  // the items of positive weight, the first out first
    std::size_t removable_ = 0;
    std::int64_t capacity_ = 0;
};
