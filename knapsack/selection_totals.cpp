#include "knapsack/selection_totals.h"

#include <algorithm>

TSelectionTotals::TSelectionTotals(std::span<const std::int32_t> weights,
                                   std::span<const std::int32_t> values) {
    const std::size_t count = std::min(weights.size(), values.size());
    for (std::size_t first = 0; first < count; first += 8) {
        const std::size_t items = std::min<std::size_t>(8, count - first);
        masks_.push_back(items == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * items)) - 1);
        std::array<TTotals, 256>& table = groups_.emplace_back();
        // Each way's totals from a smaller one's with one addition: those that pack item
        // first + i + 1 and none after it in the group are the ones before with it added.
        for (std::size_t item = 0; item < items; ++item) {
            const std::size_t bit = std::size_t{1} << item;
            for (std::size_t rest = 0; rest < bit; ++rest) {
                table[bit + rest] = {table[rest].Weight + weights[first + item],
                                     table[rest].Value + values[first + item]};
            }
        }
    }
}

std::uint64_t TSelectionTotals::ExactOnes(std::uint64_t word) {
    std::uint64_t ones = 0;
    for (int i = 0; i < 8; ++i) {
        const std::uint64_t byte = (word >> (8 * i)) & 0xFF;
        ones |= std::uint64_t{byte == 1} << (8 * i);
    }
    return ones;
}
