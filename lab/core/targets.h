#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// The shortest decimal text of the target's value: "0.990" and ".99" are "0.99", "1.0" is "1".
std::string TargetText(const TTarget& target);

// Whether two targets are the same fraction, however written.
bool SameTarget(const TTarget& a, const TTarget& b);

// A study's targets: the optimum first, then the others from the highest down, each under its
// shortest text. At most MaxTargets; the named ones are checked by CheckPlan (study_plan.h).
inline constexpr std::size_t MaxTargets = 16;
std::vector<TTarget> StudyTargets(std::vector<TTarget> named);

// Whether the study names a target below the optimum: only then do its files carry the
// columns and rows of the targets, so that every other study keeps its bytes.
bool NamesTargets(const std::vector<TTarget>& targets);

// Whether a value reaches the target of an optimum: value · q ≥ p · optimum, in integers wide
// enough for any product; for an optimum of 0 or below only the optimum itself reaches it, as a
// fraction of it would lie above it.
bool ReachesTarget(TFitness value, TFitness optimum, const TTarget& target);

// The first generation of the run whose population's best reaches the target; empty when none
// does or the run kept no generations.
std::optional<std::int32_t> FirstGenerationReaching(const TRunRecord& run, TFitness optimum,
                                                    const TTarget& target);

// The first generation of the run reaching each of the study's targets, by their places, as
// MaxTargets entries; place 0, the optimum's, is the run's own hit.
using TTargetHits = std::vector<std::optional<std::int64_t>>;
TTargetHits TargetHitsOf(const TRunRecord& run, TFitness optimum,
                         const std::vector<TTarget>& targets);
