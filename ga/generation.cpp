/*
 * Breeds a population of bit-string individuals over generations and remembers the fittest one
 * found. Populate checks the settings and fills the slots at random, and must run before a
 * generation can be bred from its sizes and rates. Each NextGeneration variant then picks parents
 * by fitness, lets Children cross and mutate copies of them, and hands the finished array to
 * Replace, which swaps it in and updates the record. The steps draw from the one generator
 * random_, so changing the order or number of draws changes every later result.
 */
#include "ga/generation.h"

#include "ga/operators.h"

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// Turns a position counted from 1 into an array index. The bound is the capacity, not
// PopulationSize, so with 10 individuals in use position 150 still passes.
std::size_t Slot(std::int32_t index) {
    if (index < 1 || index > MaxPopulationSize) {
        throw std::out_of_range("individual index outside 1 to 200");
    }
    return static_cast<std::size_t>(index - 1);
}

// A rate in percent applies when a draw from 0 to 99 lies below it.
bool Applies(std::uint16_t draw, std::int32_t rate) {
    // Rate 30 applies for draws 0 to 29; rate 0 never applies and rate 100 always does. The sum is
    // computed as int, so the 16-bit draw can't wrap.
    return draw + 1 <= rate;
}

}  // namespace

EPopulationSizeError::EPopulationSizeError(std::int32_t size)
    : std::invalid_argument("population size " + std::to_string(size) + " outside 0 to 200"),
      size_(size) {}

TIndividual TGeneration::GetIndividual(std::int32_t index) const {
    return Individuals[Slot(index)];
}

// Leaves BestIndividual, BestFitness and valuesWhenMade_ as they were, even if the new individual
// is fitter.
void TGeneration::SetIndividual(std::int32_t index, const TIndividual& individual) {
    Individuals[Slot(index)] = individual;
}

void TGeneration::Populate(std::int32_t populationSize, std::int32_t geneCount,
                           std::int32_t mutationRate, std::int32_t crossoverRate) {
    if (populationSize < 0 || populationSize > MaxPopulationSize) {
        throw EPopulationSizeError(populationSize);
    }
    if (geneCount < 1 || geneCount > MaxGeneCount) {
        throw std::invalid_argument("gene count outside 1 to 50");
    }
    // NextGenerationVaried subtracts the elite from the population size in unsigned arithmetic,
    // where a larger elite would wrap. The checks all precede the first assignment, so a refused
    // call leaves the previous population and settings intact.
    if (breeding_.Elitism < 0 || breeding_.Elitism > populationSize) {
        throw std::invalid_argument("elite outside 0 to the population size");
    }
    if (breeding_.TournamentSize < 1 || breeding_.TournamentSize > MaxPopulationSize) {
        throw std::invalid_argument("tournament size outside 1 to 200");
    }
    PopulationSize = populationSize;
    GeneCount = geneCount;
    MutationRate = mutationRate;
    CrossoverRate = crossoverRate;

    for (int i = 1; i <= PopulationSize; ++i) {
        TIndividual work;
        for (int j = 1; j <= GeneCount; ++j) {
            work.Gene(j) = static_cast<std::uint8_t>(random_.Random(2));
        }
        // Repair comes before storing, so the fitness taken below is that of the repaired genes.
        if (repair_ != nullptr) {
            repair_->Repair(work);
        }
        SetIndividual(i, work);
    }
    // The record starts afresh here, without comparison with an earlier one. For a population of 0
    // it is taken from the first slot, whatever that holds.
    BestIndividual = Individuals[Slot(BestInUse(valuesWhenMade_.data()).Index)];
    BestFitness = Fitness(BestIndividual);
}

// Ties go to the lowest position, as only a strictly greater fitness displaces the leader: 3, 7, 7
// gives position 2. When values is given, it receives the fitness of each individual in use.
TGeneration::TRanked TGeneration::BestInUse(TFitness* values) const {
    TRanked best{1, Fitness(Individuals[0])};
    if (values != nullptr && PopulationSize > 0) {
        values[0] = best.Fitness;
    }
    for (int i = 2; i <= PopulationSize; ++i) {
        const TFitness fitness = Fitness(Individuals[Slot(i)]);
        if (values != nullptr) {
            values[Slot(i)] = fitness;
        }
        if (fitness > best.Fitness) {
            best = {i, fitness};
        }
    }
    return best;
}

