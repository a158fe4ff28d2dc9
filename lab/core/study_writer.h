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
#include "lab/core/statistics.h"
#include "lab/core/study_plan.h"

// The files of a study folder (column lists as named below), written as the runs come in:
// each setting in order, its runs in ascending order. Everything is worked out from what the
// runs recorded alone, in that order, so the same runs give the same bytes however they were
// computed or gathered (threads, shards).
//
//   runs.csv, runs.jsonl  one row per run
//   generations.csv       quantiles over the runs per setting and generation, or with
//                         PerGenerationAll one row per run and generation
//   summary.csv           one row per setting
//   visits.csv            per setting all 1,024 selections with how often individuals were it
//   instance.json         every table at every capacity, its optimum and all selections
//   meta.json             the program, the command line, the seed rule, the times
// A shard's folder (Shard.Count above 1) holds the same files over its runs, and in
// shard-generations.csv what the merge needs of every run's generations.
// The figures of one setting, as summary.csv holds them.
struct TSettingSummary {
    std::size_t Setting = 0;
    std::int64_t Runs = 0;
    std::int64_t Hits = 0;
    double HitRate = 0;
    TInterval HitRateInterval{0, 1};
    double MeanGap = 0;
    double HitGenerationQ25 = 0;
    double HitGenerationMedian = 0;
    double HitGenerationQ75 = 0;
    double ErtEvaluations = 0;
    double BlindGuessChance = 0;
    int OptimalSelections = 0;
};

class TStudyWriter {
  public:
    TStudyWriter(const TStudyPlan& plan, const std::vector<TLabInstance>& instances,
                 const std::filesystem::path& folder);
    ~TStudyWriter();

    void BeginSetting(std::size_t setting);
    void AddRun(const TRunRecord& run);
    void AddVisits(const TVisits& visits);
    void EndSetting();

    // Writes meta.json and closes every file.
    void Finish(const TOrderedJson& meta);

    // The settings written so far, in order.
    const std::vector<TSettingSummary>& Summaries() const { return summaries_; }

  private:
    struct TFiles;
    struct TSettingTotals;

    void WriteInstances(const std::filesystem::path& folder) const;
    void WriteQuantileRows();
    void WriteSummaryRow();
    void WriteVisitRows();

    const TStudyPlan& plan_;
    const std::vector<TLabInstance>& instances_;
    std::vector<TSetting> settings_;
    std::filesystem::path folder_;
    std::unique_ptr<TFiles> files_;
    std::unique_ptr<TSettingTotals> totals_;
    std::size_t setting_ = 0;
    std::string prefix_;  // the setting's first five cells
    std::vector<TSettingSummary> summaries_;
};

// Every instance as instance.json holds it.
std::string InstancesJson(const std::vector<TLabInstance>& instances);

// meta.json: the fixed keys and the plan, which merge reads back.
TOrderedJson StudyMeta(const TStudyPlan& plan, const std::vector<std::string>& commandLine,
                       const std::string& started, double durationSeconds);

// The columns of the files.
namespace columns {
inline constexpr const char* Setting = "table,capacity,population,mutation,crossover";
inline constexpr const char* Runs =
    "table,capacity,population,mutation,crossover,run,start_state,optimum,hit_generation,"
    "best_so_far,final_best";
inline constexpr const char* Quantiles =
    "table,capacity,population,mutation,crossover,generation,runs,best_q10,best_q25,best_q50,"
    "best_q75,best_q90,sofar_q10,sofar_q25,sofar_q50,sofar_q75,sofar_q90,mean_fitness,"
    "feasible_share,hit_share";
inline constexpr const char* PerGeneration =
    "table,capacity,population,mutation,crossover,run,generation,population_best,best_so_far,"
    "mean_fitness,feasible_share,holds_optimum";
inline constexpr const char* Summary =
    "table,capacity,population,mutation,crossover,runs,hits,hit_rate,hit_rate_low,hit_rate_high,"
    "mean_gap,hit_generation_q25,hit_generation_median,hit_generation_q75,ert_evaluations,"
    "blind_guess_chance,generations,optimal_selections";
inline constexpr const char* Visits =
    "table,capacity,population,mutation,crossover,selection,visits";
inline constexpr const char* ShardGenerations =
    "setting,run,generation,population_best,best_so_far,fitness_sum,feasible,holds_optimum";
}  // namespace columns
