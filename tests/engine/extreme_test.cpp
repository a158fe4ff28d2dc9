// The engine at the edges of what can be typed: the largest and smallest numbers in every
// cell, negative values, the population bounds and rates far outside 0 to 100.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "knapsack/backtrack.h"
#include "knapsack/rucksack_generation.h"
#include "knapsack/selection.h"
#include "runtime/failure.h"
#include "test_generation.h"
#include "test_tables.h"

namespace {

__extension__ typedef unsigned __int128 TWide;

// Every weight cell holds `weight`, every value cell `value`.
TMemoryItemTable Uniform(const char* weight, const char* value, const char* capacity) {
    TMemoryItemTable table;
    for (int column = 0; column < ItemCount; ++column) {
        table.SetCellText(column, WeightRow, weight);
        table.SetCellText(column, ValueRow, value);
    }
    table.SetCapacityText(capacity);
    return table;
}

// The state of a source that started at `seed`, after `draws` draws.
std::uint32_t SeedAfter(std::uint32_t seed, int draws) {
    TRandomSource source{seed};
    for (int i = 0; i < draws; ++i) {
        source.Random(1);
    }
    return source.RandomSeed;
}

struct TableCase {
    const char* weight;
    const char* value;
    const char* capacity;
    TFitness allPacked;
    TFitness firstAlone;  // item 1 packed alone
    const char* optimum;
    TFitness optimumValue;
};

void PrintTo(const TableCase& c, std::ostream* os) {
    *os << "weights '" << c.weight << "', values '" << c.value << "', capacity '" << c.capacity
        << "'";
}

class ExtremeTable : public testing::TestWithParam<TableCase> {};

TEST_P(ExtremeTable, ValuesSelectionsExactlyAndFindsTheOptimum) {
    const TableCase& c = GetParam();
    const TMemoryItemTable table = Uniform(c.weight, c.value, c.capacity);
    EXPECT_EQ(SelectionValue(table, AllItemsPacked()), c.allPacked);
    EXPECT_EQ(SelectionValue(table, Packing({1})), c.firstAlone);
    EXPECT_EQ(SelectionValue(table, TIndividual{}), 0);
    const TIndividual best = OptimalSelection(table);
    EXPECT_EQ(GeneString(best), c.optimum);
    EXPECT_EQ(SelectionValue(table, best), c.optimumValue);
}

INSTANTIATE_TEST_SUITE_P(
    Extremes, ExtremeTable,
    testing::Values(
        // One item fills the capacity exactly; two exceed it. Item 1 is the first such leaf.
        TableCase{"2147483647", "2147483647", "2147483647", 0, 2147483647, "1000000000",
                  2147483647},
        // Nothing fits, not even the empty selection.
        TableCase{"2147483647", "2147483647", "-2147483648", 0, 0, "0000000000", 0},
        // Weights of -1 against a capacity of -1: everything fits except the empty selection.
        TableCase{"$FFFFFFFF", "$7FFFFFFF", "$FFFFFFFF", 21474836470, 2147483647, "1111111111",
                  21474836470},
        // Every item is worth -1: nothing beats the empty selection.
        TableCase{"1", "$FFFFFFFF", "20", -10, -1, "0000000000", 0},
        // The smallest number everywhere: one item weighs exactly the capacity.
        TableCase{"-2147483648", "-2147483648", "-2147483648", -21474836480, -2147483648,
                  "0000000000", 0}));

struct SizeCase {
    std::int32_t size;
    int bestIndex;
    const char* best;
    TFitness bestFitness;
    const char* child;  // every child of a step; slots without a child are empty
    int stepDraws;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << "population size " << c.size;
}

class ExtremeSize : public testing::TestWithParam<SizeCase> {};

// With all weights and values 2147483647 and that capacity, only a selection of exactly one
// item is worth anything. From the start state of the source, the 200 individuals drawn
// include two such, 71 and 177, both item 2 alone; individuals 1 and 2 pack items 3 and 6,
// and 4, 7 and 9. Rates of -5 never apply, so children are copies of their parents, and a
// pair draws two spins (none while Total is 0), the crossover's rate and two mutation rates.
TEST_P(ExtremeSize, CreatesAndStepsWithTheExactPopulation) {
    const SizeCase& c = GetParam();
    const TMemoryItemTable table = Uniform("2147483647", "2147483647", "2147483647");
    TRandomSource source;
    auto g = TRucksackGeneration::Create(table, c.size, 10, -5, -5, source);
    EXPECT_EQ(source.RandomSeed, SeedAfter(0, c.size * 10));
    EXPECT_EQ(GeneString(g->BestIndividual), c.best);
    EXPECT_EQ(g->BestIndividual, g->GetIndividual(c.bestIndex));
    EXPECT_EQ(g->BestFitness, c.bestFitness);
    for (int i = c.size + 1; i <= MaxPopulationSize; ++i) {
        ASSERT_EQ(g->GetIndividual(i), TIndividual{}) << i;
    }

    const TIndividual best = g->BestIndividual;
    for (int step = 1; step <= 2; ++step) {
        const std::uint32_t seed = source.RandomSeed;
        g->NextGeneration();
        EXPECT_EQ(source.RandomSeed, SeedAfter(seed, c.stepDraws)) << "step " << step;
        for (int i = 1; i <= MaxPopulationSize; ++i) {
            const bool child = i <= c.size / 2 * 2;
            ASSERT_EQ(g->GetIndividual(i), child ? FromGenes(c.child) : TIndividual{}) << i;
        }
        EXPECT_EQ(g->BestIndividual, best);
        EXPECT_EQ(g->BestFitness, c.bestFitness);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Extremes, ExtremeSize,
    testing::Values(SizeCase{0, 1, "0000000000", 0, "", 0}, SizeCase{1, 1, "0010010000", 0, "", 0},
                    SizeCase{2, 1, "0010010000", 0, "0010010000", 3},
                    SizeCase{200, 71, "0100000000", 2147483647, "0100000000", 100 * 5}));

TEST(ExtremeSize, RefusesSizesBeyondThePopulationBeforeDrawing) {
    const TMemoryItemTable table = Uniform("1", "1", "20");
    for (std::int32_t size : {201, -1}) {
        TRandomSource source;
        try {
            TRucksackGeneration::Create(table, size, 10, 5, 70, source);
            ADD_FAILURE() << size << " accepted";
        } catch (const EPopulationSizeError& e) {
            EXPECT_EQ(e.Size(), size);
        }
        EXPECT_EQ(source.RandomSeed, 0u) << size;
    }
}

// Individuals 1 (items 3 and 6) and 2 (items 4, 7 and 9) of the start state are worth -1 and
// -3 x 2147483648: the best fitness is -1 and the roulette's Total is negative, so the
// wheel gives individual 1 without a draw.
TEST(ExtremeRoulette, WithANegativeTotalTakesTheFirstIndividualAndDrawsNoSpin) {
    TMemoryItemTable table = Uniform("1", "-2147483648", "20");
    table.SetCellText(2, ValueRow, "$FFFFFFFF");
    table.SetCellText(5, ValueRow, "0");
    TRandomSource source;
    auto g = TRucksackGeneration::Create(table, 2, 10, -5, -5, source);
    const TIndividual first = g->GetIndividual(1);
    EXPECT_EQ(GeneString(first), "0010010000");
    EXPECT_EQ(g->Fitness(g->GetIndividual(2)), -6442450944);
    EXPECT_EQ(g->BestIndividual, first);
    EXPECT_EQ(g->BestFitness, -1);

    const std::uint32_t seed = source.RandomSeed;
    EXPECT_EQ(g->Select(), first);
    EXPECT_EQ(source.RandomSeed, seed);
    g->NextGeneration();
    EXPECT_EQ(source.RandomSeed, SeedAfter(seed, 3)) << "the crossover's and mutations' rates";
    EXPECT_EQ(g->GetIndividual(1), first);
    EXPECT_EQ(g->GetIndividual(2), first);
    EXPECT_EQ(g->BestFitness, -1);
}

// 200 individuals each worth 2147483647: a Total of 429,496,729,400, far beyond 32 bits. A
// draw r chooses individual r div 2147483647 + 1. Genes 11 to 50 carry each individual's
// number, so that equal selections can be told apart.
TEST(ExtremeRoulette, SpinsATotalBeyondThirtyTwoBitsExactly) {
    const TMemoryItemTable table = Uniform("2147483647", "2147483647", "2147483647");
    TRandomSource source;
    auto g = TRucksackGeneration::Create(table, 200, 10, -5, -5, source);
    for (int i = 1; i <= 200; ++i) {
        TIndividual single = Packing({(i - 1) % ItemCount + 1});
        single.Gene(50) = static_cast<std::uint8_t>(i);
        g->SetIndividual(i, single);
    }
    const TPopulation parents = g->Individuals;
    const auto total = static_cast<TWide>(200) * 2147483647;
    const auto spin = [&](TRandomSource& rng) {
        rng.RandomSeed = rng.RandomSeed * 134775813u + 1u;
        const auto r = static_cast<std::uint64_t>((rng.RandomSeed * total) >> 32);
        return parents.at(r / 2147483647);
    };

    int highest = 0;
    for (int n = 0; n < 100; ++n) {
        TRandomSource expected = source;
        const TIndividual chosen = spin(expected);
        ASSERT_EQ(g->Select(), chosen) << "spin " << n;
        ASSERT_EQ(source.RandomSeed, expected.RandomSeed);
        highest = std::max(highest, static_cast<int>(chosen.Gene(50)));
    }
    EXPECT_GT(highest, 100) << "the draws reach the upper half of the wheel";

    // A whole step: each pair spins twice, then draws three rates that never apply.
    TRandomSource replay = source;
    g->NextGeneration();
    for (std::size_t slot = 0; slot < 200; slot += 2) {
        const TIndividual first = spin(replay);
        const TIndividual second = spin(replay);
        replay.RandomSeed = SeedAfter(replay.RandomSeed, 3);
        ASSERT_EQ(g->Individuals[slot], first) << slot + 1;
        ASSERT_EQ(g->Individuals[slot + 1], second) << slot + 2;
    }
    EXPECT_EQ(source.RandomSeed, replay.RandomSeed);
    EXPECT_EQ(g->BestFitness, 2147483647);
}

// The default table and capacity 20, worked out without the program's evaluation.
TFitness DefaultValue(const TIndividual& selection) {
    TFitness weight = 0;
    TFitness value = 0;
    for (int item = 1; item <= ItemCount; ++item) {
        if (selection.Gene(item) == 1) {
            weight += DefaultWeights[static_cast<std::size_t>(item - 1)];
            value += DefaultValues[static_cast<std::size_t>(item - 1)];
        }
    }
    return weight > 20 ? 0 : value;
}

// Genes in which two individuals differ.
int Distance(const TIndividual& a, const TIndividual& b) {
    int n = 0;
    for (std::size_t j = 0; j < a.Genes.size(); ++j) {
        n += a.Genes[j] != b.Genes[j];
    }
    return n;
}

struct RatesCase {
    std::int32_t mutation;
    std::int32_t crossover;
};

void PrintTo(const RatesCase& c, std::ostream* os) {
    *os << "mutation rate " << c.mutation << ", crossover rate " << c.crossover;
}

class ExtremeRates : public testing::TestWithParam<RatesCase> {};

// Fifty genes in each of 200 individuals, stepped several times with rates that never or
// always apply: each pair draws its two spins, one or two numbers for the crossover and one
// or two for each mutation; genes stay 0 or 1 and BestFitness is the best ever seen.
TEST_P(ExtremeRates, StepFiftyGenesOfTwoHundredIndividuals) {
    const auto [mutation, crossover] = GetParam();
    const TMemoryItemTable table = DefaultTable();
    TRandomSource source;
    auto g = TRucksackGeneration::Create(table, 200, 50, mutation, crossover, source);
    const int perPair = (crossover >= 100 ? 2 : 1) + 2 * (mutation >= 100 ? 2 : 1);
    TFitness seen = g->BestFitness;
    for (int step = 1; step <= 4; ++step) {
        const TPopulation parents = g->Individuals;
        TFitness total = 0;
        for (const TIndividual& parent : parents) {
            total += DefaultValue(parent);
        }
        const std::uint32_t seed = source.RandomSeed;
        g->NextGeneration();
        ASSERT_EQ(source.RandomSeed, SeedAfter(seed, 100 * (perPair + (total > 0 ? 2 : 0))));

        for (const TIndividual& child : g->Individuals) {
            ASSERT_TRUE(std::all_of(child.Genes.begin(), child.Genes.end(),
                                    [](std::uint8_t gene) { return gene <= 1; }));
            seen = std::max(seen, DefaultValue(child));
            if (crossover < 100) {
                // Without crossover a child is its parent, changed in at most one gene.
                int nearest = 50;
                for (const TIndividual& parent : parents) {
                    nearest = std::min(nearest, Distance(child, parent));
                }
                ASSERT_LE(nearest, mutation >= 100 ? 1 : 0) << "step " << step;
            }
        }
        EXPECT_EQ(g->BestFitness, seen) << "step " << step;
        EXPECT_EQ(DefaultValue(g->BestIndividual), seen);
    }
}

INSTANTIATE_TEST_SUITE_P(Extremes, ExtremeRates,
                         testing::Values(RatesCase{-5, -5}, RatesCase{500, 500}, RatesCase{-5, 500},
                                         RatesCase{500, -5}));

}  // namespace
