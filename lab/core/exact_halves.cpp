#include <algorithm>
#include <bit>
#include <limits>
#include <vector>

#include "lab/core/exact_methods.h"

// Meet in the middle: every selection of the first half is matched with the best selections
// of the second half that still fit beside it. The second half's selections are sorted by
// weight, with the best value (and how many reach it) of every prefix, and again by value
// and weight for listing.

namespace {

struct TSubset {
    std::int64_t Weight = 0;
    TFitness Value = 0;
    std::uint32_t Bits = 0;  // of the half's own items, bit 0 its first item
};

std::vector<TSubset> Subsets(const TItemList& list, int first, int count) {
    std::vector<TSubset> subsets(std::size_t{1} << count);
    for (std::size_t bits = 1; bits < subsets.size(); ++bits) {
        const int low = std::countr_zero(bits);
        const TSubset& rest = subsets[bits & (bits - 1)];
        const auto item = static_cast<std::size_t>(first + low);
        subsets[bits] = {rest.Weight + list.Weights[item], rest.Value + list.Values[item],
                         static_cast<std::uint32_t>(bits)};
    }
    return subsets;
}

// The place of a half's selection in the search's order, descending: item 1 of the half is
// the highest digit, packed (1) before left out.
std::uint32_t SearchRank(std::uint32_t bits, int count) {
    std::uint32_t rank = 0;
    for (int i = 0; i < count; ++i) {
        rank |= ((bits >> i) & 1u) << (count - 1 - i);
    }
    return rank;
}

struct TSecondHalf {
    std::vector<TSubset> ByWeight;
    std::vector<TFitness> PrefixBest;  // of ByWeight[0 .. j]
    std::vector<std::uint64_t> PrefixCount;
    std::vector<TSubset> ByValue;  // by value, then weight

    // How many selections weigh at most `room`.
    std::size_t Fitting(std::int64_t room) const {
        return static_cast<std::size_t>(
            std::upper_bound(ByWeight.begin(), ByWeight.end(), room,
                             [](std::int64_t r, const TSubset& s) { return r < s.Weight; }) -
            ByWeight.begin());
    }
};

TSecondHalf SecondHalf(std::vector<TSubset> subsets) {
    TSecondHalf half;
    half.ByValue = subsets;
    std::sort(half.ByValue.begin(), half.ByValue.end(), [](const TSubset& a, const TSubset& b) {
        return a.Value != b.Value ? a.Value < b.Value : a.Weight < b.Weight;
    });
    std::sort(subsets.begin(), subsets.end(),
              [](const TSubset& a, const TSubset& b) { return a.Weight < b.Weight; });
    half.ByWeight = std::move(subsets);
    half.PrefixBest.resize(half.ByWeight.size());
    half.PrefixCount.resize(half.ByWeight.size());
    TFitness best = std::numeric_limits<TFitness>::min();
    std::uint64_t count = 0;
    for (std::size_t j = 0; j < half.ByWeight.size(); ++j) {
        const TFitness value = half.ByWeight[j].Value;
        count = value > best ? 1 : value == best ? count + 1 : count;
        best = std::max(best, value);
        half.PrefixBest[j] = best;
        half.PrefixCount[j] = count;
    }
    return half;
}

}  // namespace

TExactSolution SolveByHalves(const TItemList& list, std::int64_t capacity, std::size_t listLimit) {
    const int n = list.Size();
    const int firstCount = n / 2;
    const int secondCount = n - firstCount;
    const std::vector<TSubset> first = Subsets(list, 0, firstCount);
    const TSecondHalf second = SecondHalf(Subsets(list, firstCount, secondCount));

    bool anyFits = false;
    TFitness fittingBest = std::numeric_limits<TFitness>::min();
    std::uint64_t bestCount = 0;
    std::uint64_t fitting = 0;
    for (const TSubset& a : first) {
        const std::size_t fits = second.Fitting(capacity - a.Weight);
        if (fits == 0) {
            continue;
        }
        fitting += fits;
        const TFitness value = a.Value + second.PrefixBest[fits - 1];
        const std::uint64_t count = second.PrefixCount[fits - 1];
        if (!anyFits || value > fittingBest) {
            fittingBest = value;
            bestCount = count;
        } else if (value == fittingBest) {
            bestCount += count;
        }
        anyFits = true;
    }
    TExactSolution solution;
    if (!Conclude(solution, n, anyFits, fittingBest, bestCount, fitting) || listLimit == 0) {
        return solution;
    }
    // The first half in the search's order, and beside each the second half's selections of
    // the missing value that fit, again in that order.
    // The rank read backwards is the selection itself: counting the rank down walks the order.
    for (std::uint32_t rank = static_cast<std::uint32_t>(first.size()); rank-- > 0;) {
        const TSubset& a = first[SearchRank(rank, firstCount)];
        const TFitness wanted = fittingBest - a.Value;
        const std::int64_t room = capacity - a.Weight;
        const auto lower =
            std::lower_bound(second.ByValue.begin(), second.ByValue.end(), wanted,
                             [](const TSubset& s, TFitness v) { return s.Value < v; });
        std::vector<std::uint32_t> matches;
        for (auto at = lower;
             at != second.ByValue.end() && at->Value == wanted && at->Weight <= room; ++at) {
            matches.push_back(at->Bits);
        }
        std::sort(matches.begin(), matches.end(), [&](std::uint32_t x, std::uint32_t y) {
            return SearchRank(x, secondCount) > SearchRank(y, secondCount);
        });
        for (std::uint32_t b : matches) {
            if (solution.Listed.size() >= listLimit) {
                return solution;
            }
            solution.Listed.push_back(a.Bits | (TSelectionBits{b} << firstCount));
        }
    }
    return solution;
}
