#pragma once

#include <cstdint>
#include <map>
#include <vector>

// The figures of a study, each by its textbook definition.

// The p-quantile of the values by linear interpolation between order statistics ("type 7",
// the default of R and numpy): h = (n - 1) p, x[floor h] + (h - floor h)(x[floor h + 1] -
// x[floor h]) over the sorted values. NaN when there are no values or p lies outside 0 to 1.
double Quantile(std::vector<double> values, double p);
// The same over values already sorted in ascending order.
double QuantileOfSorted(const std::vector<double>& sorted, double p);
// The same over values given as how often each occurs (counts of 0 or more): what a long
// list of few distinct values needs to be kept.
double QuantileOfCounts(const std::map<double, std::int64_t>& counts, double p);
// The p-quantile by the same rule over all of count observations of which only the sorted
// ones are known and the rest are censored (larger than any known one, e.g. runs that never
// hit): NaN when the quantile needs a censored observation, or count is 0.
double CensoredQuantileOfSorted(const std::vector<double>& sorted, std::size_t count, double p);

struct TInterval {
    double Low, High;
};

// The level of the intervals the lab gives.
inline constexpr double IntervalLevel = 0.95;

// The Wilson score interval at 95 % (z = 1.96) for hits successes in runs trials. It stays
// inside 0 to 1 and is exactly 0 below at no hit and 1 above at all hits; with no runs it is
// the whole of 0 to 1. Hits outside 0 to runs throw std::invalid_argument.
TInterval WilsonInterval(std::int64_t hits, std::int64_t runs);

// Expected running time: all evaluations spent by all runs (a failed run counted to its full
// budget) per hit; +inf with no hit.
double ExpectedRunningTime(std::int64_t totalEvaluations, std::int64_t hits);

// The chance that k selections drawn uniformly with replacement from the 1,024 hold at least
// one of the m optimal ones: 1 - (1 - m/1024)^k. 0 for no draw or no optimum, 1 when every
// selection is optimal.
double BlindGuessChance(int optimalSelections, std::int64_t evaluations);
// The same among the 2^n selections of n items, 1 to 50: 1 - (1 - m/2^n)^k, computed as
// -expm1(k log1p(-m/2^n)) so that it keeps its digits at 50 items.
double BlindGuessChance(std::uint64_t optimalSelections, int items, std::int64_t evaluations);
// The same for a share q of the selections that may be known only as an estimate:
// -expm1(k log1p(-q)); 0 for no draw or q of 0 or below, 1 for q of 1 or above.
double BlindGuessChanceOfShare(double share, std::int64_t evaluations);
