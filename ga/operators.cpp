/*
 * Crosses two individuals in place and picks slots from a population's fitness values. The
 * crossovers and both Pick methods draw from the caller's source, so the number and order of draws
 * decide the results. TRankWheel sorts once when built, after which a pick costs one draw and a
 * binary search; TTournament keeps only a view of the values, which must outlive it.
 */
#include "ga/operators.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// A population has at most 200 slots, so narrowing to the 16-bit bound of Random loses nothing.
std::uint16_t Bound(std::size_t n) {
    return static_cast<std::uint16_t>(n);
}

void SwapGenes(TIndividual& a, TIndividual& b, int from, int to) {
    for (int k = from; k <= to; ++k) {
        std::swap(a.Gene(k), b.Gene(k));
    }
}

}  // namespace

void CrossOnePoint(TIndividual& a, TIndividual& b, int geneCount, TRandomSource& random) {
    const int prefix = random.Random(static_cast<std::uint16_t>(geneCount)) + 1;
    SwapGenes(a, b, 1, prefix);
}

void CrossTwoPoint(TIndividual& a, TIndividual& b, int geneCount, TRandomSource& random) {
    const int first = random.Random(static_cast<std::uint16_t>(geneCount)) + 1;
    const int second = random.Random(static_cast<std::uint16_t>(geneCount)) + 1;
    // Equal cuts still exchange one gene; ordering them matters because SwapGenes does nothing
    // when from exceeds to.
    SwapGenes(a, b, std::min(first, second), std::max(first, second));
}

void CrossUniform(TIndividual& a, TIndividual& b, int geneCount, TRandomSource& random) {
    for (int k = 1; k <= geneCount; ++k) {
        if (random.Random(2) == 1) {
            std::swap(a.Gene(k), b.Gene(k));
        }
    }
}

std::size_t TTournament::Pick(TRandomSource& random) const {
    const std::uint16_t n = Bound(fitness_.size());
    std::size_t winner = random.Random(n);
    // The first draw is already made, so a size of 1 gives a plain uniform pick.
    for (std::int32_t drawn = 1; drawn < size_; ++drawn) {
        const std::size_t rival = random.Random(n);
        if (fitness_[rival] > fitness_[winner]) {
            winner = rival;
        }
    }
    return winner;
}

TRankWheel::TRankWheel(std::span<const TFitness> fitness) : size_(fitness.size()) {
    // The slots from worst to best: lower fitness first, and among equals the higher slot.
    std::array<std::uint8_t, MaxPopulationSize> order{};
    const auto slots = std::span(order).first(size_);
    std::iota(slots.begin(), slots.end(), std::uint8_t{0});
    // Breaking ties by slot leaves no two elements equal, so the unstable sort has one possible
    // result.
    std::sort(slots.begin(), slots.end(), [&](std::uint8_t x, std::uint8_t y) {
        return fitness[x] != fitness[y] ? fitness[x] < fitness[y] : x > y;
    });
    std::array<std::uint32_t, MaxPopulationSize> rank{};
    for (std::size_t place = 0; place < size_; ++place) {
        rank[slots[place]] = static_cast<std::uint32_t>(place + 1);
    }
    // The sums run in slot order, not rank order: fitness 5, 9, 5 gives ranks 2, 3, 1 and sums 2,
    // 5, 6, so r = 2 picks slot 1.
    std::partial_sum(rank.begin(), rank.begin() + static_cast<std::ptrdiff_t>(size_),
                     sums_.begin());
}

std::size_t TRankWheel::Pick(TRandomSource& random) const {
    const std::uint64_t total = size_ * (size_ + 1) / 2;
    const auto r = static_cast<std::uint32_t>(random.RandomWide(total));
    const auto end = sums_.begin() + static_cast<std::ptrdiff_t>(size_);
    return static_cast<std::size_t>(std::upper_bound(sums_.begin(), end, r) - sums_.begin());
}

std::array<std::uint8_t, MaxPopulationSize> EliteSlots(std::span<const TFitness> fitness,
                                                       std::size_t k) {
    std::array<std::uint8_t, MaxPopulationSize> order{};
    const auto slots = std::span(order).first(fitness.size());
    std::iota(slots.begin(), slots.end(), std::uint8_t{0});
    // Only the first k entries end up in order; k must not exceed the number of fitness values.
    std::partial_sort(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(k), slots.end(),
                      [&](std::uint8_t x, std::uint8_t y) {
                          return fitness[x] != fitness[y] ? fitness[x] > fitness[y] : x < y;
                      });
    return order;
}
