/*
 * Hands creation to Make, taking the gene count from the valuer so that the genes drawn and the
 * items valued agree.
 */
#include "knapsack/fixed_generation.h"

std::unique_ptr<TFixedGeneration> TFixedGeneration::Create(
    const TSelectionValuer& valuer, std::int32_t populationSize, std::int32_t mutationRate,
    std::int32_t crossoverRate, TRandomSource& random, const TBreeding& breeding, TRepair* repair) {
    return Make<TFixedGeneration>(populationSize, valuer.ItemCount(), mutationRate, crossoverRate,
                                  valuer, random, breeding, repair);
}
