#include "lab/core/study_writer.h"

#include <cmath>
#include <limits>

#include "lab/core/statistics.h"

namespace {

constexpr double NotDefined = std::numeric_limits<double>::quiet_NaN();
constexpr double QuantileShares[] = {0.10, 0.25, 0.50, 0.75, 0.90};

double Share(std::int64_t part, std::int64_t whole) {
    return whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) : NotDefined;
}

TOrderedJson Items(int key) {
    return ItemsOfKey(key);
}

TOrderedJson Column(const TTableColumn& column) {
    return TOrderedJson(std::vector<std::int32_t>(column.begin(), column.end()));
}

TOrderedJson OptionalNumber(const std::optional<std::int32_t>& number) {
    return number ? TOrderedJson(*number) : TOrderedJson(nullptr);
}

}  // namespace

struct TStudyWriter::TFiles {
    explicit TFiles(const std::filesystem::path& folder, bool shard)
        : Runs(folder / "runs.csv"),
          RunsJson(folder / "runs.jsonl"),
          Generations(folder / "generations.csv"),
          Summary(folder / "summary.csv"),
          Visits(folder / "visits.csv") {
        if (shard) {
            ShardGenerations.emplace(folder / "shard-generations.csv");
        }
    }
    TOutputFile Runs;
    TOutputFile RunsJson;
    TOutputFile Generations;
    TOutputFile Summary;
    TOutputFile Visits;
    std::optional<TOutputFile> ShardGenerations;
};

// What one setting's runs add up to, in the order they came.
struct TStudyWriter::TSettingTotals {
    std::int64_t Runs = 0;
    std::int64_t Hits = 0;
    std::int64_t Evaluations = 0;  // every run to its hit, or to its full budget
    double GapSum = 0;
    std::vector<double> HitGenerations;
    // Per generation, for the quantiles: each run's best and best so far as the rank of the
    // value among the instance's values, and sums over the runs.
    std::vector<std::vector<std::uint16_t>> Best, SoFar;
    std::vector<std::int64_t> FitnessSums, Feasible, Holding;
    TVisits Visits{};
};

TStudyWriter::TStudyWriter(const TStudyPlan& plan, const std::vector<TLabInstance>& instances,
                           const std::filesystem::path& folder)
    : plan_(plan), instances_(instances), settings_(Settings(plan)), folder_(folder) {
    files_ = std::make_unique<TFiles>(folder, plan.Shard.Count > 1);
    files_->Runs << columns::Runs << "\n";
    files_->Generations << (plan.PerGenerationAll ? columns::PerGeneration : columns::Quantiles)
                        << "\n";
    files_->Summary << columns::Summary << "\n";
    files_->Visits << columns::Visits << "\n";
    if (files_->ShardGenerations) {
        *files_->ShardGenerations << columns::ShardGenerations << "\n";
    }
    WriteInstances(folder);
}

TStudyWriter::~TStudyWriter() = default;

void TStudyWriter::WriteInstances(const std::filesystem::path& folder) const {
    TOutputFile file(folder / "instance.json");
    file << InstancesJson(instances_);
    file.Close();
}

void TStudyWriter::BeginSetting(std::size_t setting) {
    setting_ = setting;
    const TSetting& s = settings_.at(setting);
    prefix_ = CsvText(plan_.Tables[s.Table].Name) + "," + CsvInteger(s.Capacity) + "," +
              CsvInteger(s.Population) + "," + CsvInteger(s.Mutation) + "," +
              CsvInteger(s.Crossover);
    totals_ = std::make_unique<TSettingTotals>();
    if (!plan_.PerGenerationAll) {
        const auto generations = static_cast<std::size_t>(plan_.Generations) + 1;
        totals_->Best.resize(generations);
        totals_->SoFar.resize(generations);
        totals_->FitnessSums.assign(generations, 0);
        totals_->Feasible.assign(generations, 0);
        totals_->Holding.assign(generations, 0);
    }
}

