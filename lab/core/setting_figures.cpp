/*
 * Reduces the runs of one setting to summary figures per target and to figures per generation.
 * TSettingTally takes whole run records through AddRun, keeps counts, sums and per-run values, and
 * works out quantiles and shares only when Summary or Generations is called. TRunsGeneration does
 * the same for a single generation from figures already computed per run, keeping counts by value
 * instead of run records. Both share the quantile helpers here, and an undefined figure is NaN
 * rather than zero.
 */
#include "lab/core/setting_figures.h"

#include <algorithm>
#include <limits>

#include "lab/core/statistics.h"

namespace {

constexpr double NotDefined = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// An empty whole gives NaN, which keeps "no runs" apart from a true share of 0.
double Share(std::int64_t part, std::int64_t whole) {
    return whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) : NotDefined;
}

// Takes its own copy to sort, since QuantileOfSorted needs ascending values.
TQuantiles QuantilesOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    TQuantiles quantiles{};
    for (std::size_t q = 0; q < QuantileLevels.size(); ++q) {
        quantiles[q] = QuantileOfSorted(values, QuantileLevels[q]);
    }
    return quantiles;
}

// The map already holds its keys in ascending order, so no sort is needed.
TQuantiles QuantilesOf(const std::map<double, std::int64_t>& counts) {
    TQuantiles quantiles{};
    for (std::size_t q = 0; q < QuantileLevels.size(); ++q) {
        quantiles[q] = QuantileOfCounts(counts, QuantileLevels[q]);
    }
    return quantiles;
}

// Reads summary.Runs and summary.Generations, so both must be set before the call. sortedHits
// holds the hits alone, ascending; the separate run count lets the quantiles take account of runs
// that missed. Generation 0 is evaluated too: a population of 100 over 50 generations costs 100 *
// 51 = 5100 evaluations per run.
void SetFiguresOverAllRuns(TSummaryFigures& summary, const std::vector<double>& sortedHits,
                           std::int64_t population) {
    const auto runs = static_cast<std::size_t>(std::max<std::int64_t>(summary.Runs, 0));
    summary.HitGenerationQ25All = CensoredQuantileOfSorted(sortedHits, runs, 0.25);
    summary.HitGenerationMedianAll = CensoredQuantileOfSorted(sortedHits, runs, 0.5);
    summary.HitGenerationQ75All = CensoredQuantileOfSorted(sortedHits, runs, 0.75);
    summary.EvaluationsPerRun = population * (summary.Generations + 1);
    summary.IntervalLevel = IntervalLevel;
}

TSettingTally::TSettingTally(const TLabInstance& instance, std::int64_t population,
                             std::int64_t generations, bool keepGenerations,
                             std::vector<TTarget> targets,
                             std::vector<TTargetSelections> selections)
    : instance_(instance),
      population_(population),
      generations_(generations),
      targets_(std::move(targets)),
      selections_(std::move(selections)),
      hits_(targets_.size()) {
    // Selections passed in are used only when there is one per target; otherwise they are counted
    // here.
    if (selections_.size() != targets_.size()) {
        selections_ = CountTargetSelections(instance, targets_);
    }
    // Without keepGenerations these vectors stay empty, which makes AddRun skip the per-generation
    // part and Generations return an empty list.
    if (keepGenerations) {
        const auto count = static_cast<std::size_t>(generations) + 1;
        // A listed instance keeps ranks, which Generations turns back into values; any other keeps
        // the fitness values themselves. Only the pair chosen here is sized, so later code must
        // branch on Listed in the same way.
        if (instance.Listed()) {
            best_.resize(count);
            soFar_.resize(count);
        } else {
            bestValues_.resize(count);
            soFarValues_.resize(count);
        }
        fitnessSums_.assign(count, 0);
        feasible_.assign(count, 0);
        holding_.assign(count, 0);
    }
}

void TSettingTally::AddRun(const TRunRecord& run) {
    AddRun(run, TargetHitsOf(run, instance_.Optimum, targets_));
}

// hits must hold an entry for each target, in the order of targets_. A run that hits is charged up
// to and including the hit generation, one that misses its whole budget: with a population of 10
// and 20 generations, a hit in generation 3 adds 40 evaluations and a miss adds 210.
void TSettingTally::AddRun(const TRunRecord& run, const TTargetHits& hits) {
    ++runs_;
    for (std::size_t k = 0; k < hits_.size(); ++k) {
        THits& target = hits_[k];
        if (hits[k]) {
            ++target.Count;
            target.Generations.push_back(static_cast<double>(*hits[k]));
            target.Evaluations += population_ * (*hits[k] + 1);
        } else {
            target.Evaluations += population_ * (generations_ + 1);
        }
    }
    if (instance_.Optimum > 0) {
        // The shortfall relative to the optimum: a best of 190 against 200 adds 0.05. An optimum
        // of 0 is skipped, as it cannot be divided by.
        gapSum_ += static_cast<double>(instance_.Optimum - run.BestSoFar) /
                   static_cast<double>(instance_.Optimum);
    }
    // Stops at the shorter of the two, so a record with fewer generations than the setting adds
    // nothing to the later ones.
    for (std::size_t g = 0; g < fitnessSums_.size() && g < run.Generations.size(); ++g) {
        const TGenerationRecord& record = run.Generations[g];
        if (instance_.Listed()) {
            best_[g].push_back(instance_.Rank(record.PopulationBest));
            soFar_[g].push_back(instance_.Rank(record.BestSoFar));
        } else {
            bestValues_[g].push_back(record.PopulationBest);
            soFarValues_[g].push_back(record.BestSoFar);
        }
        fitnessSums_[g] += record.FitnessSum;
        feasible_[g] += record.Feasible;
        holding_[g] += record.HoldsOptimum ? 1 : 0;
    }
}

