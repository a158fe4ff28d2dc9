#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "ga/individual.h"
#include "ga/random.h"

// The variations of the genetic algorithm's operators, each on the population's fitness
// values or on two individuals, drawing from the source they are given. Slots are counted
// from 0 here: fitness[i] is the value of individual i + 1.

// Exchanges genes 1 to c for one draw c := Random(geneCount) + 1: the window's crossover.
void CrossOnePoint(TIndividual& a, TIndividual& b, int geneCount, TRandomSource& random);
// Draws two cut points from 1 to geneCount and exchanges the genes from the smaller to the
// larger, both included.
void CrossTwoPoint(TIndividual& a, TIndividual& b, int geneCount, TRandomSource& random);
// One draw of Random(2) per gene from 1 to geneCount; the gene is exchanged when it is 1.
void CrossUniform(TIndividual& a, TIndividual& b, int geneCount, TRandomSource& random);

// A tournament of Size individuals drawn uniformly with replacement, one Random(N) each:
// the fittest wins, the first drawn among equals.
class TTournament {
  public:
    TTournament(std::span<const TFitness> fitness, std::int32_t size)
        : fitness_(fitness), size_(size) {}
    std::size_t Pick(TRandomSource& random) const;

  private:
    std::span<const TFitness> fitness_;
    std::int32_t size_;
};

// Linear ranking: the individuals ordered by fitness, the best of rank N and the worst of
// rank 1, equals ranked by slot (the lower slot higher), and one draw r from 0 to
// N(N + 1)/2 - 1 picks, walking the slots in order, the first whose running sum of ranks
// exceeds r: a wheel with ranks for widths.
class TRankWheel {
  public:
    explicit TRankWheel(std::span<const TFitness> fitness);
    std::size_t Pick(TRandomSource& random) const;

  private:
    std::array<std::uint32_t, MaxPopulationSize> sums_{};  // running sums of the ranks
    std::size_t size_;
};

// The slots of the k best individuals, the best first, equals by slot.
std::array<std::uint8_t, MaxPopulationSize> EliteSlots(std::span<const TFitness> fitness,
                                                       std::size_t k);
