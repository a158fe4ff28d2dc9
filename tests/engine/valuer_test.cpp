#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "knapsack/fixed_generation.h"
#include "knapsack/gene_bits.h"
#include "knapsack/rucksack_generation.h"
#include "knapsack/selection.h"
#include "knapsack/selection_repair.h"
#include "knapsack/selection_totals.h"
#include "knapsack/selection_valuer.h"

namespace {

// The rule written out: the packed items' values, 0 when they weigh more than the capacity.
TFitness Reference(const std::vector<std::int32_t>& weights,
                   const std::vector<std::int32_t>& values, std::int64_t capacity,
                   const TIndividual& selection) {
    TFitness weight = 0;
    TFitness value = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (selection.Genes[i] == 1) {
            weight += weights[i];
            value += values[i];
        }
    }
    return weight > capacity ? 0 : value;
}

// Tabled up to 16 items, summed beyond; both give the rule's value for every kind of
// selection: genes of 0 and 1, other genes (not packed), and genes after the items (not read).
TEST(SelectionValuer, GivesTheValueOfTheRuleForOneToFiftyItems) {
    std::mt19937 random(11);
    for (int n : {1, 2, 9, 10, 15, 16, 17, 31, 50}) {
        SCOPED_TRACE(n);
        std::uniform_int_distribution<std::int32_t> number(-5, 2'000'000'000);
        std::vector<std::int32_t> weights, values;
        for (int i = 0; i < n; ++i) {
            weights.push_back(number(random));
            values.push_back(number(random));
        }
        const std::int64_t capacity = std::int64_t{n} * 600'000'000;
        const TSelectionValuer valuer(weights, values, capacity);
        EXPECT_EQ(valuer.ItemCount(), n);
        EXPECT_EQ(valuer.Tabled(), n <= TSelectionValuer::MostTabledItems);
        std::uniform_int_distribution<int> gene(0, 20);
        for (int trial = 0; trial < 2000; ++trial) {
            TIndividual selection;
            for (std::size_t i = 0; i < selection.Genes.size(); ++i) {
                const int g = gene(random);
                // Mostly 0 and 1, sometimes another byte; after the n items anything.
                selection.Genes[i] = static_cast<std::uint8_t>(g < 10 ? 0 : g < 20 ? 1 : 2 + g);
            }
            ASSERT_EQ(valuer.Value(selection), Reference(weights, values, capacity, selection))
                << "trial " << trial;
        }
        EXPECT_EQ(valuer.Value(TIndividual{}), 0);  // nothing packed
    }
}

// Totals by groups of eight items, whole or not: the packed items' weight and value, a gene
// other than 0 or 1 among the items flagged (and packing nothing), genes after them not read;
// the same from the genes' bits, each item's bit where its gene is 1 or neither 0 nor 1.
TEST(SelectionTotals, SumsThePackedItemsAndFlagsOtherGenesOfTheItemsOnly) {
    std::mt19937 random(5);
    for (int n : {1, 7, 8, 9, 16, 17, 31, 48, 49, 50}) {
        SCOPED_TRACE(n);
        std::uniform_int_distribution<std::int32_t> number(-2'000'000'000, 2'000'000'000);
        std::vector<std::int32_t> weights, values;
        for (int i = 0; i < n; ++i) {
            weights.push_back(number(random));
            values.push_back(number(random));
        }
        const TSelectionTotals totals(weights, values);
        std::uniform_int_distribution<int> gene(0, 40);
        for (int trial = 0; trial < 2000; ++trial) {
            TIndividual selection;
            TFitness weight = 0, value = 0;
            bool other = false;
            std::uint64_t ones = 0, otherBits = 0;
            for (std::size_t i = 0; i < selection.Genes.size(); ++i) {
                const int g = gene(random);
                selection.Genes[i] = static_cast<std::uint8_t>(g < 20 ? 0 : g < 40 ? 1 : 215 + g);
                if (i < weights.size()) {
                    weight += selection.Genes[i] == 1 ? weights[i] : 0;
                    value += selection.Genes[i] == 1 ? values[i] : 0;
                    other = other || selection.Genes[i] > 1;
                    ones |= std::uint64_t{selection.Genes[i] == 1} << i;
                    otherBits |= std::uint64_t{selection.Genes[i] > 1} << i;
                }
            }
            const TGeneBits bits = GeneBitsOf(selection, n);
            ASSERT_EQ(bits.Ones, ones) << "trial " << trial;
            ASSERT_EQ(bits.Others, otherBits) << "trial " << trial;
            const TSelectionTotals::TTotals byBits = totals.OfBits(bits.Ones);
            ASSERT_EQ(byBits.Weight, weight) << "trial " << trial;
            ASSERT_EQ(byBits.Value, value) << "trial " << trial;
            std::uint64_t others = 0;
            const TSelectionTotals::TTotals found = totals.Of(selection, others);
            ASSERT_EQ(found.Weight, weight) << "trial " << trial;
            ASSERT_EQ(found.Value, value) << "trial " << trial;
            ASSERT_EQ(others != 0, other) << "trial " << trial;
        }
    }
}

TEST(SelectionValuer, MatchesTheEnginesValueOfEveryTenItemSelection) {
    for (std::int32_t capacity : {-3, 0, 9, 20, 40}) {
        const TFixedItems items(DefaultWeights, DefaultValues, capacity);
        const TSelectionValuer valuer(DefaultWeights, DefaultValues, capacity);
        for (int key = 0; key < SelectionCount; ++key) {
            ASSERT_EQ(valuer.Value(SelectionOfKey(key)), SelectionValue(items, SelectionOfKey(key)))
                << capacity << ", key " << key;
        }
    }
}

TEST(SelectionValuer, RefusesNoItemsTooManyAndUnequalLists) {
    const std::vector<std::int32_t> none;
    const std::vector<std::int32_t> one{1};
    const std::vector<std::int32_t> many(51, 1);
    const std::vector<std::int32_t> fifty(50, 1);
    EXPECT_THROW(TSelectionValuer(none, none, 1), std::invalid_argument);
    EXPECT_THROW(TSelectionValuer(many, many, 1), std::invalid_argument);
    EXPECT_THROW(TSelectionValuer(one, fifty, 1), std::invalid_argument);
    EXPECT_NO_THROW(TSelectionValuer(fifty, fifty, 1));
}

// The study's generation draws and breeds as the window's on the same numbers, in the
// window's algorithm and in variations of it, a repair of over-weight selections included;
// each keeps the values its populations were made with, for a caller that records them.
TEST(FixedGeneration, StepsAsTheWindowsGenerationDoes) {
    TRucksackAlgorithm varied;
    varied.Breeding.Selection = ESelection::Tournament;
    varied.Breeding.TournamentSize = 3;
    varied.Breeding.Elitism = 1;
    TRucksackAlgorithm repaired;
    repaired.Breeding.Selection = ESelection::Rank;
    repaired.Breeding.Crossover = ECrossover::Uniform;
    repaired.Infeasible = EInfeasible::Repair;
    for (const TRucksackAlgorithm& algorithm : {TRucksackAlgorithm{}, varied, repaired}) {
        for (std::int32_t population : {0, 1, 2, 51, 200}) {
            if (population < algorithm.Breeding.Elitism) {
                continue;  // no elite larger than the population
            }
            SCOPED_TRACE(population);
            const TFixedItems items(DefaultWeights, DefaultValues, DefaultCapacity);
            const TSelectionValuer valuer(DefaultWeights, DefaultValues, DefaultCapacity);
            TSelectionRepair repair(items);
            TRandomSource windowRandom{42};
            TRandomSource fixedRandom{42};
            const auto window = TRucksackGeneration::Create(items, population, ItemCount, 30, 80,
                                                            windowRandom, algorithm);
            const auto fixed = TFixedGeneration::Create(
                valuer, population, 30, 80, fixedRandom, algorithm.Breeding,
                algorithm.Infeasible == EInfeasible::Repair ? &repair : nullptr);
            EXPECT_EQ(fixed->GeneCount, ItemCount);
            for (int step = 0; step < 30; ++step) {
                ASSERT_EQ(fixed->Individuals, window->Individuals) << step;
                ASSERT_EQ(fixed->BestFitness, window->BestFitness) << step;
                ASSERT_EQ(fixed->BestIndividual, window->BestIndividual) << step;
                // The values kept from making the population are each individual's own.
                ASSERT_EQ(fixed->ValuesWhenMade().size(), static_cast<std::size_t>(population));
                for (std::size_t i = 0; i < fixed->ValuesWhenMade().size(); ++i) {
                    ASSERT_EQ(fixed->ValuesWhenMade()[i], valuer.Value(fixed->Individuals[i]))
                        << step << " " << i;
                    ASSERT_EQ(window->ValuesWhenMade()[i], fixed->ValuesWhenMade()[i]);
                }
                fixed->NextGeneration();
                window->NextGeneration();
            }
            EXPECT_EQ(fixedRandom.RandomSeed, windowRandom.RandomSeed);
        }
    }
    const TSelectionValuer valuer(DefaultWeights, DefaultValues, DefaultCapacity);
    TRandomSource random;
    EXPECT_THROW(TFixedGeneration::Create(valuer, 201, 5, 70, random), EPopulationSizeError);
    EXPECT_EQ(random.RandomSeed, 0u);
}

}  // namespace
