/*
 * Checks how a choice among ten items is valued against a capacity, and how a population of such
 * choices evolves. Genes 1 to 10 of a selection say which items are packed; SelectionValue reads
 * the table and gives the value sum, or 0 when the weight sum exceeds the capacity.
 * AllSelectionValues must give the same result for every key at once. The KnapsackRun tests put a
 * table and a random source behind TRucksackGeneration and follow its steps from a fixed starting
 * state, so the expected genes depend on the exact order of draws.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <stdexcept>

#include "knapsack/backtrack.h"
#include "knapsack/rucksack_generation.h"
#include "knapsack/selection.h"
#include "runtime/failure.h"
#include "test_generation.h"
#include "test_tables.h"

namespace {

// The message with which valuing the selection fails.
std::string ValueFailure(const TItemTable& table, const TIndividual& selection) {
    return FailureOf([&] { SelectionValue(table, selection); });
}

TEST(DefaultItems, AreWrittenItemByItemWeightBeforeValue) {
    struct TWrites : TMemoryItemTable {
        void SetCellText(int column, int row, const std::string& text) override {
            // Columns count from 0 and items from 1: item 1, weighing 5 and worth 4, is recorded
            // as 0:0=5 and then 0:1=4.
            Order.push_back(std::to_string(column) + ":" + std::to_string(row) + "=" + text);
            TMemoryItemTable::SetCellText(column, row, text);
        }
        std::vector<std::string> Order;
    } writes;
    WriteDefaultItems(writes);
    EXPECT_THAT(writes.Order,
                testing::ElementsAre("0:0=5", "0:1=4", "1:0=3", "1:1=7", "2:0=1", "2:1=2", "3:0=1",
                                     "3:1=1", "4:0=10", "4:1=3", "5:0=2", "5:1=2", "6:0=7", "6:1=1",
                                     "7:0=1", "7:1=10", "8:0=2", "8:1=8", "9:0=3", "9:1=6"));
}

struct ValueCase {
    const char* capacity;
    const char* genes;  // genes 1 to 10, gene 1 first
    TFitness value;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ValueCase; without it a failing case would be printed as raw bytes.
void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.genes << " capacity " << c.capacity;
}

class SelectionValueOfDefaults : public testing::TestWithParam<ValueCase> {};

TEST_P(SelectionValueOfDefaults, IsTheValueSumWithinCapacityElseZero) {
    const auto& c = GetParam();
    EXPECT_EQ(SelectionValue(DefaultTable(c.capacity), FromGenes(c.genes)), c.value);
}

// Items 1, 2, 3, 4, 6, 8, 9 and 10 weigh 5+3+1+1+2+1+2+3 = 18 and are worth 4+7+2+1+2+10+8+6 = 40.
// All ten weigh 35 and are worth 44, so capacity 35 just holds them and 34 does not. A leading
// space is accepted, and $14 is hexadecimal for 20.
INSTANTIATE_TEST_SUITE_P(
    Knapsack, SelectionValueOfDefaults,
    testing::Values(ValueCase{"20", "0000000000", 0}, ValueCase{"20", "1111111111", 0},
                    ValueCase{"20", "1111010111", 40}, ValueCase{"35", "1111111111", 44},
                    ValueCase{"34", "1111111111", 0}, ValueCase{" 1", "0000000100", 10},
                    ValueCase{"$14", "1111010111", 40}, ValueCase{"-1", "0000000000", 0}));

TEST(SelectionValue, ReadsPackedItemsValueBeforeWeightAndTheCapacityLast) {
    TRecordingTable table;
    WriteDefaultItems(table);
    table.SetCapacityText("20");
    SelectionValue(table, Packing({2, 5, 10}));
    EXPECT_THAT(table.Reads, testing::ElementsAre("v2", "w2", "v5", "w5", "v10", "w10", "c"));
    table.Reads.clear();
    // With nothing packed the capacity is still read, so its text must be valid even for an empty
    // selection.
    SelectionValue(table, TIndividual{});
    EXPECT_THAT(table.Reads, testing::ElementsAre("c"));
}

TEST(SelectionValue, NamesTheFirstRefusedTextInReadingOrder) {
    TMemoryItemTable table = DefaultTable();
    table.SetCellText(4, WeightRow, "schwer");
    table.SetCellText(6, ValueRow, "");
    table.SetCapacityText("20 ");
    // Left-out items are never read.
    EXPECT_EQ(ValueFailure(table, Packing({1, 2})), "'20 ' is not a valid integer value");
    EXPECT_EQ(ValueFailure(table, Packing({5, 7})), "'schwer' is not a valid integer value");
    // Genes are scanned in ascending order whatever order Packing gets, so the weight of item 5 is
    // met before the value of item 7.
    EXPECT_EQ(ValueFailure(table, Packing({7, 5})), "'schwer' is not a valid integer value");
    EXPECT_EQ(ValueFailure(table, Packing({7})), "'' is not a valid integer value");
    table.SetCapacityText("20");
    EXPECT_EQ(SelectionValue(table, Packing({1, 2})), 11);
}

TEST(SelectionValue, CountsNegativeNumbersAndOnlyGenesEqualToOne) {
    TMemoryItemTable table = DefaultTable();
    table.SetCellText(0, WeightRow, "-20");
    table.SetCellText(1, ValueRow, "-9");
    // The weights -20+10+7+3 = 0 fit, and the sum -5 is returned as it is, not raised to 0. With
    // the default weight 5 for item 1 the load would be 25 and the result 0.
    EXPECT_EQ(SelectionValue(table, Packing({1, 5, 7, 2})), 4 + 3 + 1 - 9);
    TIndividual two = Packing({8});
    // If gene 9 counted as packed, the value would be 10+8 = 18.
    two.Gene(9) = 2;
    EXPECT_EQ(SelectionValue(table, two), 10);
}

TEST(SelectionValue, SumsExactlyWithoutWrappingAround) {
    TMemoryItemTable table = DefaultTable();
    table.SetCellText(0, WeightRow, "30000");
    table.SetCellText(1, WeightRow, "30000");
    // In 16 bits 60000 would wrap to -5536 and seem to fit.
    EXPECT_EQ(SelectionValue(table, Packing({1, 2})), 0) << "60000 exceeds 20";
    table.SetCapacityText("60000");
    EXPECT_EQ(SelectionValue(table, Packing({1, 2})), 11);

    // Ten times -2147483648 is -21474836480, which 32-bit arithmetic would wrap to 0; that lies
    // above the capacity set below, and the result would be 0. The value sum 21474836470 needs
    // more than 32 bits too.
    for (int column = 0; column < ItemCount; ++column) {
        table.SetCellText(column, WeightRow, "-2147483648");
        table.SetCellText(column, ValueRow, "2147483647");
    }
    table.SetCapacityText("-2147483648");
    EXPECT_EQ(SelectionValue(table, AllItemsPacked()), TFitness{10} * 2147483647);
}

TEST(RandomItems, WritesTwentyDrawsWeightBeforeValueItemByItem) {
    TMemoryItemTable table;
    TRandomSource source;
    RandomItems(table, source);
    // The draws alternate between the two lists: 0, 0, 12, 3, 4, 10 and so on. The weights add up
    // to 51 and the values to 53, hence the two capacities tried below.
    const std::vector<std::string> weights{"0", "12", "4", "4", "5", "1", "1", "0", "13", "11"};
    const std::vector<std::string> values{"0", "3", "10", "2", "6", "7", "12", "4", "5", "4"};
    for (int column = 0; column < ItemCount; ++column) {
        EXPECT_EQ(table.CellText(column, WeightRow), weights[static_cast<std::size_t>(column)]);
        EXPECT_EQ(table.CellText(column, ValueRow), values[static_cast<std::size_t>(column)]);
    }
    table.SetCapacityText("20");
    EXPECT_EQ(SelectionValue(table, AllItemsPacked()), 0);
    table.SetCapacityText("51");
    EXPECT_EQ(SelectionValue(table, AllItemsPacked()), 53);
}

TEST(FixedItems, HoldTheirNumbersAndRefuseCellsOutsideTheTable) {
    const TFixedItems items(DefaultWeights, DefaultValues, -7);
    for (int column = 0; column < ItemCount; ++column) {
        const auto item = static_cast<std::size_t>(column);
        EXPECT_EQ(items.CellNumber(column, WeightRow), DefaultWeights[item]);
        EXPECT_EQ(items.CellNumber(column, ValueRow), DefaultValues[item]);
    }
    EXPECT_EQ(items.CapacityNumber(), -7);
    EXPECT_EQ(items.Revision(), items.Revision());
    EXPECT_THROW(items.CellNumber(10, WeightRow), std::out_of_range);
    EXPECT_THROW(items.CellNumber(-1, ValueRow), std::out_of_range);
    EXPECT_THROW(items.CellNumber(0, 2), std::out_of_range);
}

// Numbers as a table may hold them: small ones, negative ones and the ends of the range.
std::int32_t RandomNumber(std::mt19937& engine) {
    constexpr auto low = std::numeric_limits<std::int32_t>::min();
    constexpr auto high = std::numeric_limits<std::int32_t>::max();
    // Three of the six equally likely cases reach default, so half the numbers are small and
    // selections often fit or narrowly miss, while the whole range and its ends strain the sums.
    switch (std::uniform_int_distribution<int>(0, 5)(engine)) {
        case 0:
            return std::uniform_int_distribution<std::int32_t>(-20, 0)(engine);
        case 1:
            return std::uniform_int_distribution<std::int32_t>(low, high)(engine);
        case 2:
            return std::bernoulli_distribution(0.5)(engine) ? low : high;
        default:
            return std::uniform_int_distribution<std::int32_t>(0, 30)(engine);
    }
}

TEST(AllSelectionValues, AreSelectionValueOfEveryKeyOnRandomNumbers) {
    // Another standard library may turn this seed into other numbers; the test holds regardless,
    // since it compares two ways of computing and expects no fixed values.
    std::mt19937 engine(5);
    for (int table = 0; table < 300; ++table) {
        TFixedItems::TColumn weights;
        TFixedItems::TColumn values;
        for (int item = 0; item < ItemCount; ++item) {
            weights[static_cast<std::size_t>(item)] = RandomNumber(engine);
            values[static_cast<std::size_t>(item)] = RandomNumber(engine);
        }
        const TFixedItems items(weights, values, RandomNumber(engine));
        const TSelectionValues all = AllSelectionValues(items);
        for (int key = 0; key < SelectionCount; ++key) {
            ASSERT_EQ(all[static_cast<std::size_t>(key)],
                      SelectionValue(items, SelectionOfKey(key)))
                << "table " << table << ", selection " << GeneString(SelectionOfKey(key));
        }
    }
}

TEST(AllSelectionValues, ReadTheTextsAndRefuseEveryRefusedOne) {
    TMemoryItemTable table = DefaultTable();
    const TSelectionValues all = AllSelectionValues(table);
    EXPECT_EQ(all[static_cast<std::size_t>(SelectionKey(FromGenes("1111010111")))], 40);
    EXPECT_EQ(all[SelectionCount - 1], 0);
    // Even a text that only a few selections pack is read.
    table.SetCellText(9, WeightRow, "drei");
    // SelectionValue would still value the selections that leave item 10 out; the complete list
    // fails as a whole.
    EXPECT_EQ(FailureOf([&] { AllSelectionValues(table); }), "'drei' is not a valid integer value");
}

// GoogleTest builds a new fixture for each test, so a test starts with the default table and an
// unused random source.
class KnapsackRun : public testing::Test {
  protected:
    TMemoryItemTable table = DefaultTable();
    TRandomSource random;
};

TEST_F(KnapsackRun, FirstGenerationHasTheKnownIndividuals) {
    auto g = TRucksackGeneration::Create(table, 50, 10, 5, 70, random);
    EXPECT_EQ(GeneString(g->GetIndividual(1)), "0010010000");
    EXPECT_EQ(GeneString(g->GetIndividual(2)), "0001001010");
    EXPECT_EQ(g->BestFitness, 28);
    EXPECT_EQ(g->BestIndividual, g->GetIndividual(25));
    EXPECT_EQ(GeneString(g->BestIndividual), "0011001111");
    EXPECT_EQ(g->CurrentBest(), g->GetIndividual(25));
}

TEST_F(KnapsackRun, PlainNumbersGiveTheRunOfTheirTexts) {
    const TFixedItems items(DefaultWeights, DefaultValues, DefaultCapacity);
    // Each run needs its own source: with a shared one the draws would interleave and the
    // populations would differ from the start.
    TRandomSource numbersRandom;
    auto texts = TRucksackGeneration::Create(table, 50, 10, 5, 70, random);
    auto numbers = TRucksackGeneration::Create(items, 50, 10, 5, 70, numbersRandom);
    for (int step = 0; step <= 20; ++step) {
        ASSERT_EQ(numbers->Individuals, texts->Individuals) << "step " << step;
        ASSERT_EQ(numbers->BestFitness, texts->BestFitness);
        ASSERT_EQ(numbersRandom.RandomSeed, random.RandomSeed);
        numbers->NextGeneration();
        texts->NextGeneration();
    }
    EXPECT_EQ(GeneString(OptimalSelection(items)), "1111010111");
}

TEST_F(KnapsackRun, StepsReachThirtyFiveThenThePopulationFallsBelowIt) {
    auto g = TRucksackGeneration::Create(table, 50, 10, 5, 70, random);
    g->NextGeneration();
    EXPECT_EQ(g->BestFitness, 35);
    EXPECT_EQ(GeneString(g->BestIndividual), "0111001111");
    EXPECT_EQ(GeneString(g->CurrentBest()), "0111001111");
    g->NextGeneration();
    EXPECT_EQ(GeneString(g->CurrentBest()), "0111001111");
    g->NextGeneration();
    // BestFitness keeps the best value met so far, while CurrentBest looks only at the present
    // population, which after the third step has lost the selection worth 35.
    EXPECT_EQ(g->Fitness(g->CurrentBest()), 34);
    EXPECT_EQ(GeneString(g->CurrentBest()), "0110001111");
    EXPECT_EQ(g->BestFitness, 35);
}

TEST_F(KnapsackRun, ASecondFirstGenerationContinuesTheSequence) {
    auto first = TRucksackGeneration::Create(table, 50, 10, 5, 70, random);
    // Destroying the first generation does not rewind the source, so the second population is
    // drawn from where the first stopped.
    first.reset();
    auto second = TRucksackGeneration::Create(table, 50, 10, 5, 70, random);
    EXPECT_EQ(GeneString(second->CurrentBest()), "0110010111");
    EXPECT_EQ(second->Fitness(second->CurrentBest()), 35);
}

TEST_F(KnapsackRun, AnEditTakesEffectAtTheNextEvaluationWhileTheStoredBestStays) {
    auto g = TRucksackGeneration::Create(table, 50, 10, 5, 70, random);
    table.SetCellText(7, ValueRow, "0");  // item 8 was worth 10
    // 28 - 10 = 18: Fitness reads the edited table, while BestFitness is the number stored at
    // creation.
    EXPECT_EQ(g->Fitness(g->BestIndividual), 18);
    EXPECT_EQ(g->BestFitness, 28);
    table.SetCellText(3, ValueRow, "x");
    EXPECT_THROW(g->NextGeneration(), EConvertError);
}

TEST_F(KnapsackRun, ARefusedCellDuringCreationLeavesNoGeneration) {
    table.SetCellText(2, ValueRow, "zwei");
    EXPECT_EQ(FailureOf([&] { TRucksackGeneration::Create(table, 50, 10, 5, 70, random); }),
              "'zwei' is not a valid integer value");
    // The draws for the lost population stay drawn.
    TRandomSource drawn;
    // All 500 draws happen before the first valuation. Individual 1 is 0010010000 and already
    // packs item 3 with its refused value, so valuing each individual right after drawing it would
    // have stopped after 10 draws.
    for (int i = 0; i < 50 * 10; ++i) {
        drawn.Random(2);
    }
    EXPECT_EQ(random.RandomSeed, drawn.RandomSeed);
}

}  // namespace
