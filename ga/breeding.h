#pragma once

#include <cstdint>

#include "ga/individual.h"

// How parents are chosen: the roulette wheel (chance proportional to fitness), a tournament
// of a few individuals drawn uniformly, or linear ranking (chance proportional to rank).
enum class ESelection : std::uint8_t { Roulette, Tournament, Rank };

// How a crossed pair exchanges genes: a prefix, the genes between two cut points, or each
// gene on a coin's toss.
enum class ECrossover : std::uint8_t { OnePoint, TwoPoint, Uniform };

// How a generation breeds the next one. The default is the window's algorithm: roulette
// wheel, one-point crossover, no elite.
struct TBreeding {
    ESelection Selection = ESelection::Roulette;
    std::int32_t TournamentSize = 2;  // individuals per tournament (1 to 200), for Tournament
    ECrossover Crossover = ECrossover::OnePoint;
    std::int32_t Elitism = 0;  // best individuals carried over (0 to the population size)

    bool IsWindowAlgorithm() const {
        return Selection == ESelection::Roulette && Crossover == ECrossover::OnePoint &&
               Elitism == 0;
    }
    friend bool operator==(const TBreeding&, const TBreeding&) = default;
};

// What the population holds of an individual as it is made: a rule of the problem, for
// instance making an over-weight selection fit. The window's algorithm has none and keeps
// every individual as drawn and bred.
class TRepair {
  public:
    virtual ~TRepair() = default;
    virtual void Repair(TIndividual& individual) = 0;
};
