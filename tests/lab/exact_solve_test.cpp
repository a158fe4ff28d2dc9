/*
 * Checks SolveExact by comparing its two methods, the weight table and the halves, with answers
 * worked out separately. For small tables BruteForce values each selection in search order, so
 * ExpectAgree can compare optimum, counts and the listed selections in their order. Up to 50
 * items, ByExactWeights merges selections of equal weight and yields the optimum and counts, but
 * no list. In both references a selection over the capacity is worth 0, so it ties with the empty
 * one when nothing better fits. The random tables come from fixed seeds, so each run draws the
 * same sequence.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "lab/core/exact_solve.h"

namespace {

// Every selection valued one by one, in the backtracking search's order (item 1 decided
// first, packed before left out): the reference for up to 20 items.
struct TBrute {
    // Never ends below 0: the empty selection is worth 0 whether it fits or, at a negative
    // capacity, is itself too heavy.
    TFitness Optimum = 0;
    // Includes selections over the capacity, which join in only when the optimum is 0.
    std::uint64_t Count = 0;
    std::uint64_t FittingOptimal = 0;
    // Holds fitting optima only, so its size equals FittingOptimal and may be smaller than Count.
    std::vector<TSelectionBits> Listed;
};

TBrute BruteForce(const TItemList& items, std::int32_t capacity) {
    const int n = items.Size();
    std::vector<TSelectionBits> order;
    std::vector<TFitness> fitness;
    std::vector<bool> fits;
    // Weight and value travel down as 64-bit-safe running sums of TFitness, and the packed branch
    // recurses first. The leaves therefore arrive in search order: for two items the bits come out
    // as 3, 1, 2, 0.
    const auto walk = [&](auto& self, int i, TSelectionBits bits, TFitness w, TFitness v) -> void {
        if (i == n) {
            order.push_back(bits);
            fits.push_back(w <= capacity);
            // The three vectors share one index. The fits flag is kept apart because a fitness of
            // 0 alone can't tell a selection that is too heavy from a fitting one worth 0.
            fitness.push_back(w <= capacity ? v : 0);
            return;
        }
        const auto at = static_cast<std::size_t>(i);
        self(self, i + 1, bits | (TSelectionBits{1} << i), w + items.Weights[at],
             v + items.Values[at]);
        self(self, i + 1, bits, w, v);
    };
    walk(walk, 0, 0, 0, 0);
    TBrute brute;
    brute.Optimum = *std::max_element(fitness.begin(), fitness.end());
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (fitness[k] == brute.Optimum) {
            ++brute.Count;
            if (fits[k]) {
                ++brute.FittingOptimal;
                brute.Listed.push_back(order[k]);
            }
        }
    }
    return brute;
}

// A table with small numbers, so that zeros, negatives and ties are frequent.
TItemList RandomTable(std::mt19937& random, int n, int low, int high) {
    std::uniform_int_distribution<std::int32_t> number(low, high);
    TItemList items;
    for (int i = 0; i < n; ++i) {
        items.Weights.push_back(number(random));
        items.Values.push_back(number(random));
    }
    return items;
}

std::int32_t RandomCapacity(std::mt19937& random, const TItemList& items) {
    std::int64_t sum = 0;
    for (std::int32_t w : items.Weights) {
        sum += w < 0 ? -w : w;
    }
    // Reaches below 0 and just past the sum of absolute weights, so some draws exclude even the
    // empty selection and others let everything fit. With a sum of 20 the range is -7 to 22.
    std::uniform_int_distribution<std::int64_t> capacity(-sum / 4 - 2, sum + 2);
    return static_cast<std::int32_t>(capacity(random));
}

// Returns void because the ASSERT macros need it. A failed one leaves only this helper, and the
// calling loop goes on with the next method or table.
void ExpectAgree(const TExactSolution& got, const TBrute& expected) {
    ASSERT_EQ(got.Optimum, expected.Optimum);
    ASSERT_EQ(got.Count(), expected.Count);
    ASSERT_EQ(got.FittingOptimal, expected.FittingOptimal);
    // The solver's list stops at its limit while the reference keeps every fitting optimum, so
    // only the first part is compared.
    const std::size_t listed = std::min(expected.Listed.size(), MaxListedOptima);
    ASSERT_EQ(got.Listed,
              std::vector<TSelectionBits>(expected.Listed.begin(),
                                          expected.Listed.begin() + static_cast<long>(listed)));
}

TEST(ExactSolve, BothMethodsAgreeWithEverySelectionValuedOnThousandsOfSmallTables) {
    std::mt19937 random(21);
    for (int t = 0; t < 3000; ++t) {
        // Sizes run through 1 to 13, and only the last 20 tables have 14 to 20 items, since each
        // further item doubles the work of BruteForce.
        const int n = t < 2980 ? 1 + t % 13 : 14 + t % 7;
        const bool negatives = t % 3 == 0;
        const TItemList items = RandomTable(random, n, negatives ? -6 : 0, t % 2 == 0 ? 6 : 40);
        const std::int32_t capacity = RandomCapacity(random, items);
        SCOPED_TRACE(testing::Message()
                     << "table " << t << ", " << n << " items, capacity " << capacity);
        const TBrute expected = BruteForce(items, capacity);
        for (const EExactMethod method : {EExactMethod::WeightTable, EExactMethod::Halves}) {
            ExpectAgree(SolveExact(items, capacity, MaxListedOptima, method), expected);
        }
    }
}

TEST(ExactSolve, ListsAtMostTheLimitInTheSearchOrder) {
    TItemList zeros;
    zeros.Weights.assign(12, 0);
    zeros.Values.assign(12, 0);
    const TBrute expected = BruteForce(zeros, 0);
    for (const EExactMethod method : {EExactMethod::WeightTable, EExactMethod::Halves}) {
        const TExactSolution got = SolveExact(zeros, 0, 5, method);
        // The count covers all 2^12 selections although only 5 are listed: the limit cuts the
        // list, not the count.
        EXPECT_EQ(got.Count(), 4096u);
        EXPECT_EQ(got.Listed, std::vector<TSelectionBits>(expected.Listed.begin(),
                                                          expected.Listed.begin() + 5));
        EXPECT_EQ(got.Listed.front(), 0xFFFu);  // everything packed comes first
    }
}

TEST(ExactSolve, AnOptimumOfZeroCountsEverySelectionOverTheCapacity) {
    TItemList items;
    items.Weights = {5, 3, 1, 1, 10, 2, 7, 1, 2, 3};
    items.Values = {4, 7, 2, 1, 3, 2, 1, 10, 8, 6};
    for (const EExactMethod method : {EExactMethod::WeightTable, EExactMethod::Halves}) {
        const TExactSolution zero = SolveExact(items, 0, MaxListedOptima, method);
        EXPECT_EQ(zero.Optimum, 0);
        EXPECT_EQ(zero.FittingOptimal, 1u);  // the empty selection
        // Each item weighs at least 1, so all 2^10 - 1 non-empty selections are over a capacity of
        // 0 and tie with the empty one at 0.
        EXPECT_EQ(zero.OverCapacityOptimal, 1023u);
        EXPECT_EQ(zero.Listed, std::vector<TSelectionBits>{0});
        // Below 0 even the empty selection is too heavy: all 1024 count as optimal, but none fits,
        // so none is listed.
        const TExactSolution none = SolveExact(items, -1, MaxListedOptima, method);
        EXPECT_EQ(none.Count(), 1024u);
        EXPECT_TRUE(none.Listed.empty());
        const TExactSolution usual = SolveExact(items, 20, MaxListedOptima, method);
        // All items together weigh 35 and are worth 44. Leaving out items 5 and 7 saves a weight
        // of 17 for a value of 4, which gives 40 at weight 18.
        EXPECT_EQ(usual.Optimum, 40);
        EXPECT_EQ(usual.OverCapacityOptimal, 0u);
    }
}

// An independent reference for large tables of small weights: every reachable exact weight
// with its best value and count, negative weights kept as they are.
TBrute ByExactWeights(const TItemList& items, std::int32_t capacity) {
    std::map<std::int64_t, std::pair<TFitness, std::uint64_t>> best{{0, {0, 1}}};
    // Counts selections by weight whatever their value, which is needed later to know how many are
    // over the capacity.
    std::map<std::int64_t, std::uint64_t> all{{0, 1}};
    for (int i = 0; i < items.Size(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        // The copy stands for leaving the item out. Reading from best while writing to next keeps
        // an item from being packed twice.
        auto next = best;
        for (const auto& [w, vc] : best) {
            auto [slot, added] = next.try_emplace(w + items.Weights[at], 0, 0);
            const TFitness v = vc.first + items.Values[at];
            // A newly added slot holds a placeholder value of 0, so it must be overwritten even
            // when v is negative.
            if (added || v > slot->second.first) {
                slot->second = {v, vc.second};
            } else if (v == slot->second.first) {
                // Equal values at one weight add their counts: an item with weight 0 and value 0
                // turns a count of 1 into 2.
                slot->second.second += vc.second;
            }
        }
        best = std::move(next);
        auto nextAll = all;
        for (const auto& [w, c] : all) {
            nextAll[w + items.Weights[at]] += c;
        }
        all = std::move(nextAll);
    }
    TBrute result;
    // Tells a real best value from the initial 0. At a negative capacity the fitting selections
    // may all be worth less than 0.
    bool any = false;
    std::uint64_t fitting = 0;
    for (const auto& [w, vc] : best) {
        if (w <= capacity && (!any || vc.first > result.Optimum)) {
            result.Optimum = vc.first;
            result.FittingOptimal = vc.second;
            any = true;
        } else if (w <= capacity && vc.first == result.Optimum) {
            result.FittingOptimal += vc.second;
        }
    }
    for (const auto& [w, c] : all) {
        fitting += w <= capacity ? c : 0;
    }
    const std::uint64_t over = (std::uint64_t{1} << items.Size()) - fitting;
    // Selections over the capacity are worth 0, so they matter only if no fitting one is worth
    // more. They tie with a fitting best of 0 and beat a negative one, say -4, whose count is then
    // dropped.
    if (over > 0 && (!any || result.Optimum <= 0)) {
        result.FittingOptimal = any && result.Optimum == 0 ? result.FittingOptimal : 0;
        result.Optimum = 0;
        result.Count = result.FittingOptimal + over;
    } else {
        result.Count = result.FittingOptimal;
    }
    return result;
}

TEST(ExactSolve, TheWeightTableAgreesWithASecondMethodUpToFiftyItems) {
    std::mt19937 random(50);
    for (int t = 0; t < 60; ++t) {
        const int n = 21 + t % 30;
        const TItemList items = RandomTable(random, n, t % 4 == 0 ? -3 : 0, t % 2 == 0 ? 3 : 9);
        const std::int32_t capacity = RandomCapacity(random, items);
        SCOPED_TRACE(testing::Message() << n << " items, capacity " << capacity);
        const TExactSolution table = SolveExact(items, capacity, 3, EExactMethod::WeightTable);
        if (n <= 26) {  // the halves of larger tables take too long for a unit test
            const TExactSolution halves = SolveExact(items, capacity, 3, EExactMethod::Halves);
            EXPECT_EQ(halves.Optimum, table.Optimum);
            EXPECT_EQ(halves.Count(), table.Count());
            EXPECT_EQ(halves.Listed, table.Listed);
        }
        const TBrute reference = ByExactWeights(items, capacity);
        EXPECT_EQ(table.Optimum, reference.Optimum);
        EXPECT_EQ(table.FittingOptimal, reference.FittingOptimal);
        EXPECT_EQ(table.Count(), reference.Count);
        // The reference has no list, so each listed selection is checked by its own weight and
        // value.
        for (TSelectionBits listed : table.Listed) {
            EXPECT_LE(SelectionWeightOf(items, listed), capacity);
            EXPECT_EQ(SelectionValueOf(items, listed), table.Optimum);
        }
    }
}

TEST(ExactSolve, LargeWeightsGoToTheHalvesAndBeyondFortyItemsAreRefused) {
    std::mt19937 random(40);
    TItemList items = RandomTable(random, 30, 1, 2000000000);
    const std::int32_t capacity = 2000000000;
    EXPECT_GT(WeightRange(items, capacity), MaxWeightTableBytes / WeightTableEntryBytes);
    // No method is given here, so the solver has to choose, and the range just checked is too
    // large for the weight table.
    const TExactSolution halves = SolveExact(items, capacity);
    EXPECT_EQ(halves.Method, EExactMethod::Halves);
    EXPECT_GE(halves.Count(), 1u);
    EXPECT_THROW(SolveExact(items, capacity, 1, EExactMethod::WeightTable), EExactSolveError);

    items = RandomTable(random, 41, 1, 2000000000);
    // Caught by hand instead of with EXPECT_THROW so that the item count and range carried by the
    // exception can be checked. The range is the capacity plus one.
    try {
        SolveExact(items, capacity);
        FAIL() << "41 items with a weight range of 2e9 solved";
    } catch (const EExactSolveError& refused) {
        EXPECT_EQ(refused.Items, 41);
        EXPECT_EQ(refused.Range, 2000000001u);
    }
}

TEST(ExactSolve, FiftyItemsCountEveryOptimalSelectionExactly) {
    TItemList items;
    items.Weights.assign(50, 0);
    items.Values.assign(50, 0);
    items.Values[0] = 1;  // item 1 must be packed; every other item is free
    const TExactSolution solution = SolveExact(items, 0, 2);
    EXPECT_EQ(solution.Optimum, 1);
    // The 49 free items can each be in or out, giving 2^49 optima, far too many to enumerate.
    EXPECT_EQ(solution.Count(), std::uint64_t{1} << 49);
    // The last item is decided last, so the second optimum in search order differs from the full
    // selection only in bit 49, item 50.
    EXPECT_EQ(solution.Listed, (std::vector<TSelectionBits>{
                                   (TSelectionBits{1} << 50) - 1,
                                   (TSelectionBits{1} << 50) - 1 - (TSelectionBits{1} << 49)}));
}

}  // namespace
