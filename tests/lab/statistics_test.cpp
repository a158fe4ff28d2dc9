/*
 * The figures a study reports are checked here against values worked out by hand or by a second
 * route: quantiles, quantiles with censored runs, Wilson intervals, expected running time and the
 * chance of blind guessing. Most tests walk a table of cases and compare within a tolerance. Exact
 * comparison is kept for results that must agree to the last bit or sit exactly on a bound. Each
 * group also covers its empty or impossible input, which gives NaN, infinity, the whole interval
 * from 0 to 1 or an exception, depending on the function.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <vector>

#include "lab/core/statistics.h"

namespace {

struct TQuantileCase {
    std::vector<double> Values;
    double P;
    double Expected;
};

// Type 7 as R's quantile() and numpy's default give it.
TEST(Quantile, InterpolatesLinearlyBetweenOrderStatistics) {
    // The position is h = (n − 1) × p, counted from 0 in the sorted values. For 1, 2, 3, 4 and p =
    // 0.25, h = 0.75, which lies three quarters of the way from 1 to 2 and gives 1.75. For the
    // five tens and p = 0.1, h = 0.4 gives 10 + 0.4 × 10 = 14.
    const std::vector<TQuantileCase> cases = {
        {{1, 2, 3, 4}, 0.25, 1.75},
        {{1, 2, 3, 4}, 0.5, 2.5},
        {{1, 2, 3, 4}, 0.1, 1.3},
        {{1, 2, 3, 4}, 0.9, 3.7},
        {{10, 20, 30, 40, 50}, 0.1, 14},
        {{10, 20, 30, 40, 50}, 0.75, 40},
        {{4, 1, 3, 2}, 0.25, 1.75},  // unsorted input
        {{-5, 5}, 0.5, 0},
        {{7}, 0.0, 7},
        {{7}, 0.9, 7},
        {{3, 1, 2}, 0.0, 1},
        {{3, 1, 2}, 1.0, 3},
        {{2, 2, 2, 9}, 0.5, 2},
    };
    for (const TQuantileCase& c : cases) {
        EXPECT_NEAR(Quantile(c.Values, c.P), c.Expected, 1e-12)
            << "p = " << c.P << " over " << c.Values.size() << " values";
    }
}

// The same bits as interpolating in the sorted list, on shuffled values with many repeats.
TEST(Quantile, GivesExactlyTheValueOfTheSortedList) {
    std::vector<double> values;
    std::uint32_t state = 7;
    for (int i = 0; i < 1001; ++i) {
        state = state * 134775813u + 1;
        // The shift leaves the top five bits, so there are at most 32 different values, 0 to 15.5
        // in steps of a half, among 1001 entries. Halves are exact in a double.
        values.push_back(static_cast<double>(state >> 27) * 0.5);
    }
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    std::map<double, std::int64_t> counts;  // the same values by how often each occurs
    for (double value : values) {
        ++counts[value];
    }
    for (double p : {0.0, 0.1, 0.25, 0.333, 0.5, 0.75, 0.9, 0.999, 1.0}) {
        const double h = static_cast<double>(sorted.size() - 1) * p;
        const auto low = static_cast<std::size_t>(std::floor(h));
        // At p = 1, h = 1000 is the last index and has no right neighbour, so the last value is
        // taken instead of reading past the end.
        const double expected =
            low + 1 >= sorted.size()
                ? sorted.back()
                : sorted[low] + (h - std::floor(h)) * (sorted[low + 1] - sorted[low]);
        // Equality is exact on purpose: interpolating by another formula, equal on paper, could
        // differ in the last bit and fail here.
        EXPECT_EQ(Quantile(values, p), expected) << p;
        EXPECT_EQ(QuantileOfCounts(counts, p), expected) << p;
    }
    // A single value, and values of count 0 that are not there.
    EXPECT_EQ(QuantileOfCounts({{3.0, 0}, {7.5, 1}, {9.0, 0}}, 0.9), 7.5);
    // The counts stand for 1, 1, 1, 2. With p = 0.9, h = 3 × 0.9 = 2.7 lies between the third 1
    // and the 2, which gives 1.7.
    EXPECT_DOUBLE_EQ(QuantileOfCounts({{1.0, 3}, {2.0, 1}}, 0.9), 1.7);
}

TEST(Quantile, IsNotANumberWithoutValuesOrForAShareOutsideZeroToOne) {
    EXPECT_TRUE(std::isnan(Quantile({}, 0.5)));
    EXPECT_TRUE(std::isnan(Quantile({1, 2}, -0.1)));
    EXPECT_TRUE(std::isnan(Quantile({1, 2}, 1.1)));
    // A NaN share is neither below 0 nor above 1, so a range check made of those two comparisons
    // alone would let it through.
    EXPECT_TRUE(std::isnan(Quantile({1, 2}, std::numeric_limits<double>::quiet_NaN())));
    EXPECT_TRUE(std::isnan(QuantileOfCounts({}, 0.5)));
    // The map is not empty here, but its counts add up to 0, which must be treated as no values.
    EXPECT_TRUE(std::isnan(QuantileOfCounts({{4.0, 0}}, 0.5)));
    EXPECT_TRUE(std::isnan(QuantileOfCounts({{4.0, 2}}, 1.5)));
}

struct TWilsonCase {
    std::int64_t Hits, Runs;
    double Low, High;
};

// Published values of the Wilson score interval (z = 1.96), to six places.
TEST(CensoredQuantile, IsKnownOnlyWhereItNeedsNoCensoredObservation) {
    // Known holds the sorted values of the runs that hit, and Count is the number of all runs. The
    // censored ones rank after the known ones, so h = (Count − 1) × P may fall beyond Known. For
    // 5, 7, 9 of 10 runs, P = 0.2 gives h = 1.8 and 7 + 0.8 × 2 = 8.6, while P = 0.5 gives h =
    // 4.5, where no value is known.
    struct TCase {
        std::vector<double> Known;
        std::size_t Count;
        double P;
        double Expected;  // NaN: not known
    };
    const double unknown = std::nan("");
    const std::vector<TCase> cases = {
        {{0, 2, 4, 6}, 4, 0.5, 3},      // nothing censored: the ordinary quantile
        {{0, 2}, 3, 0.25, 1},           // h = 0.5 between two known runs
        {{0, 2}, 3, 0.5, 2},            // h = 1 exactly on the last known run
        {{0, 2}, 3, 0.75, unknown},     // h = 1.5 reaches the censored run
        {{5, 7, 9}, 10, 0.5, unknown},  // fewer than half hit: the median is "> G"
        {{5, 7, 9}, 10, 0.2, 8.6},      // h = 1.8 between 7 and 9
        {{}, 4, 0.0, unknown},          // no hit at all
        {{}, 0, 0.5, unknown},          // no runs
        {{1}, 1, 1.0, 1},
    };
    for (const TCase& c : cases) {
        const double got = CensoredQuantileOfSorted(c.Known, c.Count, c.P);
        // NaN equals nothing, not even itself, so the unknown cases need a branch of their own.
        if (std::isnan(c.Expected)) {
            EXPECT_TRUE(std::isnan(got)) << c.Count << " " << c.P << ": " << got;
        } else {
            EXPECT_DOUBLE_EQ(got, c.Expected) << c.Count << " " << c.P;
        }
    }
}

TEST(WilsonInterval, MatchesTheScoreIntervalOnHandFixtures) {
    // With no hits the upper end is z² / (n + z²), here 3.8416 / 13.8416 = 0.277540. Using
    // 1.959964 for z would give 0.277533, which the tolerance of 1e-6 already refuses.
    const std::vector<TWilsonCase> cases = {
        {0, 10, 0.0, 0.277540},     {5, 10, 0.236590, 0.763410},   {10, 10, 0.722460, 1.0},
        {1, 3, 0.061490, 0.792345}, {65, 100, 0.552543, 0.736359},
    };
    for (const TWilsonCase& c : cases) {
        const TInterval interval = WilsonInterval(c.Hits, c.Runs);
        EXPECT_NEAR(interval.Low, c.Low, 1e-6) << c.Hits << "/" << c.Runs;
        EXPECT_NEAR(interval.High, c.High, 1e-6) << c.Hits << "/" << c.Runs;
    }
}

TEST(WilsonInterval, StaysInsideZeroToOneAndHoldsTheRate) {
    for (std::int64_t runs : {1, 2, 7, 50, 4096}) {
        // The step keeps large counts short: 4096 runs are tried at 0, 455, 910 and so on up to
        // 4095. The full count is not reached there, so both ends are checked again after the
        // loop.
        for (std::int64_t hits = 0; hits <= runs; hits += std::max<std::int64_t>(1, runs / 9)) {
            const TInterval interval = WilsonInterval(hits, runs);
            const double rate = static_cast<double>(hits) / static_cast<double>(runs);
            EXPECT_GE(interval.Low, 0.0);
            EXPECT_LE(interval.High, 1.0);
            EXPECT_LE(interval.Low, rate);
            EXPECT_GE(interval.High, rate);
        }
        // The ends are compared exactly, so rounding in the formula must not leave the bound a
        // hair off 0 or 1.
        EXPECT_EQ(WilsonInterval(0, runs).Low, 0.0);
        EXPECT_EQ(WilsonInterval(runs, runs).High, 1.0);
    }
}

TEST(WilsonInterval, KnowsNothingWithoutRunsAndRefusesImpossibleCounts) {
    const TInterval none = WilsonInterval(0, 0);
    EXPECT_EQ(none.Low, 0.0);
    EXPECT_EQ(none.High, 1.0);
    EXPECT_THROW(WilsonInterval(-1, 10), std::invalid_argument);
    EXPECT_THROW(WilsonInterval(11, 10), std::invalid_argument);
}

// Three runs of population 10 over generations 0 to 9 (100 evaluations each at most): hits
// at generation 0 (10 evaluations) and 4 (50), one failure counted to its full 100.
TEST(ExpectedRunningTime, SpendsAllEvaluationsOverTheHits) {
    EXPECT_DOUBLE_EQ(ExpectedRunningTime(10 + 50 + 100, 2), 80.0);
    EXPECT_DOUBLE_EQ(ExpectedRunningTime(10, 1), 10.0);
    EXPECT_EQ(ExpectedRunningTime(300, 0), std::numeric_limits<double>::infinity());
    // Without hits the answer is infinity even when nothing was spent, where a plain 0 / 0 would
    // give NaN.
    EXPECT_EQ(ExpectedRunningTime(0, 0), std::numeric_limits<double>::infinity());
}

struct TGuessCase {
    int Optimal;
    std::int64_t Evaluations;
    double Expected;
};

TEST(BlindGuessChance, IsOneMinusTheChanceOfMissingEveryTime) {
    // This form draws from 1024 selections. With 512 optimal, each guess misses with chance 1/2,
    // so two guesses give 1 − 1/4 = 0.75. With 256, three guesses give 1 − (3/4)³ = 1 − 27/64. No
    // guesses give 0 even when every selection is optimal.
    const std::vector<TGuessCase> cases = {
        {1, 1, 1.0 / 1024},
        {512, 2, 0.75},
        {256, 3, 1 - 27.0 / 64},
        {1, 1024, 0.632300260589},
        {3, 5000, 0.9999995744729},
        {1024, 1, 1.0},
        {1024, 0, 0.0},
        {0, 1000, 0.0},
        {5, 0, 0.0},
    };
    for (const TGuessCase& c : cases) {
        EXPECT_NEAR(BlindGuessChance(c.Optimal, c.Evaluations), c.Expected, 1e-12)
            << c.Optimal << " optima, " << c.Evaluations << " guesses";
    }
}

// This form takes the number of items as well, so the chance per guess is the optima over 2^items.
// The tolerance of 1e-24 on a result near 1e-9 asks for about fifteen correct digits.
TEST(BlindGuessChance, KeepsItsDigitsAmongTheSelectionsOfFiftyItems) {
    // Naively, 1 - (1 - 2^-50)^k loses most digits of so small a chance.
    EXPECT_NEAR(BlindGuessChance(std::uint64_t{1}, 50, 1000000), 8.8817841930569517e-10, 1e-24);
    // 2^52 guesses at 3 of 2^50 selections make 12 expected hits, so the chance is close to 1 −
    // e^−12.
    EXPECT_NEAR(BlindGuessChance(std::uint64_t{3}, 50, std::int64_t{1} << 52), 0.9999938557876467,
                1e-15);
    EXPECT_EQ(BlindGuessChance(std::uint64_t{1} << 50, 50, 1), 1.0);
    EXPECT_EQ(BlindGuessChance(std::uint64_t{1}, 1, 1), 0.5);
    EXPECT_EQ(BlindGuessChance(std::uint64_t{0}, 50, 5), 0.0);
}

}  // namespace
