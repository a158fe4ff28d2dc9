#include <gtest/gtest.h>

#include "runtime/failure.h"
#include "test_generation.h"

namespace {

TEST(Select, WithoutPositiveTotalReturnsTheFirstIndividualAndDrawsNothing) {
    for (auto values : {std::vector<TFitness>{0, 0, 0}, std::vector<TFitness>{-4, 1, 2}}) {
        auto g = TTestGeneration::WithFitness(values);
        g->Rng().RandomSeed = 99;
        EXPECT_EQ(g->Select(), g->GetIndividual(1));
        EXPECT_EQ(g->Rng().RandomSeed, 99u);
    }
}

TEST(Select, ChoosesInProportionToFitnessAndNeverAWorthlessIndividual) {
    auto g = TTestGeneration::WithFitness({3, 0, 5});
    const int expected[] = {1, 1, 1, 3, 3, 3, 3, 3};
    for (int r = 0; r < 8; ++r) {
        g->Rng().RandomSeed = SeedDrawing(8, static_cast<std::uint64_t>(r));
        EXPECT_EQ(g->Select(), g->GetIndividual(expected[r])) << "draw " << r;
    }
}

TEST(Select, DrawsTotalsBeyondSixteenBitsWithTheWideDraw) {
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
    EXPECT_EQ(g->Select(), g->GetIndividual(3));
    auto h = TTestGeneration::WithFitness({5, -9, 5});
    EXPECT_EQ(h->Select(), h->GetIndividual(1));
    auto k = TTestGeneration::WithFitness({0, 0, 1});
    EXPECT_EQ(k->Select(), k->GetIndividual(3));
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
    auto g = TTestGeneration::Create([](const TIndividual&) { return 0; }, 2, 10, rate, rate);
    for (int call = 0; call < 50; ++call) {
        const std::uint32_t seed = g->Rng().RandomSeed;
        TRandomSource oneDraw{seed};
        oneDraw.Random(100);

        TIndividual a = g->GetIndividual(1);
        const TIndividual before = a;
        g->Mutate(a);
        int changed = 0;
        for (int j = 1; j <= 50; ++j) {
            changed += a.Gene(j) != before.Gene(j);
        }
        EXPECT_EQ(changed, applies ? 1 : 0);
        TRandomSource expected{oneDraw};
        if (applies) {
            expected.Random(10);
        }
        EXPECT_EQ(g->Rng().RandomSeed, expected.RandomSeed);
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, Operators,
                         testing::Values(RateCase{0, false}, RateCase{-5, false},
                                         RateCase{100, true}, RateCase{500, true}));

TEST(Crossover, ExchangesAPrefixOfAtLeastOneGeneAndNothingBeyondIt) {
    auto g = TTestGeneration::Create([](const TIndividual&) { return 0; }, 2, 10, 0, 100);
    TIndividual ones;
    for (int j = 1; j <= 50; ++j) {
        ones.Gene(j) = 1;
    }
    for (int call = 0; call < 200; ++call) {
        TIndividual a = ones;
        TIndividual b;
        g->Crossover(a, b);
        int prefix = 0;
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
    auto g = TTestGeneration::Create([](const TIndividual&) { return 0; }, 2, 10, 0, 0);
    TIndividual a = g->GetIndividual(1);
    TIndividual b = g->GetIndividual(2);
    TRandomSource expected{g->Rng()};
    expected.Random(100);
    g->Crossover(a, b);
    EXPECT_EQ(a, g->GetIndividual(1));
    EXPECT_EQ(b, g->GetIndividual(2));
    EXPECT_EQ(g->Rng().RandomSeed, expected.RandomSeed);
}

TEST(NextGeneration, WithAnOddSizeLeavesTheLastSlotEmpty) {
    auto g =
        TTestGeneration::Create([](const TIndividual& i) { return i.Gene(1) + 1; }, 5, 10, 0, 0);
    g->NextGeneration();
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(g->GetIndividual(i).Gene(50), 0);
    }
    EXPECT_EQ(g->GetIndividual(5), TIndividual{});
    EXPECT_EQ(g->GetIndividual(6), TIndividual{});
}

TEST(NextGeneration, WithOneOrNoIndividualDrawsNothingAndEmptiesThePopulation) {
    for (int size : {0, 1}) {
        auto g = TTestGeneration::Create([](const TIndividual& i) { return 2 - i.Gene(3); }, size,
                                         10, 100, 100);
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
    auto g = TTestGeneration::Create([](const TIndividual&) { return 4; }, 10, 10, 100, 100);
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
    auto g = TTestGeneration::Create(
        [&fail](const TIndividual& i) -> TFitness {
            if (fail) {
                throw EFailure("kaputt");
            }
            return i.Gene(1) + i.Gene(2) + 1;
        },
        8, 10, 50, 50);
    const TPopulation population = g->Individuals;
    const TIndividual best = g->BestIndividual;
    const TFitness bestFitness = g->BestFitness;
    fail = true;
    EXPECT_THROW(g->NextGeneration(), EFailure);
    EXPECT_EQ(g->Individuals, population);
    EXPECT_EQ(g->BestIndividual, best);
    EXPECT_EQ(g->BestFitness, bestFitness);
}

TEST(NextGeneration, AFailureAfterTheChildrenKeepsTheNewPopulationAndTheOldBest) {
    int evaluations = 0;
    int failAt = -1;
    auto value = [&](const TIndividual& i) -> TFitness {
        if (++evaluations == failAt) {
            throw EFailure("kaputt");
        }
        return i.Gene(1) + 1;
    };
    // Learn how many evaluations the children need, then fail just after them.
    auto probe = TTestGeneration::Create(value, 6, 10, 50, 50);
    TTestGeneration* twin = probe.get();
    TRandomSource start{twin->Rng()};
    auto population = twin->Individuals;
    evaluations = 0;
    twin->NextGeneration();
    const TPopulation children = twin->Individuals;
    const int whole = evaluations;

    twin->Individuals = population;
    twin->BestFitness = 1000;
    twin->Rng() = start;
    evaluations = 0;
    failAt = whole - 6;  // the first evaluation of the new population's best
    EXPECT_THROW(twin->NextGeneration(), EFailure);
    EXPECT_EQ(twin->Individuals, children);
    EXPECT_EQ(twin->BestFitness, 1000);
}

}  // namespace
