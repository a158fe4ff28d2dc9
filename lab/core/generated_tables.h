#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lab/core/item_list.h"

// The classes of D. Pisinger's hard knapsack instances (2005), drawn with the engine's own
// generator: "gen:CLASS:N:R:K", N items with coefficients up to R, instance K of 100.
//   uncorrelated     weight and value uniform in 1 ... R
//   weak             weight uniform in 1 ... R, value uniform in weight - R/10 ... weight + R/10,
//                    at least 1
//   strong           weight uniform in 1 ... R, value weight + R/10
//   inverse-strong   value uniform in 1 ... R, weight value + R/10
//   almost-strong    weight uniform in 1 ... R, value uniform in weight + R/10 - R/500 ...
//                    weight + R/10 + R/500
//   subset-sum       weight uniform in 1 ... R, value = weight
//   similar-weights  weight uniform in 100000 ... 100100, value uniform in 1 ... 1000 (R unused)
// R/10 and R/500 are integer divisions. Items are drawn one after the other, the weight's
// draw before the value's; "uniform in a ... b" is a + RandomWide(b - a + 1). The generator
// starts at the 32-bit FNV-1a hash of the canonical text "gen:CLASS:N:R:K" (the numbers in
// decimal without leading zeros). The capacity is floor(K * (sum of the weights) / 101).

inline constexpr std::array<std::string_view, 7> GeneratedClasses = {
    "uncorrelated",  "weak",       "strong",         "inverse-strong",
    "almost-strong", "subset-sum", "similar-weights"};
inline constexpr std::int32_t MaxGeneratedRange = 10000000;
inline constexpr int GeneratedInstances = 100;

struct TGeneratedParameters {
    std::string Class;
    int Items = 0;
    std::int32_t Range = 0;
    int Instance = 0;
};

// The part of "gen:..." that is wrong.
enum class EGeneratedFault { Form, Class, Items, Range, Instance };

// The text after "gen:"; the first fault when it is not a table of the rules above.
struct TGeneratedParse {
    std::optional<TGeneratedParameters> Parameters;
    EGeneratedFault Fault = EGeneratedFault::Form;
};
TGeneratedParse ParseGeneratedParameters(std::string_view text);

std::string CanonicalText(const TGeneratedParameters& parameters);
std::uint32_t GeneratedSeed(const TGeneratedParameters& parameters);
TItemList GenerateTable(const TGeneratedParameters& parameters);
