/*
 * Checks the exhaustive search for the most valuable selection within the capacity. The search
 * packs each gene before leaving it out, so its leaves run from all ten items to none, and a leaf
 * replaces the best only when worth strictly more; ties go to the earliest leaf. Known optima pin
 * the results, while BacktrackWith, run with recording value functions, exposes the order of
 * leaves and calls. The last test takes BacktrackWith with SelectionValue as the reference that
 * Backtrack has to match in results, failures and first reads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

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

// All ten items weigh 35, so that capacity takes everything, worth 44. At 34 the cheapest
// sacrifice is item 7, worth 1, which leaves 43; at 20 items 5 and 7 go, worth 3 and 1, which
// leaves 40. At 0 and below no item fits and the empty selection remains.
INSTANTIATE_TEST_SUITE_P(
    Knapsack, OptimumOfDefaults,
    testing::Values(OptimumCase{"20", "1111010111", 40}, OptimumCase{"35", "1111111111", 44},
                    OptimumCase{"34", "1111110111", 43}, OptimumCase{"1", "0000000100", 10},
                    OptimumCase{"0", "0000000000", 0}, OptimumCase{"-3", "0000000000", 0}));

TEST(Backtrack, PrefersPackingAnEarlierItemAmongEqualOptima) {
    TMemoryItemTable table;
    // A source in its start state yields the same items on each run, so the expected genes can be
    // written down.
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
        // Packing only the items worth 0 ties with the empty selection but does not beat it, so a
        // comparison that accepted equal values would return other genes here.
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
    // Ten genes make 1024 leaves, and each leaf values best and then current, hence 2048 calls.
    // Current therefore sits at the odd positions: seen[1] is the first leaf and seen[3] the
    // second, with gene 10 left out. As each value is 0, best is never replaced.
    ASSERT_EQ(seen.size(), 2048u);
    EXPECT_EQ(seen[0], "0000000000");
    EXPECT_EQ(seen[1], "1111111111");
    EXPECT_EQ(seen[3], "1111111110");
    EXPECT_EQ(seen[2047], "0000000000");
    EXPECT_EQ(GeneString(current), "0000000000");
}

TEST(Backtrack, CompletesTheSelectionsInSearchOrder) {
    std::vector<int> completed;
    TIndividual current;
    TIndividual best;
    BacktrackWith(
        [&](const TIndividual& s) {
            // Tells the two calls of a leaf apart by address. This relies on the search handing
            // its own current selection to the function and not a copy.
            if (&s == &current) {
                completed.push_back(SelectionKey(s));
            }
            return TFitness{0};
        },
        current, best, 1);
    ASSERT_EQ(completed.size(), SearchOrder.size());
    EXPECT_TRUE(std::equal(completed.begin(), completed.end(), SearchOrder.begin()));
    // In a key, gene g counts 2^(g-1): all ten give 1023, without gene 10 it is 1023 - 512 = 511,
    // and without gene 1 it is 1022.
    EXPECT_EQ(SearchOrder.front(), 1023);
    EXPECT_EQ(SearchOrder[1], 511) << "gene 10 left out next";
    EXPECT_EQ(SearchOrder[512], 1022) << "gene 1 left out from the middle on";
    EXPECT_EQ(SearchOrder.back(), 0);
}

TEST(Backtrack, ReportsTheCapacityFirstThenCellsValueBeforeWeight) {
    TMemoryItemTable table = DefaultTable("viel");
    table.SetCellText(9, WeightRow, "w10");
    table.SetCellText(4, WeightRow, "w5");
    table.SetCellText(4, ValueRow, "v5");
    // Captures the table by reference, so each call searches it with the corrections made so far
    // and reports the next refused text.
    const auto failure = [&] { return FailureOf([&] { OptimalSelection(table); }); };
    EXPECT_EQ(failure(), "'viel' is not a valid integer value");
    table.SetCapacityText("20");
    EXPECT_EQ(failure(), "'v5' is not a valid integer value");
    table.SetCellText(4, ValueRow, "3");
    EXPECT_EQ(failure(), "'w5' is not a valid integer value");
    table.SetCellText(4, WeightRow, "10");
    EXPECT_EQ(failure(), "'w10' is not a valid integer value");
}

// The texts in the order they are first read.
std::vector<std::string> FirstReads(const std::vector<std::string>& reads) {
    std::vector<std::string> first;
    for (const std::string& read : reads) {
        // Only the first appearance counts, so reads of 20, 4, 20, 7 become 20, 4, 7. Two searches
        // may thus differ in how often they read a text.
        if (std::find(first.begin(), first.end(), read) == first.end()) {
            first.push_back(read);
        }
    }
    return first;
}

// What a search leaves behind: the best and current selections, or the failure's message.
struct TSearchOutcome {
    TIndividual Best;
    TIndividual Current;
    std::string Failure;
    std::vector<std::string> FirstReads;
    friend bool operator==(const TSearchOutcome&, const TSearchOutcome&) = default;
};

// Takes both selections by value, so that two searches can be started from identical copies.
template <class Search>
TSearchOutcome Outcome(const TRecordingTable& table, TIndividual current, TIndividual best,
                       Search search) {
    // The table is shared by both searches; without this the second outcome would include the
    // reads of the first.
    table.Reads.clear();
    TSearchOutcome outcome;
    try {
        search(current, best);
    } catch (const EConvertError& e) {
        outcome.Failure = e.what();
    }
    // Copied after the try block, so a search that failed is also compared by the selections it
    // left half done.
    outcome.Best = best;
    outcome.Current = current;
    outcome.FirstReads = FirstReads(table.Reads);
    return outcome;
}

// Backtrack finds, leaves and fails exactly as the search item by item with the plain value
// rule does: from every depth, with any genes in the current and the best selection (also
// neither 0 nor 1, also beyond gene 10), on tables with negative numbers and refused texts.
TEST(Backtrack, EndsAsTheSearchItemByItemDoesFromAnyStartOnAnyTable) {
    std::mt19937 random(16);
    const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const auto someGene = [&] {
        const int draw = below(20);
        // Of 20 draws, 0 to 8 give 0, 9 to 17 give 1, 18 gives 2 and 19 gives 3: one gene in ten
        // is neither 0 nor 1.
        return static_cast<std::uint8_t>(draw < 9 ? 0 : draw < 18 ? 1 : draw - 16);
    };
    for (int round = 0; round < 400; ++round) {
        TRecordingTable table;
        for (int column = 0; column < ItemCount; ++column) {
            table.SetCellText(column, WeightRow, std::to_string(below(16) - 3));
            table.SetCellText(column, ValueRow, std::to_string(below(16) - (round % 4 == 0)));
        }
        table.SetCapacityText(std::to_string(below(40) - 2));
        if (round % 5 == 0) {
            // Picks one of the 20 cells or, with 20, the capacity. Slot 13, for example, puts x13
            // in column 6, row 1.
            const int slot = below(2 * ItemCount + 1);
            if (slot == 2 * ItemCount) {
                table.SetCapacityText("viel");
            } else {
                table.SetCellText(slot / 2, slot % 2, "x" + std::to_string(slot));
            }
        }
        // Later rounds start anywhere from gene 1 to 12, so 11 and 12 lie beyond the last item.
        const int depth = round < 200 ? 1 : 1 + below(12);
        TIndividual current;
        TIndividual best;
        for (int gene = 1; gene <= MaxGeneCount; ++gene) {
            const bool beforeDepth = gene < depth;
            // Genes the search will set itself start at 0; those before its start and beyond gene
            // 10 get arbitrary values.
            current.Gene(gene) = beforeDepth || gene > ItemCount ? someGene() : 0;
            best.Gene(gene) = round < 100 ? 0 : someGene();
        }
        SCOPED_TRACE(testing::Message() << "round " << round << ", depth " << depth << ", current "
                                        << GeneString(current) << ", best " << GeneString(best));
        const TSearchOutcome want =
            Outcome(table, current, best, [&](TIndividual& c, TIndividual& b) {
                BacktrackWith([&](const TIndividual& s) { return SelectionValue(table, s); }, c, b,
                              depth);
            });
        const TSearchOutcome got =
            Outcome(table, current, best,
                    [&](TIndividual& c, TIndividual& b) { Backtrack(table, c, b, depth); });
        EXPECT_EQ(GeneString(got.Best), GeneString(want.Best));
        EXPECT_EQ(got.Failure, want.Failure);
        EXPECT_EQ(got.FirstReads, want.FirstReads);
        // Also covers what the checks above leave out, such as the current selection, and stops at
        // the first round that differs.
        ASSERT_TRUE(got == want);
    }
}

}  // namespace
