#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lab/core/csv_rows.h"
#include "lab/core/setting_figures.h"
#include "lab/core/targets.h"

// The study folder's CSV and JSON Lines files, each as a row type and its columns, in the
// order the files hold them. The study writes, merge reads and writes, and the report reads
// every file through these lists: a column added here is written, merged and read.
// (instance.json: study_instances.h; meta.json and its schema_version: study_meta.h.)

// The cells that name a setting, first in every row of the files below but
// shard-generations.csv: five, and the four of the variant of the algorithm in a study that
// names variations (EVariantColumns).
struct TStudySetting {
    std::string Table;
    std::int64_t Capacity = 0;
    std::int64_t Population = 0;
    std::int64_t Mutation = 0;
    std::int64_t Crossover = 0;
    // In the words of the options (lab/core/variations.h); the window's algorithm unless the
    // files name another.
    std::int64_t Elitism = 0;
    std::string ParentSelection = "roulette";
    std::string CrossoverOperator = "one-point";
    std::string Infeasible = "zero";
    auto operator<=>(const TStudySetting&) const = default;
};

// Whether the rows name the variant in the columns elitism, parent_selection,
// crossover_operator and infeasible, after crossover: only in a study that names variations, so
// that every other study keeps its bytes. A file shows which by its header.
enum class EVariantColumns : bool { Without, With };
EVariantColumns VariantColumnsOf(const std::vector<std::string>& header);

// Whether the files carry the study's targets below the optimum: runs.csv and runs.jsonl a
// column hit_generation_<t> for each, summary.csv one row per setting and target with the
// column target after the setting's cells and the blind-guess figures of the target at its
// end. Only in a study that names such targets (NamesTargets); summary.csv shows which by its
// header.
enum class ETargetColumns : bool { Without, With };
ETargetColumns TargetColumnsOf(const std::vector<std::string>& header);

// A row of the setting's cells, its own fields left as they start.
template <class Row>
Row RowOfSetting(const TStudySetting& setting) {
    Row row{};
    static_cast<TStudySetting&>(row) = setting;
    return row;
}

// runs.csv and runs.jsonl: one row per run.
struct TRunRow : TStudySetting {
    std::int64_t Run = 0;
    std::int64_t StartState = 0;
    std::int64_t Optimum = 0;
    std::optional<std::int64_t> HitGeneration;
    std::int64_t BestSoFar = 0;
    std::int64_t FinalBest = 0;
    // By the place of the target, MaxTargets of them; place 0 is HitGeneration's.
    TTargetHits TargetHits = TTargetHits(MaxTargets);
};

// generations.csv (per generation quantiles): one row per setting and generation.
struct TQuantileRow : TStudySetting, TGenerationFigures {};

// generations.csv with --per-generation all: one row per run and generation.
struct TGenerationRow : TStudySetting {
    std::int64_t Run = 0;
    std::int64_t Generation = 0;
    std::int64_t PopulationBest = 0;
    std::int64_t BestSoFar = 0;
    double MeanFitness = 0;
    double FeasibleShare = 0;
    bool HoldsOptimum = false;
};

// summary.csv: one row per setting.
struct TSummaryRow : TStudySetting, TSummaryFigures {};

// visits.csv: per setting one row for each of the 1,024 selections.
struct TVisitRow : TStudySetting {
    std::int64_t Selection = 0;
    std::int64_t Visits = 0;
};

// visits.csv of a study with a table beyond MostListedItems items, in the most-visited shape:
// per setting, for a table of more items its MostVisitedRows most visited selections (the
// most visits first, equal counts by ascending key) and then one row OthersKey with the visits
// of all its other selections; for a table of up to MostListedItems items every selection in
// ascending key and a row OthersKey of 0. A file shows its shape by its header (EVisitShape).
struct TMostVisitedRow : TStudySetting {
    std::string Key;    // the selection as hexadecimal digits (SelectionKeyText), or OthersKey
    std::string Items;  // its item numbers, ascending, by single spaces ("1 4 17")
    std::optional<std::int64_t> Weight;  // the sums of its items, the value over the capacity
    std::optional<std::int64_t> Value;   // too; empty in the row OthersKey
    std::int64_t Count = 0;
};
inline constexpr std::size_t MostVisitedRows = 10000;
inline constexpr const char* OthersKey = "others";

enum class EVisitShape : bool { EverySelection, MostVisited };
EVisitShape VisitShapeOf(const std::vector<std::string>& header);

// shard-visits.csv, in a shard's folder of a study in the most-visited shape only: every
// selection its runs visited with its exact count, per setting (by its index in the plan) in
// ascending key, so that merge can add the shards' counts before it picks the most visited.
struct TShardVisitRow {
    std::int64_t Setting = 0;
    std::string Key;
    std::int64_t Count = 0;
};
inline constexpr const char* ShardVisitsFile = "shard-visits.csv";

// shard-generations.csv, in a shard's folder only: what merge needs of every run's
// generations, the setting by its index in the plan.
struct TShardGenerationRow {
    std::int64_t Setting = 0;
    std::int64_t Run = 0;
    std::int64_t Generation = 0;
    std::int64_t PopulationBest = 0;
    std::int64_t BestSoFar = 0;
    std::int64_t FitnessSum = 0;
    std::int64_t Feasible = 0;
    bool HoldsOptimum = false;
};

using EV = EVariantColumns;
const TColumns<TStudySetting>& SettingColumns(EV variants = EV::Without);
const TColumns<TRunRow>& RunColumns(EV variants = EV::Without);
// With a column for each target below the optimum (none when the study names none).
TColumns<TRunRow> RunColumns(EV variants, const std::vector<TTarget>& targets);
const TColumns<TQuantileRow>& QuantileColumns(EV variants = EV::Without);
const TColumns<TGenerationRow>& GenerationColumns(EV variants = EV::Without);
const TColumns<TSummaryRow>& SummaryColumns(EV variants = EV::Without,
                                            ETargetColumns targets = ETargetColumns::Without);
const TColumns<TVisitRow>& VisitColumns(EV variants = EV::Without);
const TColumns<TMostVisitedRow>& MostVisitedColumns(EV variants = EV::Without);
const TColumns<TShardVisitRow>& ShardVisitColumns();
const TColumns<TShardGenerationRow>& ShardGenerationColumns();
