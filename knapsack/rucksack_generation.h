#pragma once

#include <memory>

#include "ga/generation.h"
#include "knapsack/item_table.h"

// The genetic algorithm on the knapsack: an individual's fitness is the value of the
// selection it stands for, read from the table at that moment.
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
        : TGeneration(random), table_(table) {}

    const TItemTable& table_;
};