TSummaryFigures TSettingTally::Summary(std::size_t target) const {
    // at() throws for an unknown target, before the unchecked indexing further down.
    const THits& hits = hits_.at(target);
    TSummaryFigures summary;
    summary.Runs = runs_;
    summary.Hits = hits.Count;
    summary.HitRate = Share(hits.Count, runs_);
    const TInterval interval = WilsonInterval(hits.Count, runs_);
    summary.HitRateLow = interval.Low;
    summary.HitRateHigh = interval.High;
    // Without individuals there is no best found to measure.
    summary.MeanGap = instance_.Optimum > 0 && runs_ > 0 && population_ > 0
                          ? gapSum_ / static_cast<double>(runs_)
                          : NotDefined;
    // Hits are kept in the order the runs were added; a sorted copy leaves the tally unchanged, so
    // more runs can be added after a summary.
    std::vector<double> hitGenerations = hits.Generations;
    std::sort(hitGenerations.begin(), hitGenerations.end());
    summary.HitGenerationQ25 = QuantileOfSorted(hitGenerations, 0.25);
    summary.HitGenerationMedian = QuantileOfSorted(hitGenerations, 0.5);
    summary.HitGenerationQ75 = QuantileOfSorted(hitGenerations, 0.75);
    summary.ErtEvaluations = ExpectedRunningTime(hits.Evaluations, hits.Count);
    summary.Generations = generations_;
    // Must follow the setting of Runs and Generations, and precede the blind-guess chance, which
    // uses the EvaluationsPerRun it fills in.
    SetFiguresOverAllRuns(summary, hitGenerations, population_);
    summary.OptimalSelections = static_cast<std::int64_t>(instance_.OptimalCount);
    const TTargetSelections& selections = selections_[target];
    const TGuessChance guess =
        BlindGuessOfTarget(selections, instance_.ItemCount(), summary.EvaluationsPerRun);
    summary.BlindGuessChance = guess.Chance;
    summary.Target = targets_[target].Text;
    summary.TargetSelections = selections.Count;
    summary.TargetSelectionsLow = selections.Low;
    summary.TargetSelectionsHigh = selections.High;
    summary.BlindGuessChanceLow = guess.Low;
    summary.BlindGuessChanceHigh = guess.High;
    summary.BlindGuessEstimated = selections.Estimated;
    return summary;
}

std::vector<TGenerationFigures> TSettingTally::Generations() const {
    // Turns one generation's entries, one per run, into fitness values and takes their quantiles;
    // ranks tells which of the two stores they come from.
    const auto values = [&](const auto& kept, bool ranks) {
        std::vector<double> numbers;
        numbers.reserve(kept.size());
        for (const auto number : kept) {
            numbers.push_back(static_cast<double>(
                ranks ? instance_.ValueOfRank(static_cast<std::uint16_t>(number))
                      : static_cast<TFitness>(number)));
        }
        return QuantilesOf(std::move(numbers));
    };
    const std::int64_t individuals = runs_ * population_;
    std::vector<TGenerationFigures> figures;
    const bool listed = instance_.Listed();
    for (std::size_t g = 0; g < fitnessSums_.size(); ++g) {
        TGenerationFigures& f = figures.emplace_back();
        f.Generation = static_cast<std::int64_t>(g);
        f.Runs = runs_;
        // Without individuals there is no best to take quantiles of.
        const std::vector<double> none;
        f.PopulationBest = population_ == 0 ? QuantilesOf(none)
                           : listed         ? values(best_[g], true)
                                            : values(bestValues_[g], false);
        f.BestSoFar = population_ == 0 ? QuantilesOf(none)
                      : listed         ? values(soFar_[g], true)
                                       : values(soFarValues_[g], false);
        // The mean and the feasible share are taken over individuals, the hit share over runs,
        // because HoldsOptimum is one flag per run. With 4 runs of 50 individuals the divisors are
        // 200 and 4.
        f.MeanFitness = Share(fitnessSums_[g], individuals);
        f.FeasibleShare = Share(feasible_[g], individuals);
        f.HitShare = Share(holding_[g], runs_);
    }
    return figures;
}

void TRunsGeneration::Add(double populationBest, double bestSoFar, double meanFitness,
                          double feasibleShare, bool holdsOptimum) {
    // Equal values share one map entry, so memory grows with the distinct values, not with the
    // runs.
    ++best_[populationBest];
    ++soFar_[bestSoFar];
    ++runs_;
    meanFitness_ += meanFitness;
    feasibleShare_ += feasibleShare;
    hits_ += holdsOptimum ? 1.0 : 0.0;
}

TGenerationFigures TRunsGeneration::Figures(std::int64_t generation) const {
    TGenerationFigures figures;
    figures.Generation = generation;
    figures.Runs = runs_;
    const auto runs = static_cast<double>(runs_);
    figures.PopulationBest = QuantilesOf(best_);
    figures.BestSoFar = QuantilesOf(soFar_);
    // A mean of the runs' own means, each run weighing the same. With no run added the division is
    // 0.0 / 0.0, which gives NaN.
    figures.MeanFitness = meanFitness_ / runs;
    figures.FeasibleShare = feasibleShare_ / runs;
    figures.HitShare = hits_ / runs;
    return figures;
}
