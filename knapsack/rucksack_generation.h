#pragma once

#include <memory>

#include "ga/generation.h"
#include "knapsack/item_numbers.h"
#include "knapsack/selection_memo.h"

// The genetic algorithm on the knapsack: an individual's fitness is the value of the
// selection it stands for against the items as they are at that moment. Values are kept
// while the numbers stay unchanged (TSelectionMemo), so an edit counts from the next
// evaluation.
class TRucksackGeneration : public TGeneration {
  public:
    // A generation with a random population drawn from `random`, valued against `items`
    // (both must outlive it). Refuses a population size outside 0 to 200 with
    // EPopulationSizeError before drawing; a failure while the population is valued passes
    // on and leaves no generation.
    static std::unique_ptr<TRucksackGeneration> Create(
        const TItemNumbers& items, std::int32_t populationSize, std::int32_t geneCount,
        std::int32_t mutationRate, std::int32_t crossoverRate, TRandomSource& random);

    TFitness Fitness(TIndividual individual) const override;

  private:
    friend class TGeneration;
    TRucksackGeneration(const TItemNumbers& items, TRandomSource& random)
        : TGeneration(random), memo_(items) {}

    mutable TSelectionMemo memo_;
};
