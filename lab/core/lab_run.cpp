#include "lab/core/lab_run.h"

#include <limits>
#include <stdexcept>

#include "knapsack/selection.h"

TSelectionValuer ValuerOf(const TLabInstance& instance) {
    return TSelectionValuer(instance.Numbers.Weights, instance.Numbers.Values, instance.Capacity);
}

TLabRun::TLabRun(const TLabInstance& instance, const TSelectionValuer& valuer,
                 const TSetting& setting, std::int32_t run, std::uint32_t startState,
                 std::int32_t generations)
    : instance_(instance), random_{startState} {
    Begin(valuer, setting, run, generations);
}

TLabRun::TLabRun(const TLabInstance& instance, const TSetting& setting, std::int32_t run,
                 std::uint32_t startState, std::int32_t generations)
    : instance_(instance), ownValuer_(ValuerOf(instance)), random_{startState} {
    Begin(*ownValuer_, setting, run, generations);
}

void TLabRun::Begin(const TSelectionValuer& valuer, const TSetting& setting, std::int32_t run,
                    std::int32_t generations) {
    record_.Generations.reserve(static_cast<std::size_t>(std::max(generations, 0)) + 1);
    record_.Run = run;
    record_.StartState = random_.RandomSeed;
    TRepair* repair = nullptr;
    if (setting.Algorithm.Infeasible == EInfeasible::Repair) {
        repairItems_.emplace(instance_.Numbers.Weights, instance_.Numbers.Values,
                             instance_.Capacity);
        repair = &repair_.emplace(*repairItems_);
    }
    generation_ =
        TFixedGeneration::Create(valuer, setting.Population, setting.Mutation, setting.Crossover,
                                 random_, setting.Algorithm.Breeding, repair);
    RecordGeneration();
}

void TLabRun::Step() {
    generation_->NextGeneration();
    RecordGeneration();
}

void TLabRun::RecordGeneration() {
    const TGeneration& generation = *generation_;
    TGenerationRecord record;
    record.BestSoFar = generation.BestFitness;
    // With no individual in use the engine's best of the population is slot 1, the empty one.
    record.PopulationBest =
        generation.PopulationSize > 0 ? std::numeric_limits<TFitness>::min() : instance_.Values[0];
    const std::size_t size = static_cast<std::size_t>(generation.PopulationSize);
    for (std::size_t i = 0; i < size; ++i) {
        const int key = SelectionKey(generation.Individuals[i]);
        if (key < 0) {
            throw std::logic_error("an individual of the engine with a gene other than 0 or 1");
        }
        const auto k = static_cast<std::size_t>(key);
        const TFitness value = instance_.Values[k];
        record.FitnessSum += value;
        record.Feasible += instance_.Weights[k] <= instance_.Capacity ? 1 : 0;
        record.HoldsOptimum = record.HoldsOptimum || value == instance_.Optimum;
        record.PopulationBest = std::max(record.PopulationBest, value);
        ++visits_[k];
    }
    if (record.HoldsOptimum && !record_.HitGeneration) {
        record_.HitGeneration = static_cast<std::int32_t>(record_.Generations.size());
    }
    record_.BestSoFar = record.BestSoFar;
    record_.FinalBest = record.PopulationBest;
    record_.Generations.push_back(record);
}
