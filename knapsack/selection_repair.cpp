#include "knapsack/selection_repair.h"

#include <algorithm>

void TSelectionRepair::Read() {
    std::array<std::int64_t, ItemCount> values{};
    removable_ = 0;
    for (int item = 0; item < ItemCount; ++item) {
        const auto i = static_cast<std::size_t>(item);
        weights_[i] = items_.CellNumber(item, WeightRow);
        values[i] = items_.CellNumber(item, ValueRow);
        if (weights_[i] > 0) {
            order_[removable_++] = item;
        }
    }
    capacity_ = items_.CapacityNumber();
    // value a / weight a below value b / weight b, exactly: the weights are positive.
    const auto first = order_.begin();
    std::stable_sort(first, first + static_cast<std::ptrdiff_t>(removable_), [&](int a, int b) {
        const auto x = static_cast<std::size_t>(a);
        const auto y = static_cast<std::size_t>(b);
        return values[x] * weights_[y] < values[y] * weights_[x];
    });
    revision_ = items_.Revision();
}

void TSelectionRepair::Repair(TIndividual& selection) {
    if (revision_ != items_.Revision()) {
        Read();
    }
    std::int64_t weight = 0;
    for (std::size_t i = 0; i < ItemCount; ++i) {
        weight += selection.Genes[i] == 1 ? weights_[i] : 0;
    }
    TIndividual repaired = selection;
    for (std::size_t k = 0; k < removable_ && weight > capacity_; ++k) {
        const auto item = static_cast<std::size_t>(order_[k]);
        if (repaired.Genes[item] == 1) {
            repaired.Genes[item] = 0;
            weight -= weights_[item];
        }
    }
    if (weight <= capacity_) {
        selection = repaired;
    }
}
