#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>

#include "ga/breeding.h"
#include "ga/individual.h"
#include "ga/random.h"

class TCanvas;

// A population size outside 0 to 200, refused before anything is drawn. It carries the size;
// the program that asked for it says so in its own words.
class EPopulationSizeError : public std::invalid_argument {
  public:
    explicit EPopulationSizeError(std::int32_t size);
    std::int32_t Size() const { return size_; }

  private:
    std::int32_t size_;
};

// One population of a genetic algorithm on bit-string individuals, with the parameters it
// was made with and the best individual taken since. Derived classes say how an individual
// is valued (Fitness) and may name a variation of the breeding and a repair; everything else
// is generic.
class TGeneration {
  public:
    virtual ~TGeneration() = default;
    TGeneration(const TGeneration&) = delete;
    TGeneration& operator=(const TGeneration&) = delete;

    TIndividual BestIndividual;
    TFitness BestFitness = 0;
    TPopulation Individuals{};
    std::int32_t PopulationSize = 0;
    std::int32_t GeneCount = 0;
    std::int32_t MutationRate = 0;
    std::int32_t CrossoverRate = 0;

    // Copies of slot Index (1 to 200); an index outside the slots throws std::out_of_range.
    TIndividual GetIndividual(std::int32_t index) const;
    void SetIndividual(std::int32_t index, const TIndividual& individual);

    // The first individual of highest fitness among those in use.
    TIndividual CurrentBest() const;

    // The fitness of each individual in use (slots 1 to PopulationSize) as it was valued when
    // creation or the last step made the population, for a caller that records every
    // individual and so need not value it again; SetIndividual does not value again.
    std::span<const TFitness> ValuesWhenMade() const {
        return std::span(valuesWhenMade_).first(static_cast<std::size_t>(PopulationSize));
    }

    // Roulette wheel: an individual in use, chosen with a chance proportional to its fitness.
    // One draw r from 0 to the total fitness - 1 picks the first individual whose running
    // sum of fitness exceeds r; no draw, and the first slot, when the total is not positive.
    // Select finds it by a binary search in the running sums (a walk where negative fitness
    // makes them fall); SelectLinear walks the population subtracting fitness from r, the
    // reference that Select must match draw for draw.
    TIndividual Select();
    TIndividual SelectLinear();

    // Replaces the population by the children of roulette-selected pairs and raises
    // BestFitness when the new population's best beats it. Each individual is valued once
    // for the wheel of the whole step.
    //
    // A variation of the breeding draws its parents by its own selection and crosses them by
    // its own crossover, with every other draw as above; the repair, if any, is applied to
    // each child after its mutation; and then the Elitism best of the old population
    // (equals by slot) take the last slots in use, the best first, before the best is
    // looked for. Every individual is valued once, before the first draw.
    void NextGeneration();
    // The same step choosing every parent by SelectLinear: the same children and draws.
    void NextGenerationLinear();

    // The chart of the population's fitness, with a line at BestFitness.
    void Draw(TCanvas& canvas) const;

    // The mutation and crossover rates' draws, and, when they apply, the operator: one flipped
    // gene, and the breeding's crossover (one-point in the window's algorithm).
    virtual void Mutate(TIndividual& individual);
    virtual void Crossover(TIndividual& a, TIndividual& b);
    virtual TFitness Fitness(TIndividual individual) const = 0;

  protected:
    explicit TGeneration(TRandomSource& random) : random_(random) {}
    // A variation of the algorithm.
    TGeneration(TRandomSource& random, const TBreeding& breeding)
        : random_(random), breeding_(breeding) {}
    // Repairs every individual made from then on; `repair` must outlive the generation.
    void UseRepair(TRepair& repair) { repair_ = &repair; }

    // The body of creation, run once the derived object is complete so that Fitness can be
    // reached: checks and stores the parameters (a tournament size outside 1 to 200 or an
    // elite beyond the population is refused with std::invalid_argument), draws a random
    // population, repairs each individual if there is a repair, and takes the best. Derived classes
    // offer a static Create that calls it on a fresh object, so that a failure here leaves no
    // object behind.
    void Populate(std::int32_t populationSize, std::int32_t geneCount, std::int32_t mutationRate,
                  std::int32_t crossoverRate);

    template <class G, class... Args>
    static std::unique_ptr<G> Make(std::int32_t populationSize, std::int32_t geneCount,
                                   std::int32_t mutationRate, std::int32_t crossoverRate,
                                   Args&&... args) {
        std::unique_ptr<G> generation(new G(std::forward<Args>(args)...));
        generation->Populate(populationSize, geneCount, mutationRate, crossoverRate);
        return generation;
    }

    TRandomSource& Rng() { return random_; }

  private:
    struct TRanked {
        int Index;
        TFitness Fitness;
    };
    // Each individual's fitness goes to `values` (by slot) where it is given.
    TRanked BestInUse(TFitness* values = nullptr) const;

    // The running sums of the fitness of the individuals in use, Sums[k - 1] for 1 to k.
    struct TWheel {
        std::array<TFitness, MaxPopulationSize> Sums;
        bool Rising = true;  // no negative fitness: the sums never fall
    };
    TWheel Wheel() const;
    TWheel Wheel(std::span<const TFitness> fitness) const;
    TIndividual Select(const TWheel& wheel);

    // The children of PopulationSize / 2 pairs, each child finished by `finish` after its
    // mutation; then the children as the population, and the best taken if it beats.
    template <class SelectParent, class Finish>
    TPopulation Children(SelectParent selectParent, Finish finish);
    void Replace(const TPopulation& children);
    void NextGenerationVaried();

    TRandomSource& random_;
    TBreeding breeding_;
    TRepair* repair_ = nullptr;
    std::array<TFitness, MaxPopulationSize> valuesWhenMade_{};
};
