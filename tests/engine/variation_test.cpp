// The variations of the genetic algorithm that the lab compares with the window's: each
// operator on a small case worked out by hand, and the window's algorithm left draw for draw.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "ga/operators.h"
#include "knapsack/rucksack_generation.h"
#include "knapsack/selection.h"
#include "knapsack/selection_repair.h"
#include "test_generation.h"

namespace {

// Counts the genes that are 1.
TFitness Ones(const TIndividual& ind) {
    // Adds up the gene bytes of the whole array, which is the number of ones as long as the genes
    // are 0 or 1.
    TFitness n = 0;
    for (auto g : ind.Genes) {
        n += g;
    }
    return n;
}

// The window's step as its rules read, written out plainly: a random source that records
// every draw, the roulette walk, the crossover of a prefix and the mutation of one gene.
struct TWindowStep {
    // Held by reference, so the items must outlive the step object. The random source below is a
    // copy of its own, and drawing from it leaves the generation's source alone.
    const TItemNumbers& items;
    TRandomSource random;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> draws;  // bound and result

    std::uint64_t Draw(std::uint64_t n) {
        // Uses the wide draw for small bounds too; up to 65535 it gives the same number as the
        // narrow one.
        draws.emplace_back(n, random.RandomWide(n));
        return draws.back().second;
    }
    // Returns a copy, because crossover and mutation change the parent in place while later spins
    // still read the old population.
    TIndividual Spin(const TPopulation& population, int size) {
        TFitness total = 0;
        for (int k = 0; k < size; ++k) {
            total += SelectionValue(items, population[static_cast<std::size_t>(k)]);
        }
        // Such a population is not spun: its first individual is taken and no draw is recorded,
        // just as Select must do.
        if (total <= 0) {
            return population[0];
        }
        auto r = static_cast<TFitness>(Draw(static_cast<std::uint64_t>(total)));
        int k = 0;
        // k is counted up before the test, so it ends one past the individual chosen. With values
        // 3, 0, 5 and r = 3 the remainders are 0, 0 and -5, k ends at 3 and index 2 is returned.
        do {
            r -= SelectionValue(items, population[static_cast<std::size_t>(k)]);
            ++k;
        } while (r >= 0 && k < size);
        return population[static_cast<std::size_t>(k - 1)];
    }
    // The order of the draws is what this reference fixes: two spins, the crossover rate, the
    // prefix if it applies, then for each child the mutation rate and, if it applies, the
    // position. All of them come from one state, so swapping any two would change the children.
    void Step(TPopulation& population, int size, int mutation, int crossover) {
        // Starts out empty, so with an odd size the last slot in use stays an empty individual.
        TPopulation children{};
        for (int pair = 0; pair < size / 2; ++pair) {
            TIndividual a = Spin(population, size);
            TIndividual b = Spin(population, size);
            if (static_cast<int>(Draw(100)) < crossover) {
                // The draw of 0 to 9 becomes a prefix of 1 to 10 genes; a crossover that applies
                // exchanges at least gene 1.
                const int prefix = static_cast<int>(Draw(10)) + 1;
                for (int k = 1; k <= prefix; ++k) {
                    std::swap(a.Gene(k), b.Gene(k));
                }
            }
            for (TIndividual* child : {&a, &b}) {
                if (static_cast<int>(Draw(100)) < mutation) {
                    const int p = static_cast<int>(Draw(10)) + 1;
                    // Turns 0 into 1 and 1 into 0.
                    child->Gene(p) = static_cast<std::uint8_t>(1 - child->Gene(p));
                }
            }
            children[static_cast<std::size_t>(2 * pair)] = a;
            children[static_cast<std::size_t>(2 * pair + 1)] = b;
        }
        // Replaced only after the last pair, since the spins of each pair must see the old
        // population.
        population = children;
    }
};

TEST(WindowAlgorithm, DrawsExactlyWhatTheWindowsStepDraws) {
    std::mt19937 engine(23);
    for (int run = 0; run < 30; ++run) {
        auto column = [&] {
            TFixedItems::TColumn numbers{};
            for (auto& n : numbers) {
                n = std::uniform_int_distribution<std::int32_t>(0, 14)(engine);
            }
            return numbers;
        };
        // The language leaves open in which order these three arguments are worked out. It does
        // not matter here, because both generations and the written-out step share the finished
        // items.
        const TFixedItems items(column(), column(),
                                std::uniform_int_distribution<std::int32_t>(0, 60)(engine));
        const std::int32_t size = std::uniform_int_distribution<std::int32_t>(0, 200)(engine);
        const std::int32_t mutation = std::uniform_int_distribution<std::int32_t>(0, 100)(engine);
        const std::int32_t crossover = std::uniform_int_distribution<std::int32_t>(0, 100)(engine);
        const auto start = static_cast<std::uint32_t>(engine());

        TRandomSource plainRandom{start};
        TRandomSource namedRandom{start};
        // The first call leaves the algorithm out and the second passes a default one; both must
        // breed the same.
        auto plain = TRucksackGeneration::Create(items, size, 10, mutation, crossover, plainRandom);
        auto named = TRucksackGeneration::Create(items, size, 10, mutation, crossover, namedRandom,
                                                 TRucksackAlgorithm{});
        // Built after the generation has been created, so the copied source stands just behind the
        // draws for the first population.
        TWindowStep window{items, plainRandom, {}};
        TPopulation population = plain->Individuals;
        for (int step = 1; step <= 6; ++step) {
            window.draws.clear();
            window.Step(population, size, mutation, crossover);
            plain->NextGeneration();
            named->NextGeneration();
            ASSERT_EQ(plain->Individuals, population) << "run " << run << ", step " << step;
            ASSERT_EQ(named->Individuals, population);
            // The same number of draws: the generator never comes back to a state sooner.
            ASSERT_EQ(plainRandom.RandomSeed, window.random.RandomSeed);
            ASSERT_EQ(namedRandom.RandomSeed, window.random.RandomSeed);
        }
    }
}

TEST(Tournament, OfThreeTakesTheFittestDrawnAndTheFirstDrawnAmongEquals) {
    const std::vector<TFitness> fitness{3, 9, 4, 9, 1};
    struct TCase {
        std::uint64_t draws[3];
        std::size_t winner;  // slot - 1
    };
    // Draws 0, 2, 4 meet the values 3, 4 and 1, so index 2 wins. Draws 3, 1, 0 meet 9, 9 and 3,
    // and index 3 stays because an equal value drawn later does not replace it. Drawing index 4
    // three times shows that one individual may be drawn repeatedly.
    for (const TCase& c : {TCase{{0, 2, 4}, 2}, TCase{{3, 1, 0}, 3}, TCase{{1, 3, 3}, 1},
                           TCase{{4, 4, 4}, 4}, TCase{{4, 0, 2}, 2}}) {
        TRandomSource random{SeedDrawingEach({{5, c.draws[0]}, {5, c.draws[1]}, {5, c.draws[2]}})};
        TRandomSource threeDraws = random;
        threeDraws.Advance(3);
        EXPECT_EQ(TTournament(fitness, 3).Pick(random), c.winner) << c.draws[0] << c.draws[1];
        EXPECT_EQ(random.RandomSeed, threeDraws.RandomSeed) << "one draw per individual";
    }
}

TEST(Tournament, ChoosesTheParentsOfAStep) {
    // Two individuals worth 5 and 8: the first tournament draws only individual 1, the
    // second draws 1, 2, 1; with rates of 0 the children are the parents.
    TRandomSource random;
    TBreeding breeding;
    breeding.Selection = ESelection::Tournament;
    breeding.TournamentSize = 3;
    auto g = TTestGeneration::WithFitness({5, 8}, random, breeding);
    // Pins only the six tournament draws. The rate draws that follow may come out as they like,
    // since a rate of 0 never applies.
    random.RandomSeed = SeedDrawingEach({{2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 1}, {2, 0}});
    const TIndividual first = g->GetIndividual(1);
    const TIndividual second = g->GetIndividual(2);
    g->NextGeneration();
    EXPECT_EQ(g->GetIndividual(1), first);
    EXPECT_EQ(g->GetIndividual(2), second);
}

TEST(RankWheel, GivesEachSlotAsManyOfTheDrawsAsItsRank) {
    struct TCase {
        std::vector<TFitness> fitness;
        std::vector<std::size_t> picks;  // the slot - 1 of every draw from 0 to N(N+1)/2 - 1
    };
    // 5, 2, 5, 0 rank 4, 2, 3, 1 (the first 5 above the second); equals rank by slot.
    for (const TCase& c :
         {TCase{{5, 2, 5, 0}, {0, 0, 0, 0, 1, 1, 2, 2, 2, 3}}, TCase{{7, 7, 7}, {0, 0, 0, 1, 1, 2}},
          TCase{{-4, 0, 12}, {0, 1, 1, 2, 2, 2}}, TCase{{1, 2}, {0, 1, 1}}}) {
        const TRankWheel wheel(c.fitness);
        for (std::size_t r = 0; r < c.picks.size(); ++r) {
            // The bound is the sum of the ranks: 4 + 2 + 3 + 1 = 10 in the first case. Going
            // through every draw below it also checks where one slot ends and the next begins, as
            // between draws 3 and 4.
            TRandomSource random{SeedDrawing(c.picks.size(), r)};
            EXPECT_EQ(wheel.Pick(random), c.picks[r]) << c.fitness[0] << " draw " << r;
        }
    }
}

struct CrossCase {
    const char* name;
    // The int is the number of genes in use; genes after it must stay where they are.
    void (*cross)(TIndividual&, TIndividual&, int, TRandomSource&);
    std::vector<std::uint64_t> draws;  // each of bound 10 for the cut points, 2 for uniform
    const char* a;
    const char* b;
    const char* crossedA;
    const char* crossedB;
};

class Crossovers : public testing::TestWithParam<CrossCase> {};

TEST_P(Crossovers, ExchangeTheGenesTheirDrawsName) {
    const CrossCase& c = GetParam();
    // The bound must be the one the operator itself draws with, or the seed found would give it
    // other numbers.
    const std::uint64_t bound = c.cross == CrossUniform ? 2 : 10;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> draws;
    for (std::uint64_t d : c.draws) {
        draws.emplace_back(bound, d);
    }
    std::uint32_t seed = 0;
    switch (draws.size()) {  // SeedDrawingEach takes a list written out
        case 1:
            seed = SeedDrawingEach({draws[0]});
            break;
        case 2:
            seed = SeedDrawingEach({draws[0], draws[1]});
            break;
        default:
            ASSERT_EQ(draws.size(), 10u);
            seed = SeedDrawingEach({draws[0], draws[1], draws[2], draws[3], draws[4], draws[5],
                                    draws[6], draws[7], draws[8], draws[9]});
    }
    TRandomSource random{seed};
    TIndividual a = FromGenes(c.a);
    TIndividual b = FromGenes(c.b);
    a.Gene(11) = 1;  // beyond the genes in use: never exchanged
    c.cross(a, b, 10, random);
    EXPECT_EQ(GeneString(a), c.crossedA);
    EXPECT_EQ(GeneString(b), c.crossedB);
    EXPECT_EQ(a.Gene(11), 1);
    EXPECT_EQ(b.Gene(11), 0);
    TRandomSource expected{seed};
    // An operator that drew more or fewer numbers than the case lists would end in another state,
    // even if the genes came out right.
    expected.Advance(c.draws.size());
    EXPECT_EQ(random.RandomSeed, expected.RandomSeed);
}

// OnePoint draws 3 and exchanges genes 1 to 4. The two-point draws 7 and 2 count from 0 and
// include both ends, so genes 3 to 8 change places whichever comes first; 4 and 4 exchange gene 5
// alone, 9 and 0 exchange everything. In the uniform case each gene has its own draw and 1 means
// exchange, here for genes 1, 4, 5, 9 and 10.
INSTANTIATE_TEST_SUITE_P(
    KnownGenes, Crossovers,
    testing::Values(
        CrossCase{
            "OnePoint", CrossOnePoint, {3}, "1111111111", "0000000000", "0000111111", "1111000000"},
        CrossCase{"TwoPointLargerFirst",
                  CrossTwoPoint,
                  {7, 2},
                  "1111111111",
                  "0000000000",
                  "1100000011",
                  "0011111100"},
        CrossCase{"TwoPointSmallerFirst",
                  CrossTwoPoint,
                  {2, 7},
                  "1111111111",
                  "0000000000",
                  "1100000011",
                  "0011111100"},
        CrossCase{"TwoPointOneGene",
                  CrossTwoPoint,
                  {4, 4},
                  "1111111111",
                  "0000000000",
                  "1111011111",
                  "0000100000"},
        CrossCase{"TwoPointAllGenes",
                  CrossTwoPoint,
                  {9, 0},
                  "1100110011",
                  "0101010101",
                  "0101010101",
                  "1100110011"},
        CrossCase{"Uniform",
                  CrossUniform,
                  {1, 0, 0, 1, 1, 0, 0, 0, 1, 1},
                  "1010101010",
                  "0000000000",
                  "0010001000",
                  "1000100010"}),
    [](const testing::TestParamInfo<CrossCase>& param) { return std::string(param.param.name); });

TEST(Crossover, OfEachKindDrawsTheRateAndThenItsOwnNumbersOnlyWhenItApplies) {
    struct TCase {
        ECrossover kind;
        int draws;  // after the rate's, when the crossover applies
    };
    for (const TCase& c : {TCase{ECrossover::OnePoint, 1}, TCase{ECrossover::TwoPoint, 2},
                           TCase{ECrossover::Uniform, 10}}) {
        for (const std::int32_t rate : {0, 100}) {
            TBreeding breeding;
            breeding.Crossover = c.kind;
            TRandomSource random;
            auto g = TTestGeneration::Create(Ones, 2, 10, 0, rate, random, breeding);
            TRandomSource expected = random;
            // One draw for the rate in either case, then 1, 2 or 10 more with a rate of 100.
            // Uniform needs 10 because it draws once for each gene in use.
            expected.Advance(rate == 0 ? 1 : 1 + static_cast<std::uint64_t>(c.draws));
            TIndividual a = g->GetIndividual(1);
            TIndividual b = g->GetIndividual(2);
            g->Crossover(a, b);
            EXPECT_EQ(random.RandomSeed, expected.RandomSeed) << static_cast<int>(c.kind);
        }
    }
}

TEST(Elite, IsTheBestFirstAndEqualsBySlot) {
    const std::vector<TFitness> fitness{3, 9, 4, 9, 1};
    const auto slots = EliteSlots(fitness, 3);
    // Indexes 1 and 3 both hold 9, and the lower slot comes first; index 2 with its 4 follows.
    // Only the first three entries are compared.
    EXPECT_EQ(std::vector<int>(slots.begin(), slots.begin() + 3), (std::vector<int>{1, 3, 2}));
}

TEST(Elite, TakesTheLastSlotsAfterTheChildrenOfTheWindowsAlgorithm) {
    // With size 5 and elite 1 the elite takes the slot that an odd size would leave empty. With
    // size 7 and elite 7 no child remains, yet the step must still draw as often as the twin's.
    for (const auto& [size, elite] : {std::pair{6, 2}, std::pair{5, 1}, std::pair{7, 7}}) {
        TRandomSource random{99};
        TRandomSource twinRandom{99};
        TBreeding breeding;
        breeding.Elitism = elite;
        auto g = TTestGeneration::Create(Ones, size, 10, 30, 70, random, breeding);
        auto twin = TTestGeneration::Create(Ones, size, 10, 30, 70, twinRandom);
        // The old population, the best first and equals by slot.
        std::vector<TIndividual> ranked(g->Individuals.begin(), g->Individuals.begin() + size);
        // Must happen before the step replaces the population. A stable sort keeps individuals of
        // equal value in the order of their slots.
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& x, const auto& y) { return Ones(x) > Ones(y); });
        g->NextGeneration();
        twin->NextGeneration();
        for (int i = 1; i <= size - elite; ++i) {
            EXPECT_EQ(g->GetIndividual(i), twin->GetIndividual(i)) << size << " slot " << i;
        }
        for (int k = 0; k < elite; ++k) {
            // For size 6 and elite 2 these are slots 5 and 6, the best individual in slot 5.
            EXPECT_EQ(g->GetIndividual(size - elite + 1 + k), ranked[static_cast<std::size_t>(k)])
                << size << " elite " << k;
        }
        EXPECT_GE(Ones(g->CurrentBest()), Ones(ranked[0])) << "the best is kept";
        EXPECT_EQ(random.RandomSeed, twinRandom.RandomSeed) << "the elite draws nothing";
    }
}

