/*
 * Builds a TStudy from a study's folder in stages and answers lookups on it. ReadStudy first reads
 * settings and instances, because the rows of the other CSV files are matched to those settings
 * through TSettingIndex. Runs, generations and visits are then read side by side into the same
 * results. Last come the steps that need all of this: filling in figures an older summary.csv
 * lacks, checking that each setting has its instance, and sorting the generations.
 */
#include "lab/report/study.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "lab/core/json_text.h"
#include "lab/core/statistics.h"
#include "lab/report/csv_reader.h"
#include "lab/report/setting_index.h"
#include "lab/report/study_json.h"
#include "lab/report/visits_reader.h"
#include "lab/report/workers.h"

namespace {

std::string Message(const QString& text) {
    return text.toStdString();
}

// Files name the variant of each setting when the study named variations; the header says.
EVariantColumns VariantsIn(const std::filesystem::path& file) {
    return VariantColumnsOf(ReadCsvHeader(file));
}

// The place of the row's target among the study's, by its text; 0 in a file without targets.
std::size_t TargetPlace(const TSummaryRow& row, ETargetColumns columns,
                        const std::vector<TTarget>& targets, const TCsvLine& line) {
    if (columns == ETargetColumns::Without) {
        return 0;
    }
    // Targets are matched by their exact text, not by number, and the place returned counts the
    // optimum as 0.
    for (std::size_t k = 0; k < targets.size(); ++k) {
        if (targets[k].Text == row.Target) {
            return k;
        }
    }
    line.Fail(Message(
        QCoreApplication::translate("rucksack-lab", "ein Ziel, das meta.json nicht nennt")));
}

// One row per setting, or per setting and target: the optimum's first, then the others.
std::vector<TSettingResults> ReadSummary(const std::filesystem::path& file,
                                         const std::vector<TTarget>& targets) {
    const std::vector<std::string> header = ReadCsvHeader(file);
    const ETargetColumns columns = TargetColumnsOf(header);
    // Refused both ways: target columns in a study without targets, and targets in meta.json
    // without columns for them. Past this check, a file without target columns has rows of the
    // optimum only, all at place 0.
    if ((columns == ETargetColumns::With) != NamesTargets(targets)) {
        FailFile(file, Message(QCoreApplication::translate(
                           "rucksack-lab", "die Ziele sind nicht die, die meta.json nennt")));
    }
    std::vector<TSettingResults> settings;
    std::map<TStudySetting, std::size_t> seen;
    std::vector<std::vector<bool>> read;  // by setting, each target below the optimum
    ReadRows(
        file, SummaryColumns(VariantColumnsOf(header), columns),
        [&](const TSummaryRow& row, const TCsvLine& line) {
            const std::size_t place = TargetPlace(row, columns, targets, line);
            TSummaryFigures s = row;
            if (std::isnan(s.ErtEvaluations)) {
                s.ErtEvaluations = ExpectedRunningTime(0, 0);  // an empty cell: no hit
            }
            if (s.Runs < 0 || s.Hits < 0 || s.Hits > s.Runs || s.Generations < 0) {
                line.Fail(Message(QCoreApplication::translate(
                    "rucksack-lab", "Läufe, Treffer oder Generationen außerhalb ihres Bereichs")));
            }
            // emplace leaves a known setting's entry alone, and for a new one stores
            // settings.size(), the position emplace_back gives it below.
            const auto [found, fresh] = seen.emplace(row, settings.size());
            // A new setting must come with place 0 and a known one with a later place not read
            // yet. With one target A, the rows optimum, A pass; A first is fresh at place 1 and
            // fails, a second optimum is not fresh at place 0 and fails, a second A finds its flag
            // set. A fresh row at a later place fails on the first condition, so read is not
            // indexed before it has an entry.
            if (fresh != (place == 0) || (place > 0 && read[found->second][place - 1])) {
                line.Fail(Message(
                    fresh ? QCoreApplication::translate(
                                "rucksack-lab", "eine Zeile eines Ziels vor der des Optimums")
                          : QCoreApplication::translate("rucksack-lab",
                                                        "dieselbe Einstellung steht zweimal da")));
            }
            if (fresh) {
                TSettingResults& results = settings.emplace_back();
                results.Setting = row;
                results.Summary = s;
                // Targets leaves out the optimum, so place k is kept at k - 1. The study's list
                // must hold at least the optimum, or size() - 1 would wrap around.
                results.Targets.resize(targets.size() - 1);
                read.emplace_back(targets.size() - 1, false);
            } else {
                settings[found->second].Targets[place - 1].Summary = s;
                read[found->second][place - 1] = true;
            }
        });
    // Gaps show only once the whole file is read, as a setting's target rows need not follow its
    // optimum's row directly.
    for (const std::vector<bool>& targetsRead : read) {
        if (std::find(targetsRead.begin(), targetsRead.end(), false) != targetsRead.end()) {
            FailFile(file, Message(QCoreApplication::translate(
                               "rucksack-lab", "einer Einstellung fehlt die Zeile eines Ziels")));
        }
    }
    return settings;
}

// A summary.csv written before the figures over all runs: they are worked out from the runs.
void CompleteOlderSummaries(std::vector<TSettingResults>& settings) {
    // Works from HitGenerations, so runs.csv must have been read before. Runs without a hit hold
    // no value and add nothing to hits.
    for (TSettingResults& results : settings) {
        std::vector<double> hits;
        for (const auto& hit : results.HitGenerations) {
            if (hit) {
                hits.push_back(static_cast<double>(*hit));
            }
        }
        std::sort(hits.begin(), hits.end());
        SetFiguresOverAllRuns(results.Summary, hits, results.Setting.Population);
    }
}

void ReadRuns(const std::filesystem::path& file, const TSettingIndex& index,
              const std::vector<TTarget>& targets) {
    const TColumns<TRunRow> columns = RunColumns(VariantsIn(file), targets);
    ReadRows(file, columns, [&](const TRunRow& row, const TCsvLine& line) {
        TSettingResults& results = index.Find(line, row);
        results.HitGenerations.push_back(row.HitGeneration);
        // Each row adds one entry to the setting's list and one to each target's, hit or not, so
        // the same position means the same run in all of them. Place 0 is the optimum, hence
        // TargetHits[k + 1] for Targets[k].
        for (std::size_t k = 0; k < results.Targets.size(); ++k) {
            results.Targets[k].HitGenerations.push_back(row.TargetHits[k + 1]);
        }
    });
}

// The quantiles as the lab wrote them.
void ReadGenerationQuantiles(const std::filesystem::path& file, const TSettingIndex& index) {
    ReadRows(file, QuantileColumns(VariantsIn(file)),
             [&](const TQuantileRow& row, const TCsvLine& line) {
                 index.Find(line, row).Generations.push_back(row);
             });
}

// One row per run and generation (--per-generation all): each generation's figures are added
// up here, by the lab's rule (TRunsGeneration, which keeps how often each value occurs, so
// that the memory grows with the generations, not with runs × generations).
void ReadGenerationsPerRun(const std::filesystem::path& file, const TSettingIndex& index) {
    // Keyed by the address of the results, which stays valid because no setting is added while the
    // rows are read.
    std::map<TSettingResults*, std::map<std::int64_t, TRunsGeneration>> collected;
    ReadRows(file, GenerationColumns(VariantsIn(file)),
             [&](const TGenerationRow& row, const TCsvLine& line) {
                 // operator[] starts an empty collection at a generation's first row; the rows of
                 // further runs then add to the same one.
                 collected[&index.Find(line, row)][row.Generation].Add(
                     static_cast<double>(row.PopulationBest), static_cast<double>(row.BestSoFar),
                     row.MeanFitness, row.FeasibleShare, row.HoldsOptimum);
             });
    // A generation's figures span several runs, so they are drawn only after the last row.
    for (auto& [setting, generations] : collected) {
        for (const auto& [generation, runs] : generations) {
            setting->Generations.push_back(runs.Figures(generation));
        }
    }
}

void ReadGenerations(const std::filesystem::path& file, const TSettingIndex& index) {
    if (GenerationsPerRun(file)) {
        ReadGenerationsPerRun(file, index);
    } else {
        ReadGenerationQuantiles(file, index);
    }
}

}  // namespace

