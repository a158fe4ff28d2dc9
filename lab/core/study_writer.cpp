/*
 * Turns the runs of a study into the rows of its output files, one setting at a time. A caller
 * opens a setting with BeginSetting, hands over its runs and their visits, and closes it with
 * EndSetting; Finish comes once, after the last setting. Each run goes straight into the run files
 * and also into a tally, from which EndSetting draws the figures over all runs of the setting. The
 * current setting's number, cells and tally are shared state between these calls, so settings
 * cannot be interleaved.
 */
#include "lab/core/study_writer.h"

#include "lab/core/study_instances.h"

// Opens the files when the writer is built, so they exist before the first run arrives.
// ShardGenerations stays empty outside a shard, and the rest of the writer tests that optional
// rather than the plan to decide whether shard rows are due.
struct TStudyWriter::TFiles {
    explicit TFiles(const std::filesystem::path& folder, bool shard)
        : Runs(folder / "runs.csv"),
          RunsJson(folder / "runs.jsonl"),
          Generations(folder / "generations.csv"),
          Summary(folder / "summary.csv") {
        if (shard) {
            ShardGenerations.emplace(folder / "shard-generations.csv");
        }
    }
    TOutputFile Runs;
    TOutputFile RunsJson;
    TOutputFile Generations;
    TOutputFile Summary;
    std::optional<TOutputFile> ShardGenerations;
};

// The plan and the instances are kept by reference and must outlive the writer. The columns of
// runs.csv are fixed here from variants_, which the class declares before runColumns_ so that it
// is initialised first.
TStudyWriter::TStudyWriter(const TStudyPlan& plan, const std::vector<TLabInstance>& instances,
                           const std::filesystem::path& folder, int threads,
                           std::size_t visitBudget)
    : plan_(plan),
      instances_(instances),
      settings_(Settings(plan)),
      folder_(folder),
      variants_(VariantColumnsOf(plan)),
      targetColumns_(NamesTargets(plan.Targets) ? ETargetColumns::With : ETargetColumns::Without),
      runColumns_(RunColumns(variants_, plan.Targets)) {
    // What blind guessing has to hit, once per table and capacity for all targets.
    for (const TLabInstance& instance : instances_) {
        // One entry per instance in the order of instances_, since BeginSetting looks the entry up
        // by the setting's Instance.
        targetSelections_.push_back(CountTargetSelections(instance, plan.Targets, 0, threads));
    }
    files_ = std::make_unique<TFiles>(folder, plan.Shard.Count > 1);
    files_->Runs << CsvHeader(runColumns_);
    // The same flag picks the row type later: WriteGenerationRows fills the file per run if it is
    // set, WriteQuantileRows per setting if not. Header and rows must keep to one choice.
    files_->Generations << (plan.PerGenerationAll ? CsvHeader(GenerationColumns(variants_))
                                                  : CsvHeader(QuantileColumns(variants_)));
    files_->Summary << CsvHeader(SummaryColumns(variants_, targetColumns_));
    visits_ = std::make_unique<TStudyVisits>(instances_, variants_, folder, plan.Shard.Count > 1,
                                             visitBudget, threads);
    if (files_->ShardGenerations) {
        *files_->ShardGenerations << CsvHeader(ShardGenerationColumns());
    }
}

// Both BeginSetting and Finish call this, so a plan without settings still gets its instance.json.
// The digest is copied into a member because the file object ends with this call, while Finish
// needs the digest later.
void TStudyWriter::WriteInstances() {
    if (instancesWritten_) {
        return;
    }
    // Written with the first setting, by when the runs' threads are at work, or at the end.
    TOutputFile file(folder_ / "instance.json");
    file << InstancesJson(instances_);
    file.Close();
    instanceDigest_ = file.Digest();
    instancesWritten_ = true;
}

// Defined here because destroying the unique_ptr to TFiles needs the complete type, which the
// header only declares.
TStudyWriter::~TStudyWriter() = default;

void TStudyWriter::BeginSetting(std::size_t setting) {
    WriteInstances();
    setting_ = setting;
    // The checked access throws std::out_of_range for a number beyond the plan's settings, before
    // the tally or the visits are touched.
    const TSetting& s = settings_.at(setting);
    cells_ = SettingCells(plan_, s);
    tally_ = std::make_unique<TSettingTally>(instances_[s.Instance], s.Population,
                                             plan_.Generations, !plan_.PerGenerationAll,
                                             plan_.Targets, targetSelections_[s.Instance]);
    visits_->Begin(setting, cells_, instances_[s.Instance]);
}

void TStudyWriter::AddRun(const TRunRecord& run) {
    auto row = RowOfSetting<TRunRow>(cells_);
    row.Run = run.Run;
    row.StartState = run.StartState;
    row.Optimum = instances_[settings_[setting_].Instance].Optimum;
    row.HitGeneration = run.HitGeneration;
    row.BestSoFar = run.BestSoFar;
    row.FinalBest = run.FinalBest;
    // Needs row.Optimum, so it follows that assignment. The tally below receives the same hits,
    // which keeps summary.csv in step with runs.csv.
    row.TargetHits = TargetHitsOf(run, row.Optimum, plan_.Targets);
    files_->Runs << CsvRow(runColumns_, row);
    files_->RunsJson << JsonLine(JsonRow(runColumns_, row)) << "\n";
    tally_->AddRun(run, row.TargetHits);
    WriteGenerationRows(run);
}

