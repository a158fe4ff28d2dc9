/*
 * Builds the column lists through which the study's rows become text and are read back: a column
 * pairs a name with a member of its row type. Most lists start with the setting's cells from
 * WithSetting, and Shaped keeps such a list in both shapes, without and with the variant's
 * columns, handing out references that stay good until the program ends. The functions that take a
 * header go the other way, from the names found in a file to the shape to ask for. The position of
 * a column in its list is its position in the file, so moving a line here changes the files.
 */
#include "lab/core/study_schema.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include <fmt/format.h>

// RunColumns below reaches single hits through TElement<TRunRow, TTargetHits>. Should the two
// types ever part, the build stops here with a readable message.
static_assert(std::is_same_v<TTargetHits, TRowIntegers>, "a run's target hits are row integers");

namespace {

// The setting's columns, in front of a row's own.
template <class Row>
TColumns<Row> WithSetting(EV variants, std::initializer_list<TColumn<Row>> own) {
    // Row is TStudySetting or a type derived from it, so these members are found through the base.
    // MakeTargetSummaryColumns counts on these cells standing in front without a gap.
    TColumns<Row> columns = {{"table", &Row::Table},
                             {"capacity", &Row::Capacity},
                             {"population", &Row::Population},
                             {"mutation", &Row::Mutation},
                             {"crossover", &Row::Crossover}};
    // Five cells become nine here. VariantColumnsOf recognises this shape by the name elitism, so
    // that name has to change in both places or in neither.
    if (variants == EV::With) {
        columns.insert(columns.end(), {{"elitism", &Row::Elitism},
                                       {"parent_selection", &Row::ParentSelection},
                                       {"crossover_operator", &Row::CrossoverOperator},
                                       {"infeasible", &Row::Infeasible}});
    }
    columns.insert(columns.end(), own.begin(), own.end());
    return columns;
}

// The list of either shape, each made once.
template <class Row, int Kind = 0, class Make>
const TColumns<Row>& Shaped(EV variants, Make make) {
    // Both shapes are made on the first call, whichever is asked for, and the language lets one
    // thread make them while others wait. The array follows the values of the enum, Without at 0
    // and With at 1, since the next line uses the value as the index.
    static const std::array<TColumns<Row>, 2> shapes = {make(EV::Without), make(EV::With)};
    return shapes[static_cast<std::size_t>(variants)];
}

// prefix_q10 to prefix_q90: one column for each of QuantileLevels.
void AddQuantiles(TColumns<TQuantileRow>& columns, const char* prefix,
                  TQuantiles TQuantileRow::*member) {
    for (std::size_t q = 0; q < QuantileLevels.size(); ++q) {
        // The half rounds to the nearest whole percent, as the cast only cuts. A level of 0.29
        // times 100 comes out just below 29 in binary: cut alone it would name the column q28,
        // with the half it gives q29.
        const auto percent = static_cast<int>(QuantileLevels[q] * 100 + 0.5);
        // The column holds the member and the place q within it, so the name and the value come
        // from the same level.
        columns.push_back({fmt::format("{}_q{}", prefix, percent),
                           TElement<TQuantileRow, TQuantiles>{member, q}});
    }
}

// Made in steps, because the number of quantile columns follows from QuantileLevels: two groups of
// that many stand between runs and mean_fitness.
TColumns<TQuantileRow> MakeQuantileColumns(EV variants) {
    TColumns<TQuantileRow> columns = WithSetting<TQuantileRow>(
        variants, {{"generation", &TQuantileRow::Generation}, {"runs", &TQuantileRow::Runs}});
    AddQuantiles(columns, "best", &TQuantileRow::PopulationBest);
    AddQuantiles(columns, "sofar", &TQuantileRow::BestSoFar);
    columns.insert(columns.end(), {{"mean_fitness", &TQuantileRow::MeanFitness},
                                   {"feasible_share", &TQuantileRow::FeasibleShare},
                                   {"hit_share", &TQuantileRow::HitShare}});
    return columns;
}

}  // namespace

// One name stands for all four variant columns, which WithSetting adds together. An empty header
// gives Without.
EVariantColumns VariantColumnsOf(const std::vector<std::string>& header) {
    return std::find(header.begin(), header.end(), "elitism") != header.end() ? EV::With
                                                                              : EV::Without;
}

// With no columns of its own the list is just the setting's cells, so its size, 5 or 9, is also
// the place where a row's own columns begin.
const TColumns<TStudySetting>& SettingColumns(EV variants) {
    return Shaped<TStudySetting>(variants, [](EV v) { return WithSetting<TStudySetting>(v, {}); });
}

const TColumns<TRunRow>& RunColumns(EV variants) {
    return Shaped<TRunRow>(variants, [](EV v) {
        return WithSetting<TRunRow>(v, {
                                           {"run", &TRunRow::Run},
                                           {"start_state", &TRunRow::StartState},
                                           {"optimum", &TRunRow::Optimum},
                                           {"hit_generation", &TRunRow::HitGeneration},
                                           {"best_so_far", &TRunRow::BestSoFar},
                                           {"final_best", &TRunRow::FinalBest},
                                       });
    });
}

const TColumns<TQuantileRow>& QuantileColumns(EV variants) {
    return Shaped<TQuantileRow>(variants, MakeQuantileColumns);
}

