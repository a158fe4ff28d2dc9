/*
 * Runs the engine's generation on one instance and turns each population into a record. Both
 * constructors end in Begin, which sets up the counter, the repair and the generation and records
 * generation 0; each Step then advances the engine once and records once. Individuals of a listed
 * instance are looked up by key in its tables, while for others the engine's value is taken and
 * the key goes to the counter.
 */
#include "lab/core/lab_run.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <stdexcept>

#include "knapsack/gene_bits.h"

namespace {

// The key of an individual's genes 1 to n (gene i as bit i - 1), every one of them 0 or 1.
inline TSelectionBits KeyOf(const TIndividual& individual, int n) {
    const TGeneBits bits = GeneBitsOf(individual, n);
    // The key becomes an index into the instance's tables or a counted selection, so a stray gene
    // has to stop the run here instead of passing for another selection.
    if (bits.Others != 0) {
        throw std::logic_error("an individual of the engine with a gene other than 0 or 1");
    }
    return bits.Ones;
}

}  // namespace

TSelectionValuer ValuerOf(const TLabInstance& instance) {
    return TSelectionValuer(instance.Items.Weights, instance.Items.Values, instance.Capacity);
}

TLabRun::TLabRun(const TLabInstance& instance, const TSelectionValuer& valuer,
                 const TSetting& setting, std::int32_t run, std::uint32_t startState,
                 std::int32_t generations, TKeyCounter* keys)
    : instance_(instance), random_{startState}, visits_(VisitsOf(instance)) {
    Begin(valuer, setting, run, generations, keys);
}

TLabRun::TLabRun(const TLabInstance& instance, const TSetting& setting, std::int32_t run,
                 std::uint32_t startState, std::int32_t generations)
    : instance_(instance),
      ownValuer_(ValuerOf(instance)),
      random_{startState},
      visits_(VisitsOf(instance)) {
    // ownValuer_ is declared before generation_, so it is there before the generation is made and
    // is destroyed after it.
    Begin(*ownValuer_, setting, run, generations, nullptr);
}

void TLabRun::Begin(const TSelectionValuer& valuer, const TSetting& setting, std::int32_t run,
                    std::int32_t generations, TKeyCounter* keys) {
    valuer_ = &valuer;
    if (!instance_.Listed()) {
        keys_ = keys != nullptr ? keys : &ownKeys_.emplace();
        // A counter used by an earlier run may still hold that run's keys if nobody took them.
        keys_->Clear();
    }
    // The one more is generation 0; a negative number of generations keeps room for that one
    // alone.
    record_.Generations.reserve(static_cast<std::size_t>(std::max(generations, 0)) + 1);
    record_.Run = run;
    // Read before Create is given random_, so this is the state the run began with.
    record_.StartState = random_.RandomSeed;
    TRepair* repair = nullptr;
    if (setting.Algorithm.Infeasible == EInfeasible::Repair) {
        // Kept in a member so that the pointer handed to the generation stays valid after Begin
        // returns.
        repair =
            &repair_.emplace(instance_.Items.Weights, instance_.Items.Values, instance_.Capacity);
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
        generation.PopulationSize > 0 ? std::numeric_limits<TFitness>::min() : instance_.ValueOf(0);
    const std::size_t size = static_cast<std::size_t>(generation.PopulationSize);
    const bool listed = instance_.Listed();
    // Beyond a listed instance the keys are counted after the loop, their slots fetched meanwhile.
    std::array<TSelectionBits, MaxPopulationSize> keys;
    const std::span<const TFitness> made = generation.ValuesWhenMade();
    for (std::size_t i = 0; i < size; ++i) {
        const TIndividual& individual = generation.Individuals[i];
        TFitness value = 0;
        bool fits = false;
        if (listed) {
            const auto k = static_cast<std::size_t>(KeyOf(individual, instance_.ItemCount()));
            value = instance_.Values[k];
            fits = instance_.Weights[k] <= instance_.Capacity;
            ++visits_[k];
        } else {
            // The array has MaxPopulationSize places, so the population must not be larger than
            // that.
            keys[i] = KeyOf(individual, instance_.ItemCount());
            keys_->Prefetch(keys[i]);
            // The engine's value is the rule's (0 when too heavy): only a value of 0 leaves
            // open whether the selection fits.
            value = made[i];
            fits = value != 0 || valuer_->Totals().OfBits(keys[i]).Weight <= instance_.Capacity;
        }
        record.FitnessSum += value;
        record.Feasible += fits ? 1 : 0;
        // Compared by value, so every selection worth the optimum counts, not one particular
        // selection.
        record.HoldsOptimum = record.HoldsOptimum || value == instance_.Optimum;
        record.PopulationBest = std::max(record.PopulationBest, value);
    }
    if (!listed) {
        for (std::size_t i = 0; i < size; ++i) {
            keys_->Add(keys[i]);
        }
    }
    if (record.HoldsOptimum && !record_.HitGeneration) {
        // The record is not yet in the list, so the list's size is this generation's number: 0 on
        // the first call. A later hit leaves the first one standing.
        record_.HitGeneration = static_cast<std::int32_t>(record_.Generations.size());
    }
    // Overwritten at each generation, so both end up as those of the last one recorded.
    record_.BestSoFar = record.BestSoFar;
    record_.FinalBest = record.PopulationBest;
    record_.Generations.push_back(record);
}
