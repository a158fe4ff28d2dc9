#pragma once

#include <memory>

#include "ga/breeding.h"
#include "ga/generation.h"
#include "knapsack/selection_valuer.h"

// The genetic algorithm on the knapsack with numbers fixed for its whole life, as a study
// runs it: the same algorithm, draws and values as TRucksackGeneration on the same numbers,
// every individual valued by the valuer and nothing kept or checked between evaluations. Its
// gene count is the valuer's item count.
class TFixedGeneration final : public TGeneration {
  public:
    // Refuses a population size outside 0 to 200 with EPopulationSizeError before drawing.
    // The valuer and the repair, if any (for over-weight selections), must outlive it.
    static std::unique_ptr<TFixedGeneration> Create(
        const TSelectionValuer& valuer, std::int32_t populationSize, std::int32_t mutationRate,
        std::int32_t crossoverRate, TRandomSource& random, const TBreeding& breeding = {},
        TRepair* repair = nullptr);

    TFitness Fitness(TIndividual individual) const override { return valuer_.Value(individual); }

  private:
    friend class TGeneration;
    TFixedGeneration(const TSelectionValuer& valuer, TRandomSource& random,
                     const TBreeding& breeding, TRepair* repair)
        : TGeneration(random, breeding), valuer_(valuer) {
        if (repair != nullptr) {
            UseRepair(*repair);
        }
    }

    const TSelectionValuer& valuer_;
};
