#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What the report reads from a study's folder (runs.csv, generations.csv, summary.csv,
// visits.csv, instance.json, meta.json), grouped by setting.

inline constexpr int AllSelections = 1024;

struct TStudySetting {
    std::string Table;
    std::int64_t Capacity = 0;
    std::int64_t Population = 0;
    std::int64_t Mutation = 0;
    std::int64_t Crossover = 0;
    auto operator<=>(const TStudySetting&) const = default;
};

// The 10/25/50/75/90 % quantiles over runs.
using TQuantiles = std::array<double, 5>;
inline constexpr std::array<double, 5> QuantileLevels = {0.10, 0.25, 0.50, 0.75, 0.90};

struct TGenerationFigures {
    std::int64_t Generation = 0;
    std::int64_t Runs = 0;
    TQuantiles PopulationBest{};
    TQuantiles BestSoFar{};
    double MeanFitness = 0;
    double FeasibleShare = 0;
    double HitShare = 0;
};

struct TSummaryFigures {
    std::int64_t Runs = 0;
    std::int64_t Hits = 0;
    double HitRate = 0;
    double HitRateLow = 0;
    double HitRateHigh = 0;
    double MeanGap = 0;
    double HitGenerationQ25 = 0;  // NaN without a hit
    double HitGenerationMedian = 0;
    double HitGenerationQ75 = 0;
    double ErtEvaluations = 0;  // +inf without a hit
    double BlindGuessChance = 0;
    std::int64_t Generations = 0;
    std::int64_t OptimalSelections = 0;
};

struct TSettingResults {
    TStudySetting Setting;
    TSummaryFigures Summary;
    std::vector<TGenerationFigures> Generations;              // by generation
    std::vector<std::optional<std::int64_t>> HitGenerations;  // one per run, by run
    std::array<std::int64_t, AllSelections> Visits{};         // by selection key
};

struct TSelectionFigures {
    std::vector<int> Items;  // packed items, 1-based
    std::int64_t Weight = 0;
    std::int64_t Value = 0;
};

struct TInstance {
    std::string Table;
    std::int64_t Capacity = 0;
    std::vector<std::int64_t> Weights, Values;
    std::int64_t Optimum = 0;
    std::vector<std::vector<int>> OptimalSelections;
    std::array<TSelectionFigures, AllSelections> Selections;  // by key
};

struct TMeta {
    std::string Program, Version;
    std::vector<std::string> CommandLine;
    std::optional<std::int64_t> Seed, Runs, Generations;
    std::string Started;
    std::optional<double> DurationSeconds;
};

struct TStudy {
    TMeta Meta;
    std::vector<TInstance> Instances;
    std::vector<TSettingResults> Settings;  // in the order of summary.csv

    const TInstance* InstanceOf(const TStudySetting& setting) const;
};

// The selection key of packed items: bit i-1 for item i.
int KeyOfItems(const std::vector<int>& items);

// Reads the folder; throws std::runtime_error naming the file on a missing or broken input.
TStudy ReadStudy(const std::filesystem::path& folder);
