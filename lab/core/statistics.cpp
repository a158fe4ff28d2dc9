#include "lab/core/statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>

namespace {

constexpr double Z = 1.96;
constexpr int ItemCount = 10;  // the window's table: 1,024 selections

// Where the p-quantile of n values lies: between the order statistics Low and Low + 1, at
// Fraction of the way. None for no values or p outside 0 to 1.
struct TQuantilePlace {
    std::size_t Low;
    double Fraction;
};

std::optional<TQuantilePlace> QuantilePlace(std::size_t n, double p) {
    if (n == 0 || !(p >= 0.0 && p <= 1.0)) {
        return std::nullopt;
    }
    const double h = static_cast<double>(n - 1) * p;
    const double below = std::floor(h);
    return TQuantilePlace{static_cast<std::size_t>(below), h - below};
}

double Between(double low, double next, double fraction) {
    return low + fraction * (next - low);
}

}  // namespace

double Quantile(std::vector<double> values, double p) {
    const auto place = QuantilePlace(values.size(), p);
    if (!place) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // The two values at places low and low + 1 of the sorted list, found without sorting it
    // (a study asks for ten quantiles of every generation over thousands of runs).
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(place->Low);
    std::nth_element(values.begin(), at, values.end());
    if (place->Low + 1 >= values.size()) {
        return *at;
    }
    return Between(*at, *std::min_element(at + 1, values.end()), place->Fraction);
}

double QuantileOfSorted(const std::vector<double>& sorted, double p) {
    const auto place = QuantilePlace(sorted.size(), p);
    if (!place) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (place->Low + 1 >= sorted.size()) {
        return sorted[place->Low];
    }
    return Between(sorted[place->Low], sorted[place->Low + 1], place->Fraction);
}

double QuantileOfCounts(const std::map<double, std::int64_t>& counts, double p) {
    std::size_t n = 0;
    for (const auto& [value, count] : counts) {
        n += static_cast<std::size_t>(count);
    }
    const auto place = QuantilePlace(n, p);
    if (!place) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // The order statistics Low and Low + 1: the values whose counts reach past them.
    std::size_t seen = 0;
    std::optional<double> low;
    for (const auto& [value, count] : counts) {
        seen += static_cast<std::size_t>(count);
        if (!low && seen > place->Low) {
            low = value;
        }
        if (low && seen > place->Low + 1) {
            return Between(*low, value, place->Fraction);
        }
    }
    return *low;  // Low is the last place
}

TInterval WilsonInterval(std::int64_t hits, std::int64_t runs) {
    if (runs <= 0) {
        return {0.0, 1.0};
    }
    if (hits < 0 || hits > runs) {
        throw std::invalid_argument("hits outside 0 to runs");
    }
    const auto n = static_cast<double>(runs);
    const double p = static_cast<double>(hits) / n;
    const double z2 = Z * Z;
    const double denominator = 1.0 + z2 / n;
    const double centre = (p + z2 / (2.0 * n)) / denominator;
    const double half = Z * std::sqrt(p * (1.0 - p) / n + z2 / (4.0 * n * n)) / denominator;
    // At the ends the bound is exactly 0 or 1; rounding must not push it beyond.
    const double low = hits == 0 ? 0.0 : std::clamp(centre - half, 0.0, 1.0);
    const double high = hits == runs ? 1.0 : std::clamp(centre + half, 0.0, 1.0);
    return {low, high};
}

double ExpectedRunningTime(std::int64_t totalEvaluations, std::int64_t hits) {
    if (hits <= 0) {
        return std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(totalEvaluations) / static_cast<double>(hits);
}

double BlindGuessChance(int optimalSelections, std::int64_t evaluations) {
    return BlindGuessChance(static_cast<std::uint64_t>(std::max(optimalSelections, 0)), ItemCount,
                            evaluations);
}

double BlindGuessChance(std::uint64_t optimalSelections, int items, std::int64_t evaluations) {
    const std::uint64_t all = std::uint64_t{1} << items;
    if (evaluations <= 0 || optimalSelections == 0) {
        return 0.0;
    }
    if (optimalSelections >= all) {
        return 1.0;
    }
    // 1 - (1 - q)^k through log1p and expm1, so that a small q and a large k keep their digits;
    // q = m / 2^n is exact in a double for every count below 2^53.
    const double q = std::ldexp(static_cast<double>(optimalSelections), -items);
    return -std::expm1(static_cast<double>(evaluations) * std::log1p(-q));
}

double BlindGuessChanceOfShare(double share, std::int64_t evaluations) {
    if (evaluations <= 0 || !(share > 0.0)) {
        return 0.0;
    }
    if (share >= 1.0) {
        return 1.0;
    }
    return -std::expm1(static_cast<double>(evaluations) * std::log1p(-share));
}

double CensoredQuantileOfSorted(const std::vector<double>& sorted, std::size_t count, double p) {
    const auto place = QuantilePlace(count, p);
    if (!place || place->Low >= sorted.size()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (place->Fraction == 0.0 || place->Low + 1 >= count) {
        return sorted[place->Low];
    }
    if (place->Low + 1 >= sorted.size()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return Between(sorted[place->Low], sorted[place->Low + 1], place->Fraction);
}
