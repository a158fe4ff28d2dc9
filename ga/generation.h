#pragma once

#include <cstdint>
#include <memory>

#include "ga/individual.h"
#include "ga/random.h"

class TCanvas;

// Fitness values and their sums are exact: no sum of item values can wrap around.
using TFitness = std::int64_t;

// One population of a genetic algorithm on bit-string individuals, with the parameters it
// was made with and the best individual taken since. Derived classes say how an individual
// is valued (Fitness); everything else is generic.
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

    // Roulette wheel: an individual in use, chosen with a chance proportional to its fitness.
    TIndividual Select();

    // Replaces the population by the children of roulette-selected pairs and raises
    // BestFitness when the new population's best beats it.
    void NextGeneration();

    // The chart of the population's fitness, with a line at BestFitness.
    void Draw(TCanvas& canvas) const;

    virtual void Mutate(TIndividual& individual);
    virtual void Crossover(TIndividual& a, TIndividual& b);
    virtual TFitness Fitness(TIndividual individual) const = 0;

  protected:
    explicit TGeneration(TRandomSource& random) : random_(random) {}

    // The body of creation, run once the derived object is complete so that Fitness can be
    // reached: checks and stores the parameters, draws a random population and takes its
    // best. Derived classes offer a static Create that calls it on a fresh object, so that a
    // failure here leaves no object behind.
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
    TRanked BestInUse() const;

    TRandomSource& random_;
};

// The message with which a population size outside 0 to 200 is refused.
inline constexpr const char* PopulationSizeMessage =
    "Die Größe der Generation muss zwischen 0 und 200 liegen";