void TStudyWriter::AddRun(const TRunRecord& run) {
    const TSetting& s = settings_[setting_];
    const TLabInstance& instance = instances_[s.Instance];
    const std::int64_t population = s.Population;
    const std::int64_t generations = plan_.Generations;

    files_->Runs << prefix_ << "," << CsvInteger(run.Run) << "," << CsvInteger(run.StartState)
                 << "," << CsvInteger(instance.Optimum) << ","
                 << (run.HitGeneration ? CsvInteger(*run.HitGeneration) : "") << ","
                 << CsvInteger(run.BestSoFar) << "," << CsvInteger(run.FinalBest) << "\n";
    TOrderedJson line;
    line["table"] = instance.Table;
    line["capacity"] = s.Capacity;
    line["population"] = s.Population;
    line["mutation"] = s.Mutation;
    line["crossover"] = s.Crossover;
    line["run"] = run.Run;
    line["start_state"] = run.StartState;
    line["optimum"] = instance.Optimum;
    line["hit_generation"] = OptionalNumber(run.HitGeneration);
    line["best_so_far"] = run.BestSoFar;
    line["final_best"] = run.FinalBest;
    files_->RunsJson << JsonLine(line) << "\n";

    TSettingTotals& totals = *totals_;
    ++totals.Runs;
    if (run.HitGeneration) {
        ++totals.Hits;
        totals.HitGenerations.push_back(*run.HitGeneration);
        totals.Evaluations += population * (*run.HitGeneration + 1);
    } else {
        totals.Evaluations += population * (generations + 1);
    }
    if (instance.Optimum > 0) {
        totals.GapSum += static_cast<double>(instance.Optimum - run.BestSoFar) /
                         static_cast<double>(instance.Optimum);
    }

    for (std::size_t g = 0; g < run.Generations.size(); ++g) {
        const TGenerationRecord& record = run.Generations[g];
        if (plan_.PerGenerationAll) {
            files_->Generations << prefix_ << "," << CsvInteger(run.Run) << ","
                                << CsvInteger(static_cast<std::int64_t>(g)) << ","
                                << CsvInteger(record.PopulationBest) << ","
                                << CsvInteger(record.BestSoFar) << ","
                                << CsvNumber(Share(record.FitnessSum, population)) << ","
                                << CsvNumber(Share(record.Feasible, population)) << ","
                                << (record.HoldsOptimum ? "1" : "0") << "\n";
        } else {
            totals.Best[g].push_back(instance.Rank(record.PopulationBest));
            totals.SoFar[g].push_back(instance.Rank(record.BestSoFar));
            totals.FitnessSums[g] += record.FitnessSum;
            totals.Feasible[g] += record.Feasible;
            totals.Holding[g] += record.HoldsOptimum ? 1 : 0;
        }
        if (files_->ShardGenerations) {
            *files_->ShardGenerations
                << CsvInteger(static_cast<std::int64_t>(setting_)) << "," << CsvInteger(run.Run)
                << "," << CsvInteger(static_cast<std::int64_t>(g)) << ","
                << CsvInteger(record.PopulationBest) << "," << CsvInteger(record.BestSoFar) << ","
                << CsvInteger(record.FitnessSum) << "," << CsvInteger(record.Feasible) << ","
                << (record.HoldsOptimum ? "1" : "0") << "\n";
        }
    }
}

void TStudyWriter::AddVisits(const TVisits& visits) {
    for (std::size_t key = 0; key < visits.size(); ++key) {
        totals_->Visits[key] += visits[key];
    }
}

void TStudyWriter::EndSetting() {
    if (!plan_.PerGenerationAll) {
        WriteQuantileRows();
    }
    WriteSummaryRow();
    WriteVisitRows();
    totals_.reset();
}

void TStudyWriter::WriteQuantileRows() {
    const TSetting& s = settings_[setting_];
    const TLabInstance& instance = instances_[s.Instance];
    const TSettingTotals& totals = *totals_;
    const auto quantiles = [&](const std::vector<std::uint16_t>& ranks) {
        std::vector<double> values;
        values.reserve(ranks.size());
        for (std::uint16_t rank : ranks) {
            values.push_back(static_cast<double>(instance.ValueOfRank(rank)));
        }
        std::string cells;
        for (double p : QuantileShares) {
            cells += ',';  // appended apart: see TOutputFolder
            cells += CsvNumber(Quantile(values, p));
        }
        return cells;
    };
    const std::int64_t individuals = totals.Runs * s.Population;
    for (std::size_t g = 0; g < totals.Best.size(); ++g) {
        files_->Generations << prefix_ << "," << CsvInteger(static_cast<std::int64_t>(g)) << ","
                            << CsvInteger(totals.Runs) << quantiles(totals.Best[g])
                            << quantiles(totals.SoFar[g]) << ","
                            << CsvNumber(Share(totals.FitnessSums[g], individuals)) << ","
                            << CsvNumber(Share(totals.Feasible[g], individuals)) << ","
                            << CsvNumber(Share(totals.Holding[g], totals.Runs)) << "\n";
    }
}

