#include "lab/core/targets.h"

#include <cstddef>

std::optional<TTarget> ParseTarget(const std::string& text) {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
    bool point = false;
    bool digits = false;
    int decimals = 0;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        digits = true;
        // Leading zeros may be many; what counts is that the value stays at most 1.
        if (point && ++decimals > MaxTargetDecimals) {
            return std::nullopt;
        }
        numerator = numerator * 10 + (c - '0');
        if (point) {
            denominator *= 10;
        }
        if (numerator > 10 * denominator) {
            return std::nullopt;  // above 1 already, and kept from growing without bound
        }
    }
    if (!digits || numerator == 0 || numerator > denominator) {
        return std::nullopt;
    }
    return TTarget{numerator, denominator, text};
}

bool ReachesTarget(TFitness value, TFitness optimum, const TTarget& target) {
    if (optimum <= 0) {
        return value == optimum;
    }
    __extension__ typedef __int128 TWide;  // every product of two 64-bit numbers fits
    return static_cast<TWide>(value) * target.Denominator >=
           static_cast<TWide>(target.Numerator) * optimum;
}

std::optional<std::int32_t> FirstGenerationReaching(const TRunRecord& run, TFitness optimum,
                                                    const TTarget& target) {
    for (std::size_t g = 0; g < run.Generations.size(); ++g) {
        if (ReachesTarget(run.Generations[g].PopulationBest, optimum, target)) {
            return static_cast<std::int32_t>(g);
        }
    }
    return std::nullopt;
}
