/*
 * Checks a study plan against the lab's limits and expands it into the settings and runs the
 * runner works through. CheckPlan throws at the first broken rule, and its order matters: empty
 * lists and a bad shard are refused before Variants and ShardRuns use them. Settings,
 * InstanceCount and CapacitiesOfTable must agree on how (table, capacity) pairs are numbered,
 * since the runner finds a setting's instance by that number. ShardRuns picks the run numbers of
 * one shard, and StartState gives each run its own place in the one generator sequence, which is
 * why CheckPlan bounds the draws of a run.
 */
#include "lab/core/study_plan.h"

#include <algorithm>

#include "ga/generation.h"
#include "ga/random.h"

namespace {

using EKind = EStudyError::EKind;

// One empty list would make the whole cross product empty, so each axis is checked by itself and
// named in the error.
template <class T>
void CheckNotEmpty(const std::vector<T>& list, const char* name) {
    if (list.empty()) {
        throw EStudyError(EKind::EmptyList, name, 0);
    }
}

void CheckNoRepeats(const std::vector<std::int32_t>& list, const char* name) {
    // Each value is sought among those before it; find returns the end of that stretch when there
    // is none. For 5, 7, 5 the third value is found in 5, 7, and the error carries 5 as both Value
    // and Text.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (std::find(list.begin(), list.begin() + static_cast<long>(i), list[i]) !=
            list.begin() + static_cast<long>(i)) {
            EStudyError error(EKind::Repeated, name, list[i]);
            error.Text = std::to_string(list[i]);
            throw error;
        }
    }
}

// A list of the variations' words, each by its word.
template <class T, class Name>
void CheckNoRepeatedWords(const std::vector<T>& list, const char* name, Name nameOf) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            // Two entries count as equal when their words are, as the word is what the files tell
            // them apart by; Value stays 0 and Text names the word.
            if (nameOf(list[j]) == nameOf(list[i])) {
                EStudyError error(EKind::Repeated, name, 0);
                error.Text = nameOf(list[i]);
                throw error;
            }
        }
    }
}

void CheckNoRepeatedTables(const std::vector<TLabTable>& tables) {
    for (std::size_t i = 0; i < tables.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (tables[j].Key == tables[i].Key) {
                EStudyError error(EKind::Repeated, "table", 0);
                error.Text = tables[i].Name;
                error.First = tables[j].Name;
                throw error;
            }
        }
    }
}

// The optimum first and at most MaxTargets, each value once.
void CheckTargets(const std::vector<TTarget>& targets) {
    // The test for emptiness has to come first, as front() on an empty vector is undefined. Value
    // 0 tells this error from the one for too many targets, which carries their number.
    if (targets.empty() || !targets.front().IsOptimum()) {
        throw EStudyError(EKind::Targets, "targets", 0);
    }
    if (targets.size() > MaxTargets) {
        throw EStudyError(EKind::Targets, "targets", static_cast<std::int64_t>(targets.size()));
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (SameTarget(targets[j], targets[i])) {
                EStudyError error(EKind::Repeated, "targets", 0);
                error.Text = targets[i].Text;
                throw error;
            }
        }
    }
}

}  // namespace

// Negative arguments count as 0, so the casts to unsigned cannot wrap. A population of 50 with 16
// genes over 100 generations at 8 draws a pair gives 50 × 16 + 100 × 8 × 25 = 20,800. The division
// drops an odd individual, so a population of 1 has no pairs and only its creation counts.
std::uint64_t MostDrawsPerRun(std::int32_t population, int genes, std::int32_t generations,
                              const TBreeding& breeding) {
    const auto n = static_cast<std::uint64_t>(std::max(population, 0));
    const auto g = static_cast<std::uint64_t>(std::max(generations, 0));
    return n * static_cast<std::uint64_t>(std::max(genes, 0)) +
           g * MostDrawsPerPair(breeding, std::max(genes, 0)) * (n / 2);
}

int MostItems(const TStudyPlan& plan) {
    int most = 0;
    for (const TLabTable& table : plan.Tables) {
        most = std::max(most, table.Items.Size());
    }
    return most;
}

