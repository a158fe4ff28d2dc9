/*
 * Tests one step of the genetic algorithm, from the choice of parents through crossover and
 * mutation to the new population and its best individual. Most tests set or copy the random state,
 * run an operation and compare the state afterwards as well, because an extra or a dropped draw
 * would shift whatever is drawn later. SelectLinear and NextGenerationLinear serve as the
 * reference for Select and NextGeneration on random populations. The last tests throw from the
 * value function to see what a step that breaks off leaves behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "runtime/failure.h"
#include "test_generation.h"

namespace {

TEST(Select, WithoutPositiveTotalReturnsTheFirstIndividualAndDrawsNothing) {
    // The totals are 0 and -1. The second list has positive values, yet its sum alone decides that
    // the wheel is not spun.
    for (auto values : {std::vector<TFitness>{0, 0, 0}, std::vector<TFitness>{-4, 1, 2}}) {
        auto g = TTestGeneration::WithFitness(values);
        g->Rng().RandomSeed = 99;
        EXPECT_EQ(g->Select(), g->GetIndividual(1));
        EXPECT_EQ(g->Rng().RandomSeed, 99u);
    }
}

TEST(Select, ChoosesInProportionToFitnessAndNeverAWorthlessIndividual) {
    auto g = TTestGeneration::WithFitness({3, 0, 5});
    // The draw is reduced by one value after another until it turns negative. Draws 0 to 2 end at
    // the 3 of individual 1. Draw 3 becomes 0 there, stays 0 at individual 2, and turns negative
    // only at individual 3.
    const int expected[] = {1, 1, 1, 3, 3, 3, 3, 3};
    for (int r = 0; r < 8; ++r) {
        g->Rng().RandomSeed = SeedDrawing(8, static_cast<std::uint64_t>(r));
        EXPECT_EQ(g->Select(), g->GetIndividual(expected[r])) << "draw " << r;
    }
}

TEST(Select, DrawsTotalsBeyondSixteenBitsWithTheWideDraw) {
    // The values add up to 2^32 - 1, far above a 16-bit bound. Individual 2 holds the single draw
    // 2147483647, so the three draws tested fall just before, on and just after it.
    auto g = TTestGeneration::WithFitness({2147483647, 1, 2147483647});
    const std::uint64_t total = 4294967295;
    for (std::uint64_t r :
         {std::uint64_t{2147483646}, std::uint64_t{2147483647}, std::uint64_t{2147483648}}) {
        g->Rng().RandomSeed = SeedDrawing(total, r);
        const int expected = r < 2147483647 ? 1 : r == 2147483647 ? 2 : 3;
        EXPECT_EQ(g->Select(), g->GetIndividual(expected)) << r;
    }
}

TEST(Select, WithNegativeValuesNeverReadsBeyondTheIndividualsInUse) {
    // Total 1; every draw is 0 and the spin runs until its remainder turns negative.
    auto g = TTestGeneration::WithFitness({-5, 3, 3});
    // The draw 0 becomes 5, then 2, then -1, so the spin ends at individual 3.
    EXPECT_EQ(g->Select(), g->GetIndividual(3));
    // Here 0 - 5 is negative at once, and the -9 is not reached.
    auto h = TTestGeneration::WithFitness({5, -9, 5});
    EXPECT_EQ(h->Select(), h->GetIndividual(1));
    auto k = TTestGeneration::WithFitness({0, 0, 1});
    EXPECT_EQ(k->Select(), k->GetIndividual(3));
}

// Fitness values as a population may have them: mostly small and positive, often 0, now and
// then negative or far beyond 32 bits.
std::vector<TFitness> RandomFitness(std::mt19937& engine, std::size_t count) {
    std::vector<TFitness> values(count);
    for (TFitness& value : values) {
        // Ten equally likely cases: two give 0, one a negative value, one a value up to 2^34, and
        // the other six a value from 1 to 60.
        switch (std::uniform_int_distribution<int>(0, 9)(engine)) {
            case 0:
            case 1:
                value = 0;
                break;
            case 2:
                value = std::uniform_int_distribution<TFitness>(-50, -1)(engine);
                break;
            case 3:
                value = std::uniform_int_distribution<TFitness>(0, TFitness{1} << 34)(engine);
                break;
            default:
                value = std::uniform_int_distribution<TFitness>(1, 60)(engine);
        }
    }
    return values;
}

// Populations of every size with and without negative values: the binary search and the
// linear walk pick the same individual with the same draw, spin after spin.
TEST(Select, PicksWhatTheLinearWalkPicksOnRandomPopulations) {
    std::mt19937 engine(2024);
    int negative = 0;
    for (int population = 0; population < 600; ++population) {
        // The size cycles through 0 to 200, so the empty population and the single individual are
        // covered too.
        const auto size = static_cast<std::size_t>(population % 201);
        std::vector<TFitness> values = RandomFitness(engine, size);
        if (population % 3 == 0) {  // a third without negative values: the sums only rise
            for (TFitness& value : values) {
                value = std::max<TFitness>(value, 0);
            }
        }
        negative += std::any_of(values.begin(), values.end(), [](TFitness v) { return v < 0; });
        TRandomSource searchRandom;
        TRandomSource walkRandom;
        auto search = TTestGeneration::WithFitness(values, searchRandom);
        auto walk = TTestGeneration::WithFitness(values, walkRandom);
        const auto seed = static_cast<std::uint32_t>(engine());
        // Both sources get their state only after the populations are built, so draws made while
        // building cannot set the two apart.
        searchRandom.RandomSeed = seed;
        walkRandom.RandomSeed = seed;
        for (int spin = 0; spin < 20; ++spin) {
            ASSERT_EQ(search->Select(), walk->SelectLinear())
                << "population " << population << " of " << size << ", spin " << spin;
            // Equal states show that both ways drew equally often, also when a total that is not
            // positive calls for no draw.
            ASSERT_EQ(search->Rng().RandomSeed, walk->Rng().RandomSeed);
        }
    }
    // 200 of the 600 populations had their negative values raised to 0, so at most 400 can count
    // here. The bound makes sure that the harder case is really exercised.
    EXPECT_GT(negative, 300) << "populations with negative values";
}

// Whole steps on genes valued by a random table of the first ten genes, negative values and
// zeros included: the same children, best and draws by either selection, step after step.
TEST(NextGeneration, BreedsWhatTheLinearWalkBreeds) {
    std::mt19937 engine(77);
    for (int run = 0; run < 40; ++run) {
        const std::vector<TFitness> table = RandomFitness(engine, 1024);
        const auto value = [&table](const TIndividual& i) {
            std::size_t key = 0;
            for (int gene = 1; gene <= 10; ++gene) {
                // Gene 1 ends up as the highest of ten bits, so the key runs from 0 to 1023 and
                // fits the table. With only genes 1 and 10 set it is 512 + 1 = 513.
                key = key * 2 + (i.Gene(gene) & 1u);
            }
            return table[key];
        };
        const std::int32_t size = std::uniform_int_distribution<std::int32_t>(0, 200)(engine);
        const auto rate = [&] {
            // Rates of 0 and below never apply and rates of 100 and above always do, since the
            // draw they are compared with lies in 0 to 99.
            return std::uniform_int_distribution<std::int32_t>(-5, 105)(engine);
        };
        const std::int32_t mutation = rate();
        const std::int32_t crossover = rate();
        TRandomSource searchRandom{static_cast<std::uint32_t>(engine())};
        // The copy gives both runs the same start state, and with it the same first population.
        TRandomSource walkRandom = searchRandom;
        auto search = TTestGeneration::Create(value, size, 10, mutation, crossover, searchRandom);
        auto walk = TTestGeneration::Create(value, size, 10, mutation, crossover, walkRandom);
        for (int step = 1; step <= 5; ++step) {
            search->NextGeneration();
            walk->NextGenerationLinear();
            ASSERT_EQ(search->Individuals, walk->Individuals) << "run " << run << ", step " << step;
            ASSERT_EQ(search->BestIndividual, walk->BestIndividual);
            ASSERT_EQ(search->BestFitness, walk->BestFitness);
            ASSERT_EQ(searchRandom.RandomSeed, walkRandom.RandomSeed);
        }
    }
}

TEST(NextGeneration, ValuesEachParentOnceForTheWholeStep) {
    TRandomSource source;
    auto g = TTestGeneration::Create([](const TIndividual& i) { return i.Gene(2) + 1; }, 50, 10, 5,
                                     70, source);
    // Creating the population evaluates individuals as well; only the step is to be counted.
    g->Evaluations = 0;
    g->NextGeneration();
    // The wheel, then the new population's best and its value once more.
    EXPECT_EQ(g->Evaluations, 50 + 50 + 1);
}

struct RateCase {
    std::int32_t rate;
    bool applies;
};

void PrintTo(const RateCase& c, std::ostream* os) {
    *os << "rate " << c.rate;
}

class Operators : public testing::TestWithParam<RateCase> {};

TEST_P(Operators, DrawTheRateEveryTimeAndAPositionOnlyWhenTheyApply) {
    const auto [rate, applies] = GetParam();
    TRandomSource source;
    auto g =
        TTestGeneration::Create([](const TIndividual&) { return 0; }, 2, 10, rate, rate, source);
    for (int call = 0; call < 50; ++call) {
        const std::uint32_t seed = g->Rng().RandomSeed;
        TRandomSource oneDraw{seed};
        // Stands for the draw that is compared with the rate, which is made whether or not the
        // mutation applies.
        oneDraw.Random(100);

        TIndividual a = g->GetIndividual(1);
        const TIndividual before = a;
        g->Mutate(a);
        int changed = 0;
        // Looks at genes beyond the ten in use too, so a change out there would count as well.
        for (int j = 1; j <= 50; ++j) {
            changed += a.Gene(j) != before.Gene(j);
        }
        EXPECT_EQ(changed, applies ? 1 : 0);
        TRandomSource expected{oneDraw};
        if (applies) {
            // The position is the second draw. Only the number of draws matters to the state, not
            // their bounds.
            expected.Random(10);
        }
        EXPECT_EQ(g->Rng().RandomSeed, expected.RandomSeed);
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, Operators,
                         testing::Values(RateCase{0, false}, RateCase{-5, false},
                                         RateCase{100, true}, RateCase{500, true}));

TEST(Crossover, ExchangesAPrefixOfAtLeastOneGeneAndNothingBeyondIt) {
    TRandomSource source;
    auto g = TTestGeneration::Create([](const TIndividual&) { return 0; }, 2, 10, 0, 100, source);
    TIndividual ones;
    for (int j = 1; j <= 50; ++j) {
        ones.Gene(j) = 1;
    }
    for (int call = 0; call < 200; ++call) {
        TIndividual a = ones;
        TIndividual b;
        g->Crossover(a, b);
        int prefix = 0;
        // With a all ones and b all zeros, the zeros at the start of a are the genes that came
        // from b. The rate of 100 makes each call exchange something, so the count is at least 1.
        while (prefix < 50 && a.Gene(prefix + 1) == 0) {
            ++prefix;
        }
        ASSERT_GE(prefix, 1);
        ASSERT_LE(prefix, 10);
        for (int j = 1; j <= 50; ++j) {
            ASSERT_EQ(a.Gene(j), j <= prefix ? 0 : 1);
            ASSERT_EQ(b.Gene(j), j <= prefix ? 1 : 0);
        }
    }
}

TEST(Crossover, ThatDoesNotApplyDrawsOnlyItsRate) {
    TRandomSource source;
    auto g = TTestGeneration::Create([](const TIndividual&) { return 0; }, 2, 10, 0, 0, source);
    TIndividual a = g->GetIndividual(1);
    TIndividual b = g->GetIndividual(2);
    // Copied before the call: one draw from here is where the source must stand afterwards.
    TRandomSource expected{g->Rng()};
    expected.Random(100);
    g->Crossover(a, b);
    EXPECT_EQ(a, g->GetIndividual(1));
    EXPECT_EQ(b, g->GetIndividual(2));
    EXPECT_EQ(g->Rng().RandomSeed, expected.RandomSeed);
}

TEST(NextGeneration, WithAnOddSizeLeavesTheLastSlotEmpty) {
    TRandomSource source;
    auto g = TTestGeneration::Create([](const TIndividual& i) { return i.Gene(1) + 1; }, 5, 10, 0,
                                     0, source);
    g->NextGeneration();
    // Five individuals make two pairs, which fill slots 1 to 4. Slot 5 gets no child and is left
    // as an empty individual.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(g->GetIndividual(i).Gene(50), 0);
    }
    EXPECT_EQ(g->GetIndividual(5), TIndividual{});
    EXPECT_EQ(g->GetIndividual(6), TIndividual{});
}

TEST(NextGeneration, WithOneOrNoIndividualDrawsNothingAndEmptiesThePopulation) {
    for (int size : {0, 1}) {
        TRandomSource source;
        auto g = TTestGeneration::Create([](const TIndividual& i) { return 2 - i.Gene(3); }, size,
                                         10, 100, 100, source);
        // Taken after creation, which may draw for the first population. With 0 or 1 individuals a
        // step has no pair to breed, so even rates of 100 lead to no draw.
        const std::uint32_t seed = g->Rng().RandomSeed;
        const TFitness before = g->BestFitness;
        g->NextGeneration();
        EXPECT_EQ(g->Rng().RandomSeed, seed);
        EXPECT_EQ(g->GetIndividual(1), TIndividual{});
        // The empty individual is worth 2, which beats only a best of 1.
        EXPECT_EQ(g->BestFitness, std::max<TFitness>(before, 2));
    }
}

TEST(NextGeneration, KeepsTheBestUnlessStrictlyBeatenAndDoesNotPutItBack) {
    // Every individual is worth the same: the best taken at creation stays.
    TRandomSource source;
    // Rates of 100 keep the genes changing, so the stored best can only stay the same because an
    // equal value does not replace it.
    auto g =
        TTestGeneration::Create([](const TIndividual&) { return 4; }, 10, 10, 100, 100, source);
    const TIndividual first = g->BestIndividual;
    g->NextGeneration();
    EXPECT_EQ(g->BestIndividual, first);
    EXPECT_EQ(g->BestFitness, 4);

    // A stored best above anything reachable stays while the population's best is lower.
    g->BestFitness = 1000;
    g->NextGeneration();
    EXPECT_EQ(g->BestFitness, 1000);
    EXPECT_EQ(g->BestIndividual, first);
}

TEST(NextGeneration, AFailureWhileMakingChildrenLeavesEverythingAsItWas) {
    bool fail = false;
    TRandomSource source;
    auto g = TTestGeneration::Create(
        [&fail](const TIndividual& i) -> TFitness {
            if (fail) {
                throw EFailure("kaputt");
            }
            return i.Gene(1) + i.Gene(2) + 1;
        },
        8, 10, 50, 50, source);
    const TPopulation population = g->Individuals;
    const TIndividual best = g->BestIndividual;
    const TFitness bestFitness = g->BestFitness;
    // Set only now, since creating the population already calls the value function. The step then
    // fails at its first evaluation, before any child is stored.
    fail = true;
    EXPECT_THROW(g->NextGeneration(), EFailure);
    EXPECT_EQ(g->Individuals, population);
    EXPECT_EQ(g->BestIndividual, best);
    EXPECT_EQ(g->BestFitness, bestFitness);
}

TEST(NextGeneration, AFailureAfterTheChildrenKeepsTheNewPopulationAndTheOldBest) {
    int evaluations = 0;
    int failAt = -1;
    // Captures the counter and failAt by reference, so the test can reset the one and set the
    // other after the generation has been built.
    auto value = [&](const TIndividual& i) -> TFitness {
        if (++evaluations == failAt) {
            throw EFailure("kaputt");
        }
        return i.Gene(1) + 1;
    };
    // Learn how many evaluations the children need, then fail just after them.
    TRandomSource source;
    auto probe = TTestGeneration::Create(value, 6, 10, 50, 50, source);
    TTestGeneration* twin = probe.get();
    // Population and random state are copied after creation, so that the same step can be run
    // twice from the same point.
    TRandomSource start{twin->Rng()};
    auto population = twin->Individuals;
    evaluations = 0;
    twin->NextGeneration();
    const TPopulation children = twin->Individuals;
    const int whole = evaluations;

    // Goes back to the start of the step. With the old population and random state the second run
    // breeds the same children, and the 1000 would show if the best were replaced.
    twin->Individuals = population;
    twin->BestFitness = 1000;
    twin->Rng() = start;
    evaluations = 0;
    // If the six parents are valued once, the six children once and the best once more, whole is
    // 13 and the failure falls on evaluation 7.
    failAt = whole - 6;  // the first evaluation of the new population's best
    EXPECT_THROW(twin->NextGeneration(), EFailure);
    EXPECT_EQ(twin->Individuals, children);
    EXPECT_EQ(twin->BestFitness, 1000);
}

}  // namespace
