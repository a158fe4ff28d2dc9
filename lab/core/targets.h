#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "lab/core/records.h"

// A target below or at the optimum: the fraction Numerator/Denominator of it, in (0, 1], read
// exactly from its decimal text ("0.99" is 99/100) so that reaching it is decided in integers.
struct TTarget {
    std::int64_t Numerator = 1;
    std::int64_t Denominator = 1;
    std::string Text = "1";  // as given, for column names such as hit_generation_0.99

    bool IsOptimum() const { return Numerator == Denominator; }
};

// Digits with at most one point and at most MaxTargetDecimals digits after it ("1", "0.95",
// ".5", "1.0"); empty for any other text and for values outside (0, 1].
inline constexpr int MaxTargetDecimals = 9;
std::optional<TTarget> ParseTarget(const std::string& text);

// Whether a value reaches the target of an optimum: value · q ≥ p · optimum, in integers wide
// enough for any product; for an optimum of 0 or below only the optimum itself reaches it, as a
// fraction of it would lie above it.
bool ReachesTarget(TFitness value, TFitness optimum, const TTarget& target);

// The first generation of the run whose population's best reaches the target; empty when none
// does or the run kept no generations.
std::optional<std::int32_t> FirstGenerationReaching(const TRunRecord& run, TFitness optimum,
                                                    const TTarget& target);