// Ranks the population as it stands, so its fitness can be below BestFitness after a weaker
// generation.
TIndividual TGeneration::CurrentBest() const {
    return Individuals[Slot(BestInUse().Index)];
}

// Stores running sums: fitness 3, 0, 5 gives 3, 3, 8. One negative fitness clears Rising, because
// the sums are then no longer sorted and Select can't use a binary search.
TGeneration::TWheel TGeneration::Wheel() const {
    TWheel wheel;
    TFitness sum = 0;
    for (int i = 1; i <= PopulationSize; ++i) {
        const TFitness fitness = Fitness(Individuals[Slot(i)]);
        wheel.Rising = wheel.Rising && fitness >= 0;
        sum += fitness;
        wheel.Sums[Slot(i)] = sum;
    }
    return wheel;
}

TGeneration::TWheel TGeneration::Wheel(std::span<const TFitness> fitness) const {
    TWheel wheel;
    TFitness sum = 0;
    for (std::size_t i = 0; i < fitness.size(); ++i) {
        wheel.Rising = wheel.Rising && fitness[i] >= 0;
        sum += fitness[i];
        wheel.Sums[i] = sum;
    }
    return wheel;
}

TIndividual TGeneration::Select() {
    return Select(Wheel());
}

// The wheel must come from the present population, since its sums are matched to Individuals by
// index. With sums 3, 3, 8, a spin of 2 picks the first individual and 3 picks the third; the
// second has no width and is never picked.
TIndividual TGeneration::Select(const TWheel& wheel) {
    const auto sums = std::span(wheel.Sums).first(static_cast<std::size_t>(PopulationSize));
    const TFitness total = sums.empty() ? 0 : sums.back();
    // Nothing to spin for: the wheel has no positive width (possible with negative values).
    if (total <= 0) {
        // Returns without drawing a number, so the random sequence doesn't advance.
        return Individuals[0];
    }
    const auto r = static_cast<TFitness>(random_.RandomWide(static_cast<std::uint64_t>(total)));
    // The first running sum above r; there is one, since the last is the total.
    const auto chosen = wheel.Rising ? std::upper_bound(sums.begin(), sums.end(), r)
                                     : std::find_if(sums.begin(), sums.end(),
                                                    [r](TFitness sum) { return sum > r; });
    return Individuals[static_cast<std::size_t>(chosen - sums.begin())];
}

// Makes the same choice as Select for the same draw, by subtracting instead of searching sums.
// With fitness 3, 0, 5 and r = 3, r goes to 0, 0, then -5, and the third is chosen.
TIndividual TGeneration::SelectLinear() {
    TFitness total = 0;
    for (int i = 1; i <= PopulationSize; ++i) {
        total += Fitness(Individuals[Slot(i)]);
    }
    if (total <= 0) {
        return Individuals[0];
    }
    auto r = static_cast<TFitness>(random_.RandomWide(static_cast<std::uint64_t>(total)));
    // With 0 <= r < total the spin ends at the last individual at the latest, since r minus
    // the whole total is negative; the bound only keeps it from ever reading further.
    int k = 0;
    do {
        ++k;
        r -= Fitness(Individuals[Slot(k)]);
    } while (r >= 0 && k < PopulationSize);
    return Individuals[Slot(k)];
}

void TGeneration::Crossover(TIndividual& a, TIndividual& b) {
    // The rate draw is spent even when the pair stays uncrossed.
    if (Applies(random_.Random(100), CrossoverRate)) {
        switch (breeding_.Crossover) {
            case ECrossover::OnePoint:
                CrossOnePoint(a, b, GeneCount, random_);
                break;
            case ECrossover::TwoPoint:
                CrossTwoPoint(a, b, GeneCount, random_);
                break;
            case ECrossover::Uniform:
                CrossUniform(a, b, GeneCount, random_);
                break;
        }
    }
}

