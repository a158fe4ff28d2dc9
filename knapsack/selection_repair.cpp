/*
 * Brings an over-weight selection within the capacity by clearing genes in a sorted removal order.
 * Fixed numbers are sorted in the constructor, a table's inside Repair.
 */
#include "knapsack/selection_repair.h"

#include <algorithm>
#include <stdexcept>

TSelectionRepair::TSelectionRepair(std::span<const std::int32_t> weights,
                                   std::span<const std::int32_t> values, std::int64_t capacity)
    : weights_(weights.begin(), weights.end()), capacity_(capacity) {
    if (weights.size() != values.size() || values.empty() || values.size() > MaxGeneCount) {
        throw std::invalid_argument("a repair needs 1 to 50 weights and as many values");
    }
    Order(std::vector<std::int64_t>(values.begin(), values.end()));
}

void TSelectionRepair::Order(const std::vector<std::int64_t>& values) {
    order_.clear();
    for (std::size_t item = 0; item < weights_.size(); ++item) {
        // Taking out an item of weight 0 or less would not lighten the selection.
        if (weights_[item] > 0) {
            order_.push_back(item);
        }
    }
    // value a / weight a below value b / weight b, exactly: the weights are positive.
    std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
        // Value 4 at weight 5 goes before value 7 at weight 3, since 4 * 3 = 12 is below 7 * 5 =
        // 35.
        return values[a] * weights_[b] < values[b] * weights_[a];
    });
}

void TSelectionRepair::Repair(TIndividual& selection) {
    // An empty revision_ differs from every number, so the first repair reads the table.
    if (items_ != nullptr && revision_ != items_->Revision()) {
        std::vector<std::int64_t> values(ItemCount);
        weights_.assign(ItemCount, 0);
        for (int item = 0; item < ItemCount; ++item) {
            const auto i = static_cast<std::size_t>(item);
            weights_[i] = items_->CellNumber(item, WeightRow);
            values[i] = items_->CellNumber(item, ValueRow);
        }
        capacity_ = items_->CapacityNumber();
        Order(values);
        // Recorded last, so that after a read that throws the next repair starts the reading
        // again.
        revision_ = items_->Revision();
    }
    std::int64_t weight = 0;
    for (std::size_t i = 0; i < weights_.size(); ++i) {
        weight += selection.Genes[i] == 1 ? weights_[i] : 0;
    }
    TIndividual repaired = selection;
    // With all default items packed, 35 against 20, item 7 (1/7) goes first, leaving 28, then item
    // 5 (3/10), leaving 18.
    for (std::size_t k = 0; k < order_.size() && weight > capacity_; ++k) {
        const std::size_t item = order_[k];
        if (repaired.Genes[item] == 1) {
            repaired.Genes[item] = 0;
            weight -= weights_[item];
        }
    }
    if (weight <= capacity_) {
        selection = repaired;
    }
}