// Place 0 reads the setting's own member, place 2 reads Targets[1]; at() throws std::out_of_range
// for a place beyond the last target.
const TSummaryFigures& SummaryAt(const TSettingResults& results, std::size_t target) {
    return target == 0 ? results.Summary : results.Targets.at(target - 1).Summary;
}

const std::vector<std::optional<std::int64_t>>& HitsAt(const TSettingResults& results,
                                                       std::size_t target) {
    return target == 0 ? results.HitGenerations : results.Targets.at(target - 1).HitGenerations;
}

int KeyOfItems(const std::vector<int>& items) {
    int key = 0;
    for (int item : items) {
        // Items count from 1: items 1 and 3 set bits 0 and 2, which gives the key 5. An item named
        // twice changes nothing.
        key |= 1 << (item - 1);
    }
    return key;
}

TSelectionSums SumsOf(const TInstance& instance, TSelectionBits key) {
    TSelectionSums sums;
    // Here items count from 0, so key 5 adds the entries at 0 and 2. The bound of 64 keeps the
    // shift at 63 or less; key bits beyond the table's items are ignored.
    for (std::size_t item = 0; item < instance.Weights.size() && item < 64; ++item) {
        if (((key >> item) & 1) != 0) {
            sums.Weight += instance.Weights[item];
            sums.Value += instance.Values[item];
        }
    }
    return sums;
}

