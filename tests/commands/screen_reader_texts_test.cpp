// What a screen reader is told: the figures of a population's chart, the chart's description
// and the announcement of a selection.
#include <gtest/gtest.h>

#include "app/screen_reader_texts.h"
#include "knapsack/rucksack_generation.h"
#include "knapsack/selection.h"
#include "test_generation.h"
#include "test_tables.h"

// Figures in a failure message, found beside the type.
void PrintTo(const TPopulationFigures& f, std::ostream* os) {
    *os << "size " << f.Size << ", best " << f.Best << ", median x2 " << f.MedianTwice << ", worst "
        << f.Worst << ", best so far " << f.BestSoFar << ", over " << f.OverCapacity;
}

namespace {

// A generation of the default table and capacity 20 whose population is exactly the given
// selections.
class Figures : public testing::Test {
  protected:
    // Create draws a random population first; overwriting each slot makes the result independent
    // of those draws. The caller owns the generation, and where a test dereferences it as a
    // temporary it lives until the whole comparison is done.
    std::unique_ptr<TRucksackGeneration> Population(const std::vector<TIndividual>& selections) {
        auto generation = TRucksackGeneration::Create(
            table, static_cast<std::int32_t>(selections.size()), ItemCount, 0, 0, random);
        for (std::size_t i = 0; i < selections.size(); ++i) {
            // Individuals are numbered from 1 while the vector counts from 0, so selections[0]
            // becomes individual 1.
            generation->SetIndividual(static_cast<std::int32_t>(i + 1), selections[i]);
        }
        // Fixes the best so far whatever Create drew. None of the selections below is worth 30, so
        // the figure shows that it comes from this field and not from the population.
        generation->BestFitness = 30;
        return generation;
    }