// Rows are gathered in strings and handed to the files once per run. In a shard without
// PerGenerationAll only the shard rows are made here, and generations.csv receives an empty
// string.
void TStudyWriter::WriteGenerationRows(const TRunRecord& run) {
    const std::int64_t population = settings_[setting_].Population;
    std::string rows, shardRows;
    for (std::size_t g = 0; g < run.Generations.size(); ++g) {
        const TGenerationRecord& record = run.Generations[g];
        // A generation's number is its place in the record, so the first one is 0.
        const auto generation = static_cast<std::int64_t>(g);
        if (plan_.PerGenerationAll) {
            auto row = RowOfSetting<TGenerationRow>(cells_);
            row.Run = run.Run;
            row.Generation = generation;
            row.PopulationBest = record.PopulationBest;
            row.BestSoFar = record.BestSoFar;
            row.MeanFitness = Share(record.FitnessSum, population);
            row.FeasibleShare = Share(record.Feasible, population);
            row.HoldsOptimum = record.HoldsOptimum;
            AppendCsvRow(rows, GenerationColumns(variants_), row);
        }
        if (files_->ShardGenerations) {
            // Holds the setting's number and the undivided fitness sum and feasible count, where
            // the row above holds the setting's cells and shares of the population.
            const TShardGenerationRow row{static_cast<std::int64_t>(setting_),
                                          run.Run,
                                          generation,
                                          record.PopulationBest,
                                          record.BestSoFar,
                                          record.FitnessSum,
                                          record.Feasible,
                                          record.HoldsOptimum};
            AppendCsvRow(shardRows, ShardGenerationColumns(), row);
        }
    }
    files_->Generations << rows;
    if (files_->ShardGenerations) {
        *files_->ShardGenerations << shardRows;
    }
}

void TStudyWriter::AddVisits(const TVisits& visits) {
    visits_->Add(visits);
}

void TStudyWriter::AddVisits(TKeyCounts counts) {
    visits_->Add(std::move(counts));
}

// The quantile and summary rows read the tally, so it is released last. Until the next
// BeginSetting tally_ is null, and AddRun must not be called.
void TStudyWriter::EndSetting() {
    if (!plan_.PerGenerationAll) {
        WriteQuantileRows();
    }
    WriteSummaryRow();
    visits_->End();
    tally_.reset();
}

void TStudyWriter::WriteQuantileRows() {
    std::string rows;
    for (const TGenerationFigures& figures : tally_->Generations()) {
        AppendCsvRow(rows, QuantileColumns(variants_), TQuantileRow{cells_, figures});
    }
    files_->Generations << rows;
}

void TStudyWriter::WriteSummaryRow() {
    // With target columns and three targets a setting gets three rows, for k = 0, 1 and 2; without
    // target columns it gets one, for k = 0. The same figures are kept in summaries_ for the
    // caller.
    const std::size_t rows = targetColumns_ == ETargetColumns::With ? plan_.Targets.size() : 1;
    for (std::size_t k = 0; k < rows; ++k) {
        const TSummaryFigures figures = tally_->Summary(k);
        files_->Summary << CsvRow(SummaryColumns(variants_, targetColumns_),
                                  TSummaryRow{cells_, figures});
        summaries_.push_back(TSettingSummary{figures, setting_, k});
    }
}

// The data files are closed first, since their digests are read afterwards, and meta.json is
// written after them. The caller's meta stays as it was, because the digests go into a copy.
void TStudyWriter::Finish(const TOrderedJson& meta) {
    WriteInstances();
    files_->Runs.Close();
    files_->RunsJson.Close();
    files_->Generations.Close();
    files_->Summary.Close();
    visits_->Close();
    TOrderedJson written = meta;
    if (files_->ShardGenerations) {
        files_->ShardGenerations->Close();
        // A shard names the digest of each data file, so that merge can tell a file that was
        // changed or damaged on its way.
        TOrderedJson digests;
        digests["generations.csv"] = files_->Generations.Digest();
        digests["instance.json"] = instanceDigest_;
        digests["runs.csv"] = files_->Runs.Digest();
        digests["runs.jsonl"] = files_->RunsJson.Digest();
        digests["shard-generations.csv"] = files_->ShardGenerations->Digest();
        digests["summary.csv"] = files_->Summary.Digest();
        digests["visits.csv"] = visits_->Digest();
        if (const auto shardVisits = visits_->ShardDigest()) {
            digests[ShardVisitsFile] = *shardVisits;
        }
        written[ShardDigestsKey] = digests;
    }
    TOutputFile file(folder_ / "meta.json");
    // Indents by two spaces and leaves non-ASCII characters unescaped. The replace handler puts
    // U+FFFD in place of invalid UTF-8, where the default handler would throw.
    file << written.dump(2, ' ', false, TOrderedJson::error_handler_t::replace) << "\n";
    file.Close();
}

// Fills the variant's cells whether or not the study shows them; the column lists chosen by
// EVariantColumns decide what reaches a file. The setting's Table must be a valid place in
// plan.Tables.
TStudySetting SettingCells(const TStudyPlan& plan, const TSetting& setting) {
    TStudySetting cells{plan.Tables[setting.Table].Name, setting.Capacity, setting.Population,
                        setting.Mutation, setting.Crossover};
    const TRucksackAlgorithm& variant = setting.Algorithm;
    cells.Elitism = variant.Breeding.Elitism;
    cells.ParentSelection = SelectionName(variant.Breeding);
    cells.CrossoverOperator = CrossoverOperatorName(variant.Breeding.Crossover);
    cells.Infeasible = InfeasibleName(variant.Infeasible);
    return cells;
}

EVariantColumns VariantColumnsOf(const TStudyPlan& plan) {
    return NamesVariations(plan.Variations) ? EVariantColumns::With : EVariantColumns::Without;
}
