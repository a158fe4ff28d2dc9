/*
 * Ties the genetic algorithm to the knapsack: fitness is answered by a memo over the items, and a
 * repair is handed to the base class when the algorithm asks for one.
 */
#include "knapsack/rucksack_generation.h"

TRucksackGeneration::TRucksackGeneration(const TItemNumbers& items, TRandomSource& random,
                                         const TRucksackAlgorithm& algorithm)
    : TGeneration(random, algorithm.Breeding), memo_(items) {
    if (algorithm.Infeasible == EInfeasible::Repair) {
        UseRepair(repair_.emplace(items));
    }
}

std::unique_ptr<TRucksackGeneration> TRucksackGeneration::Create(
    const TItemNumbers& items, std::int32_t populationSize, std::int32_t geneCount,
    std::int32_t mutationRate, std::int32_t crossoverRate, TRandomSource& random,
    const TRucksackAlgorithm& algorithm) {
    // The last three arguments are those of the private constructor, which TGeneration may call as
    // a friend.
    return Make<TRucksackGeneration>(populationSize, geneCount, mutationRate, crossoverRate, items,
                                     random, algorithm);
}

TFitness TRucksackGeneration::Fitness(TIndividual individual) const {
    return memo_.Value(individual);
}