void TGeneration::Mutate(TIndividual& individual) {
    if (Applies(random_.Random(100), MutationRate)) {
        // Flips at most one gene per call. The draw of 0 to GeneCount - 1 is shifted to positions
        // from 1, and 1 - gene relies on genes being 0 or 1.
        const int position = random_.Random(static_cast<std::uint16_t>(GeneCount)) + 1;
        individual.Gene(position) = static_cast<std::uint8_t>(1 - individual.Gene(position));
    }
}

void TGeneration::NextGeneration() {
    if (!breeding_.IsWindowAlgorithm() || repair_ != nullptr) {
        NextGenerationVaried();
        return;
    }
    // The population stays as it is until the children are all made, so one wheel, made at
    // the first spin, serves them all. Without a pair there is no spin and nothing is valued.
    std::optional<TWheel> wheel;
    Replace(Children(
        [&] {
            if (!wheel) {
                wheel = Wheel();
            }
            return Select(*wheel);
        },
        [](TIndividual&) {}));
}

// Values the parents anew at every spin and ignores the configured selection, elite and repair;
// Crossover still follows breeding_.
void TGeneration::NextGenerationLinear() {
    Replace(Children([&] { return SelectLinear(); }, [](TIndividual&) {}));
}

void TGeneration::NextGenerationVaried() {
    std::array<TFitness, MaxPopulationSize> values{};
    const auto fitness = std::span(values).first(static_cast<std::size_t>(PopulationSize));
    for (std::size_t i = 0; i < fitness.size(); ++i) {
        fitness[i] = Fitness(Individuals[i]);
    }
    const auto finish = [this](TIndividual& child) {
        if (repair_ != nullptr) {
            repair_->Repair(child);
        }
    };
    TPopulation children;
    switch (breeding_.Selection) {
        case ESelection::Roulette: {
            const TWheel wheel = Wheel(fitness);
            children = Children([&] { return Select(wheel); }, finish);
            break;
        }
        case ESelection::Tournament: {
            const TTournament tournament(fitness, breeding_.TournamentSize);
            // Pick's result indexes Individuals directly, counted from 0, so it doesn't go through
            // Slot.
            children = Children([&] { return Individuals[tournament.Pick(random_)]; }, finish);
            break;
        }
        case ESelection::Rank: {
            const TRankWheel wheel(fitness);
            children = Children([&] { return Individuals[wheel.Pick(random_)]; }, finish);
            break;
        }
    }
    const auto elite = static_cast<std::size_t>(breeding_.Elitism);
    const auto slots = EliteSlots(fitness, elite);
    for (std::size_t place = 0; place < elite; ++place) {
        // The elite overwrites the last children: with 10 individuals and an elite of 2, indices 8
        // and 9. It must be copied before Replace discards the parents.
        children[fitness.size() - elite + place] = Individuals[slots[place]];
    }
    Replace(children);
}

template <class SelectParent, class Finish>
TPopulation TGeneration::Children(SelectParent selectParent, Finish finish) {
    // Children are made aside, so a failure while valuing parents leaves the population.
    TPopulation children{};
    // An odd population leaves its last slot unbred: 5 gives two pairs filling positions 1 to 4,
    // and the fifth stays a value-initialised individual unless an elite takes it.
    const int pairs = PopulationSize / 2;
    for (int i = 0; i < pairs; ++i) {
        TIndividual first = selectParent();
        TIndividual second = selectParent();
        Crossover(first, second);
        Mutate(first);
        Mutate(second);
        // Finishing follows mutation, so a repair sees the child's final genes.
        finish(first);
        finish(second);
        children[Slot(2 * i + 1)] = first;
        children[Slot(2 * i + 2)] = second;
    }
    return children;
}

void TGeneration::Replace(const TPopulation& children) {
    Individuals = children;

    const TRanked best = BestInUse(valuesWhenMade_.data());
    const TIndividual candidate = Individuals[Slot(best.Index)];
    const TFitness fitness = Fitness(candidate);
    // An equal fitness keeps the earlier record holder, and a weaker generation never lowers
    // BestFitness.
    if (fitness > BestFitness) {
        BestIndividual = candidate;
        BestFitness = fitness;
    }
}
