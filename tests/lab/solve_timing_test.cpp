#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "lab/core/exact_solve.h"
#include "lab/core/solve_timing.h"
#include "lab/core/study_meta.h"

namespace {

TItemList Items(int n, std::int32_t weight) {
    TItemList items;
    for (int i = 0; i < n; ++i) {
        items.Weights.push_back(weight + i % 7);
        items.Values.push_back(10 + (i * 13) % 17);
    }
    return items;
}

// A small table is walked whole, a larger one only over its first items and extrapolated at
// the rate measured; the weight table's size is items × weights.
TEST(SolveTiming, WalksUpToTheLimitAndExtrapolatesBeyond) {
    struct TCase {
        int Items, Limit, Walked;
    } cases[] = {{10, 24, 10}, {20, 12, 12}, {1, 24, 1}};
    for (const TCase& c : cases) {
        const TItemList items = Items(c.Items, 3);
        const TSolveTiming t = TimeSolves("gen:x", items, 40, c.Limit);
        EXPECT_EQ(t.Items, c.Items);
        EXPECT_EQ(t.WalkedItems, c.Walked);
        EXPECT_EQ(t.Extrapolated(), c.Walked < c.Items);
        EXPECT_DOUBLE_EQ(t.ExhaustiveSeconds(), t.WalkSeconds * std::exp2(c.Items - c.Walked));
        EXPECT_EQ(t.TableCells, static_cast<std::uint64_t>(c.Items) * WeightRange(items, 40));
        ASSERT_TRUE(t.TableSeconds.has_value());
        EXPECT_GE(*t.TableSeconds, 0.0);
    }
}

// Coefficients of ten million: the weight table would not fit, so it is not timed.
TEST(SolveTiming, NoTableTimeWhenTheTableDoesNotFit) {
    const TItemList items = Items(30, 9'000'000);
    const TSolveTiming t = TimeSolves("gen:big", items, 100'000'000, 8);
    EXPECT_FALSE(t.TableSeconds.has_value());
    EXPECT_GT(t.TableCells, MaxWeightTableBytes / WeightTableEntryBytes);
}

TEST(SolveTiming, ReadBackFromMetaAsWritten) {
    TSolveTiming a{"gen:a", 500, 30, 24, 0.25, 30 * 501, 0.001};
    TSolveTiming b{"gen:b", 7, 40, 24, 0.5, 40 * 8, std::nullopt};
    TOrderedJson meta;
    AddSolveTimings(meta, {a, b});
    const auto read = ReadSolveTimings(nlohmann::json::parse(meta.dump()));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].Table, "gen:a");
    EXPECT_EQ(read[0].Capacity, 500);
    EXPECT_EQ(read[0].WalkedItems, 24);
    EXPECT_DOUBLE_EQ(read[0].WalkSeconds, 0.25);
    EXPECT_EQ(read[0].TableCells, 30u * 501);
    EXPECT_EQ(read[0].TableSeconds, 0.001);
    EXPECT_FALSE(read[1].TableSeconds.has_value());
    // A folder written before the timings has none; a broken entry is refused.
    EXPECT_TRUE(ReadSolveTimings(nlohmann::json::object()).empty());
    auto broken = nlohmann::json::parse(meta.dump());
    broken["solve_timings"][0]["walked_items"] = 31;
    EXPECT_THROW(ReadSolveTimings(broken), nlohmann::json::exception);
}

}  // namespace
