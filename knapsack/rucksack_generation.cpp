#include "knapsack/rucksack_generation.h"

std::unique_ptr<TRucksackGeneration> TRucksackGeneration::Create(
    const TItemNumbers& items, std::int32_t populationSize, std::int32_t geneCount,
    std::int32_t mutationRate, std::int32_t crossoverRate, TRandomSource& random) {
    return Make<TRucksackGeneration>(populationSize, geneCount, mutationRate, crossoverRate, items,
                                     random);
}

TFitness TRucksackGeneration::Fitness(TIndividual individual) const {
    return memo_.Value(individual);
}
