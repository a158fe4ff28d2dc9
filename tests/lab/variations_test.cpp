// The study axes that vary the genetic algorithm: their words, their settings and the bound
// that keeps every run within its stretch of the generator's sequence.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "knapsack/item_numbers.h"
#include "lab/core/study_plan.h"
#include "lab/core/variations.h"

namespace {

// Parsing gives back something that is empty on a refused word, so a caller has to test it before
// dereferencing. The names must be exact inverses of the parsers: a name written from a setting
// has to read back as the same setting.
TEST(VariationWords, ReadBackWhatTheyWriteAndNothingElse) {
    for (const char* word :
         {"roulette", "rank", "tournament:2", "tournament:3", "tournament:200"}) {
        const auto selection = ParseSelection(word);
        ASSERT_TRUE(selection) << word;
        EXPECT_EQ(SelectionName(*selection), word);
    }
    EXPECT_EQ(ParseSelection("tournament:17")->TournamentSize, 17);
    // The word must match exactly, in lower case. A tournament needs plain digits right after the
    // colon, with no sign, space or trailing letter, and a size of at most 200, so 200 reads and
    // 201 does not. The eleven-digit size, too large for 32 bits, must be refused rather than wrap
    // to a small one. A size after rank is refused too. Size 1 still parses here; CheckPlan turns
    // it down later.
    for (const char* word : {"", "Roulette", "tournament", "tournament:", "tournament:+3",
                             "tournament:-3", "tournament:3x", "tournament: 3", "tournament:0",
                             "tournament:201", "tournament:99999999999", "rank:2"}) {
        EXPECT_FALSE(ParseSelection(word)) << word;
    }
    for (const char* word : {"one-point", "two-point", "uniform"}) {
        EXPECT_EQ(CrossoverOperatorName(*ParseCrossoverOperator(word)), word);
    }
    EXPECT_FALSE(ParseCrossoverOperator("one_point"));
    EXPECT_EQ(InfeasibleName(*ParseInfeasible("repair")), "repair");
    EXPECT_EQ(*ParseInfeasible("zero"), EInfeasible::Zero);
    EXPECT_FALSE(ParseInfeasible("penalty"));
}

TEST(VariationAxes, NameVariationsOnlyWhenAListLeavesTheWindowsAlgorithm) {
    TVariationAxes axes;
    EXPECT_FALSE(NamesVariations(axes));
    axes.Elitisms = {0};  // given, but the window's
    EXPECT_FALSE(NamesVariations(axes));
    axes.Elitisms = {0, 1};
    EXPECT_TRUE(NamesVariations(axes));
    // Resetting the axes leaves a single list filled, so the answer can come from that list alone.
    axes = {};
    axes.Infeasibles = {EInfeasible::Repair};
    EXPECT_TRUE(NamesVariations(axes));
    axes = {};
    // One entry that departs from the window's algorithm is enough, even beside roulette.
    axes.Selections = {*ParseSelection("roulette"), *ParseSelection("rank")};
    EXPECT_TRUE(NamesVariations(axes));
}

TEST(VariationAxes, AreTheInnermostAxesOfTheSettingsElitismFirst) {
    TStudyPlan plan;
    plan.Tables = {LoadTable("default")};
    plan.Crossovers = {70, 90};
    plan.Variations.Elitisms = {0, 2};
    plan.Variations.Selections = {*ParseSelection("tournament:3"), *ParseSelection("rank")};
    plan.Variations.Infeasibles = {EInfeasible::Zero, EInfeasible::Repair};
    const std::vector<TSetting> settings = Settings(plan);
    // Two crossover rates × two elitisms × two selections × two treatments of infeasible
    // selections give 16. The axes left at their defaults contribute one value each.
    ASSERT_EQ(settings.size(), 16u);
    std::vector<std::string> order;
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(settings[i].Crossover, 70);
        EXPECT_EQ(settings[i + 8].Crossover, 90);
        // The eight variants repeat in the same order for the next crossover rate, so index i + 8
        // differs from i in the rate and not in the algorithm.
        EXPECT_EQ(settings[i + 8].Algorithm, settings[i].Algorithm);
        order.push_back(VariantText(settings[i].Algorithm));
    }
    // The treatment of infeasible selections changes fastest, then the selection, then elitism.
    // Index 5 is 4 + 0 + 1: the second elitism, the first selection and the second treatment,
    // hence "elitism 2, tournament:3, one-point, repair".
    EXPECT_EQ(order, (std::vector<std::string>{
                         "elitism 0, tournament:3, one-point, zero",
                         "elitism 0, tournament:3, one-point, repair",
                         "elitism 0, rank, one-point, zero",
                         "elitism 0, rank, one-point, repair",
                         "elitism 2, tournament:3, one-point, zero",
                         "elitism 2, tournament:3, one-point, repair",
                         "elitism 2, rank, one-point, zero",
                         "elitism 2, rank, one-point, repair",
                     }));
}

