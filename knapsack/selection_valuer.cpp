#include "knapsack/selection_valuer.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The value, or 0 when the weight exceeds the capacity, without a branch (as SelectionValue).
TFitness ValueWithin(TFitness weight, TFitness value, TFitness capacity) {
    const auto over = static_cast<std::uint64_t>(capacity - weight) >> 63;  // 1: too heavy
    return value & static_cast<TFitness>(over - 1);
}

}  // namespace

TSelectionValuer::TSelectionValuer(std::span<const std::int32_t> weights,
                                   std::span<const std::int32_t> values, std::int64_t capacity)
    : count_(static_cast<int>(values.size())), totals_(weights, values), capacity_(capacity) {
    if (weights.size() != values.size() || values.empty() || values.size() > MaxGeneCount) {
        throw std::invalid_argument("a selection valuer needs 1 to 50 weights and as many values");
    }
    if (count_ > MostTabledItems) {
        return;
    }
    const auto bytes = [](int count) {
        return count >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * count)) - 1;
    };
    lowMask_ = bytes(count_);
    highMask_ = bytes(std::max(count_ - 8, 0));
    // Each selection's totals from a smaller selection's with one addition: those that pack
    // item i + 1 and none after it are the ones before them with that item added.
    const std::size_t size = std::size_t{1} << count_;
    std::vector<TFitness> weight(size, 0);
    table_.assign(size, 0);
    for (std::size_t item = 0; item < weights.size(); ++item) {
        const std::size_t first = std::size_t{1} << item;
        for (std::size_t rest = 0; rest < first; ++rest) {
            weight[first + rest] = weight[rest] + weights[item];
            table_[first + rest] = table_[rest] + values[item];
        }
    }
    for (std::size_t key = 0; key < size; ++key) {
        table_[key] = ValueWithin(weight[key], table_[key], capacity_);
    }
}

TFitness TSelectionValuer::Summed(const TIndividual& selection) const {
    std::uint64_t others = 0;  // genes neither 0 nor 1 pack nothing, as SelectionValue has it
    const TSelectionTotals::TTotals totals = totals_.Of(selection, others);
    return ValueWithin(totals.Weight, totals.Value, capacity_);
}
