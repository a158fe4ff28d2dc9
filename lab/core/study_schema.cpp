#include "lab/core/study_schema.h"

#include <fmt/format.h>

namespace {

// The setting's five columns, in front of a row's own.
template <class Row>
TColumns<Row> WithSetting(std::initializer_list<TColumn<Row>> own) {
    TColumns<Row> columns = {{"table", &Row::Table},
                             {"capacity", &Row::Capacity},
                             {"population", &Row::Population},
                             {"mutation", &Row::Mutation},
                             {"crossover", &Row::Crossover}};
    columns.insert(columns.end(), own.begin(), own.end());
    return columns;
}

// prefix_q10 to prefix_q90: one column for each of QuantileLevels.
void AddQuantiles(TColumns<TQuantileRow>& columns, const char* prefix,
                  TQuantiles TQuantileRow::*member) {
    for (std::size_t q = 0; q < QuantileLevels.size(); ++q) {
        const auto percent = static_cast<int>(QuantileLevels[q] * 100 + 0.5);
        columns.push_back({fmt::format("{}_q{}", prefix, percent),
                           TElement<TQuantileRow, TQuantiles>{member, q}});
    }
}

TColumns<TQuantileRow> MakeQuantileColumns() {
    TColumns<TQuantileRow> columns = WithSetting<TQuantileRow>(
        {{"generation", &TQuantileRow::Generation}, {"runs", &TQuantileRow::Runs}});
    AddQuantiles(columns, "best", &TQuantileRow::PopulationBest);
    AddQuantiles(columns, "sofar", &TQuantileRow::BestSoFar);
    columns.insert(columns.end(), {{"mean_fitness", &TQuantileRow::MeanFitness},
                                   {"feasible_share", &TQuantileRow::FeasibleShare},
                                   {"hit_share", &TQuantileRow::HitShare}});
    return columns;
}

}  // namespace

const TColumns<TStudySetting>& SettingColumns() {
    static const TColumns<TStudySetting> columns = WithSetting<TStudySetting>({});
    return columns;
}

const TColumns<TRunRow>& RunColumns() {
    static const TColumns<TRunRow> columns = WithSetting<TRunRow>({
        {"run", &TRunRow::Run},
        {"start_state", &TRunRow::StartState},
        {"optimum", &TRunRow::Optimum},
        {"hit_generation", &TRunRow::HitGeneration},
        {"best_so_far", &TRunRow::BestSoFar},
        {"final_best", &TRunRow::FinalBest},
    });
    return columns;
}

const TColumns<TQuantileRow>& QuantileColumns() {
    static const TColumns<TQuantileRow> columns = MakeQuantileColumns();
    return columns;
}

const TColumns<TGenerationRow>& GenerationColumns() {
    static const TColumns<TGenerationRow> columns = WithSetting<TGenerationRow>({
        {"run", &TGenerationRow::Run},
        {"generation", &TGenerationRow::Generation},
        {"population_best", &TGenerationRow::PopulationBest},
        {"best_so_far", &TGenerationRow::BestSoFar},
        {"mean_fitness", &TGenerationRow::MeanFitness},
        {"feasible_share", &TGenerationRow::FeasibleShare},
        {"holds_optimum", &TGenerationRow::HoldsOptimum},
    });
    return columns;
}

const TColumns<TSummaryRow>& SummaryColumns() {
    static const TColumns<TSummaryRow> columns = WithSetting<TSummaryRow>({
        {"runs", &TSummaryRow::Runs},
        {"hits", &TSummaryRow::Hits},
        {"hit_rate", &TSummaryRow::HitRate},
        {"hit_rate_low", &TSummaryRow::HitRateLow},
        {"hit_rate_high", &TSummaryRow::HitRateHigh},
        {"mean_gap", &TSummaryRow::MeanGap},
        {"hit_generation_q25", &TSummaryRow::HitGenerationQ25},
        {"hit_generation_median", &TSummaryRow::HitGenerationMedian},
        {"hit_generation_q75", &TSummaryRow::HitGenerationQ75},
        {"ert_evaluations", &TSummaryRow::ErtEvaluations},
        {"blind_guess_chance", &TSummaryRow::BlindGuessChance},
        {"generations", &TSummaryRow::Generations},
        {"optimal_selections", &TSummaryRow::OptimalSelections},
        // Added later, at the end so that the columns before keep their places; a folder
        // written before lacks them (study.h's reader fills them in from runs.csv).
        {"hit_generation_q25_all", &TSummaryRow::HitGenerationQ25All, true},
        {"hit_generation_median_all", &TSummaryRow::HitGenerationMedianAll, true},
        {"hit_generation_q75_all", &TSummaryRow::HitGenerationQ75All, true},
        {"evaluations_per_run", &TSummaryRow::EvaluationsPerRun, true},
        {"interval_level", &TSummaryRow::IntervalLevel, true},
        // mean_gap under the name that says what it is; mean_gap stays for existing readers.
        {"mean_relative_gap_of_best", &TSummaryRow::MeanGap, true},
    });
    return columns;
}

const TColumns<TVisitRow>& VisitColumns() {
    static const TColumns<TVisitRow> columns = WithSetting<TVisitRow>({
        {"selection", &TVisitRow::Selection},
        {"visits", &TVisitRow::Visits},
#ifdef RUCKSACK_TRIAL_COLUMN
        // A column that only the schema's own test adds, to see one declaration carry it
        // through writing, merging and reading.
        {"visits_trial", &TVisitRow::Visits},
#endif
    });
    return columns;
}

const TColumns<TShardGenerationRow>& ShardGenerationColumns() {
    static const TColumns<TShardGenerationRow> columns = {
        {"setting", &TShardGenerationRow::Setting},
        {"run", &TShardGenerationRow::Run},
        {"generation", &TShardGenerationRow::Generation},
        {"population_best", &TShardGenerationRow::PopulationBest},
        {"best_so_far", &TShardGenerationRow::BestSoFar},
        {"fitness_sum", &TShardGenerationRow::FitnessSum},
        {"feasible", &TShardGenerationRow::Feasible},
        {"holds_optimum", &TShardGenerationRow::HoldsOptimum},
    };
    return columns;
}