TEST(Elite, KeepsThePopulationsBestStepAfterStep) {
    TRandomSource random{7};
    TBreeding breeding;
    breeding.Elitism = 1;
    // With both rates at 100 each child is crossed and mutated, so without the elite the best
    // could easily be lost in a step.
    auto g = TTestGeneration::Create(Ones, 20, 10, 100, 100, random, breeding);
    TFitness best = Ones(g->CurrentBest());
    for (int step = 0; step < 40; ++step) {
        g->NextGeneration();
        ASSERT_GE(Ones(g->CurrentBest()), best) << step;
        best = Ones(g->CurrentBest());
        // The stored best never falls, so the two can stay equal only if the population's own best
        // does not fall either.
        ASSERT_EQ(g->BestFitness, best);
    }
}

TEST(Breeding, OutsideItsLimitsIsRefusedBeforeAnythingIsDrawn) {
    const auto refused = [](TBreeding breeding, std::int32_t size) {
        TRandomSource random;
        EXPECT_THROW(TTestGeneration::Create(Ones, size, 10, 5, 70, random, breeding),
                     std::invalid_argument);
        // A new source starts at 0. If it still stands there, the limits were checked before the
        // first population was drawn.
        EXPECT_EQ(random.RandomSeed, 0u);
    };
    const auto elite = [](std::int32_t k) {
        TBreeding breeding;
        breeding.Elitism = k;
        return breeding;
    };
    const auto tournament = [](std::int32_t size) {
        TBreeding breeding;
        breeding.Selection = ESelection::Tournament;
        breeding.TournamentSize = size;
        return breeding;
    };
    refused(elite(3), 2);
    refused(elite(-1), 2);
    refused(tournament(0), 10);
    refused(tournament(201), 10);
    TRandomSource random;
    // An elite as large as the population is still allowed.
    EXPECT_NO_THROW(TTestGeneration::Create(Ones, 2, 10, 5, 70, random, elite(2)));
}

