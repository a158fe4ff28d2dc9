#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "ga/breeding.h"
#include "knapsack/item_numbers.h"

// What a genetic algorithm on the knapsack may do with an over-weight selection instead of
// valuing it 0: take packed items of positive weight out, the lowest value per weight first
// (equals by item number), until the rest fits. The population then holds the repaired
// selection, not the one that was bred (Lamarckian repair: what the repair learns is passed
// on to the children). A selection that still weighs too much without all those items (only
// possible with a negative capacity) stays as it was, worth 0.
class TSelectionRepair final : public TRepair {
  public:
    // The ten items of a table: every number is read at the first repair and again after
    // each change of the numbers (their Revision), so a refused text raises there.
    explicit TSelectionRepair(const TItemNumbers& items) : items_(&items) {}
    // Numbers fixed for the repair's life, 1 to 50 items (genes 1 to n).
    TSelectionRepair(std::span<const std::int32_t> weights, std::span<const std::int32_t> values,
                     std::int64_t capacity);

    void Repair(TIndividual& selection) override;

  private:
    void Order(const std::vector<std::int64_t>& values);

    const TItemNumbers* items_ = nullptr;
    std::optional<std::uint64_t> revision_;  // the numbers' revision that the order was read at
    std::vector<std::int64_t> weights_;
    std::vector<std::size_t> order_;  // the items of positive weight, the first out first
    std::int64_t capacity_ = 0;
};
