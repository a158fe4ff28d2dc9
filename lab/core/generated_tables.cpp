#include "lab/core/generated_tables.h"

#include <algorithm>
#include <vector>

#include "ga/random.h"

namespace {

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

TGeneratedParse ParseGeneratedSpec(std::string_view text) {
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
    return {TGeneratedSpec{std::string(parts[0]), static_cast<int>(*items),
                           static_cast<std::int32_t>(*range), static_cast<int>(*instance)},
            EFault::Form};
}

std::string CanonicalText(const TGeneratedSpec& spec) {
    return "gen:" + spec.Class + ":" + std::to_string(spec.Items) + ":" +
           std::to_string(spec.Range) + ":" + std::to_string(spec.Instance);
}

std::uint32_t GeneratedSeed(const TGeneratedSpec& spec) {
    std::uint32_t hash = 2166136261u;  // FNV-1a, 32 bits
    for (const char c : CanonicalText(spec)) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

TItemList GenerateTable(const TGeneratedSpec& spec) {
    TRandomSource random{GeneratedSeed(spec)};
    const auto uniform = [&](std::int64_t low, std::int64_t high) {
        return static_cast<std::int32_t>(low + static_cast<std::int64_t>(random.RandomWide(
                                                   static_cast<std::uint64_t>(high - low + 1))));
    };
    const std::int64_t r = spec.Range;
    const std::int64_t tenth = r / 10;
    const std::int64_t fivehundredth = r / 500;
    TItemList items;
    std::int64_t total = 0;
    for (int i = 0; i < spec.Items; ++i) {
        std::int32_t weight = 0;
        std::int32_t value = 0;
        if (spec.Class == "inverse-strong") {
            value = uniform(1, r);
            weight = static_cast<std::int32_t>(value + tenth);
        } else if (spec.Class == "similar-weights") {
            weight = uniform(100000, 100100);
            value = uniform(1, 1000);
        } else {
            weight = uniform(1, r);
            if (spec.Class == "uncorrelated") {
                value = uniform(1, r);
            } else if (spec.Class == "weak") {
                value = std::max(uniform(weight - tenth, weight + tenth), 1);
            } else if (spec.Class == "strong") {
                value = static_cast<std::int32_t>(weight + tenth);
            } else if (spec.Class == "almost-strong") {
                value = uniform(weight + tenth - fivehundredth, weight + tenth + fivehundredth);
            } else {  // subset-sum
                value = weight;
            }
        }
        items.Weights.push_back(weight);
        items.Values.push_back(value);
        total += weight;
    }
    items.Capacity = static_cast<std::int32_t>(spec.Instance * total / 101);
    return items;
}