struct RepairCase {
    TFixedItems items;
    const char* genes;
    const char* repaired;
};

class Repair : public testing::TestWithParam<RepairCase> {};

TEST_P(Repair, TakesOutTheLowestValuePerWeightFirstUntilItFits) {
    const RepairCase& c = GetParam();
    // Repair changes the selection in place and uses only the items given here, so no random
    // source is needed.
    TSelectionRepair repair(c.items);
    TIndividual selection = FromGenes(c.genes);
    repair.Repair(selection);
    EXPECT_EQ(GeneString(selection), c.repaired);
}

// The default items: weights 5 3 1 1 10 2 7 1 2 3, values 4 7 2 1 3 2 1 10 8 6; by value per
// weight from the lowest: 7, 5, 1, 4 and 6 (1 each), 3 and 10 (2 each), 2, 9, 8.
TFixedItems Default(std::int32_t capacity) {
    return {DefaultWeights, DefaultValues, capacity};
}
// Item 1 weighs 0, item 2 -2, item 3 4 (value 8), item 4 1 (value 1); the others nothing.
TFixedItems Odd(std::int32_t capacity) {
    return {{0, -2, 4, 1, 0, 0, 0, 0, 0, 0}, {5, 1, 8, 1, 0, 0, 0, 0, 0, 0}, capacity};
}