namespace {

// Each variant's elite and tournament fit every population size, and no run can outgrow its
// stretch of the sequence.
void CheckVariants(const TStudyPlan& plan) {
    const TVariationAxes& axes = plan.Variations;
    CheckNotEmpty(axes.Elitisms, "elitism");
    CheckNotEmpty(axes.Selections, "selection");
    CheckNotEmpty(axes.CrossoverOperators, "crossover-operator");
    CheckNotEmpty(axes.Infeasibles, "infeasible");
    CheckNoRepeats(axes.Elitisms, "elitism");
    CheckNoRepeatedWords(axes.Selections, "selection", SelectionName);
    CheckNoRepeatedWords(axes.CrossoverOperators, "crossover-operator", CrossoverOperatorName);
    CheckNoRepeatedWords(axes.Infeasibles, "infeasible", InfeasibleName);
    const std::vector<TRucksackAlgorithm> variants = Variants(axes);
    for (std::int32_t population : plan.Populations) {
        for (const TRucksackAlgorithm& variant : variants) {
            const TBreeding& breeding = variant.Breeding;
            // An elite as large as the population is allowed; a population of 0 therefore accepts
            // only an elitism of 0.
            if (breeding.Elitism < 0 || breeding.Elitism > population) {
                EStudyError error(EKind::Elitism, "elitism", breeding.Elitism);
                error.Count = population;
                throw error;
            }
            // The size must lie from 2 to the population, so a plan with a population of 0 or 1
            // cannot have a tournament at all. One small population refuses the variant for the
            // whole study, as every variant is run at every size.
            if (breeding.Selection == ESelection::Tournament &&
                (breeding.TournamentSize < 2 || breeding.TournamentSize > population)) {
                EStudyError error(EKind::Tournament, "selection", breeding.TournamentSize);
                error.Count = population;
                throw error;
            }
        }
    }
}

}  // namespace

void CheckPlan(const TStudyPlan& plan) {
    CheckNotEmpty(plan.Tables, "table");
    if (plan.TableCapacities.empty()) {
        CheckNotEmpty(plan.Capacities, "capacity");
    } else if (!plan.Capacities.empty() || plan.TableCapacities.size() != plan.Tables.size()) {
        throw EStudyError(EKind::EmptyList, "capacity", 0);
    }
    CheckNotEmpty(plan.Populations, "population");
    CheckNotEmpty(plan.Mutations, "mutation");
    CheckNotEmpty(plan.Crossovers, "crossover");
    CheckNoRepeatedTables(plan.Tables);
    // TableCapacities is not searched for repeats, because two tables may well share a capacity.
    CheckNoRepeats(plan.Capacities, "capacity");
    CheckNoRepeats(plan.Populations, "population");
    CheckNoRepeats(plan.Mutations, "mutation");
    CheckNoRepeats(plan.Crossovers, "crossover");
    CheckTargets(plan.Targets);
    for (std::int32_t population : plan.Populations) {
        if (population < 0 || population > MaxPopulationSize) {
            throw EStudyError(EKind::Population, "population", population);
        }
    }
    if (plan.Runs < 0 || plan.Runs > MaxRuns) {
        throw EStudyError(EKind::Runs, "runs", plan.Runs);
    }
    if (plan.Generations < 0 || plan.Generations > MaxGenerations) {
        throw EStudyError(EKind::Generations, "generations", plan.Generations);
    }
    // ShardRuns steps by Count, and a step of 0 would never end its loop, so this has to stand
    // before the quantile check below.
    if (plan.Shard.Count < 1 || plan.Shard.Index < 0 || plan.Shard.Index >= plan.Shard.Count) {
        EStudyError error(EKind::Shard, "shard", plan.Shard.Index);
        error.Count = plan.Shard.Count;
        throw error;
    }
    CheckVariants(plan);
    for (std::int32_t population : plan.Populations) {
        for (const TRucksackAlgorithm& variant : Variants(plan.Variations)) {
            // The largest table sets the gene count for all, which bounds the smaller ones too.
            // With 200 individuals, 16 genes and 8 draws a pair, creation takes 3,200 and a
            // generation 800, so 1,301 generations stay within the 1,044,480 of DrawsPerRun and
            // 1,302 do not.
            const std::uint64_t draws =
                MostDrawsPerRun(population, MostItems(plan), plan.Generations, variant.Breeding);
            if (draws > DrawsPerRun) {
                EStudyError error(EKind::Draws, "generations", population);
                error.Count = MostItems(plan);
                error.Generations = plan.Generations;
                error.Draws = draws;
                // The operators are named only when they change the cost of a pair against the
                // default breeding; otherwise they have no part in the refusal.
                if (MostDrawsPerPair(variant.Breeding, MostItems(plan)) !=
                    MostDrawsPerPair({}, MostItems(plan))) {
                    error.Operators = SelectionName(variant.Breeding) + ", " +
                                      CrossoverOperatorName(variant.Breeding.Crossover);
                }
                throw error;
            }
        }
    }
    // Only this shard's runs count, so a study too large whole can pass in shards. Widening before
    // the + 1 keeps the sum in 64 bits. With 4,096 runs, 32,767 generations give exactly 2^27 and
    // pass this check, and one more is refused.
    const auto values = ShardRuns(plan).size() * (static_cast<std::uint64_t>(plan.Generations) + 1);
    if (!plan.PerGenerationAll && values > MaxQuantileValues) {
        EStudyError error(EKind::Quantiles, "per-generation", 0);
        error.Draws = values;
        throw error;
    }
}

