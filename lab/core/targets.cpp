/*
 * Turns decimal texts into exact fractions and decides with them which generation of a run first
 * reaches each target. A parsed target passes through StudyTargets, which fixes its text and its
 * place. TargetHitsOf then relies on that order, as it takes place 0 to be the optimum and asks
 * FirstGenerationReaching for the others. Comparisons cross-multiply in 128 bits, so no rounding
 * can move a value across a target.
 */
#include "lab/core/targets.h"

#include <algorithm>
#include <cstddef>

// Each digit goes into the numerator and each one after the point also multiplies the denominator
// by ten: "0.95" becomes 95/100, unreduced. A second point fails the digit test below.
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
    // Rejects "" and "." for having no digit, then zero and values above 1 such as "1.01", which
    // is 101/100.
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
    // With an optimum of 101 and a target of 99/100, a value of 100 reaches it (10000 >= 9999) and
    // 99 does not (9900).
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

std::string TargetText(const TTarget& target) {
    std::int64_t numerator = target.Numerator;
    std::int64_t denominator = target.Denominator;
    while (denominator > 1 && numerator % 10 == 0) {
        numerator /= 10;
        denominator /= 10;
    }
    if (denominator == 1) {
        return std::to_string(numerator);
    }
    std::string digits = std::to_string(numerator);
    std::size_t places = 0;
    for (std::int64_t d = denominator; d > 1; d /= 10) {
        ++places;
    }
    // Restores the zeros the integer lost: 5/100 has two places but the single digit "5", so one
    // zero goes in front and the text is "0.05".
    digits.insert(0, places - std::min(places, digits.size()), '0');
    return "0." + digits;
}

bool SameTarget(const TTarget& a, const TTarget& b) {
    __extension__ typedef __int128 TWide;
    return static_cast<TWide>(a.Numerator) * b.Denominator ==
           static_cast<TWide>(b.Numerator) * a.Denominator;
}

std::vector<TTarget> StudyTargets(std::vector<TTarget> named) {
    for (TTarget& target : named) {
        target.Text = TargetText(target);
    }
    // An empty list thus becomes the optimum alone. No fraction exceeds 1, so the sort below keeps
    // the optimum in front.
    if (std::none_of(named.begin(), named.end(), [](const TTarget& t) { return t.IsOptimum(); })) {
        named.insert(named.begin(), TTarget{});
    }
    __extension__ typedef __int128 TWide;
    std::stable_sort(named.begin(), named.end(), [](const TTarget& a, const TTarget& b) {
        return static_cast<TWide>(a.Numerator) * b.Denominator >
               static_cast<TWide>(b.Numerator) * a.Denominator;
    });
    return named;
}

bool NamesTargets(const std::vector<TTarget>& targets) {
    return std::any_of(targets.begin(), targets.end(),
                       [](const TTarget& t) { return !t.IsOptimum(); });
}

TTargetHits TargetHitsOf(const TRunRecord& run, TFitness optimum,
                         const std::vector<TTarget>& targets) {
    TTargetHits hits(MaxTargets);
    if (run.HitGeneration) {
        hits[0] = *run.HitGeneration;
    }
    // Place k of the result belongs to targets[k]; targets past MaxTargets get no entry.
    for (std::size_t k = 1; k < targets.size() && k < MaxTargets; ++k) {
        if (const auto hit = FirstGenerationReaching(run, optimum, targets[k])) {
            hits[k] = *hit;
        }
    }
    return hits;
}
