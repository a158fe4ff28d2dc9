#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "lab/core/instance.h"
#include "lab/core/selection_text.h"
#include "lab/core/tables.h"
#include "tests/lab/lab_test_support.h"

namespace {

using TItems = std::vector<int>;

std::vector<TItems> Optima(const TLabInstance& instance) {
    std::vector<TItems> optima;
    for (int key : instance.OptimalKeys) {
        optima.push_back(ItemsOfKey(static_cast<TSelectionBits>(key)));
    }
    return optima;
}

struct TKnownCase {
    std::string Table;
    std::int32_t Capacity;
    TFitness Optimum;
    TFitness Weight;  // of the search's pick
    TItems Pick;
    std::vector<TItems> Optima;  // all of them, the pick first
};

TEST(LabSolve, FindsTheWindowsKnownOptimaWithEveryTie) {
    const std::vector<TKnownCase> cases = {
        {"default", 20, 40, 18, {1, 2, 3, 4, 6, 8, 9, 10}, {{1, 2, 3, 4, 6, 8, 9, 10}}},
        {"default", 35, 44, 35, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}},
        {"default",
         34,
         43,
         28,
         {1, 2, 3, 4, 5, 6, 8, 9, 10},
         {{1, 2, 3, 4, 5, 6, 8, 9, 10}, {1, 2, 3, 5, 6, 7, 8, 9, 10}}},
        {"default", 1, 10, 1, {8}, {{8}}},
        // Item 1 weighs 0 and is worth 0: with and without it the value is 41.
        {"random:0",
         20,
         41,
         15,
         {1, 3, 4, 5, 6, 7, 8},
         {{1, 3, 4, 5, 6, 7, 8}, {3, 4, 5, 6, 7, 8}}},
    };
    for (const TKnownCase& c : cases) {
        SCOPED_TRACE(c.Table + " at " + std::to_string(c.Capacity));
        const TLabInstance instance = SolveInstance(LoadTable(c.Table), c.Capacity);
        EXPECT_EQ(instance.Optimum, c.Optimum);
        EXPECT_EQ(ItemsOfKey(instance.BacktrackKey), c.Pick);
        EXPECT_EQ(instance.Weights[static_cast<std::size_t>(instance.BacktrackKey)], c.Weight);
        EXPECT_EQ(Optima(instance), c.Optima);
    }
}

TEST(LabSolve, WithNothingWorthMoreThanZeroEverySelectionIsOptimalAndThePickIsEmpty) {
    // At capacity 0 every selection of the default table but the empty one is too heavy,
    // and so valued 0 like the empty one.
    const TLabInstance instance = SolveInstance(LoadTable("default"), 0);
    EXPECT_EQ(instance.Optimum, 0);
    EXPECT_EQ(instance.BacktrackKey, 0);
    EXPECT_EQ(instance.OptimalKeys.size(), 1024u);
    EXPECT_EQ(instance.OptimalKeys.front(), 1023);  // the search's first leaf packs all
    EXPECT_EQ(instance.OptimalKeys.back(), 0);
}

// ---- an independent dynamic programme --------------------------------------------------

// Every (weight, value) pair that the items from `first` on can add up to, with how many
// selections of them give it: built item by item, from the last one back.
using TSums = std::map<std::pair<TFitness, TFitness>, std::int64_t>;

std::vector<TSums> SuffixSums(const TTableNumbers& numbers) {
    std::vector<TSums> suffix(TableItemCount + 1);
    suffix[TableItemCount][{0, 0}] = 1;
    for (int item = TableItemCount - 1; item >= 0; --item) {
        const auto i = static_cast<std::size_t>(item);
        TSums sums = suffix[i + 1];
        for (const auto& [pair, count] : suffix[i + 1]) {
            sums[{pair.first + numbers.Weights[i], pair.second + numbers.Values[i]}] += count;
        }
        suffix[i] = std::move(sums);
    }
    return suffix;
}

// The value rule: over the capacity a selection is worth 0.
TFitness Worth(std::pair<TFitness, TFitness> sum, std::int32_t capacity) {
    return sum.first > capacity ? 0 : sum.second;
}

struct TSolved {
    TFitness Optimum = 0;
    std::int64_t OptimalCount = 0;
    int PickKey = 0;
};

