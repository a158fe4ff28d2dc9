#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lab/core/instance.h"
#include "lab/core/output_file.h"
#include "lab/core/output_format.h"
#include "lab/core/records.h"
#include "lab/core/setting_figures.h"
#include "lab/core/study_meta.h"
#include "lab/core/study_plan.h"
#include "lab/core/study_schema.h"
#include "lab/core/study_visits.h"

// The files of a study folder (their rows and columns: study_schema.h), written as the runs
// come in: each setting in order, its runs in ascending order. Everything is worked out from
// what the runs recorded alone, in that order, so the same runs give the same bytes however
// they were computed or gathered (threads, shards).
//
//   runs.csv, runs.jsonl  one row per run
//   generations.csv       quantiles over the runs per setting and generation, or with
//                         PerGenerationAll one row per run and generation
//   summary.csv           one row per setting, or per setting and target
//   visits.csv            how often individuals were each selection: per setting each of the
//                         2^n, or beyond 16 items the most visited (study_visits.h)
//   instance.json         every table at every capacity, its optimum and all selections
//   meta.json             the program, the layout, the command line, the seed rule, the times
// A shard's folder (Shard.Count above 1) holds the same files over its runs, and in
// shard-generations.csv what the merge needs of every run's generations (in shard-visits.csv
// every selection its runs visited, where visits.csv lists only the most visited).

// The figures of one setting and target, as summary.csv holds them.
struct TSettingSummary : TSummaryFigures {
    std::size_t Setting = 0;
    std::size_t TargetPlace = 0;  // in the plan's targets
};

class TStudyWriter {
  public:
    // threads: for the estimates of blind guessing beyond 26 items (0: as the cores allow);
    // visitBudget: the bytes of visit counts of a setting beyond 16 items held in memory
    // before they go to disk. The files depend on neither.
    TStudyWriter(const TStudyPlan& plan, const std::vector<TLabInstance>& instances,
                 const std::filesystem::path& folder, int threads = 0,
                 std::size_t visitBudget = DefaultVisitBudget);
    ~TStudyWriter();

    void BeginSetting(std::size_t setting);
    void AddRun(const TRunRecord& run);
    // A run's visits: by key for a listed instance, else the keys it visited (ascending).
    void AddVisits(const TVisits& visits);
    void AddVisits(TKeyCounts counts);
    void EndSetting();

    // Writes meta.json and closes every file; a shard's meta.json gets the digests of its
    // data files under ShardDigestsKey.
    void Finish(const TOrderedJson& meta);

    // The settings written so far, in order, each target after target.
    const std::vector<TSettingSummary>& Summaries() const { return summaries_; }

  private:
    struct TFiles;

    void WriteGenerationRows(const TRunRecord& run);
    void WriteQuantileRows();
    void WriteSummaryRow();
    // instance.json, once.
    void WriteInstances();

    const TStudyPlan& plan_;
    const std::vector<TLabInstance>& instances_;
    std::vector<TSetting> settings_;
    std::filesystem::path folder_;
    std::unique_ptr<TFiles> files_;
    std::unique_ptr<TSettingTally> tally_;
    std::unique_ptr<TStudyVisits> visits_;
    std::size_t setting_ = 0;
    EVariantColumns variants_;
    ETargetColumns targetColumns_;
    TColumns<TRunRow> runColumns_;
    std::vector<std::vector<TTargetSelections>> targetSelections_;  // by instance
    TStudySetting cells_;                                           // the setting's first cells
    std::vector<TSettingSummary> summaries_;
    std::string instanceDigest_;
    bool instancesWritten_ = false;
};

// The key of meta.json under which a shard lists the SHA-256 of each of its data files.
inline constexpr const char* ShardDigestsKey = "sha256";

// The cells that name a setting of the plan in the files, and whether they include its variant.
TStudySetting SettingCells(const TStudyPlan& plan, const TSetting& setting);
EVariantColumns VariantColumnsOf(const TStudyPlan& plan);