// A plan with a single population, selection and crossover operator, so a refusal can come from
// that combination alone. The selection must be a word that ParseSelection accepts, since the
// result is dereferenced unchecked.
TStudyPlan PlanOf(std::int32_t population, std::int32_t generations, const char* selection,
                  ECrossover crossover) {
    TStudyPlan plan;
    plan.Tables = {LoadTable("default")};
    plan.Populations = {population};
    plan.Generations = generations;
    plan.Runs = 1;
    plan.Variations.Selections = {*ParseSelection(selection)};
    plan.Variations.CrossoverOperators = {crossover};
    return plan;
}

// The bound refuses exactly the first generation count whose draws could pass 2^20 - 4,096: at
// population 200 creation draws 2,000 numbers and each step 100 pairs of at most
// 8 (roulette, one-point), 12 (tournaments of 3: 2 × 3 + 1 + 1 + 4), 9 (two cut points) or
// 17 (uniform: 2 + 1 + 10 + 4) draws.
TEST(DrawBound, CountsTheOperatorsDrawsAndRefusesTheFirstGenerationBeyondIt) {
    struct TCase {
        const char* selection;
        ECrossover crossover;
        // The division is rounded down. For roulette with one cut point 1,042,480 / 800 gives
        // 1303: that many generations draw at most 2,000 + 1,042,400 = 1,044,400 numbers, and one
        // more makes 1,045,200, which is over 1,044,480.
        std::int32_t generations;  // the most that fit: (1,044,480 - 2,000) / (100 × per pair)
        const char* operators;     // as the refusal names them
    };
    for (const TCase& c :
         {TCase{"roulette", ECrossover::OnePoint, 1303, ""},
          TCase{"rank", ECrossover::OnePoint, 1303, ""},
          TCase{"tournament:3", ECrossover::OnePoint, 868, "tournament:3, one-point"},
          TCase{"roulette", ECrossover::TwoPoint, 1158, "roulette, two-point"},
          TCase{"roulette", ECrossover::Uniform, 613, "roulette, uniform"}}) {
        EXPECT_NO_THROW(CheckPlan(PlanOf(200, c.generations, c.selection, c.crossover)));
        // A try block instead of EXPECT_THROW, because the fields of the error are checked as
        // well. The failure after the call is reached when the plan is wrongly accepted.
        try {
            CheckPlan(PlanOf(200, c.generations + 1, c.selection, c.crossover));
            ADD_FAILURE() << c.selection << " " << c.generations + 1;
        } catch (const EStudyError& error) {
            EXPECT_EQ(error.Kind, EStudyError::EKind::Draws);
            EXPECT_EQ(error.Value, 200);
            EXPECT_GT(error.Draws, DrawsPerRun);
            EXPECT_EQ(error.Operators, c.operators);
        }
    }
}

