#pragma once

#include <cstdint>

#include "lab/core/exact_solve.h"

// The two methods behind SolveExact, for tables it has checked (1 to 50 items; the halves
// at most MaxHalvesItems). Each fills the whole solution but Method.
TExactSolution SolveByWeightTable(const TItemList& items, std::int64_t capacity,
                                  std::size_t listLimit);
TExactSolution SolveByHalves(const TItemList& items, std::int64_t capacity, std::size_t listLimit);

// The last step common to both: from the best value of the fitting selections (if any fits),
// how many fitting selections reach it, and how many selections fit at all, the optimum.
// Returns whether the fitting selections of fittingBest are optimal (and so to be listed).
bool Conclude(TExactSolution& solution, int items, bool anyFits, TFitness fittingBest,
              std::uint64_t fittingBestCount, std::uint64_t fittingCount);