TSolved Solve(const TTableNumbers& numbers, std::int32_t capacity) {
    const std::vector<TSums> suffix = SuffixSums(numbers);
    TSolved solved;
    for (const auto& [sum, count] : suffix[0]) {
        solved.Optimum = std::max(solved.Optimum, Worth(sum, capacity));
    }
    for (const auto& [sum, count] : suffix[0]) {
        solved.OptimalCount += Worth(sum, capacity) == solved.Optimum ? count : 0;
    }
    if (solved.Optimum == 0) {
        return solved;  // nothing beats the empty selection the search starts from
    }
    // Pack each item, from item 1 on, whenever the optimum can still be reached with it.
    std::pair<TFitness, TFitness> taken{0, 0};
    for (std::size_t i = 0; i < TableItemCount; ++i) {
        const std::pair<TFitness, TFitness> with{taken.first + numbers.Weights[i],
                                                 taken.second + numbers.Values[i]};
        const bool reachable =
            std::any_of(suffix[i + 1].begin(), suffix[i + 1].end(), [&](const auto& entry) {
                return Worth({with.first + entry.first.first, with.second + entry.first.second},
                             capacity) == solved.Optimum;
            });
        if (reachable) {
            taken = with;
            solved.PickKey |= 1 << i;
        }
    }
    return solved;
}

TEST(LabSolve, AgreesWithADynamicProgrammeOnRandomTables) {
    std::mt19937 random(20240601);
    const std::vector<std::pair<int, int>> ranges = {
        {0, 14}, {-5, 20}, {-30, 30}, {0, 1}, {-1 << 30, 1 << 30}};
    int tables = 0;
    for (const auto& [low, high] : ranges) {
        std::uniform_int_distribution<int> number(low, high);
        std::uniform_int_distribution<std::int64_t> capacity(std::int64_t{std::min(low, 0)} * 3,
                                                             std::int64_t{high} * 4);
        for (int round = 0; round < 120; ++round, ++tables) {
            TTableNumbers numbers;
            for (std::size_t i = 0; i < TableItemCount; ++i) {
                // Now and then a zero, which makes ties.
                numbers.Weights[i] = static_cast<std::size_t>(round % 7) == i ? 0 : number(random);
                numbers.Values[i] = static_cast<std::size_t>(round % 5) == i ? 0 : number(random);
            }
            const TLabTable table = TableOf("random", numbers);
            const auto c = static_cast<std::int32_t>(
                std::clamp<std::int64_t>(capacity(random), INT32_MIN, INT32_MAX));
            const TLabInstance instance = SolveInstance(table, c);
            const TSolved expected = Solve(numbers, c);
            ASSERT_EQ(instance.Optimum, expected.Optimum) << "table " << tables;
            ASSERT_EQ(static_cast<std::int64_t>(instance.OptimalKeys.size()), expected.OptimalCount)
                << "table " << tables;
            ASSERT_EQ(instance.BacktrackKey, expected.PickKey) << "table " << tables;
            // The search keeps the first optimum it meets, unless nothing beats the empty one.
            ASSERT_EQ(instance.Optimum > 0 ? instance.OptimalKeys.front() : 0,
                      instance.BacktrackKey)
                << "table " << tables;
            const std::set<int> distinct(instance.OptimalKeys.begin(), instance.OptimalKeys.end());
            ASSERT_EQ(distinct.size(), instance.OptimalKeys.size());
        }
    }
}

TEST(LabSolve, RanksEveryValueInOrder) {
    const TLabInstance instance = SolveInstance(LoadTable("random:7"), 25);
    for (std::size_t key = 0; key < instance.Values.size(); ++key) {
        const TFitness value = instance.Values[key];
        EXPECT_EQ(instance.ValueOfRank(instance.Rank(value)), value);
    }
    EXPECT_TRUE(std::is_sorted(instance.DistinctValues.begin(), instance.DistinctValues.end()));
}

}  // namespace

namespace {

struct TKeyTextCase {
    TSelectionBits Key;
    int Items;
    std::string Text;
    std::string Numbers;
};

TEST(SelectionText, WritesKeysAsHexadecimalDigitsOfTheTablesWidthAndReadsThemBack) {
    const std::vector<TKeyTextCase> cases = {
        {0, 17, "00000", ""},
        {1, 17, "00001", "1"},
        {(TSelectionBits{1} << 16) | 0b1001, 17, "10009", "1 4 17"},
        {(TSelectionBits{1} << 50) - 1, 50, "3ffffffffffff",
         "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 "
         "33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49 50"},
        {0xab, 10, "0ab", "1 2 4 6 8"},
    };
    for (const TKeyTextCase& c : cases) {
        EXPECT_EQ(SelectionKeyText(c.Key, c.Items), c.Text);
        EXPECT_EQ(SelectionKeyOfText(c.Text, c.Items), c.Key) << c.Text;
        EXPECT_EQ(ItemNumbersText(c.Key, c.Items), c.Numbers);
    }
}

TEST(SelectionText, RefusesTextsThatAreNoKeyOfTheTable) {
    // Upper case, a sign, other lengths, a bit past item 17, nothing.
    for (const char* text : {"1000A", "-0001", "0001", "000001", "20000", "", "others", "1 000"}) {
        EXPECT_EQ(SelectionKeyOfText(text, 17), std::nullopt) << text;
    }
}

}  // namespace
