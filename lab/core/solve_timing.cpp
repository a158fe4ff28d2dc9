/*
 * Times two ways of solving a table: trying the selections of its first items one by one, and
 * SolveExact's weight table. Each is measured by itself on a steady clock, and the results go into
 * one TSolveTiming.
 */
#include "lab/core/solve_timing.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>

#include "lab/core/exact_solve.h"

namespace {

using TClock = std::chrono::steady_clock;

double SecondsSince(TClock::time_point start) {
    return std::chrono::duration<double>(TClock::now() - start).count();
}

// The best value of the fitting selections of the first m items, found by trying them all.
TFitness WalkAll(const TItemList& items, std::int32_t capacity, int m) {
    TFitness weight = 0;
    TFitness value = 0;
    TFitness best = 0;
    std::uint64_t packed = 0;
    const std::uint64_t steps = std::uint64_t{1} << m;
    // Step 0, the empty selection, is covered by the starting best of 0. For m = 2 the steps
    // change items 0, 1, 0, so packed goes through 1, 3, 2.
    for (std::uint64_t step = 1; step < steps; ++step) {
        const int item = std::countr_zero(step);  // the item that changes in Gray-code order
        const auto index = static_cast<std::size_t>(item);
        const TFitness sign = ((packed >> item) & 1) != 0 ? -1 : 1;
        packed ^= std::uint64_t{1} << item;
        weight += sign * items.Weights[index];
        value += sign * items.Values[index];
        if (weight <= capacity && value > best) {
            best = value;
        }
    }
    return best;
}

}  // namespace

double TSolveTiming::ExhaustiveSeconds() const {
    // Each further item doubles the selections: 30 items with 24 walked take 2^6 = 64 times the
    // walk's time.
    return WalkSeconds * std::exp2(Items - WalkedItems);
}

TSolveTiming TimeSolves(const std::string& table, const TItemList& items, std::int32_t capacity,
                        int maxWalkedItems) {
    TSolveTiming timing;
    timing.Table = table;
    timing.Capacity = capacity;
    timing.Items = items.Size();
    timing.WalkedItems = std::min(items.Size(), maxWalkedItems);
    auto start = TClock::now();
    // As best is volatile, the result must be stored, so the compiler cannot drop the walk as
    // unused.
    volatile TFitness best = WalkAll(items, capacity, timing.WalkedItems);
    static_cast<void>(best);
    timing.WalkSeconds = SecondsSince(start);
    timing.TableCells = static_cast<std::uint64_t>(items.Size()) * WeightRange(items, capacity);
    try {
        start = TClock::now();
        SolveExact(items, capacity, 1, EExactMethod::WeightTable);
        timing.TableSeconds = SecondsSince(start);
    } catch (const EExactSolveError&) {
        timing.TableSeconds.reset();
    }
    return timing;
}
