#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "lab/core/setting_figures.h"
#include "lab/core/study_instances.h"
#include "lab/core/study_meta.h"
#include "lab/core/study_schema.h"

// What the report reads from a study's folder (runs.csv, generations.csv, summary.csv,
// visits.csv, instance.json, meta.json; their layout: lab/core/study_schema.h and beside it),
// grouped by setting.

// The atlas shows every selection of a table of the window's ten items.
inline constexpr int AllSelections = 1 << TableItemCount;

// A setting's figures at one target below the optimum.
struct TTargetResults {
    TSummaryFigures Summary;                                  // Summary.Target names it
    std::vector<std::optional<std::int64_t>> HitGenerations;  // one per run, by run
};

// A selection of a table beyond MostListedItems items as visits.csv lists it among a setting's
// most visited: its key (bit i - 1 for item i) and the visits.
struct TListedVisits {
    TSelectionBits Key = 0;
    std::int64_t Count = 0;
};

struct TSettingResults {
    TStudySetting Setting;
    TSummaryFigures Summary;              // at the optimum
    std::vector<TTargetResults> Targets;  // the study's targets below the optimum, in its order
    std::vector<TGenerationFigures> Generations;              // by generation
    std::vector<std::optional<std::int64_t>> HitGenerations;  // one per run, by run
    std::vector<std::int64_t> Visits;  // by selection key, as many as visits.csv lists
    // Of a table beyond MostListedItems items, from visits.csv in its most-visited shape: the
    // selections it lists, in its order, and the visits of all the setting's other selections.
    std::vector<TListedVisits> MostVisited;
    std::int64_t OtherVisits = 0;
};

// The figures and the runs' hits at a target's place among the study's targets: 0 is the
// optimum's, k the k-th target below it.
const TSummaryFigures& SummaryAt(const TSettingResults& results, std::size_t target);
const std::vector<std::optional<std::int64_t>>& HitsAt(const TSettingResults& results,
                                                       std::size_t target);

using TSelectionFigures = TStudySelection;
using TInstance = TStudyInstance;
using TMeta = TStudyMeta;

struct TStudy {
    TMeta Meta;
    std::vector<TInstance> Instances;
    std::vector<TSettingResults> Settings;  // in the order of summary.csv

    const TInstance* InstanceOf(const TStudySetting& setting) const;
    // The exact count of the instance's optimal selections, as summary.csv gives it for the
    // settings on it (instance.json lists them only up to 16 items); the listed ones for an
    // instance without a setting.
    std::uint64_t OptimalSelectionsOf(const TInstance& instance) const;
    // The number of items all the study's tables have; none where they differ.
    std::optional<int> CommonItems() const;
};

// The number of items of the instance's table, and 2^n, the evaluations of trying every
// selection.
int ItemsOf(const TInstance& instance);
double AllSelectionsOf(const TInstance& instance);

// The selection key of packed items: bit i-1 for item i.
int KeyOfItems(const std::vector<int>& items);

// The weight and the value of a selection of the instance's table: the sums of its items.
struct TSelectionSums {
    std::int64_t Weight = 0;
    std::int64_t Value = 0;
};
TSelectionSums SumsOf(const TInstance& instance, TSelectionBits key);

// Whether generations.csv holds one row per run and generation (--per-generation all) rather
// than quantiles per setting. Throws EReportInput.
bool GenerationsPerRun(const std::filesystem::path& file);

// Reads the folder, its files on up to so many threads at once; throws std::runtime_error
// naming the file on a missing or broken input, the first in the order meta.json,
// instance.json, summary.csv, runs.csv, generations.csv, visits.csv.
TStudy ReadStudy(const std::filesystem::path& folder, int threads = 1);
// The same with meta.json read before (ReadMeta), for a caller that needs it first.
TStudy ReadStudy(const std::filesystem::path& folder, TMeta meta, int threads);