// With both rates at 100 every optional draw is made: a run draws exactly the bound.
TEST(DrawBound, IsWhatARunDrawsWhenEveryRateApplies) {
    const TFixedItems items(DefaultWeights, DefaultValues, DefaultCapacity);
    for (const char* selection : {"roulette", "tournament:4", "rank"}) {
        for (ECrossover crossover :
             {ECrossover::OnePoint, ECrossover::TwoPoint, ECrossover::Uniform}) {
            TRucksackAlgorithm algorithm;
            // This assignment replaces the whole breeding setting, so the crossover operator and
            // the elitism have to be set after it.
            algorithm.Breeding = *ParseSelection(selection);
            algorithm.Breeding.Crossover = crossover;
            algorithm.Breeding.Elitism = 2;
            // MostDrawsPerRun is given the breeding settings but not this one, so the equality
            // below also shows that repairing draws no random numbers.
            algorithm.Infeasible = EInfeasible::Repair;
            TRandomSource random;
            auto g = TRucksackGeneration::Create(items, 9, 10, 100, 100, random, algorithm);
            for (int step = 0; step < 6; ++step) {
                g->NextGeneration();
            }
            // A second source starts in the same state and is moved on by the computed bound.
            // Equal states at the end mean that the run made that number of draws; a bound that is
            // merely high enough would fail here.
            TRandomSource bound;
            bound.Advance(MostDrawsPerRun(9, 10, 6, algorithm.Breeding));
            EXPECT_EQ(random.RandomSeed, bound.RandomSeed)
                << selection << " " << CrossoverOperatorName(crossover);
        }
    }
}

TEST(VariationAxes, RefuseAnEliteOrATournamentBeyondAPopulation) {
    // Turns the outcome of CheckPlan into one text, "kind list value/count", so that a case fits
    // on a line. For an elite of 21 with populations 50 and 20 it ends in "elitism 21/20": the
    // value refused and the population it does not fit.
    const auto refusal = [](std::vector<std::int32_t> populations, std::int32_t elitism,
                            const char* selection) {
        TStudyPlan plan;
        plan.Tables = {LoadTable("default")};
        plan.Populations = std::move(populations);
        // A nonzero elitism is listed after 0, so the check has to look past the first entry of
        // the list.
        plan.Variations.Elitisms =
            elitism == 0 ? std::vector<std::int32_t>{0} : std::vector<std::int32_t>{0, elitism};
        plan.Variations.Selections = {*ParseSelection(selection)};
        try {
            CheckPlan(plan);
        } catch (const EStudyError& error) {
            return std::to_string(static_cast<int>(error.Kind)) + " " + error.List + " " +
                   std::to_string(error.Value) + "/" + std::to_string(error.Count);
        }
        return std::string("accepted");
    };
    const auto elite = std::to_string(static_cast<int>(EStudyError::EKind::Elitism));
    const auto tournament = std::to_string(static_cast<int>(EStudyError::EKind::Tournament));
    // The limit is inclusive: an elite or a tournament may be as large as the population.
    EXPECT_EQ(refusal({50}, 50, "tournament:50"), "accepted");
    // The smallest population decides: 21 would fit into 50 but not into 20.
    EXPECT_EQ(refusal({50, 20}, 21, "roulette"), elite + " elitism 21/20");
    EXPECT_EQ(refusal({50}, -1, "roulette"), elite + " elitism -1/50");
    EXPECT_EQ(refusal({50, 10}, 0, "tournament:11"), tournament + " selection 11/10");
    // One participant is refused although it fits into the population, so a tournament needs at
    // least two.
    EXPECT_EQ(refusal({50}, 0, "tournament:1"), tournament + " selection 1/50");
    // With an empty population any tournament is too large, while rank with no elite passes, so
    // this check does not itself refuse a population of 0.
    EXPECT_EQ(refusal({0}, 0, "tournament:2"), tournament + " selection 2/0");
    EXPECT_EQ(refusal({0}, 0, "rank"), "accepted");
}

}  // namespace
