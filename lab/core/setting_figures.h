#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "lab/core/instance.h"
#include "lab/core/records.h"
#include "lab/core/target_selections.h"
#include "lab/core/targets.h"

// The figures of one setting, added up from its runs: what summary.csv and generations.csv
// hold, whoever writes or reads them (the study, merge, the report).

// The quantiles over runs that generations.csv holds per generation, and their levels.
inline constexpr std::array<double, 5> QuantileLevels = {0.10, 0.25, 0.50, 0.75, 0.90};
using TQuantiles = std::array<double, 5>;

// The quantiles of the values at QuantileLevels, by Quantile's rule; the values as a list or
// as how often each occurs.
TQuantiles QuantilesOf(std::vector<double> values);
TQuantiles QuantilesOf(const std::map<double, std::int64_t>& counts);

// One generation over a setting's runs.
struct TGenerationFigures {
    std::int64_t Generation = 0;
    std::int64_t Runs = 0;
    TQuantiles PopulationBest{};
    TQuantiles BestSoFar{};
    double MeanFitness = 0;
    double FeasibleShare = 0;
    double HitShare = 0;
};

// A setting's runs as a whole.
struct TSummaryFigures {
    std::int64_t Runs = 0;
    std::int64_t Hits = 0;
    double HitRate = 0;
    double HitRateLow = 0;  // the Wilson interval at 95 %
    double HitRateHigh = 0;
    // The mean over the runs of (optimum - best found) / optimum; NaN without runs, without
    // individuals (population 0) or at an optimum of 0.
    double MeanGap = 0;
    // Among the runs that hit; NaN without a hit.
    double HitGenerationQ25 = 0;
    double HitGenerationMedian = 0;
    double HitGenerationQ75 = 0;
    double ErtEvaluations = 0;  // +inf without a hit
    double BlindGuessChance = 0;
    std::int64_t Generations = 0;
    std::int64_t OptimalSelections = 0;
    // Over all runs, those without a hit censored at more than Generations: NaN where the
    // quantile falls on a censored run.
    double HitGenerationQ25All = 0;
    double HitGenerationMedianAll = 0;
    double HitGenerationQ75All = 0;
    std::int64_t EvaluationsPerRun = 0;  // the budget of a run: population × (generations + 1)
    double IntervalLevel = 0;            // of HitRateLow to HitRateHigh
    // The target the hit figures are of: the optimum's unless the study names targets. Of its
    // table, the selections that reach it (exact, or estimated from uniform draws beyond
    // MostCountedItems items, with its interval; exact: the count at both ends) and the chance
    // of blind guessing with its interval from theirs.
    std::string Target = "1";
    double TargetSelections = 0;
    double TargetSelectionsLow = 0;
    double TargetSelectionsHigh = 0;
    double BlindGuessChanceLow = 0;
    double BlindGuessChanceHigh = 0;
    bool BlindGuessEstimated = false;
};

// Sets the figures over all runs (HitGenerationQ25All to IntervalLevel) from the sorted
// generations of the hits among summary.Runs runs of summary.Generations generations; also
// for a folder whose summary.csv was written before they were.
void SetFiguresOverAllRuns(TSummaryFigures& summary, const std::vector<double>& sortedHits,
                           std::int64_t population);

// Adds up a setting's runs in the order they are given, for each of the study's targets (the
// optimum alone unless it names more; their selections as CountTargetSelections gives them).
// With generations kept, it holds each run's best and best so far per generation for the
// quantiles: as ranks among the instance's values (two bytes a number) where it lists them,
// else as the values themselves.
class TSettingTally {
  public:
    TSettingTally(const TLabInstance& instance, std::int64_t population, std::int64_t generations,
                  bool keepGenerations, std::vector<TTarget> targets = {TTarget{}},
                  std::vector<TTargetSelections> selections = {});

    // With the run's first generation at each target (TargetHitsOf), or worked out here.
    void AddRun(const TRunRecord& run, const TTargetHits& hits);
    void AddRun(const TRunRecord& run);

    // The figures of the target at that place of the targets.
    TSummaryFigures Summary(std::size_t target = 0) const;
    // Generations 0 to G, when kept.
    std::vector<TGenerationFigures> Generations() const;

  private:
    // The runs' hits of one target.
    struct THits {
        std::int64_t Count = 0;
        std::int64_t Evaluations = 0;  // every run to its hit, or to its full budget
        std::vector<double> Generations;
    };

    const TLabInstance& instance_;
    std::int64_t population_;
    std::int64_t generations_;
    std::vector<TTarget> targets_;
    std::vector<TTargetSelections> selections_;
    std::int64_t runs_ = 0;
    double gapSum_ = 0;
    std::vector<THits> hits_;  // by target
    std::vector<std::vector<std::uint16_t>> best_, soFar_;
    std::vector<std::vector<TFitness>> bestValues_, soFarValues_;  // for an unlisted instance
    std::vector<std::int64_t> fitnessSums_, feasible_, holding_;
};

// One generation over runs from each run's own figures (generations.csv with
// --per-generation all): the quantiles of the runs' bests, the mean of their shares. Runs hold
// few distinct values per generation, so it keeps how often each value occurs, not a list of
// all runs.
class TRunsGeneration {
  public:
    void Add(double populationBest, double bestSoFar, double meanFitness, double feasibleShare,
             bool holdsOptimum);
    TGenerationFigures Figures(std::int64_t generation) const;

  private:
    std::map<double, std::int64_t> best_, soFar_;
    std::int64_t runs_ = 0;
    double meanFitness_ = 0, feasibleShare_ = 0, hits_ = 0;
};

// The share part/whole; NaN without a whole.
double Share(std::int64_t part, std::int64_t whole);
