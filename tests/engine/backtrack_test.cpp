#include <gtest/gtest.h>

#include "knapsack/backtrack.h"
#include "knapsack/selection.h"
#include "runtime/failure.h"
#include "test_generation.h"
#include "test_tables.h"

namespace {

struct OptimumCase {
    const char* capacity;
    const char* genes;
    TFitness value;
};

void PrintTo(const OptimumCase& c, std::ostream* os) {
    *os << "capacity " << c.capacity;
}

class OptimumOfDefaults : public testing::TestWithParam<OptimumCase> {};

TEST_P(OptimumOfDefaults, IsTheFirstOptimalSelectionInLeafOrder) {
    const auto& c = GetParam();
    const TMemoryItemTable table = DefaultTable(c.capacity);
    const TIndividual best = OptimalSelection(table);
    EXPECT_EQ(GeneString(best), c.genes);
    EXPECT_EQ(SelectionValue(table, best), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Knapsack, OptimumOfDefaults,
    testing::Values(OptimumCase{"20", "1111010111", 40}, OptimumCase{"35", "1111111111", 44},
                    OptimumCase{"34", "1111110111", 43}, OptimumCase{"1", "0000000100", 10},
                    OptimumCase{"0", "0000000000", 0}, OptimumCase{"-3", "0000000000", 0}));

TEST(Backtrack, PrefersPackingAnEarlierItemAmongEqualOptima) {
    TMemoryItemTable table;
    TRandomSource source;
    RandomItems(table, source);
    table.SetCapacityText("20");
    const TIndividual best = OptimalSelection(table);
    EXPECT_EQ(GeneString(best), "1011111100");
    EXPECT_EQ(SelectionValue(table, best), 41);
}

TEST(Backtrack, KeepsTheEmptySelectionWhenNothingIsWorthMoreThanZero) {
    TMemoryItemTable table = DefaultTable("20");
    for (int column = 0; column < ItemCount; ++column) {
        table.SetCellText(column, ValueRow, column % 2 == 0 ? "0" : "-3");
    }
    EXPECT_EQ(OptimalSelection(table), TIndividual{});
}

TEST(Backtrack, VisitsLeavesFromAllPackedToNonePackedValuingBestThenCurrent) {
    std::vector<std::string> seen;
    TIndividual current;
    TIndividual best;
    BacktrackWith(
        [&](const TIndividual& s) {
            seen.push_back(GeneString(s));
            return TFitness{0};
        },
        current, best, 1);
    ASSERT_EQ(seen.size(), 2048u);
    EXPECT_EQ(seen[0], "0000000000");
    EXPECT_EQ(seen[1], "1111111111");
    EXPECT_EQ(seen[3], "1111111110");
    EXPECT_EQ(seen[2047], "0000000000");
    EXPECT_EQ(GeneString(current), "0000000000");
}

TEST(Backtrack, ReportsTheCapacityFirstThenCellsValueBeforeWeight) {
    TMemoryItemTable table = DefaultTable("viel");
    table.SetCellText(9, WeightRow, "w10");
    table.SetCellText(4, WeightRow, "w5");
    table.SetCellText(4, ValueRow, "v5");
    const auto failure = [&] { return FailureOf([&] { OptimalSelection(table); }); };
    EXPECT_EQ(failure(), "'viel' is not a valid integer value");
    table.SetCapacityText("20");
    EXPECT_EQ(failure(), "'v5' is not a valid integer value");
    table.SetCellText(4, ValueRow, "3");
    EXPECT_EQ(failure(), "'w5' is not a valid integer value");
    table.SetCellText(4, WeightRow, "10");
    EXPECT_EQ(failure(), "'w10' is not a valid integer value");
}

}  // namespace
