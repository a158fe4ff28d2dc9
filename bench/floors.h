#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "ga/generation.h"
#include "knapsack/backtrack.h"
#include "knapsack/item_numbers.h"
#include "knapsack/selection.h"

// The floors the program is held to: the same algorithms on the same numbers, drawing the
// same random numbers, with nothing done that they do not need. Written apart from the
// program's classes, on plain arrays.
namespace bench {

// Genes 1 to 10 as a key, for genes that are all 0 or 1: the bytes of genes 1 to 8 as one
// word, each byte's bit 0 gathered by one multiplication, and genes 9 and 10.
inline int KeyOfBits(const TIndividual& individual) {
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t low = 0;
        std::memcpy(&low, individual.Genes.data(), sizeof low);
        const auto bits = static_cast<unsigned>((low * 0x0102040810204080u) >> 56);
        return static_cast<int>(bits | unsigned{individual.Genes[8]} << 8 |
                                unsigned{individual.Genes[9]} << 9);
    } else {
        unsigned key = 0;
        for (std::size_t i = 0; i < ItemCount; ++i) {
            key |= unsigned{individual.Genes[i]} << i;
        }
        return static_cast<int>(key);
    }
}

// One population of the genetic algorithm on the ten items, as the engine's generation holds
// it, stepped as the engine steps it (the same parents, children, draws and best), at the
// least cost: the fitness of every individual in a plain array, each valued once by one
// look-up in the values of all 1,024 selections; the running sums made once a step and every
// parent found by a binary search in them (a walk where negative fitness makes them fall);
// children written in place of a second population, no virtual call and no bounds check.
class TIdealGeneration {
  public:
    // The population, parameters and best of `start`, to go on from there.
    TIdealGeneration(const TSelectionValues& values, const TGeneration& start)
        : BestIndividual(start.BestIndividual),
          BestFitness(start.BestFitness),
          values_(values),
          size_(start.PopulationSize),
          genes_(static_cast<std::uint16_t>(start.GeneCount)),
          mutationRate_(start.MutationRate),
          crossoverRate_(start.CrossoverRate) {
        for (auto& population : populations_) {
            population = start.Individuals;
        }
        for (int i = 0; i < size_; ++i) {
            fitness_[Index(i)] = Value(Individuals()[Index(i)]);
        }
    }

    const TPopulation& Individuals() const { return populations_[current_]; }

    void Step(TRandomSource& random) {
        const TPopulation& parents = populations_[current_];
        TPopulation& children = populations_[1 - current_];
        std::array<TFitness, MaxPopulationSize> sums;
        TFitness total = 0;
        bool rising = true;
        for (int i = 0; i < size_; ++i) {
            rising = rising && fitness_[Index(i)] >= 0;
            total += fitness_[Index(i)];
            sums[Index(i)] = total;
        }
        const auto select = [&]() -> const TIndividual& {
            if (total <= 0) {
                return parents[0];
            }
            const auto r =
                static_cast<TFitness>(random.RandomWide(static_cast<std::uint64_t>(total)));
            const auto end = sums.begin() + size_;
            const auto chosen =
                rising ? std::upper_bound(sums.begin(), end, r)
                       : std::find_if(sums.begin(), end, [r](TFitness sum) { return sum > r; });
            return parents[static_cast<std::size_t>(chosen - sums.begin())];
        };
        const int pairs = size_ / 2;
        for (int i = 0; i < pairs; ++i) {
            TIndividual& first = children[Index(2 * i)];
            TIndividual& second = children[Index(2 * i + 1)];
            first = select();
            second = select();
            if (random.Random(100) + 1 <= crossoverRate_) {
                const std::size_t prefix = random.Random(genes_) + 1u;
                std::swap_ranges(first.Genes.begin(), first.Genes.begin() + prefix,
                                 second.Genes.begin());
            }
            Mutate(first, random);
            Mutate(second, random);
        }
        if (size_ % 2 == 1) {
            children[Index(size_ - 1)] = TIndividual{};
        }
        current_ = 1 - current_;

        // The first of the highest fitness, valued once for the next step's wheel as well.
        int best = 0;
        for (int i = 0; i < size_; ++i) {
            fitness_[Index(i)] = Value(children[Index(i)]);
            best = fitness_[Index(i)] > fitness_[Index(best)] ? i : best;
        }
        const TFitness fitness = size_ == 0 ? Value(children[0]) : fitness_[Index(best)];
        if (fitness > BestFitness) {
            BestIndividual = children[Index(best)];
            BestFitness = fitness;
        }
    }

    TIndividual BestIndividual;
    TFitness BestFitness;

  private:
    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
    TFitness Value(const TIndividual& individual) const {
        return values_[static_cast<std::size_t>(KeyOfBits(individual))];
    }
    void Mutate(TIndividual& individual, TRandomSource& random) const {
        if (random.Random(100) + 1 <= mutationRate_) {
            const std::size_t position = random.Random(genes_);
            individual.Genes[position] = static_cast<std::uint8_t>(1 - individual.Genes[position]);
        }
    }

    const TSelectionValues& values_;
    int size_;
    std::uint16_t genes_;
    std::int32_t mutationRate_;
    std::int32_t crossoverRate_;
    std::array<TPopulation, 2> populations_;
    std::size_t current_ = 0;
    std::array<TFitness, MaxPopulationSize> fitness_{};
};

// The optimum of the ten items on plain numbers, as the backtracking search finds it: every
// selection's weight and value made from a smaller selection's with one addition each, then
// all 1,024 walked in the search's order keeping the first of the greatest value, without a
// branch. Returns its key.
inline int BranchFreeOptimum(const TFixedItems& items) {
    std::array<TFitness, SelectionCount> weights;
    std::array<TFitness, SelectionCount> values;
    weights[0] = 0;
    values[0] = 0;
    for (std::size_t item = 0; item < ItemCount; ++item) {
        const std::size_t first = std::size_t{1} << item;
        const TFitness weight = items.Weights()[item];
        const TFitness value = items.Values()[item];
        for (std::size_t rest = 0; rest < first; ++rest) {
            weights[first + rest] = weights[rest] + weight;
            values[first + rest] = values[rest] + value;
        }
    }
    const TFitness capacity = items.CapacityNumber();
    TFitness bestValue = 0;  // the empty selection's, whatever the capacity
    int bestKey = 0;
    for (const std::uint16_t key : SearchOrder) {
        const TFitness value = values[key] & -TFitness{weights[key] <= capacity};
        const bool better = value > bestValue;
        bestValue = better ? value : bestValue;
        bestKey = better ? key : bestKey;
    }
    return bestKey;
}

}  // namespace bench
