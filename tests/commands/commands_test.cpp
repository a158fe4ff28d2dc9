/*
 * Runs the rucksack commands without a window: they read their parameters from fake controls and
 * the items from a real table, and leave their results in the controls and a fake chart, where the
 * tests read them back. The random source starts at seed 0 in each test, so the expected
 * selections and totals are fixed and depend on the order of the draws. The later tests feed in
 * texts that are not numbers or are out of range, and check how far a command gets before it fails
 * and what it leaves as it was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/commands.h"
#include "app/screen_reader_texts.h"
#include "fake_controls.h"
#include "test_generation.h"
#include "test_tables.h"

namespace {

class Commands : public testing::Test {
  protected:
    // genes has one digit for each of the ten items, 1 for a visible one, in the table's order:
    // "0011001111" shows items 3, 4, 7, 8, 9 and 10. The totals are compared as the texts in the
    // controls.
    void ExpectShown(const char* genes, const char* weight, const char* value) {
        EXPECT_EQ(controls.Shown(), genes);
        EXPECT_EQ(controls.TotalWeight, weight);
        EXPECT_EQ(controls.TotalValue, value);
    }

    TMemoryItemTable table = DefaultTable();
    TFakeControls controls;
    TFakeChart chart;
    TRandomSource random;
    // Declared last, so that the objects it works on are built before it and destroyed after it.
    // The tests change the table and controls later and expect the commands to see that.
    TRucksackCommands commands{table, controls, chart, random};
};

TEST_F(Commands, FirstGenerationShowsItsBestAndEnablesTheNextStep) {
    commands.FirstGeneration();
    ExpectShown("0011001111", "15", "28");
    EXPECT_EQ(controls.Announcements,
              std::vector<std::string>{"Ausgewählt: Füller, Geldscheine, Laptop, Messer, Schere, "
                                       "Telefon. Gesamtgewicht 15, Gesamtnutzen 28."});
    EXPECT_EQ(controls.ChartDescription,
              "Generation mit 50 Individuen. Fitness: beste 28, Median 11, schlechteste 0. Beste "
              "Fitness seit „Erste Generation“: 28. 17 Individuen über dem Maximalgewicht.");
    EXPECT_TRUE(controls.NextEnabled);
    EXPECT_TRUE(controls.NextFocused);
    ASSERT_NE(commands.Generation(), nullptr);
    EXPECT_EQ(chart.Charts, 1);
    // One entry for each of the 50 individuals and two more; the label comes last, so that its
    // cell covers the line.
    EXPECT_EQ(chart.Last.size(), 50u + 2u);
    EXPECT_EQ(chart.Last.back(), "label 28");
}

// The population's best goes 28, 35, 35, 34. The selection shown follows it down to 34, while the
// chart's label stays at 35.
TEST_F(Commands, NextGenerationsFollowThePopulationsBestNotTheBestEver) {
    commands.FirstGeneration();
    commands.NextGeneration();
    ExpectShown("0111001111", "18", "35");
    commands.NextGeneration();
    ExpectShown("0111001111", "18", "35");
    commands.NextGeneration();
    ExpectShown("0110001111", "17", "34");
    EXPECT_EQ(chart.Charts, 4);
    EXPECT_EQ(controls.Announcements.size(), 4u) << "one announcement per command";
    EXPECT_EQ(controls.Announcements.back(),
              "Ausgewählt: Flasche, Füller, Laptop, Messer, Schere, Telefon. Gesamtgewicht 17, "
              "Gesamtnutzen 34.");
    EXPECT_EQ(controls.ChartDescription, ChartDescription(FiguresOf(*commands.Generation(), table)))
        << "the chart of the last step";
    EXPECT_EQ(chart.Last.back(), "label 35") << "the line stays at the best ever";
}

// The seed is not set back between the two calls, so the second population differs from the first,
// which showed "0011001111".
TEST_F(Commands, ASecondFirstGenerationContinuesTheRandomSequence) {
    commands.FirstGeneration();
    commands.FirstGeneration();
    ExpectShown("0110010111", "12", "35");
    EXPECT_NE(commands.Generation(), nullptr);
    EXPECT_EQ(chart.Charts, 2);
}

TEST_F(Commands, ParametersTypedLaterWaitForTheNextFirstGeneration) {
    commands.FirstGeneration();
    // Reading this text would be refused, so the step succeeds only if it takes its parameters
    // from the generation and not from the controls.
    controls.PopulationSize = "x";
    controls.MutationRate = "100";
    commands.NextGeneration();
    ExpectShown("0111001111", "18", "35");
    EXPECT_EQ(commands.Generation()->MutationRate, 5);
}

TEST_F(Commands, RandomTableWritesTheKnownDrawsAndShowsAllPacked) {
    // Items are visible from the start, so they are hidden first; otherwise the check could not
    // tell whether the command shows them.
    controls.Visible.fill(false);
    commands.RandomTable();
    EXPECT_EQ(table.CellText(1, WeightRow), "12");
    EXPECT_EQ(table.CellText(9, ValueRow), "4");
    // The value reads 0 although the new table holds values such as 4: all items together weigh
    // 51, over the capacity, and such a packing counts as worth nothing.
    ExpectShown("1111111111", "51", "0");
    EXPECT_EQ(commands.Generation(), nullptr);
    EXPECT_EQ(chart.Charts, 0);
    EXPECT_FALSE(controls.NextEnabled);
    EXPECT_EQ(controls.Announcements,
              std::vector<std::string>{"Ausgewählt: Buch, Flasche, Füller, Geldscheine, Grill, "
                                       "Spielkarten, Laptop, Messer, Schere, Telefon. "
                                       "Gesamtgewicht 51, Gesamtnutzen 0."});
    EXPECT_EQ(controls.ChartDescription, "") << "no chart drawn, none described";
}

TEST_F(Commands, OptimumShowsTheBestSelectionAndTouchesNothingElse) {
    commands.ShowOptimum();
    ExpectShown("1111010111", "18", "40");
    EXPECT_EQ(controls.Announcements,
              std::vector<std::string>{"Ausgewählt: Buch, Flasche, Füller, Geldscheine, "
                                       "Spielkarten, Messer, Schere, Telefon. Gesamtgewicht 18, "
                                       "Gesamtnutzen 40."});
    EXPECT_FALSE(controls.NextEnabled);
    EXPECT_EQ(chart.Charts, 0);
    // The seed is still the initial 0, so the optimum is found without a random draw and does not
    // shift the generations that follow.
    EXPECT_EQ(random.RandomSeed, 0u);
}

TEST_F(Commands, ShowSelectionCountsOnlyGenesEqualToOneAndSumsExactly) {
    // Packing and Gene count items from 1, the table's cells from 0: gene 3 belongs to cell 2. Its
    // value 2 is neither 0 nor 1 and must count as not packed.
    TIndividual two = Packing({1, 2});
    two.Gene(3) = 2;
    // The sum of 60000 is more than the 32767 a signed 16-bit integer holds, so a narrow total
    // would show a wrong number.
    table.SetCellText(0, WeightRow, "30000");
    table.SetCellText(1, WeightRow, "30000");
    table.SetCellText(2, WeightRow, "x");  // never read: gene 2 is not packed
    commands.ShowSelection(two);
    ExpectShown("1100000000", "60000", "0");
}

struct ParameterCase {
    const char* size;
    const char* mutation;
    const char* crossover;
    const char* message;
};

// GoogleTest calls this to name the case in its messages; without it the case would appear as raw
// bytes.
void PrintTo(const ParameterCase& c, std::ostream* os) {
    *os << "'" << c.size << "' '" << c.mutation << "' '" << c.crossover << "'";
}

class RefusedParameters : public Commands, public testing::WithParamInterface<ParameterCase> {};

TEST_P(RefusedParameters, LoseNothingOfTheCurrentGeneration) {
    const auto& c = GetParam();
    // Both passes use the same commands: the first has no generation to lose, the second makes one
    // with the valid parameters put back at the end of the loop.
    for (bool withGeneration : {false, true}) {
        SCOPED_TRACE(withGeneration ? "after a generation" : "from the start");
        if (withGeneration) {
            commands.FirstGeneration();
        }
        const TRucksackGeneration* before = commands.Generation();
        const std::uint32_t seed = random.RandomSeed;
        const auto shown = controls.Visible;
        const std::string weight = controls.TotalWeight;
        const std::string value = controls.TotalValue;
        const int charts = chart.Charts;
        const auto announcements = controls.Announcements;
        const std::string description = controls.ChartDescription;
        controls.PopulationSize = c.size;
        controls.MutationRate = c.mutation;
        controls.CrossoverRate = c.crossover;

        EXPECT_EQ(FailureOf([&] { commands.FirstGeneration(); }), c.message);
        EXPECT_EQ(commands.Generation(), before);
        EXPECT_EQ(controls.NextEnabled, before != nullptr);
        // An unchanged seed means that the parameters are checked before the first draw.
        EXPECT_EQ(random.RandomSeed, seed);
        EXPECT_EQ(controls.Visible, shown);
        EXPECT_EQ(controls.TotalWeight, weight);
        EXPECT_EQ(controls.TotalValue, value);
        EXPECT_EQ(chart.Charts, charts);
        EXPECT_EQ(controls.Announcements, announcements);
        EXPECT_EQ(controls.ChartDescription, description);
        controls.PopulationSize = "50";
        controls.MutationRate = "5";
        controls.CrossoverRate = "70";
    }
}

// The parameters are read in the order size, mutation, crossover, and the first bad one is
// reported: '50 ' hides both x and y. A leading space is accepted, so " 50" passes and '5%' is
// named, but a trailing one is refused. 201 and -1 are valid integers that fail the range check.
INSTANTIATE_TEST_SUITE_P(
    Commands, RefusedParameters,
    testing::Values(
        ParameterCase{"50 ", "x", "y", "'50 ' is not a valid integer value"},
        ParameterCase{" 50", "5%", "y", "'5%' is not a valid integer value"},
        ParameterCase{"50", "5", "", "'' is not a valid integer value"},
        ParameterCase{"201", "5", "70", "Die Größe der Generation muss zwischen 0 und 200 liegen"},
        ParameterCase{"-1", "5", "70", "Die Größe der Generation muss zwischen 0 und 200 liegen"}));

TEST_F(Commands, ARefusedCellDuringFirstGenerationKeepsThePreviousOneAndItsDraws) {
    commands.FirstGeneration();
    const TRucksackGeneration* before = commands.Generation();
    const std::uint32_t seed = random.RandomSeed;
    // Cells are read after the population has been drawn, so this failure comes later than that of
    // a bad parameter: the seed has moved on, but the old generation is still in place.
    table.SetCellText(4, ValueRow, "drei");
    EXPECT_EQ(FailureOf([&] { commands.FirstGeneration(); }),
              "'drei' is not a valid integer value");
    EXPECT_EQ(commands.Generation(), before);
    EXPECT_TRUE(controls.NextEnabled);
    EXPECT_NE(random.RandomSeed, seed) << "the draws for the lost population stay drawn";
    ExpectShown("0011001111", "15", "28");
    EXPECT_EQ(chart.Charts, 1);
}

TEST_F(Commands, ARefusedCellDuringNextGenerationLeavesPopulationAndDisplay) {
    commands.FirstGeneration();
    // A copy of the individuals, not a pointer as in the test before: a step that failed halfway
    // through changing them in place would be noticed here.
    const TPopulation population = commands.Generation()->Individuals;
    table.SetCellText(8, WeightRow, "2 ");
    const std::string description = controls.ChartDescription;
    EXPECT_EQ(FailureOf([&] { commands.NextGeneration(); }), "'2 ' is not a valid integer value");
    EXPECT_EQ(commands.Generation()->Individuals, population);
    ExpectShown("0011001111", "15", "28");
    EXPECT_EQ(chart.Charts, 1);
    EXPECT_EQ(controls.ChartDescription, description);
    EXPECT_EQ(controls.Announcements.size(), 1u);
}

TEST_F(Commands, ARefusedCapacityDuringRandomTableLeavesTheOldValue) {
    table.SetCapacityText("zwanzig");
    controls.Visible.fill(false);
    EXPECT_EQ(FailureOf([&] { commands.RandomTable(); }), "'zwanzig' is not a valid integer value");
    // The new cells and the weight of 51 are written before the capacity is read, and the value
    // after it. The failure therefore leaves the new table and weight beside the old value, 44.
    EXPECT_EQ(table.CellText(8, WeightRow), "13");
    ExpectShown("1111111111", "51", "44");
}

TEST_F(Commands, ARefusedTextStopsTheOptimumBeforeAnythingIsShown) {
    table.SetCellText(6, ValueRow, "?");
    EXPECT_EQ(FailureOf([&] { commands.ShowOptimum(); }), "'?' is not a valid integer value");
    // These are the display's initial contents: the search fails on the bad cell before it has a
    // selection to show.
    ExpectShown("1111111111", "35", "44");
}

TEST_F(Commands, ARefusedWeightShowsTheEarlierItemsOnly) {
    table.SetCellText(5, WeightRow, "");
    EXPECT_EQ(FailureOf([&] {
                  commands.ShowSelection(Packing({2, 6, 9}));
              }),
              "'' is not a valid integer value");
    // Items are handled in order: 1 to 5 are set to hidden, shown, hidden, hidden, hidden, then
    // the weight of item 6 is refused. Items 6 to 10 keep their earlier visible state, though 7, 8
    // and 10 are not packed, and the total stays at 35.
    EXPECT_EQ(controls.Shown(), "0100011111");
    EXPECT_EQ(controls.TotalWeight, "35");
    EXPECT_TRUE(controls.Announcements.empty()) << "a selection shown in part is not announced";
}

TEST_F(Commands, NextGenerationWithoutAGenerationDoesNothing) {
    commands.NextGeneration();
    EXPECT_EQ(commands.Generation(), nullptr);
    EXPECT_EQ(chart.Charts, 0);
    ExpectShown("1111111111", "35", "44");
}

}  // namespace