    // GoogleTest builds a new fixture for each test, so a test may edit cells and capacity without
    // affecting the others.
    TMemoryItemTable table = DefaultTable();
    TRandomSource random;
};

TEST_F(Figures, TakeBestMedianWorstAndWhoIsOverTheCapacity) {
    // Values 11, 0 (weight 22 > 20), 0 (nothing packed, within the capacity), 18.
    const std::vector<TIndividual> four{Packing({1, 2}), Packing({1, 5, 7}), Packing({}),
                                        Packing({8, 9})};
    // Sorted, the values are 0, 0, 11, 18. An even count takes the mean of the middle two, (0 +
    // 11) / 2 = 5.5, and its double, 11, stays a whole number. The overweight and the empty
    // selection are both worth 0, but only the first counts as over the capacity.
    EXPECT_EQ(FiguresOf(*Population(four), table), (TPopulationFigures{.Size = 4,
                                                                       .Best = 18,
                                                                       .MedianTwice = 11,
                                                                       .Worst = 0,
                                                                       .BestSoFar = 30,
                                                                       .OverCapacity = 1}));

    std::vector<TIndividual> five = four;
    five.push_back(Packing({2, 3, 4, 6, 8, 9, 10}));  // weight 13, value 36
    // Sorted: 0, 0, 11, 18, 36. The odd count has a single middle value, 11, doubled to 22. The
    // population's best of 36 does not raise the best so far, which stays at the generation's 30.
    EXPECT_EQ(FiguresOf(*Population(five), table), (TPopulationFigures{.Size = 5,
                                                                       .Best = 36,
                                                                       .MedianTwice = 22,
                                                                       .Worst = 0,
                                                                       .BestSoFar = 30,
                                                                       .OverCapacity = 1}));
}

TEST_F(Figures, FindTheMedianOfValuesFarApartAsOfValuesCloseTogether) {
    table.SetCellText(0, ValueRow, "-30000");  // the book
    table.SetCellText(1, ValueRow, "40000");   // the bottle
    // Values 10000, 40010 and -29998; 0 for nothing packed; 0 over the capacity.
    std::vector<TIndividual> selections{Packing({1, 2}), Packing({2, 8}), Packing({1, 3}),
                                        Packing({}), Packing({1, 5, 7})};
    // Sorted: -29998, 0, 0, 10000, 40010, so the middle value is 0. The worst is a real negative
    // value, below the 0 given to the individual over the capacity.
    EXPECT_EQ(FiguresOf(*Population(selections), table), (TPopulationFigures{.Size = 5,
                                                                             .Best = 40010,
                                                                             .MedianTwice = 0,
                                                                             .Worst = -29998,
                                                                             .BestSoFar = 30,
                                                                             .OverCapacity = 1}));
    // Dropping the overweight individual leaves -29998, 0, 10000, 40010; the middle two add up to
    // 10000.
    selections.pop_back();
    EXPECT_EQ(FiguresOf(*Population(selections), table).MedianTwice, 10000);
}

TEST_F(Figures, ValueThePopulationAgainstTheTableAsItIsNow) {
    auto generation = Population({Packing({1, 2}), Packing({1, 5, 7})});
    // At capacity 20 the second individual, weighing 22, was worth 0. Now it fits exactly, since
    // only a weight above the capacity is over, and is worth 8; the doubled median is 8 + 11 = 19.
    table.SetCapacityText("22");
    // The text is no number, yet the figures must come out without a failure, because no packed
    // item needs this cell.
    table.SetCellText(5, WeightRow, "kein Gewicht");  // item 6: packed by no individual
    EXPECT_EQ(FiguresOf(*generation, table), (TPopulationFigures{.Size = 2,
                                                                 .Best = 11,
                                                                 .MedianTwice = 19,
                                                                 .Worst = 8,
                                                                 .BestSoFar = 30,
                                                                 .OverCapacity = 0}));
}

TEST_F(Figures, OfAnEmptyPopulationAreItsSizeAndBestSoFar) {
    // There are no values to take a best, median or worst from, so the fields left out of the
    // initializer keep their defaults.
    EXPECT_EQ(FiguresOf(*Population({}), table), (TPopulationFigures{.Size = 0, .BestSoFar = 30}));
}

struct DescriptionCase {
    // Filled by position in the cases: size, best, twice the median, worst, best so far, number
    // over the capacity.
    TPopulationFigures figures;
    const char* text;
};

class Description : public testing::TestWithParam<DescriptionCase> {};

TEST_P(Description, SaysWhatTheChartShows) {
    EXPECT_EQ(ChartDescription(GetParam().figures), GetParam().text);
}

// The doubled median is halved in the text, with a decimal comma: 22 gives 11, 11 gives 5,5 and -9
// gives -4,5. For -1 a whole-number division would yield 0 and lose the sign, which the case with
// -0,5 guards. A count of 1 takes the singular, and a size of 0 drops the sentences on fitness and
// capacity.
INSTANTIATE_TEST_SUITE_P(
    Figures, Description,
    testing::Values(DescriptionCase{{50, 28, 22, 0, 28, 17},
                                    "Generation mit 50 Individuen. Fitness: beste 28, Median 11, "
                                    "schlechteste 0. Beste Fitness seit „Erste Generation“: 28. "
                                    "17 Individuen über dem Maximalgewicht."},
                    DescriptionCase{{4, 18, 11, 0, 30, 1},
                                    "Generation mit 4 Individuen. Fitness: beste 18, Median 5,5, "
                                    "schlechteste 0. Beste Fitness seit „Erste Generation“: 30. "
                                    "1 Individuum über dem Maximalgewicht."},
                    DescriptionCase{{1, 7, 14, 7, 9, 0},
                                    "Generation mit 1 Individuum. Fitness: beste 7, Median 7, "
                                    "schlechteste 7. Beste Fitness seit „Erste Generation“: 9. "
                                    "Kein Individuum über dem Maximalgewicht."},
                    DescriptionCase{{2, 0, -1, -1, 0, 0},
                                    "Generation mit 2 Individuen. Fitness: beste 0, Median -0,5, "
                                    "schlechteste -1. Beste Fitness seit „Erste Generation“: 0. "
                                    "Kein Individuum über dem Maximalgewicht."},
                    DescriptionCase{{2, -4, -9, -5, -4, 0},
                                    "Generation mit 2 Individuen. Fitness: beste -4, Median -4,5, "
                                    "schlechteste -5. Beste Fitness seit „Erste Generation“: -4. "
                                    "Kein Individuum über dem Maximalgewicht."},
                    DescriptionCase{
                        {0, 0, 0, 0, 0, 0},
                        "Generation mit 0 Individuen. Beste Fitness seit „Erste Generation“: 0."}));

TEST(Announcement, NamesThePackedItemsInOrderAndTheTotalsAsShown) {
    // Passed as 10, 1, 4 but announced in item order: 1, 4, 10.
    TIndividual odd = Packing({10, 1, 4});
    odd.Gene(5) = 2;  // not packed: only a gene of 1 packs an item
    EXPECT_EQ(SelectionAnnouncement(odd, "9", "11"),
              "Ausgewählt: Buch, Geldscheine, Telefon. Gesamtgewicht 9, Gesamtnutzen 11.");
    EXPECT_EQ(SelectionAnnouncement(Packing({}), "0", "0"),
              "Ausgewählt: nichts. Gesamtgewicht 0, Gesamtnutzen 0.");
    // The totals are repeated as passed in; a weight above the default capacity of 20 does not
    // keep the items from being named.
    EXPECT_EQ(SelectionAnnouncement(AllItemsPacked(), "35", "0"),
              "Ausgewählt: Buch, Flasche, Füller, Geldscheine, Grill, Spielkarten, Laptop, "
              "Messer, Schere, Telefon. Gesamtgewicht 35, Gesamtnutzen 0.");
}

}  // namespace
