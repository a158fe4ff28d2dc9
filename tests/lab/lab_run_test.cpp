/*
 * Checks a lab run first against fixed numbers, then against the window's own generation advanced
 * in step with it. Both sides of the second check start from the same random state and must draw
 * the same numbers in the same order, so a single extra draw on one side would set them apart. The
 * created population is already recorded as generation 0, which is why records are compared before
 * a step is taken.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "knapsack/rucksack_generation.h"
#include "knapsack/selection.h"
#include "lab/core/lab_run.h"
#include "lab/core/tables.h"
#include "tests/lab/lab_test_support.h"

namespace {

// The third value, the capacity, stays 0 here: the expectations below rest on the capacity given
// to SolveInstance.
TSetting Setting(std::int32_t population, std::int32_t mutation = 5, std::int32_t crossover = 70) {
    return {0, 0, 0, population, mutation, crossover, {}};
}

TEST(LabRun, ReplaysTheWindowsRunAfterStartUp) {
    // The window after start-up: default table, capacity 20, population 50, rates 5 and 70.
    const TLabInstance instance = SolveInstance(LoadTable("default"), 20);
    TLabRun run(instance, Setting(50), 0, 0);
    // Three steps give four records, as creation counts as generation 0.
    for (int step = 0; step < 3; ++step) {
        run.Step();
    }
    std::vector<TFitness> best;
    std::vector<TFitness> soFar;
    for (const TGenerationRecord& g : run.Record().Generations) {
        best.push_back(g.PopulationBest);
        soFar.push_back(g.BestSoFar);
    }
    // The last generation loses the 35 and falls to 34, so the two series differ: the best so far
    // never falls, a population's best may.
    EXPECT_EQ(best, (std::vector<TFitness>{28, 35, 35, 34}));
    EXPECT_EQ(soFar, (std::vector<TFitness>{28, 35, 35, 35}));
    EXPECT_EQ(run.Record().StartState, 0u);
    EXPECT_EQ(run.Record().FinalBest, 34);
    EXPECT_EQ(run.Record().BestSoFar, 35);
}

// Next to each run of the lab, the window's own generation on a table of texts from the same
// start state: the lab's record is what the engine shows, generation by generation.
TEST(LabRun, RecordsWhatTheEngineShows) {
    struct TCase {
        std::string Table;
        std::int32_t Capacity, Population, Mutation, Crossover;
        std::uint32_t Start;
    };
    // Beside usual settings these cover odd populations, a single individual and none, a negative
    // capacity, rates outside 0 to 100 and the largest 32-bit start state.
    const std::vector<TCase> cases = {
        {"default", 20, 50, 5, 70, 0},
        {"default", 12, 200, 20, 100, 77},
        {"random:3", 25, 7, 100, 0, 5},
        {"random:9", 0, 2, 50, 50, 123456},
        {"random:11", 40, 1, 5, 70, 9},
        {"default", 20, 0, 5, 70, 3},
        {"random:0", -3, 31, 150, -4, 4294967295u},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Table + ", population " + std::to_string(c.Population));
        const TLabTable table = LoadTable(c.Table);
        const TTableNumbers numbers = NumbersOf(table);
        const TLabInstance instance = SolveInstance(table, c.Capacity);
        TLabRun run(instance, Setting(c.Population, c.Mutation, c.Crossover), 4, c.Start);

        // The window's table takes its numbers as cell texts, so they are written out in decimal.
        // Its columns count from 0, while genes and individuals below count from 1.
        TMemoryItemTable texts;
        for (int column = 0; column < ItemCount; ++column) {
            const auto i = static_cast<std::size_t>(column);
            texts.SetCellText(column, WeightRow, std::to_string(numbers.Weights[i]));
            texts.SetCellText(column, ValueRow, std::to_string(numbers.Values[i]));
        }
        texts.SetCapacityText(std::to_string(c.Capacity));
        TRandomSource random{c.Start};
        auto window =
            TRucksackGeneration::Create(texts, c.Population, 10, c.Mutation, c.Crossover, random);
        constexpr int steps = 25;
        for (int step = 0; step <= steps; ++step) {
            // Looked up anew in each round, because Step adds a record and this must be the
            // latest.
            const TGenerationRecord& g = run.Record().Generations.back();
            ASSERT_EQ(g.PopulationBest, window->Fitness(window->CurrentBest())) << step;
            ASSERT_EQ(g.BestSoFar, window->BestFitness) << step;
            TFitness sum = 0;
            int feasible = 0;
            bool holds = false;
            // The expected figures are worked out gene by gene from the window's individuals, not
            // taken from the lab. With population 0 the loop does not run and they stay 0, 0 and
            // false.
            for (int i = 1; i <= c.Population; ++i) {
                const TIndividual individual = window->GetIndividual(i);
                sum += window->Fitness(individual);
                TFitness weight = 0;
                for (int item = 1; item <= ItemCount; ++item) {
                    weight += individual.Gene(item) == 1
                                  ? numbers.Weights[static_cast<std::size_t>(item - 1)]
                                  : 0;
                }
                // A weight equal to the capacity still fits. At capacity -3 even the empty
                // selection, weighing 0, does not.
                feasible += weight <= c.Capacity ? 1 : 0;
                holds = holds || window->Fitness(individual) == instance.Optimum;
            }
            ASSERT_EQ(g.FitnessSum, sum) << step;
            ASSERT_EQ(g.Feasible, feasible) << step;
            ASSERT_EQ(g.HoldsOptimum, holds) << step;
            // The last round only compares, so both sides end at generation 25.
            if (step < steps) {
                run.Step();
                window->NextGeneration();
            }
        }
        const TRunRecord& record = run.Record();
        EXPECT_EQ(record.Run, 4);
        EXPECT_EQ(record.Generations.size(), steps + 1u);
        // Stays empty when no generation holds the optimum, and the record must then have no hit
        // either.
        std::optional<std::int32_t> firstHit;
        for (std::size_t g = 0; g < record.Generations.size() && !firstHit; ++g) {
            if (record.Generations[g].HoldsOptimum) {
                firstHit = static_cast<std::int32_t>(g);
            }
        }
        EXPECT_EQ(record.HitGeneration, firstHit);
        const TVisits& visits = run.Visits();
        // Every individual of every generation counts as one visit, generation 0 included:
        // population 50 over 26 generations gives 1300. The 64-bit start value sets the type the
        // sum is kept in.
        EXPECT_EQ(std::accumulate(visits.begin(), visits.end(), std::uint64_t{0}),
                  static_cast<std::uint64_t>(c.Population) * (steps + 1));
        // Both drew the same numbers all along: the same population to the last gene.
        EXPECT_EQ(run.Generation().Individuals, window->Individuals);
    }
}

}  // namespace
