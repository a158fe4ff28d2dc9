#include "lab/core/instance.h"

#include <algorithm>

std::uint16_t TLabInstance::Rank(TFitness value) const {
    const auto at = std::lower_bound(DistinctValues.begin(), DistinctValues.end(), value);
    return static_cast<std::uint16_t>(at - DistinctValues.begin());
}

std::vector<int> ItemsOfKey(int key) {
    std::vector<int> items;
    for (int item = 1; item <= TableItemCount; ++item) {
        if (((key >> (item - 1)) & 1) != 0) {
            items.push_back(item);
        }
    }
    return items;
}