// At capacity 0, items 1 and 2 weigh 8; item 1 goes first with 4 per 5, and the 3 left are still
// too heavy, so item 2 goes too. At -1 even an empty selection, weighing 0, would not fit. At -3
// the odd items 1 and 2 weigh -2, and taking out a weight of 0 or -2 would not make them lighter.
INSTANTIATE_TEST_SUITE_P(
    KnownSelections, Repair,
    testing::Values(
        // All ten weigh 35: without 7 (28) and 5 (18) they fit.
        RepairCase{Default(20), "1111111111", "1111010111"},
        // 4, 6, 8, 9, 10 weigh 9: item 4 goes before item 6, its equal, and 8 fits.
        RepairCase{Default(8), "0001010111", "0000010111"},
        RepairCase{Default(20), "1110000000", "1110000000"},  // fits as it is
        RepairCase{Default(0), "1100000000", "0000000000"},
        RepairCase{Default(-1), "0100000000", "0100000000"},  // cannot fit: stays
        // Weight 3 at capacity 1: item 4 (1 per 1) out, then item 3 (8 per 4); the items of
        // no or negative weight stay.
        RepairCase{Odd(1), "1111000000", "1100000000"},
        RepairCase{Odd(-3), "1100000000", "1100000000"}));

TEST(Repair, OfFixedNumbersGivesWhatTheTablesRepairGivesAndCoversEveryItem) {
    for (const std::int32_t capacity : {-1, 0, 8, 12, 20}) {
        TSelectionRepair fixed(DefaultWeights, DefaultValues, capacity);
        const TFixedItems items = Default(capacity);
        TSelectionRepair table(items);
        // One repair object serves every key in turn, so a result that depended on the selection
        // repaired before would show as a difference.
        for (int key = 0; key < SelectionCount; ++key) {
            TIndividual a = SelectionOfKey(key);
            TIndividual b = a;
            fixed.Repair(a);
            table.Repair(b);
            ASSERT_EQ(a, b) << capacity << " " << key;
        }
    }
    // Twelve items of weight 1 and values 1 to 12 at capacity 5: the five most valuable stay.
    const std::vector<std::int32_t> ones(12, 1);
    const std::vector<std::int32_t> values{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // All twelve weigh 12, so seven must go. Equal weights leave the value to decide, which takes
    // out items 1 to 7. Items 11 and 12 show that the repair is not limited to ten genes.
    TSelectionRepair twelve(ones, values, 5);
    TIndividual all;
    for (int gene = 1; gene <= 12; ++gene) {
        all.Gene(gene) = 1;
    }
    twelve.Repair(all);
    for (int gene = 1; gene <= 12; ++gene) {
        EXPECT_EQ(all.Gene(gene), gene >= 8 ? 1 : 0) << gene;
    }
    const std::vector<std::int32_t> eleven(11, 1);
    // Eleven weights against twelve values: lists of unequal length are refused.
    EXPECT_THROW(TSelectionRepair(eleven, values, 5), std::invalid_argument);
}

TEST(Repair, HoldsEveryIndividualWithinTheCapacityAndDrawsNothing) {
    const TFixedItems items = Default(12);
    TRandomSource random{5};
    TRandomSource zeroRandom{5};
    TRucksackAlgorithm algorithm;
    algorithm.Infeasible = EInfeasible::Repair;
    auto repaired = TRucksackGeneration::Create(items, 60, 10, 20, 70, random, algorithm);
    auto zero = TRucksackGeneration::Create(items, 60, 10, 20, 70, zeroRandom);
    // Equal states after creation show that repairing the first population drew nothing.
    EXPECT_EQ(random.RandomSeed, zeroRandom.RandomSeed);
    TSelectionRepair repair(items);
    for (int i = 1; i <= 60; ++i) {
        TIndividual drawn = zero->GetIndividual(i);
        // The generation without repair holds the individuals as they were drawn. Repairing them
        // here must give what the other generation stored at creation.
        repair.Repair(drawn);
        EXPECT_EQ(repaired->GetIndividual(i), drawn) << "created " << i;
    }
    const auto weight = [&](const TIndividual& s) {
        std::int32_t sum = 0;
        for (int item = 1; item <= 10; ++item) {
            // Multiplying by the gene counts a packed item once and leaves out the others, given
            // genes of 0 or 1.
            sum += s.Gene(item) * DefaultWeights[static_cast<std::size_t>(item - 1)];
        }
        return sum;
    };
    for (int step = 0; step < 10; ++step) {
        repaired->NextGeneration();
        for (int i = 1; i <= 60; ++i) {
            // Holds after each step and not just at creation, so children that crossover or
            // mutation made too heavy have to be repaired as well.
            ASSERT_LE(weight(repaired->GetIndividual(i)), 12) << step << " " << i;
        }
    }
    // The stored value must belong to the repaired genes; one taken before the repair could
    // differ, as an over-weight selection counts 0.
    EXPECT_EQ(repaired->BestFitness, SelectionValue(items, repaired->BestIndividual));
}

}  // namespace
