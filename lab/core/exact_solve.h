#pragma once

#include <cstdint>
#include <exception>
#include <vector>

#include "lab/core/item_list.h"

// The exact optimum of a table of up to 50 items under the engine's rule: a selection is
// worth the sum of its values, or 0 when its weights exceed the capacity. Sums are exact,
// the number of optimal selections is counted exactly, and a table neither method below can
// take is refused, never answered approximately.

enum class EExactMethod {
    Automatic,    // the weight table where it fits, else the halves, else a refusal
    WeightTable,  // dynamic programming over the (complemented) weight range
    Halves,       // meet in the middle: the selections of each half, sorted and matched
};

// The weight table keeps a best value and a count (16 bytes) for every weight from 0 to the
// capacity (or to the sum of the weights, if smaller), after negative weights are complemented.
inline constexpr std::uint64_t MaxWeightTableBytes = std::uint64_t{256} << 20;
inline constexpr std::uint64_t WeightTableEntryBytes = 16;
inline constexpr int MaxHalvesItems = 40;
inline constexpr std::size_t MaxListedOptima = 1000;

struct TExactSolution {
    TFitness Optimum = 0;
    // Optimal selections that fit, and those over the capacity (all of them, when the optimum
    // is 0 — they are worth 0 too — else none). Their sum is below 2^50 + 1.
    std::uint64_t FittingOptimal = 0;
    std::uint64_t OverCapacityOptimal = 0;
    // The first optimal selections that fit, at most the limit asked for, in the order the
    // engine's backtracking search meets them (item 1 decided first, packed before left out).
    std::vector<TSelectionBits> Listed;
    EExactMethod Method = EExactMethod::Automatic;

    std::uint64_t Count() const { return FittingOptimal + OverCapacityOptimal; }
};

// A table that neither method takes: more than MaxHalvesItems items and a weight range whose
// table would exceed MaxWeightTableBytes (or the method asked for cannot take it).
class EExactSolveError : public std::exception {
  public:
    EExactSolveError(int items, std::uint64_t range) : Items(items), Range(range) {}
    const char* what() const noexcept override { return "table too large to solve exactly"; }

    int Items;
    std::uint64_t Range;  // the weights the table would have to hold
};

// The number of weights the weight table would hold for these items at this capacity.
std::uint64_t WeightRange(const TItemList& items, std::int32_t capacity);

TExactSolution SolveExact(const TItemList& items, std::int32_t capacity,
                          std::size_t listLimit = MaxListedOptima,
                          EExactMethod method = EExactMethod::Automatic);

// The sum of the values and of the weights of a selection.
TFitness SelectionValueOf(const TItemList& items, TSelectionBits selection);
TFitness SelectionWeightOf(const TItemList& items, TSelectionBits selection);