const TColumns<TGenerationRow>& GenerationColumns(EV variants) {
    return Shaped<TGenerationRow>(variants, [](EV v) {
        return WithSetting<TGenerationRow>(v,
                                           {
                                               {"run", &TGenerationRow::Run},
                                               {"generation", &TGenerationRow::Generation},
                                               {"population_best", &TGenerationRow::PopulationBest},
                                               {"best_so_far", &TGenerationRow::BestSoFar},
                                               {"mean_fitness", &TGenerationRow::MeanFitness},
                                               {"feasible_share", &TGenerationRow::FeasibleShare},
                                               {"holds_optimum", &TGenerationRow::HoldsOptimum},
                                           });
    });
}

namespace {

TColumns<TSummaryRow> MakeSummaryColumns(EV v) {
    return WithSetting<TSummaryRow>(
        v, {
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
               // mean_gap under the name that says what it is; mean_gap stays for existing
               // readers.
               {"mean_relative_gap_of_best", &TSummaryRow::MeanGap, true},
           });
}

// The target after the setting's cells, and what blind guessing has to hit at the end.
TColumns<TSummaryRow> MakeTargetSummaryColumns(EV v) {
    TColumns<TSummaryRow> columns = MakeSummaryColumns(v);
    // The place right after the setting's cells: index 5 without the variant's columns, 9 with
    // them. The insert below may move the list's memory, so this iterator must not be used after
    // it.
    const auto own = columns.begin() + static_cast<long>(SettingColumns(v).size());
    columns.insert(own, {"target", &TSummaryRow::Target});
    columns.insert(columns.end(),
                   {
                       {"target_selections", &TSummaryRow::TargetSelections},
                       {"target_selections_low", &TSummaryRow::TargetSelectionsLow},
                       {"target_selections_high", &TSummaryRow::TargetSelectionsHigh},
                       {"blind_guess_chance_low", &TSummaryRow::BlindGuessChanceLow},
                       {"blind_guess_chance_high", &TSummaryRow::BlindGuessChanceHigh},
                       {"blind_guess_estimated", &TSummaryRow::BlindGuessEstimated},
                   });
    return columns;
}

}  // namespace

// Whole names are compared, so target_selections alone would not count as target.
ETargetColumns TargetColumnsOf(const std::vector<std::string>& header) {
    return std::find(header.begin(), header.end(), "target") != header.end()
               ? ETargetColumns::With
               : ETargetColumns::Without;
}

const TColumns<TSummaryRow>& SummaryColumns(EV variants, ETargetColumns targets) {
    if (targets == ETargetColumns::With) {
        // The numbers 1 and 0 keep the two summary lists apart. Both makers are passed as function
        // pointers of one type, so without the number both calls would share one static list, and
        // whichever came first would decide the columns for both.
        return Shaped<TSummaryRow, 1>(variants, MakeTargetSummaryColumns);
    }
    return Shaped<TSummaryRow, 0>(variants, MakeSummaryColumns);
}

// Returned by value, unlike the other lists, because the columns depend on the targets of the
// study at hand.
TColumns<TRunRow> RunColumns(EV variants, const std::vector<TTarget>& targets) {
    // The call with one argument picks the other overload, whose shared list is copied here and so
    // stays unchanged by the columns added below.
    TColumns<TRunRow> columns = RunColumns(variants);
    // Place 0 already has its column hit_generation, so three targets add two columns, for places
    // 1 and 2. The second bound keeps k inside TargetHits, which holds MaxTargets values; targets
    // past it get no column.
    for (std::size_t k = 1; k < targets.size() && k < MaxTargets; ++k) {
        columns.push_back({"hit_generation_" + targets[k].Text,
                           TElement<TRunRow, TTargetHits>{&TRunRow::TargetHits, k}});
    }
    return columns;
}

const TColumns<TVisitRow>& VisitColumns(EV variants) {
    return Shaped<TVisitRow>(variants, [](EV v) {
        return WithSetting<TVisitRow>(
            v, {
                   {"selection", &TVisitRow::Selection},
                   {"visits", &TVisitRow::Visits},
#ifdef RUCKSACK_TRIAL_COLUMN
                   // A column that only the schema's own test adds, to see one declaration carry it
                   // through writing, merging and reading.
                   {"visits_trial", &TVisitRow::Visits},
#endif
               });
    });
}

// Meant for the header of visits.csv: shard-visits.csv has a column key as well, and would be
// taken for MostVisited.
EVisitShape VisitShapeOf(const std::vector<std::string>& header) {
    return std::find(header.begin(), header.end(), "key") != header.end()
               ? EVisitShape::MostVisited
               : EVisitShape::EverySelection;
}

const TColumns<TMostVisitedRow>& MostVisitedColumns(EV variants) {
    return Shaped<TMostVisitedRow>(variants, [](EV v) {
        return WithSetting<TMostVisitedRow>(v, {
                                                   {"key", &TMostVisitedRow::Key},
                                                   {"items", &TMostVisitedRow::Items},
                                                   {"weight", &TMostVisitedRow::Weight},
                                                   {"value", &TMostVisitedRow::Value},
                                                   {"count", &TMostVisitedRow::Count},
                                               });
    });
}

// The setting is a single index here instead of its cells, so the variant makes no difference and
// one list is enough.
const TColumns<TShardVisitRow>& ShardVisitColumns() {
    static const TColumns<TShardVisitRow> columns = {
        {"setting", &TShardVisitRow::Setting},
        {"key", &TShardVisitRow::Key},
        {"count", &TShardVisitRow::Count},
    };
    return columns;
}

// fitness_sum and feasible are whole numbers where generations.csv has a mean and a share, so they
// pass through the text without rounding.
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
