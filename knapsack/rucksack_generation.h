#pragma once

#include <memory>

#include "ga/generation.h"
#include "knapsack/item_table.h"
#include "knapsack/selection_memo.h"

// The genetic algorithm on the knapsack: an individual's fitness is the value of the
// selection it stands for against the table as it is at that moment. Values are kept while
// the table stays unchanged (TSelectionMemo), so an edit counts from the next evaluation.
class TRucksackGeneration : public TGeneration {
  public:
    // A generation with a random population, valued against the table (which must outlive
    // it). Refuses a population size outside 0 to 200 with EFailure; a failure while the
    // population is valued passes on and leaves no generation.
    static std::unique_ptr<TRucksackGeneration> Create(const TItemTable& table,
                                                       std::int32_t populationSize,
                                                       std::int32_t geneCount,
                                                       std::int32_t mutationRate,
                                                       std::int32_t crossoverRate,
                                                       TRandomSource& random = ProcessRandom());

    TFitness Fitness(TIndividual individual) const override;

  private:
    friend class TGeneration;
    TRucksackGeneration(const TItemTable& table, TRandomSource& random)
        : TGeneration(random), memo_(table) {}

    mutable TSelectionMemo memo_;
};
