/*
 * Turns a colon-separated description of a generated knapsack table into parameters, and
 * parameters into the table itself. Parsing checks the four fields from left to right and stops at
 * the first bad one. Generation seeds the random source from a hash of the canonical text, so
 * equal parameters give the same items, and the order of the draws is part of what defines a
 * table.
 */
#include "lab/core/generated_tables.h"

#include <algorithm>
#include <vector>

#include "ga/random.h"

namespace {

// At most nine digits, so the largest result, 999999999, fits the 32-bit casts made later. Signs
// and spaces give nothing; leading zeros pass.
std::optional<std::int64_t> Decimal(std::string_view digits) {
    if (digits.empty() || digits.size() > 9) {
        return std::nullopt;
    }
    std::int64_t number = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        number = number * 10 + (c - '0');
    }
    return number;
}

// Empty parts are kept: "weak::5" gives "weak", "" and "5". The views point into the caller's
// text, which must outlive them.
std::vector<std::string_view> Parts(std::string_view text) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t colon = text.find(':');
        parts.push_back(text.substr(0, colon));
        if (colon == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(colon + 1);
    }
}

}  // namespace

TGeneratedParse ParseGeneratedParameters(std::string_view text) {
    using EFault = EGeneratedFault;
    const std::vector<std::string_view> parts = Parts(text);
    if (parts.size() != 4) {
        return {std::nullopt, EFault::Form};
    }
    if (std::find(GeneratedClasses.begin(), GeneratedClasses.end(), parts[0]) ==
        GeneratedClasses.end()) {
        return {std::nullopt, EFault::Class};
    }
    const auto items = Decimal(parts[1]);
    if (!items || *items < 1 || *items > MaxTableItems) {
        return {std::nullopt, EFault::Items};
    }
    const auto range = Decimal(parts[2]);
    if (!range || *range < 1 || *range > MaxGeneratedRange) {
        return {std::nullopt, EFault::Range};
    }
    const auto instance = Decimal(parts[3]);
    if (!instance || *instance < 1 || *instance > GeneratedInstances) {
        return {std::nullopt, EFault::Instance};
    }
    // Fault is only a filler here, so a caller has to look at Parameters first.
    return {TGeneratedParameters{std::string(parts[0]), static_cast<int>(*items),
                                 static_cast<std::int32_t>(*range), static_cast<int>(*instance)},
            EFault::Form};
}

// The numbers are printed afresh, so "007" and "7" lead to the same text and the same seed.
std::string CanonicalText(const TGeneratedParameters& parameters) {
    return "gen:" + parameters.Class + ":" + std::to_string(parameters.Items) + ":" +
           std::to_string(parameters.Range) + ":" + std::to_string(parameters.Instance);
}

std::uint32_t GeneratedSeed(const TGeneratedParameters& parameters) {
    std::uint32_t hash = 2166136261u;  // FNV-1a, 32 bits
    for (const char c : CanonicalText(parameters)) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

TItemList GenerateTable(const TGeneratedParameters& parameters) {
    TRandomSource random{GeneratedSeed(parameters)};
    const auto uniform = [&](std::int64_t low, std::int64_t high) {
        return static_cast<std::int32_t>(low + static_cast<std::int64_t>(random.RandomWide(
                                                   static_cast<std::uint64_t>(high - low + 1))));
    };
    const std::int64_t r = parameters.Range;
    const std::int64_t tenth = r / 10;
    const std::int64_t fivehundredth = r / 500;
    TItemList items;
    std::int64_t total = 0;
    for (int i = 0; i < parameters.Items; ++i) {
        std::int32_t weight = 0;
        std::int32_t value = 0;
        if (parameters.Class == "inverse-strong") {
            value = uniform(1, r);
            weight = static_cast<std::int32_t>(value + tenth);
        } else if (parameters.Class == "similar-weights") {
            weight = uniform(100000, 100100);
            value = uniform(1, 1000);
        } else {
            weight = uniform(1, r);
            if (parameters.Class == "uncorrelated") {
                value = uniform(1, r);
            } else if (parameters.Class == "weak") {
                // For small weights the lower end is negative: weight 3 with R = 100 draws from -7
                // ... 13, and the eight results up to 0 all become 1.
                value = std::max(uniform(weight - tenth, weight + tenth), 1);
            } else if (parameters.Class == "strong") {
                value = static_cast<std::int32_t>(weight + tenth);
            } else if (parameters.Class == "almost-strong") {
                // R/500 is never above R/10, so the lower end is at least the weight and needs no
                // floor of 1.
                value = uniform(weight + tenth - fivehundredth, weight + tenth + fivehundredth);
            } else {  // subset-sum
                value = weight;
            }
        }
        items.Weights.push_back(weight);
        items.Values.push_back(value);
        total += weight;
    }
    // The product needs 64 bits: 50 weights of 11000000 times 100 make 55000000000. The quotient
    // stays below the total, here 550000000 at most, and fits 32 bits again.
    items.Capacity = static_cast<std::int32_t>(parameters.Instance * total / 101);
    return items;
}