// The result points into Instances, so it holds only as long as that vector is not changed. Null
// means no instance has this table and capacity.
const TInstance* TStudy::InstanceOf(const TStudySetting& setting) const {
    for (const TInstance& instance : Instances) {
        if (instance.Table == setting.Table && instance.Capacity == setting.Capacity) {
            return &instance;
        }
    }
    return nullptr;
}

std::uint64_t TStudy::OptimalSelectionsOf(const TInstance& instance) const {
    for (const TSettingResults& results : Settings) {
        // Compared by address: the argument must be an element of Instances itself. A copy would
        // match no setting and get the number of listed selections instead.
        if (InstanceOf(results.Setting) == &instance) {
            return static_cast<std::uint64_t>(results.Summary.OptimalSelections);
        }
    }
    return instance.OptimalSelections.size();
}

// A study without instances also yields none, as nothing sets the number.
std::optional<int> TStudy::CommonItems() const {
    std::optional<int> items;
    for (const TInstance& instance : Instances) {
        if (items && *items != ItemsOf(instance)) {
            return std::nullopt;
        }
        items = ItemsOf(instance);
    }
    return items;
}

int ItemsOf(const TInstance& instance) {
    return static_cast<int>(instance.Weights.size());
}

// A double, so that large tables do not overflow an integer; ten items give 1024.
double AllSelectionsOf(const TInstance& instance) {
    return std::exp2(ItemsOf(instance));
}

bool GenerationsPerRun(const std::filesystem::path& file) {
    const std::vector<std::string> header = ReadCsvHeader(file);
    return std::find(header.begin(), header.end(), "population_best") != header.end();
}

TStudy ReadStudy(const std::filesystem::path& folder, int threads) {
    // Reading meta.json before anything else makes its failure the first one told.
    return ReadStudy(folder, ReadMeta(folder / "meta.json"), threads);
}

TStudy ReadStudy(const std::filesystem::path& folder, TMeta meta, int threads) {
    TStudy study;
    study.Meta = std::move(meta);
    {
        // instance.json beside summary.csv; a failure is told as it would be were they read
        // one after the other.
        TWorkers workers(threads);
        std::exception_ptr summaryFailure;
        // The task keeps its exception to itself, so that it is raised only after Wait() has
        // returned and a failure of instance.json can go first. The two tasks fill different
        // members of study and need no lock.
        workers.Run([&] {
            try {
                study.Settings = ReadSummary(folder / "summary.csv", study.Meta.Targets);
            } catch (...) {
                summaryFailure = std::current_exception();
            }
        });
        workers.Run([&] { study.Instances = ReadInstances(folder / "instance.json"); });
        workers.Wait();
        if (summaryFailure) {
            std::rethrow_exception(summaryFailure);
        }
    }
    {
        // Each file on its own index (it keeps the setting found last) into its own part of
        // the settings' results.
        TWorkers workers(threads);
        // The indexes are built only now because their constructor takes in the settings present
        // at that moment; built before ReadSummary had finished, they would know none.
        const TSettingIndex runs(study.Settings), generations(study.Settings),
            visits(study.Settings);
        workers.Run([&] { ReadRuns(folder / "runs.csv", runs, study.Meta.Targets); });
        workers.Run([&] { ReadGenerations(folder / "generations.csv", generations); });
        workers.Run([&] { ReadVisits(folder / "visits.csv", visits, study); });
        workers.Wait();
    }
    // The column's absence marks the older layout. This waits for the readers above, since the
    // figures come from the hits in runs.csv.
    const std::vector<std::string> summaryHeader = ReadCsvHeader(folder / "summary.csv");
    if (std::find(summaryHeader.begin(), summaryHeader.end(), "hit_generation_median_all") ==
        summaryHeader.end()) {
        CompleteOlderSummaries(study.Settings);
    }
    // After this loop, InstanceOf returns an instance for each of the study's own settings.
    for (TSettingResults& results : study.Settings) {
        if (study.InstanceOf(results.Setting) == nullptr) {
            FailFile(folder / "instance.json",
                     Message(QCoreApplication::translate(
                                 "rucksack-lab", "die Tabelle %1 mit der Kapazität %2 fehlt")
                                 .arg(QString::fromStdString(results.Setting.Table))
                                 .arg(results.Setting.Capacity)));
        }
        // Quantile rows arrive in the order of the file, while the report's results are kept by
        // ascending generation.
        std::sort(results.Generations.begin(), results.Generations.end(),
                  [](const TGenerationFigures& a, const TGenerationFigures& b) {
                      return a.Generation < b.Generation;
                  });
    }
    return study;
}
