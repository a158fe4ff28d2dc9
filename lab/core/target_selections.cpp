/*
 * Counts the selections that fit the capacity and reach each target share of the optimum, and
 * turns such a count into the chance of blind guessing. CountTargetSelections first makes least
 * values of the targets, then either visits every selection or draws random ones and scales the
 * hits up to an estimate with an interval. Results stand in the order of the targets. Drawing is
 * shared among threads that each write a count vector of their own, added up once all have joined.
 * BlindGuessOfTarget takes one of the results with the item count.
 */
#include "lab/core/target_selections.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <thread>

#include "lab/core/statistics.h"

namespace {

// Wide enough for the product of two 64-bit numbers.
__extension__ typedef __int128 TWide;

// The least value that reaches each target of a positive optimum: ⌈p · optimum / q⌉, by the
// same integers as ReachesTarget.
std::vector<TFitness> LeastValues(TFitness optimum, const std::vector<TTarget>& targets) {
    std::vector<TFitness> least;
    for (const TTarget& target : targets) {
        const TWide product = static_cast<TWide>(target.Numerator) * optimum;
        // Adding the denominator less one rounds the division up. For 99/100 of an optimum of 250
        // the product is 24750, and 24849 / 100 gives 248; rounding down would let 247 pass, which
        // is below 247.5.
        least.push_back(
            static_cast<TFitness>((product + target.Denominator - 1) / target.Denominator));
    }
    return least;
}

// Adds one to the count of every target the value reaches; the least values descend with the
// targets, so the reached ones are the last.
inline void CountReached(TFitness value, const std::vector<TFitness>& least,
                         std::vector<std::int64_t>& counts) {
    // Stops at the first target missed. With least values 250, 248, 240 a value of 249 counts for
    // the last two and ends at 250. The index is tested before it is lowered, so an empty list is
    // left at once.
    for (std::size_t k = least.size(); k-- > 0 && value >= least[k];) {
        ++counts[k];
    }
}

// Every selection in Gray-code order: each one differs from the one before by one item. A
// listed instance's selections are looked up, as its runs value them.
std::vector<std::int64_t> CountAll(const TLabInstance& instance,
                                   const std::vector<TFitness>& least) {
    std::vector<std::int64_t> counts(least.size(), 0);
    if (instance.Listed()) {
        for (std::size_t key = 0; key < instance.Values.size(); ++key) {
            if (instance.Weights[key] <= instance.Capacity) {
                CountReached(instance.Values[key], least, counts);
            }
        }
        return counts;
    }
    const std::vector<std::int32_t>& weights = instance.Items.Weights;
    const std::vector<std::int32_t>& values = instance.Items.Values;
    const std::uint64_t all = instance.SelectionCount();
    TFitness weight = 0, value = 0;
    std::uint64_t packed = 0;
    // The loop below starts at 1 and so never meets the empty selection, which weighs 0 and fits
    // unless the capacity is negative.
    if (instance.Capacity >= 0) {
        CountReached(0, least, counts);  // the empty selection
    }
    for (std::uint64_t i = 1; i < all; ++i) {
        // The trailing zeros of i name the item to flip: i = 1, 2, 3, 4 flips items 0, 1, 0, 2,
        // and packed runs through binary 1, 11, 10, 110. Up to all - 1 this meets each non-empty
        // selection once, at the cost of one addition per sum.
        const int item = std::countr_zero(i);
        const std::uint64_t bit = std::uint64_t{1} << item;
        packed ^= bit;
        // The bit is read after the flip: set means the item has just come in, clear that it has
        // just left.
        const TFitness sign = (packed & bit) != 0 ? 1 : -1;
        weight += sign * weights[static_cast<std::size_t>(item)];
        value += sign * values[static_cast<std::size_t>(item)];
        if (weight <= instance.Capacity) {
            CountReached(value, least, counts);
        }
    }
    return counts;
}

// splitmix64: a fixed, well-mixed sequence from any start.
inline std::uint64_t NextDraw(std::uint64_t& state) {
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// The draws come in blocks, each from a start of its own, so that threads may share them out
// and the counts stay the same.
constexpr std::int64_t BlockDraws = std::int64_t{1} << 20;
constexpr std::uint64_t GuessSeed = 0x52756373'61636B21ULL;  // fixed: the same in every run

// The weight and value of every byte of a selection's bits, for summing it in a few steps.
struct TByteSums {
    std::vector<std::array<TFitness, 256>> Weights, Values;
};

// Makes one table of 256 sums for every eight items. Byte 5 in the first table holds items 0 and
// 2. When n is no multiple of 8, the bits past the last item add nothing.
TByteSums ByteSums(const TLabInstance& instance) {
    TByteSums sums;
    const int n = instance.ItemCount();
    for (int first = 0; first < n; first += 8) {
        std::array<TFitness, 256>& w = sums.Weights.emplace_back();
        std::array<TFitness, 256>& v = sums.Values.emplace_back();
        for (int byte = 0; byte < 256; ++byte) {
            w[static_cast<std::size_t>(byte)] = 0;
            v[static_cast<std::size_t>(byte)] = 0;
            for (int b = 0; b < 8 && first + b < n; ++b) {
                if ((byte >> b & 1) != 0) {
                    const auto item = static_cast<std::size_t>(first + b);
                    w[static_cast<std::size_t>(byte)] += instance.Items.Weights[item];
                    v[static_cast<std::size_t>(byte)] += instance.Items.Values[item];
                }
            }
        }
    }
    return sums;
}

void CountBlock(const TLabInstance& instance, const TByteSums& sums,
                const std::vector<TFitness>& least, std::int64_t block, std::int64_t draws,
                std::vector<std::int64_t>& counts) {
    const int n = instance.ItemCount();
    // Shifting a 64-bit one by 64 is undefined, hence the case of its own; 10 items give the mask
    // 1023.
    const std::uint64_t mask = n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
    // The start depends on the block number alone, not on the thread, so a block draws the same
    // keys whoever works on it.
    std::uint64_t state = GuessSeed ^ (static_cast<std::uint64_t>(block) * 0xD1B54A32D192ED03ULL);
    const std::size_t bytes = sums.Weights.size();
    for (std::int64_t d = 0; d < draws; ++d) {
        const std::uint64_t key = NextDraw(state) & mask;
        TFitness weight = 0, value = 0;
        // One lookup per byte replaces one addition per item: 20 items take three lookups for each
        // sum.
        for (std::size_t b = 0; b < bytes; ++b) {
            const auto byte = static_cast<std::size_t>(key >> (8 * b) & 0xFF);
            weight += sums.Weights[b][byte];
            value += sums.Values[b][byte];
        }
        if (weight <= instance.Capacity) {
            CountReached(value, least, counts);
        }
    }
}

std::vector<std::int64_t> CountDrawn(const TLabInstance& instance,
                                     const std::vector<TFitness>& least, std::int64_t draws,
                                     int threadCount) {
    const TByteSums sums = ByteSums(instance);
    // Rounded up so that a partial block counts: 2500000 draws make 3 blocks, the last with 402848
    // draws. A different BlockDraws would change which keys are drawn, and so the estimates.
    const std::int64_t blocks = (draws + BlockDraws - 1) / BlockDraws;
    // hardware_concurrency may return 0 when it cannot tell; the clamp makes that 1 and caps the
    // automatic choice at 8. A positive threadCount is taken as it is.
    const auto threads = static_cast<std::int64_t>(
        threadCount > 0 ? static_cast<unsigned>(threadCount)
                        : std::clamp<unsigned>(std::thread::hardware_concurrency(), 1, 8));
    std::vector<std::vector<std::int64_t>> counts(static_cast<std::size_t>(threads),
                                                  std::vector<std::int64_t>(least.size(), 0));
    const auto work = [&](std::int64_t first) {
        // Striding by the thread count gives each block to exactly one thread: of 8 blocks with 3
        // threads, thread 0 takes 0, 3 and 6.
        for (std::int64_t block = first; block < blocks; block += threads) {
            CountBlock(instance, sums, least, block,
                       std::min(BlockDraws, draws - block * BlockDraws),
                       counts[static_cast<std::size_t>(first)]);
        }
    };
    std::vector<std::thread> workers;
    // Starts at 1 because the calling thread does share 0 itself, and stops at blocks so that no
    // thread starts without work.
    for (std::int64_t t = 1; t < threads && t < blocks; ++t) {
        workers.emplace_back(work, t);
    }
    work(0);
    for (std::thread& worker : workers) {
        worker.join();
    }
    // Read only after the joins, when no thread writes any more. Sums of integers do not depend on
    // the order, so the total is the same for any number of threads.
    std::vector<std::int64_t> total(least.size(), 0);
    for (const auto& part : counts) {
        for (std::size_t k = 0; k < total.size(); ++k) {
            total[k] += part[k];
        }
    }
    return total;
}

// An exact count is its own interval, with no hits or draws behind it.
TTargetSelections Exact(double count) {
    return {count, count, count, false, 0, 0};
}

}  // namespace

std::vector<TTargetSelections> CountTargetSelections(const TLabInstance& instance,
                                                     const std::vector<TTarget>& targets,
                                                     std::int64_t draws, int threads) {
    std::vector<TTargetSelections> selections;
    const auto optimal = static_cast<double>(instance.OptimalCount);
    // At an optimum of 0 or below only the optimum reaches any target (ReachesTarget).
    if (instance.Optimum <= 0 || !NamesTargets(targets)) {
        return std::vector<TTargetSelections>(targets.size(), Exact(optimal));
    }
    const std::vector<TFitness> least = LeastValues(instance.Optimum, targets);
    const double all = static_cast<double>(instance.SelectionCount());
    // A positive draws asks for the estimate even where counting would be possible; with 0, an
    // instance above MostCountedItems is estimated from GuessDraws.
    if (draws == 0 && instance.ItemCount() <= MostCountedItems) {
        for (const std::int64_t count : CountAll(instance, least)) {
            selections.push_back(Exact(static_cast<double>(count)));
        }
    } else {
        const std::int64_t made = draws > 0 ? draws : GuessDraws;
        for (const std::int64_t hits : CountDrawn(instance, least, made, threads)) {
            const TInterval interval = WilsonInterval(hits, made);
            // The share of hits is scaled to all selections: 1000 hits in 1000000 draws over 20
            // items give 1048576 / 1000 = 1048.576. The interval's bounds are shares too and take
            // the same factor.
            selections.push_back({all * static_cast<double>(hits) / static_cast<double>(made),
                                  all * interval.Low, all * interval.High, true, hits, made});
        }
    }
    // The optimum's count is known exactly whatever the size.
    selections.front() = Exact(optimal);
    return selections;
}

TGuessChance BlindGuessOfTarget(const TTargetSelections& selections, int items,
                                std::int64_t evaluations) {
    const auto chance = [&](double count) {
        // ldexp divides the count by 2 to the power of items, which makes it a share: 1024
        // selections of 20 items are 1024 / 1048576, about 0.00098.
        return BlindGuessChanceOfShare(std::ldexp(count, -items), evaluations);
    };
    if (!selections.Estimated) {
        // An exact count was an integer before it became a double and is passed on as one. An
        // estimate may be fractional, so it goes by its share, and its bounds become the bounds of
        // the chance.
        const double exact =
            BlindGuessChance(static_cast<std::uint64_t>(selections.Count), items, evaluations);
        return {exact, exact, exact};
    }
    return {chance(selections.Count), chance(selections.Low), chance(selections.High)};
}