// The nesting is the order of the files, so changing it reorders the output. The instance number
// rises once per table and capacity: with two tables at three capacities, the second table's
// second capacity is instance 4.
std::vector<TSetting> Settings(const TStudyPlan& plan) {
    std::vector<TSetting> settings;
    const std::vector<TRucksackAlgorithm> variants = Variants(plan.Variations);
    std::size_t instance = 0;
    for (std::size_t table = 0; table < plan.Tables.size(); ++table) {
        for (std::int32_t capacity : CapacitiesOfTable(plan, table)) {
            for (std::int32_t population : plan.Populations) {
                for (std::int32_t mutation : plan.Mutations) {
                    for (std::int32_t crossover : plan.Crossovers) {
                        for (const TRucksackAlgorithm& variant : variants) {
                            // Filled by position: the four int32 fields in a row would swap
                            // without a compile error if TSetting were reordered.
                            settings.push_back({table, instance, capacity, population, mutation,
                                                crossover, variant});
                        }
                    }
                }
            }
            ++instance;
        }
    }
    return settings;
}

// Equals the number of times Settings raises its instance counter.
std::size_t InstanceCount(const TStudyPlan& plan) {
    return plan.TableCapacities.empty() ? plan.Tables.size() * plan.Capacities.size()
                                        : plan.Tables.size();
}

std::vector<std::int32_t> CapacitiesOfTable(const TStudyPlan& plan, std::size_t table) {
    if (plan.TableCapacities.empty()) {
        return plan.Capacities;
    }
    // The braces make a list of one element, where parentheses would make a vector of that length.
    // An index past the end throws from at().
    return {plan.TableCapacities.at(table)};
}

// For 10 runs, Index 1 of Count 4 gives 1, 5, 9. An Index at or beyond Runs gives no runs, which
// is no error.
std::vector<std::int32_t> ShardRuns(const TStudyPlan& plan) {
    std::vector<std::int32_t> runs;
    // Counted in 64 bits, since adding a large Count could overflow an int32 before the loop's
    // test.
    for (std::int64_t run = plan.Shard.Index; run < plan.Runs; run += plan.Shard.Count) {
        runs.push_back(static_cast<std::int32_t>(run));
    }
    return runs;
}

// The run must not be negative, as the cast would turn it into a huge distance. Run 3 starts 3 ×
// 1,048,577 = 3,145,731 draws in. The last one, 4095, starts at 4,293,922,815, which leaves
// 1,044,481 draws before 2^32, just enough for DrawsPerRun without reaching run 0's stretch again.
std::uint32_t StartState(std::uint32_t seed, std::int32_t run) {
    TRandomSource random{seed};
    random.Advance(static_cast<std::uint64_t>(run) * RunStride);
    return random.RandomSeed;
}
