#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "knapsack/rucksack_generation.h"
#include "lab/core/tables.h"
#include "lab/core/targets.h"
#include "lab/core/variations.h"

// What a study runs: the cross product of tables, capacities, population sizes, mutation and
// crossover rates, each setting run Runs times for Generations generations.

// Run r starts RunStride × r draws into the one generator sequence. The stride is odd, so no
// two runs start a power of two apart: on this generator, starts 2^j apart keep the low j
// bits of every later state equal and tie the runs' draws to each other. A run draws at most
// DrawsPerRun numbers, so that the 4,096 runs' stretches fit the 2^32 states without meeting.
inline constexpr std::uint64_t RunStride = (std::uint64_t{1} << 20) + 1;
inline constexpr std::int32_t MaxRuns = 4096;
inline constexpr std::uint64_t DrawsPerRun = (std::uint64_t{1} << 20) - MaxRuns;
// Beyond this no run draws anything new (populations of 0 and 1 draw nothing after their
// creation), and every generation of every run still costs memory and disk.
inline constexpr std::int32_t MaxGenerations = 1 << 20;
// The quantiles per generation hold two numbers of every run and generation of a setting.
inline constexpr std::uint64_t MaxQuantileValues = std::uint64_t{1} << 27;

struct TShard {
    std::int32_t Index = 0;  // from 0 to Count - 1: the runs r with r mod Count == Index
    std::int32_t Count = 1;
};

struct TStudyPlan {
    std::vector<TLabTable> Tables;
    std::vector<std::int32_t> Capacities{20};
    // Empty, or each table's own capacity (by table) when they bring different ones: each
    // table is then run at its own, and Capacities is empty.
    std::vector<std::int32_t> TableCapacities;
    std::vector<std::int32_t> Populations{50};
    std::vector<std::int32_t> Mutations{5};
    std::vector<std::int32_t> Crossovers{70};
    TVariationAxes Variations;  // innermost, after the crossover rates
    std::int32_t Runs = 100;
    std::int32_t Generations = 100;
    std::uint32_t Seed = 0;
    // The fractions of the optimum whose first reaching is recorded, as StudyTargets orders
    // them: the optimum first.
    std::vector<TTarget> Targets{TTarget{}};
    bool PerGenerationAll = false;  // one row per run and generation instead of quantiles
    TShard Shard;
};

// One setting of the cross product; Instance numbers the (table, capacity) pairs.
struct TSetting {
    std::size_t Table = 0;
    std::size_t Instance = 0;
    std::int32_t Capacity = 0;
    std::int32_t Population = 0;
    std::int32_t Mutation = 0;
    std::int32_t Crossover = 0;
    TRucksackAlgorithm Algorithm;  // the window's unless the study names a variation
};

// A plan the lab refuses, before anything is run or written.
class EStudyError : public std::exception {
  public:
    enum class EKind {
        EmptyList,    // List holds nothing
        Population,   // Value outside 0 to 200 (the window's rule)
        Elitism,      // elite Value beyond population Count
        Tournament,   // tournament of Value outside 2 to population Count
        Runs,         // Value runs, below 0 or above MaxRuns
        Generations,  // Value generations, below 0 or above MaxGenerations
        Draws,        // population Value on Count genes with Generations could draw Draws
                      // numbers per run (with Operators, when not the window's, naming
                      // selection and crossover)
        Quantiles,    // Draws numbers to hold for the quantiles of one setting
        Shard,        // Value/Count is no shard
        Repeated,     // List holds Text twice (tables: Text is the table First names again)
        Targets,      // Value targets, more than MaxTargets, or none the optimum (Value 0)
    };
    EStudyError(EKind kind, std::string list, std::int64_t value)
        : Kind(kind), List(std::move(list)), Value(value) {}

    const char* what() const noexcept override { return "study refused"; }

    EKind Kind;
    std::string List;  // the option's name without dashes: "table", "capacity", ...
    std::int64_t Value;
    std::int64_t Count = 0;
    std::int32_t Generations = 0;
    std::uint64_t Draws = 0;
    std::string Text;
    std::string First;
    std::string Operators;
};

// The most draws a run of this population size on that many genes can make over that many
// generations: its creation draws population × genes, and each step at most MostDrawsPerPair
// per pair (8 in the window's algorithm whatever the genes: two spins, the crossover's rate
// and cut, two mutations' rates and positions).
std::uint64_t MostDrawsPerRun(std::int32_t population, int genes, std::int32_t generations,
                              const TBreeding& breeding = {});

// The most items a table of the plan has: the gene count that bounds its runs' draws.
int MostItems(const TStudyPlan& plan);

// Throws EStudyError for the first rule the plan breaks; a value twice in a list (a table by
// its Key: the same file named two ways is the same table) is refused too.
void CheckPlan(const TStudyPlan& plan);

// The settings in the order of the files: tables outermost, then capacities, population
// sizes, mutation rates, crossover rates and the variants (Variants).
std::vector<TSetting> Settings(const TStudyPlan& plan);
std::size_t InstanceCount(const TStudyPlan& plan);
// The capacities a table is run at, in the order of the files.
std::vector<std::int32_t> CapacitiesOfTable(const TStudyPlan& plan, std::size_t table);

// The runs of the plan's shard, ascending.
std::vector<std::int32_t> ShardRuns(const TStudyPlan& plan);

// Run r starts from the generator state of the seed advanced by r × (2^20 + 1) draws.
std::uint32_t StartState(std::uint32_t seed, std::int32_t run);

inline constexpr const char* SeedRule =
    "run r starts from the generator state seed advanced by r * (2^20 + 1) draws (state := state * "
    "134775813 + 1 mod 2^32 per draw); run 0 with seed 0 is the window after start-up";
