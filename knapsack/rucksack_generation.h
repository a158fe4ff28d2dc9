#pragma once

#include <memory>
#include <optional>

#include "ga/generation.h"
#include "knapsack/item_numbers.h"
#include "knapsack/selection_memo.h"
#include "knapsack/selection_repair.h"

// What becomes of a selection over the capacity: it is worth 0 (the window's rule), or it is
// repaired (TSelectionRepair) and the population holds the repaired one.
enum class EInfeasible : std::uint8_t { Zero, Repair };

// A variation of the genetic algorithm on the knapsack; the default is the window's.
struct TRucksackAlgorithm {
    TBreeding Breeding;
    EInfeasible Infeasible = EInfeasible::Zero;

    bool IsWindowAlgorithm() const {
        return Breeding.IsWindowAlgorithm() && Infeasible == EInfeasible::Zero;
    }
    friend bool operator==(const TRucksackAlgorithm&, const TRucksackAlgorithm&) = default;
};

// The genetic algorithm on the knapsack: an individual's fitness is the value of the
// selection it stands for against the items as they are at that moment. Values are kept
// while the numbers stay unchanged (TSelectionMemo), so an edit counts from the next
// evaluation.
class TRucksackGeneration : public TGeneration {
  public:
    // A generation with a random population drawn from `random`, valued against `items`
    // (both must outlive it). Refuses a population size outside 0 to 200 with
    // EPopulationSizeError before drawing; a failure while the population is valued passes
    // on and leaves no generation. Without `algorithm` it is the window's algorithm.
    static std::unique_ptr<TRucksackGeneration> Create(
        const TItemNumbers& items, std::int32_t populationSize, std::int32_t geneCount,
        std::int32_t mutationRate, std::int32_t crossoverRate, TRandomSource& random,
        const TRucksackAlgorithm& algorithm = {});

    TFitness Fitness(TIndividual individual) const override;

  private:
    friend class TGeneration;
    TRucksackGeneration(const TItemNumbers& items, TRandomSource& random,
                        const TRucksackAlgorithm& algorithm);

    mutable TSelectionMemo memo_;
    std::optional<TSelectionRepair> repair_;
};