void TStudyWriter::WriteSummaryRow() {
    const TSetting& s = settings_[setting_];
    const TLabInstance& instance = instances_[s.Instance];
    const TSettingTotals& totals = *totals_;
    TSettingSummary summary;
    summary.Setting = setting_;
    summary.Runs = totals.Runs;
    summary.Hits = totals.Hits;
    summary.HitRate = Share(totals.Hits, totals.Runs);
    summary.HitRateInterval = WilsonInterval(totals.Hits, totals.Runs);
    summary.MeanGap = instance.Optimum > 0 && totals.Runs > 0
                          ? totals.GapSum / static_cast<double>(totals.Runs)
                          : NotDefined;
    summary.HitGenerationQ25 = Quantile(totals.HitGenerations, 0.25);
    summary.HitGenerationMedian = Quantile(totals.HitGenerations, 0.5);
    summary.HitGenerationQ75 = Quantile(totals.HitGenerations, 0.75);
    summary.ErtEvaluations = ExpectedRunningTime(totals.Evaluations, totals.Hits);
    summary.OptimalSelections = static_cast<int>(instance.OptimalKeys.size());
    const std::int64_t budget =
        static_cast<std::int64_t>(s.Population) * (std::int64_t{plan_.Generations} + 1);
    summary.BlindGuessChance = BlindGuessChance(summary.OptimalSelections, budget);

    files_->Summary << prefix_ << "," << CsvInteger(summary.Runs) << "," << CsvInteger(summary.Hits)
                    << "," << CsvNumber(summary.HitRate) << ","
                    << CsvNumber(summary.HitRateInterval.Low) << ","
                    << CsvNumber(summary.HitRateInterval.High) << "," << CsvNumber(summary.MeanGap)
                    << "," << CsvNumber(summary.HitGenerationQ25) << ","
                    << CsvNumber(summary.HitGenerationMedian) << ","
                    << CsvNumber(summary.HitGenerationQ75) << ","
                    << CsvNumber(summary.ErtEvaluations) << ","
                    << CsvNumber(summary.BlindGuessChance) << "," << CsvInteger(plan_.Generations)
                    << "," << CsvInteger(summary.OptimalSelections) << "\n";
    summaries_.push_back(summary);
}

void TStudyWriter::WriteVisitRows() {
    std::string rows;
    for (std::size_t key = 0; key < totals_->Visits.size(); ++key) {
        rows += prefix_ + "," + CsvInteger(static_cast<std::int64_t>(key)) + "," +
                CsvInteger(static_cast<std::int64_t>(totals_->Visits[key])) + "\n";
    }
    files_->Visits << rows;
}

void TStudyWriter::Finish(const TOrderedJson& meta) {
    files_->Runs.Close();
    files_->RunsJson.Close();
    files_->Generations.Close();
    files_->Summary.Close();
    files_->Visits.Close();
    if (files_->ShardGenerations) {
        files_->ShardGenerations->Close();
    }
    TOutputFile file(folder_ / "meta.json");
    file << meta.dump(2, ' ', false, TOrderedJson::error_handler_t::replace) << "\n";
    file.Close();
}

std::string InstancesJson(const std::vector<TLabInstance>& instances) {
    // One selection to a line: readable, and a fraction of the size of a fully indented file.
    std::string text = "{\"instances\": [";
    for (std::size_t i = 0; i < instances.size(); ++i) {
        const TLabInstance& instance = instances[i];
        TOrderedJson optima = TOrderedJson::array();
        for (int key : instance.OptimalKeys) {
            optima.push_back(Items(key));
        }
        text += i == 0 ? "\n" : ",\n";
        text += "  {\"table\": " + JsonLine(instance.Table) +
                ", \"capacity\": " + CsvInteger(instance.Capacity) +
                ",\n   \"weights\": " + JsonLine(Column(instance.Numbers.Weights)) +
                ",\n   \"values\": " + JsonLine(Column(instance.Numbers.Values)) +
                ",\n   \"optimum\": " + CsvInteger(instance.Optimum) +
                ",\n   \"backtracking_selection\": " + JsonLine(Items(instance.BacktrackKey)) +
                ",\n   \"optimal_selections\": " + JsonLine(optima) + ",\n   \"selections\": [";
        for (int key = 0; key < LabSelectionCount; ++key) {
            TOrderedJson selection;
            selection["key"] = key;
            selection["items"] = Items(key);
            selection["weight"] = instance.Weights[static_cast<std::size_t>(key)];
            selection["value"] = instance.Values[static_cast<std::size_t>(key)];
            text += (key == 0 ? "\n    " : ",\n    ") + JsonLine(selection);
        }
        text += "\n  ]}";
    }
    return text + "\n]}\n";
}

TOrderedJson StudyMeta(const TStudyPlan& plan, const std::vector<std::string>& commandLine,
                       const std::string& started, double durationSeconds) {
    TOrderedJson meta;
    meta["program"] = "rucksack-lab";
    meta["version"] = RUCKSACK_VERSION;
    meta["command_line"] = commandLine;
    meta["seed"] = plan.Seed;
    meta["seed_rule"] = SeedRule;
    meta["runs"] = plan.Runs;
    meta["generations"] = plan.Generations;
    meta["started"] = started;
    meta["duration_seconds"] = durationSeconds;
    TOrderedJson study;
    TOrderedJson tables = TOrderedJson::array();
    for (const TLabTable& table : plan.Tables) {
        tables.push_back(table.Name);
    }
    study["tables"] = tables;
    study["capacities"] = plan.Capacities;
    study["populations"] = plan.Populations;
    study["mutations"] = plan.Mutations;
    study["crossovers"] = plan.Crossovers;
    study["per_generation"] = plan.PerGenerationAll ? "all" : "quantiles";
    meta["study"] = study;
    if (plan.Shard.Count > 1) {
        meta["shard"] = {{"index", plan.Shard.Index}, {"count", plan.Shard.Count}};
    }
    return meta;
}
