/*
 * Chooses a method for an exact solution, refuses tables that none can take, and holds the closing
 * step both solvers share. SolveExact measures the weight range, settles the method and calls its
 * solver, which passes its best value and counts to Conclude. There the rule that an overweight
 * selection is worth 0 enters the result.
 */
#include "lab/core/exact_solve.h"

#include <algorithm>

#include "lab/core/exact_methods.h"

namespace {

// Negative weights are complemented: such an item counts as packed, and "packing" it means
// taking it out again, which adds -weight. The capacity left after every negative weight is
// packed is then shared by non-negative weights only.
struct TComplemented {
    std::int64_t Capacity = 0;  // below 0: nothing fits
    std::int64_t TotalWeight = 0;
};

// Weights -3 and 5 at capacity 4 give Capacity 7 and TotalWeight 8, so WeightRange returns 8, for
// the weights 0 to 7.
TComplemented Complement(const TItemList& items, std::int32_t capacity) {
    TComplemented result{capacity, 0};
    for (std::int32_t weight : items.Weights) {
        if (weight < 0) {
            result.Capacity -= weight;
        }
        // Widened before the negation, because the lowest 32-bit value has no positive counterpart
        // in 32 bits.
        result.TotalWeight += weight < 0 ? -static_cast<std::int64_t>(weight) : weight;
    }
    return result;
}

}  // namespace

std::uint64_t WeightRange(const TItemList& items, std::int32_t capacity) {
    const TComplemented c = Complement(items, capacity);
    if (c.Capacity < 0) {
        return 0;
    }
    return static_cast<std::uint64_t>(std::min(c.Capacity, c.TotalWeight)) + 1;
}

bool Conclude(TExactSolution& solution, int items, bool anyFits, TFitness fittingBest,
              std::uint64_t fittingBestCount, std::uint64_t fittingCount) {
    // Every subset counts, the empty one too; the shift needs items below 64.
    const std::uint64_t all = std::uint64_t{1} << items;
    const std::uint64_t over = all - fittingCount;
    // A positive fitting best beats every overweight selection. With nothing over the capacity,
    // the fitting best stands even at 0.
    if (anyFits && (fittingBest > 0 || over == 0)) {
        solution.Optimum = fittingBest;
        solution.FittingOptimal = fittingBestCount;
        solution.OverCapacityOptimal = 0;
        return true;
    }
    // Some selection is over the capacity and worth 0, and no fitting one is worth more.
    solution.Optimum = 0;
    // A fitting best below 0 needs a negative capacity, as otherwise the empty selection fits and
    // is worth 0. One item of weight 5 and value -2 at capacity 3 gives optimum 0, with one
    // fitting and one overweight optimal selection.
    const bool fittingZero = anyFits && fittingBest == 0;
    solution.FittingOptimal = fittingZero ? fittingBestCount : 0;
    solution.OverCapacityOptimal = over;
    return fittingZero;
}

TExactSolution SolveExact(const TItemList& items, std::int32_t capacity, std::size_t listLimit,
                          EExactMethod method) {
    const int n = items.Size();
    const std::uint64_t range = WeightRange(items, capacity);
    // The limit is 2^28 / 16 = 16777216 weights.
    const bool tableFits = range <= MaxWeightTableBytes / WeightTableEntryBytes;
    const bool halvesFit = n <= MaxHalvesItems;
    if (n < 0 || n > MaxTableItems || static_cast<int>(items.Values.size()) != n) {
        throw EExactSolveError(n, range);
    }
    if (method == EExactMethod::Automatic) {
        // Halves is chosen here even for too many items; the next check then refuses. At a range
        // of 20000001, 30 items go to the halves and 45 are refused.
        method = tableFits ? EExactMethod::WeightTable : EExactMethod::Halves;
    }
    if ((method == EExactMethod::WeightTable && !tableFits) ||
        (method == EExactMethod::Halves && !halvesFit)) {
        throw EExactSolveError(n, range);
    }
    TExactSolution solution = method == EExactMethod::WeightTable
                                  ? SolveByWeightTable(items, capacity, listLimit)
                                  : SolveByHalves(items, capacity, listLimit);
    solution.Method = method;
    return solution;
}

// Bit 0 is the first item: selection 101 in binary over values 4, 9, 2 gives 6.
TFitness SelectionValueOf(const TItemList& items, TSelectionBits selection) {
    TFitness sum = 0;
    for (int i = 0; i < items.Size(); ++i) {
        sum += ((selection >> i) & 1) != 0 ? items.Values[static_cast<std::size_t>(i)] : 0;
    }
    return sum;
}

// Adds the weights as given, negative ones included, not their complements.
TFitness SelectionWeightOf(const TItemList& items, TSelectionBits selection) {
    TFitness sum = 0;
    for (int i = 0; i < items.Size(); ++i) {
        sum += ((selection >> i) & 1) != 0 ? items.Weights[static_cast<std::size_t>(i)] : 0;
    }
    return sum;
}
