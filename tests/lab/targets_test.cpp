/*
 * Checks targets, the fractions of the optimum that a run may be asked to reach. ParseTarget turns
 * decimal text into a numerator and a denominator, and ReachesTarget compares with these in
 * integers, so no rounding decides a case on the boundary. StudyTargets orders the targets from
 * the highest down with the optimum first, and TargetHitsOf reports a run's first generations in
 * that same order. One test plays real runs to show that lower targets are never reached later
 * than higher ones; the others use values set by hand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "lab/core/lab_run.h"
#include "lab/core/tables.h"
#include "lab/core/targets.h"

namespace {

// An empty Fraction means that the text must be refused.
struct TParseCase {
    std::string Text;
    std::optional<std::pair<std::int64_t, std::int64_t>> Fraction;
};

TEST(Targets, ReadsTheDecimalTextAsAnExactFraction) {
    // The fraction is not reduced: the denominator is ten to the number of decimals written, so
    // 0.95 is 95/100 and 1.0 is 10/10. Zero and anything above 1 are refused, as are signs,
    // blanks, commas and exponents. Nine decimals are still read and ten are not.
    const std::vector<TParseCase> cases = {
        {"1", {{1, 1}}},
        {"0.99", {{99, 100}}},
        {"0.95", {{95, 100}}},
        {".5", {{5, 10}}},
        {"1.0", {{10, 10}}},
        {"0.000000001", {{1, 1000000000}}},
        {"001", {{1, 1}}},
        {"0", std::nullopt},
        {"0.0", std::nullopt},
        {"1.01", std::nullopt},
        {"2", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {"0.9.9", std::nullopt},
        {"-0.5", std::nullopt},
        {"0,5", std::nullopt},
        {" 0.5", std::nullopt},
        {"1e-2", std::nullopt},
        {"0.0000000001", std::nullopt},  // more decimals than MaxTargetDecimals
        {"99999999999999999999999", std::nullopt},
    };
    for (const TParseCase& c : cases) {
        const std::optional<TTarget> target = ParseTarget(c.Text);
        // Stops at a mismatch, because the lines below read both optionals.
        ASSERT_EQ(target.has_value(), c.Fraction.has_value()) << c.Text;
        if (target) {
            EXPECT_EQ(target->Numerator, c.Fraction->first) << c.Text;
            EXPECT_EQ(target->Denominator, c.Fraction->second) << c.Text;
            // The text is kept as typed; only TargetText and StudyTargets shorten it.
            EXPECT_EQ(target->Text, c.Text);
        }
    }
}

TEST(Targets, DecidesInIntegersAtTheBoundary) {
    const TTarget t99 = *ParseTarget("0.99");
    // 99/100 of 1000 is exactly 990: 990 reaches it, 989 does not.
    EXPECT_TRUE(ReachesTarget(990, 1000, t99));
    EXPECT_FALSE(ReachesTarget(989, 1000, t99));
    // 99/100 of 1001 is 990.99: only 991 reaches it, where rounding would take 990 too.
    EXPECT_TRUE(ReachesTarget(991, 1001, t99));
    EXPECT_FALSE(ReachesTarget(990, 1001, t99));
    // v·q = p·optimum exactly, at a fraction that a double does not hold (0.1 = 1/10).
    const TTarget tenth = *ParseTarget("0.1");
    EXPECT_TRUE(ReachesTarget(3, 30, tenth));
    EXPECT_FALSE(ReachesTarget(2, 30, tenth));
    // Products beyond 64 bits still compare exactly.
    const TFitness big = std::numeric_limits<TFitness>::max() / 2;
    const TTarget fine = *ParseTarget("0.999999999");
    EXPECT_TRUE(ReachesTarget(big, big, fine));
    // The target lies one part in 1,000,000,000 below the optimum. Dividing by 999,999,999 takes
    // off slightly more than that, and the extra 1 covers the rounding, so this value falls just
    // short.
    EXPECT_FALSE(ReachesTarget(big - big / 999999999 - 1, big, fine));
    EXPECT_TRUE(ReachesTarget(1000, 1000, *ParseTarget("1")));
    EXPECT_FALSE(ReachesTarget(999, 1000, *ParseTarget("1")));
}

TEST(Targets, AtAnOptimumOfZeroOrBelowOnlyTheOptimumReachesIt) {
    const TTarget half = *ParseTarget("0.5");
    EXPECT_TRUE(ReachesTarget(0, 0, half));
    EXPECT_FALSE(ReachesTarget(-1, 0, half));
    // Comparing products would fail here: for one half, -4 · 2 is -8, which is below -4 · 1, so
    // the optimum itself would not count as reached. At zero or below, reaching a target therefore
    // means equalling the optimum.
    EXPECT_TRUE(ReachesTarget(-4, -4, half));
    EXPECT_FALSE(ReachesTarget(-2, -4, half));  // above a negative optimum is no selection
    EXPECT_FALSE(ReachesTarget(-5, -4, half));
}

TEST(Targets, ALowerTargetIsNeverReachedLaterAndTheOptimumIsTheRunsHit) {
    const TLabTable table = LoadTable("gen:uncorrelated:30:1000:50");
    const TLabInstance instance = SolveInstance(table, TableCapacity(table, std::nullopt));
    const std::vector<std::string> texts = {"1", "0.99", "0.95", "0.9", "0.5"};
    int earlier = 0;  // runs where a lower target comes before the optimum, or alone
    for (std::int32_t r = 0; r < 20; ++r) {
        TLabRun run(instance, {0, 0, 0, 20, 5, 70, {}}, r,
                    static_cast<std::uint32_t>(r) * 1048577u);
        for (int step = 0; step < 60; ++step) {
            run.Step();
        }
        const TRunRecord& record = run.Record();
        // Target 1 has to agree with the hit the run recorded for itself, including when there is
        // none.
        EXPECT_EQ(FirstGenerationReaching(record, instance.Optimum, *ParseTarget("1")),
                  record.HitGeneration);
        // Carries the hit of the next higher target through the loop. The texts run from high to
        // low, so each is compared with the one before it.
        std::optional<std::int32_t> higher = record.HitGeneration;
        for (const std::string& text : texts) {
            const auto hit = FirstGenerationReaching(record, instance.Optimum, *ParseTarget(text));
            // Once a higher target is reached, the lower one must be reached too, and no later. If
            // the higher one was never reached, the lower one may or may not have been.
            if (higher) {
                ASSERT_TRUE(hit) << text;
                EXPECT_LE(*hit, *higher) << text;
            }
            if (hit && (!record.HitGeneration || *hit < *record.HitGeneration)) {
                ++earlier;
            }
            higher = hit;
        }
    }
    // Without this the test could pass on runs where lower targets made no difference at all.
    EXPECT_GT(earlier, 0);
}

TEST(Targets, AStudyNamesEachTargetByItsShortestTextTheOptimumFirst) {
    // Trailing zeros go, a missing leading zero is added, and surplus leading zeros are dropped.
    // Zeros between the point and the first other digit stay, as in 0.05.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"0.990", "0.99"},
        {".5", "0.5"},
        {"1.0", "1"},
        {"0.05", "0.05"},
        {"0.000000001", "0.000000001"},
        {"001", "1"},
        {"0.100", "0.1"},
    };
    for (const auto& [given, shortest] : texts) {
        EXPECT_EQ(TargetText(*ParseTarget(given)), shortest) << given;
    }
    // Equality is by value: 990/1000 and 99/100 are the same target although their numerators and
    // denominators differ.
    EXPECT_TRUE(SameTarget(*ParseTarget("0.990"), *ParseTarget(".99")));
    EXPECT_FALSE(SameTarget(*ParseTarget("0.99"), *ParseTarget("0.999")));

    // The optimum is added when not named; the others follow from the highest down.
    std::vector<std::string> order;
    for (const TTarget& t : StudyTargets({*ParseTarget(".95"), *ParseTarget("0.990")})) {
        order.push_back(t.Text);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"1", "0.99", "0.95"}));
    order.clear();
    // The optimum is named by the caller this time and must not appear twice.
    for (const TTarget& t :
         StudyTargets({*ParseTarget("0.5"), *ParseTarget("1"), *ParseTarget("0.75")})) {
        order.push_back(t.Text);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"1", "0.75", "0.5"}));
    EXPECT_EQ(StudyTargets({}).size(), 1u);
    // A list that holds only the optimum does not count as naming targets, even when the caller
    // wrote "1.0" himself.
    EXPECT_FALSE(NamesTargets(StudyTargets({*ParseTarget("1.0")})));
    EXPECT_TRUE(NamesTargets(StudyTargets({*ParseTarget("0.99")})));
}

TEST(Targets, ARunsHitsByPlaceAreItsFirstGenerationsAtEachTarget) {
    TRunRecord run;
    // The best values of generations 0 to 4 against an optimum of 1000. The 960 stands twice so
    // that the first of equal generations has to be the one reported.
    for (const TFitness best : {500, 960, 960, 995, 1000}) {
        run.Generations.push_back({best, best, best, 1, best == 1000});
    }
    run.HitGeneration = 4;
    const std::vector<TTarget> targets =
        StudyTargets({*ParseTarget("0.99"), *ParseTarget("0.95"), *ParseTarget("0.999")});
    // The targets sort to 1, 0.999, 0.99 and 0.95, whatever order they were given in. With 0.99
    // the bar is 990, first met by 995 in generation 3; with 0.95 it is 950, first met by 960 in
    // generation 1.
    const TTargetHits hits = TargetHitsOf(run, 1000, targets);
    EXPECT_EQ(hits[0], 4);  // the optimum
    EXPECT_EQ(hits[1], 4);  // 0.999: 999 or more
    EXPECT_EQ(hits[2], 3);  // 0.99
    EXPECT_EQ(hits[3], 1);  // 0.95
    EXPECT_FALSE(hits[4]);  // no fifth target
    // Takes away the only generation at the optimum, and the recorded hit with it, since the two
    // must agree. The best is now 995, which misses the 999 needed for 0.999 but still meets 0.99
    // in generation 3.
    run.Generations.pop_back();
    run.HitGeneration.reset();
    const TTargetHits without = TargetHitsOf(run, 1000, targets);
    EXPECT_FALSE(without[0]);
    EXPECT_FALSE(without[1]);
    EXPECT_EQ(without[2], 3);
}

}  // namespace
