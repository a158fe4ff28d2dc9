/*
 * Checks how many selections of an instance reach each target, and how likely blind guessing is to
 * find one of them. On small tables CountTargetSelections is compared with a plain walk over all
 * selections. With a number of draws, or on a table too large to walk, it returns estimates with
 * an interval, while the count for the optimum stays exact. Targets puts the optimum at index 0,
 * which is why the loops over estimates start at 1. The last test feeds hand-made counts to
 * BlindGuessOfTarget.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "lab/core/statistics.h"
#include "lab/core/tables.h"
#include "lab/core/target_selections.h"

namespace {

// No capacity is passed, so TableCapacity settles it for the table, and the instance is solved
// before the tests use its Optimum and OptimalCount.
TLabInstance InstanceOf(const std::string& name) {
    const TLabTable table = LoadTable(name);
    return SolveInstance(table, TableCapacity(table, std::nullopt));
}

// The texts must be valid, since the parse result is dereferenced unchecked. StudyTargets adds the
// optimum in front when it is not named, so the result is one longer than the texts used in this
// file, and the first text given is at index 1.
std::vector<TTarget> Targets(const std::vector<std::string>& texts) {
    std::vector<TTarget> named;
    for (const std::string& text : texts) {
        named.push_back(*ParseTarget(text));
    }
    return StudyTargets(named);
}

// Every selection one by one, valued by the instance, judged by ReachesTarget.
std::vector<std::uint64_t> CountedPlainly(const TLabInstance& instance,
                                          const std::vector<TTarget>& targets) {
    // The key is a bit set over the items. Selections above the capacity are skipped before the
    // targets are looked at, so only feasible ones count. The work is the number of selections
    // times the number of targets, which limits this check to small tables.
    std::vector<std::uint64_t> counts(targets.size(), 0);
    for (std::uint64_t key = 0; key < instance.SelectionCount(); ++key) {
        if (instance.WeightOf(key) > instance.Capacity) {
            continue;
        }
        for (std::size_t k = 0; k < targets.size(); ++k) {
            counts[k] +=
                ReachesTarget(instance.ValueOf(key), instance.Optimum, targets[k]) ? 1u : 0u;
        }
    }
    return counts;
}

TEST(TargetSelections, CountsEverySelectionExactlyUpToTwentySixItems) {
    const std::vector<TTarget> targets = Targets({"0.999", "0.99", "0.95", "0.9", "0.5"});
    for (const std::string name : {"default", "gen:uncorrelated:16:1000:3", "gen:strong:20:100:7",
                                   "gen:subset-sum:18:1000:2"}) {
        const TLabInstance instance = InstanceOf(name);
        const std::vector<TTargetSelections> counted = CountTargetSelections(instance, targets);
        const std::vector<std::uint64_t> plain = CountedPlainly(instance, targets);
        ASSERT_EQ(counted.size(), targets.size());
        // Index 0 is the optimum, so its count must equal the number of optimal selections the
        // solver found.
        EXPECT_EQ(counted[0].Count, static_cast<double>(instance.OptimalCount)) << name;
        for (std::size_t k = 0; k < targets.size(); ++k) {
            EXPECT_FALSE(counted[k].Estimated) << name;
            EXPECT_EQ(counted[k].Count, static_cast<double>(plain[k])) << name << " " << k;
            // An exact count has an interval of no width, so callers can read Low and High without
            // asking whether the count was estimated.
            EXPECT_EQ(counted[k].Low, counted[k].Count);
            EXPECT_EQ(counted[k].High, counted[k].Count);
        }
        // Lower targets are reached by at least as many selections.
        for (std::size_t k = 1; k < targets.size(); ++k) {
            EXPECT_GE(counted[k].Count, counted[k - 1].Count) << name;
        }
    }
}

TEST(TargetSelections, EstimatesFromDrawsWithAnIntervalThatHoldsTheCount) {
    // On a table small enough to count, an estimate from a million draws against the count.
    const TLabInstance instance = InstanceOf("gen:uncorrelated:20:1000:5");
    const std::vector<TTarget> targets = Targets({"0.9", "0.8", "0.6"});
    const std::vector<TTargetSelections> exact = CountTargetSelections(instance, targets);
    // The third argument asks for a fixed number of draws and so forces an estimate where the call
    // above counted exactly.
    const std::vector<TTargetSelections> drawn =
        CountTargetSelections(instance, targets, 1'000'000);
    EXPECT_FALSE(drawn[0].Estimated);  // the optimum's count is known
    for (std::size_t k = 1; k < targets.size(); ++k) {
        const TTargetSelections& e = drawn[k];
        EXPECT_TRUE(e.Estimated);
        EXPECT_EQ(e.Draws, 1'000'000);
        const TInterval interval = WilsonInterval(e.Hits, e.Draws);
        // The share of hits is scaled to the 2^20 selections of this table: 500,000 hits in a
        // million draws would give 524,288. The bounds are scaled the same way from the Wilson
        // interval of the share.
        EXPECT_DOUBLE_EQ(e.Count, std::ldexp(static_cast<double>(e.Hits) / 1e6, 20));
        EXPECT_DOUBLE_EQ(e.Low, std::ldexp(interval.Low, 20));
        EXPECT_DOUBLE_EQ(e.High, std::ldexp(interval.High, 20));
        EXPECT_GT(e.Hits, 0) << k;
        // An interval may miss the true count by chance, but the draws are the same in each run,
        // so this check cannot fail now and then.
        EXPECT_LE(e.Low, exact[k].Count) << k;
        EXPECT_GE(e.High, exact[k].Count) << k;
    }
    // The same draws every time, however many threads share their blocks out.
    const std::vector<TTargetSelections> one =
        CountTargetSelections(instance, targets, 3'000'000, 1);
    const std::vector<TTargetSelections> three =
        CountTargetSelections(instance, targets, 3'000'000, 3);
    for (std::size_t k = 1; k < targets.size(); ++k) {
        EXPECT_EQ(three[k].Hits, one[k].Hits);
        // The first million draws are part of the three million, so more draws can only add hits.
        EXPECT_GE(one[k].Hits, drawn[k].Hits);
    }
}

TEST(TargetSelections, BeyondTwentySixItemsTheyAreEstimatedAndTheOptimumStaysExact) {
    const TLabInstance instance = InstanceOf("gen:uncorrelated:30:1000:50");
    const std::vector<TTarget> targets = Targets({"0.95", "0.5"});
    const std::vector<TTargetSelections> counted = CountTargetSelections(instance, targets);
    EXPECT_FALSE(counted[0].Estimated);
    EXPECT_EQ(counted[0].Count, static_cast<double>(instance.OptimalCount));
    for (std::size_t k = 1; k < targets.size(); ++k) {
        EXPECT_TRUE(counted[k].Estimated);
        // Without a third argument the number of draws is GuessDraws.
        EXPECT_EQ(counted[k].Draws, GuessDraws);
        EXPECT_LE(counted[k].Low, counted[k].Count);
        EXPECT_GE(counted[k].High, counted[k].Count);
    }
    // Index 2 is the target 0.5 and index 1 is 0.95. The lower one must collect strictly more
    // hits, which also proves that it was hit at all.
    EXPECT_GT(counted[2].Hits, counted[1].Hits);
    // Without a target below the optimum nothing is drawn.
    EXPECT_FALSE(CountTargetSelections(instance, Targets({})).front().Estimated);
}

TEST(TargetSelections, BlindGuessingOfATargetFollowsItsShareAndInterval) {
    // The fields are count, low, high, estimated, hits and draws. An exact count of 12 among 2^20
    // selections must give the chance that BlindGuessChance gives for 12, with both bounds equal
    // to it.
    const TTargetSelections exact{12, 12, 12, false, 0, 0};
    const TGuessChance e = BlindGuessOfTarget(exact, 20, 5000);
    EXPECT_DOUBLE_EQ(e.Chance, BlindGuessChance(std::uint64_t{12}, 20, 5000));
    EXPECT_EQ(e.Low, e.Chance);
    EXPECT_EQ(e.High, e.Chance);
    // 300 hits in 100,000,000 draws are a share of 3e-6, scaled here to 2^40 selections.
    // BlindGuessOfTarget divides that scale out again, so the expected chances follow from the
    // shares alone.
    const TTargetSelections estimate{
        std::ldexp(3e-6, 40), std::ldexp(1e-6, 40), std::ldexp(8e-6, 40), true, 300, 100'000'000};
    const TGuessChance g = BlindGuessOfTarget(estimate, 40, 10'000);
    // The chance that at least one of 10,000 guesses hits is one minus the chance that all miss,
    // here about 0.0296. The bounds go through the same formula, which rises with the share, so
    // low stays low and high stays high.
    EXPECT_NEAR(g.Chance, 1 - std::pow(1 - 3e-6, 10'000), 1e-12);
    EXPECT_NEAR(g.Low, 1 - std::pow(1 - 1e-6, 10'000), 1e-12);
    EXPECT_NEAR(g.High, 1 - std::pow(1 - 8e-6, 10'000), 1e-12);
    EXPECT_EQ(BlindGuessOfTarget(TTargetSelections{}, 40, 10'000).Chance, 0);
}

}  // namespace
