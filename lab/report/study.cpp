#include "lab/report/study.h"

#include <QCoreApplication>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <utility>

#include "lab/core/statistics.h"
#include "lab/report/csv_reader.h"

namespace {

using json = nlohmann::json;

std::string Message(const QString& text) {
    return text.toStdString();
}

// The five columns that name a setting, looked up once per file.
class TSettingColumns {
  public:
    explicit TSettingColumns(const TCsvRecord& header)
        : table_(header.Column("table")),
          capacity_(header.Column("capacity")),
          population_(header.Column("population")),
          mutation_(header.Column("mutation")),
          crossover_(header.Column("crossover")) {}

    TStudySetting Of(const TCsvRecord& record) const {
        return {record.Text(table_), record.Integer(capacity_), record.Integer(population_),
                record.Integer(mutation_), record.Integer(crossover_)};
    }

  private:
    std::size_t table_, capacity_, population_, mutation_, crossover_;
};

// Reads a file whose rows each name a setting: onRecord gets each record with the setting's
// columns and the named ones, looked up in the header in the order named.
void ReadSettingRows(const std::filesystem::path& file, std::initializer_list<const char*> names,
                     const std::function<void(const TCsvRecord&, const TSettingColumns&,
                                              const std::vector<std::size_t>&)>& onRecord) {
    std::optional<TSettingColumns> columns;
    std::vector<std::size_t> named;
    ReadCsv(
        file,
        [&](const TCsvRecord& header) {
            columns.emplace(header);
            for (const char* name : names) {
                named.push_back(header.Column(name));
            }
        },
        [&](const TCsvRecord& record) { onRecord(record, *columns, named); });
}

class TSettingIndex {
  public:
    explicit TSettingIndex(std::vector<TSettingResults>& settings) : settings_(settings) {
        for (std::size_t i = 0; i < settings.size(); ++i) {
            index_.emplace(settings[i].Setting, i);
        }
    }

    TSettingResults& Find(const TCsvRecord& record, const TStudySetting& setting) const {
        const auto found = index_.find(setting);
        if (found == index_.end()) {
            record.Fail(Message(QCoreApplication::translate(
                "rucksack-lab", "eine Einstellung, die summary.csv nicht nennt")));
        }
        return settings_[found->second];
    }

  private:
    std::vector<TSettingResults>& settings_;
    std::map<TStudySetting, std::size_t> index_;
};

std::vector<TSettingResults> ReadSummary(const std::filesystem::path& file) {
    std::vector<TSettingResults> settings;
    std::map<TStudySetting, std::size_t> seen;
    ReadSettingRows(
        file,
        {"runs", "hits", "hit_rate", "hit_rate_low", "hit_rate_high", "mean_gap",
         "hit_generation_q25", "hit_generation_median", "hit_generation_q75", "ert_evaluations",
         "blind_guess_chance", "generations", "optimal_selections"},
        [&](const TCsvRecord& r, const TSettingColumns& columns,
            const std::vector<std::size_t>& c) {
            TSettingResults results;
            results.Setting = columns.Of(r);
            if (!seen.emplace(results.Setting, settings.size()).second) {
                r.Fail(Message(QCoreApplication::translate(
                    "rucksack-lab", "dieselbe Einstellung steht zweimal da")));
            }
            TSummaryFigures& s = results.Summary;
            s.Runs = r.Integer(c[0]);
            s.Hits = r.Integer(c[1]);
            s.HitRate = r.Number(c[2]);
            s.HitRateLow = r.Number(c[3]);
            s.HitRateHigh = r.Number(c[4]);
            s.MeanGap = r.Number(c[5]);
            s.HitGenerationQ25 = r.Number(c[6]);
            s.HitGenerationMedian = r.Number(c[7]);
            s.HitGenerationQ75 = r.Number(c[8]);
            s.ErtEvaluations = r.Text(c[9]).empty() ? ExpectedRunningTime(0, 0) : r.Number(c[9]);
            s.BlindGuessChance = r.Number(c[10]);
            s.Generations = r.Integer(c[11]);
            s.OptimalSelections = r.Integer(c[12]);
            if (s.Runs < 0 || s.Hits < 0 || s.Hits > s.Runs || s.Generations < 0) {
                r.Fail(Message(QCoreApplication::translate(
                    "rucksack-lab", "Läufe, Treffer oder Generationen außerhalb ihres Bereichs")));
            }
            settings.push_back(std::move(results));
        });
    return settings;
}

void ReadRuns(const std::filesystem::path& file, const TSettingIndex& index) {
    std::optional<TSettingColumns> columns;
    std::size_t hit = 0;
    ReadCsv(
        file,
        [&](const TCsvRecord& header) {
            columns.emplace(header);
            hit = header.Column("hit_generation");
        },
        [&](const TCsvRecord& r) {
            index.Find(r, columns->Of(r)).HitGenerations.push_back(r.OptionalInteger(hit));
        });
}

// The quantiles as the lab wrote them.
void ReadGenerationQuantiles(const std::filesystem::path& file, const TSettingIndex& index) {
    ReadSettingRows(file,
                    {"generation", "runs", "best_q10", "best_q25", "best_q50", "best_q75",
                     "best_q90", "sofar_q10", "sofar_q25", "sofar_q50", "sofar_q75", "sofar_q90",
                     "mean_fitness", "feasible_share", "hit_share"},
                    [&](const TCsvRecord& r, const TSettingColumns& columns,
                        const std::vector<std::size_t>& c) {
                        TGenerationFigures g;
                        g.Generation = r.Integer(c[0]);
                        g.Runs = r.Integer(c[1]);
                        for (std::size_t q = 0; q < QuantileLevels.size(); ++q) {
                            g.PopulationBest[q] = r.Number(c[2 + q]);
                            g.BestSoFar[q] = r.Number(c[7 + q]);
                        }
                        g.MeanFitness = r.Number(c[12]);
                        g.FeasibleShare = r.Number(c[13]);
                        g.HitShare = r.Number(c[14]);
                        index.Find(r, columns.Of(r)).Generations.push_back(g);
                    });
}

// One row per run and generation (--per-generation all): the quantiles are worked out here,
// by the same rule as the lab's.
void ReadGenerationsPerRun(const std::filesystem::path& file, const TSettingIndex& index) {
    struct TCollected {
        std::vector<double> Best, SoFar;
        double MeanFitness = 0, FeasibleShare = 0, Hits = 0;
    };
    std::map<TSettingResults*, std::map<std::int64_t, TCollected>> collected;
    ReadSettingRows(file,
                    {"generation", "population_best", "best_so_far", "mean_fitness",
                     "feasible_share", "holds_optimum"},
                    [&](const TCsvRecord& r, const TSettingColumns& columns,
                        const std::vector<std::size_t>& c) {
                        TCollected& at = collected[&index.Find(r, columns.Of(r))][r.Integer(c[0])];
                        at.Best.push_back(r.Number(c[1]));
                        at.SoFar.push_back(r.Number(c[2]));
                        at.MeanFitness += r.Number(c[3]);
                        at.FeasibleShare += r.Number(c[4]);
                        const std::string& holds = r.Text(c[5]);
                        at.Hits += holds == "1" || holds == "true" ? 1.0 : 0.0;
                    });
    for (auto& [setting, generations] : collected) {
        for (const auto& [generation, at] : generations) {
            TGenerationFigures g;
            g.Generation = generation;
            g.Runs = static_cast<std::int64_t>(at.Best.size());
            const auto runs = static_cast<double>(at.Best.size());
            for (std::size_t q = 0; q < QuantileLevels.size(); ++q) {
                g.PopulationBest[q] = Quantile(at.Best, QuantileLevels[q]);
                g.BestSoFar[q] = Quantile(at.SoFar, QuantileLevels[q]);
            }
            g.MeanFitness = at.MeanFitness / runs;
            g.FeasibleShare = at.FeasibleShare / runs;
            g.HitShare = at.Hits / runs;
            setting->Generations.push_back(g);
        }
    }
}

void ReadGenerations(const std::filesystem::path& file, const TSettingIndex& index) {
    const std::vector<std::string> header = ReadCsvHeader(file);
    if (std::find(header.begin(), header.end(), "population_best") != header.end()) {
        ReadGenerationsPerRun(file, index);
    } else {
        ReadGenerationQuantiles(file, index);
    }
}

void ReadVisits(const std::filesystem::path& file, const TSettingIndex& index) {
    std::optional<TSettingColumns> columns;
    std::size_t selection = 0, visits = 0;
    ReadCsv(
        file,
        [&](const TCsvRecord& header) {
            columns.emplace(header);
            selection = header.Column("selection");
            visits = header.Column("visits");
        },
        [&](const TCsvRecord& r) {
            const std::int64_t key = r.Integer(selection);
            const std::int64_t count = r.Integer(visits);
            if (key < 0 || key >= AllSelections || count < 0) {
                r.Fail(Message(QCoreApplication::translate(
                    "rucksack-lab", "Auswahl oder Besuche außerhalb ihres Bereichs")));
            }
            index.Find(r, columns->Of(r)).Visits[static_cast<std::size_t>(key)] += count;
        });
}

json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        FailFile(file, Message(QCoreApplication::translate(
                           "rucksack-lab", "die Datei fehlt oder lässt sich nicht lesen")));
    }
    try {
        return json::parse(in);
    } catch (const json::exception& error) {
        FailFile(file, error.what());
    }
}

std::vector<int> Items(const json& list) {
    std::vector<int> items;
    for (const json& item : list) {
        const int number = item.get<int>();
        if (number < 1 || number > 10) {
            throw std::out_of_range("item number outside 1 to 10");
        }
        items.push_back(number);
    }
    return items;
}

std::vector<TInstance> ReadInstances(const std::filesystem::path& file) {
    const json document = ReadJson(file);
    std::vector<TInstance> instances;
    try {
        for (const json& entry : document.at("instances")) {
            TInstance instance;
            instance.Table = entry.at("table").get<std::string>();
            instance.Capacity = entry.at("capacity").get<std::int64_t>();
            instance.Weights = entry.at("weights").get<std::vector<std::int64_t>>();
            instance.Values = entry.at("values").get<std::vector<std::int64_t>>();
            instance.Optimum = entry.at("optimum").get<std::int64_t>();
            for (const json& optimal : entry.at("optimal_selections")) {
                instance.OptimalSelections.push_back(Items(optimal));
            }
            std::array<bool, AllSelections> seen{};
            for (const json& selection : entry.at("selections")) {
                const int key = selection.at("key").get<int>();
                if (key < 0 || key >= AllSelections || seen[static_cast<std::size_t>(key)]) {
                    throw std::out_of_range("selection key outside 0 to 1023 or twice");
                }
                seen[static_cast<std::size_t>(key)] = true;
                TSelectionFigures& figures = instance.Selections[static_cast<std::size_t>(key)];
                figures.Items = Items(selection.at("items"));
                figures.Weight = selection.at("weight").get<std::int64_t>();
                figures.Value = selection.at("value").get<std::int64_t>();
            }
            for (bool present : seen) {
                if (!present) {
                    throw std::out_of_range("not all 1,024 selections listed");
                }
            }
            instances.push_back(std::move(instance));
        }
    } catch (const std::exception& error) {
        FailFile(file, error.what());
    }
    return instances;
}

template <typename T>
std::optional<T> Optional(const json& document, const char* key) {
    const auto found = document.find(key);
    if (found == document.end() || found->is_null()) {
        return std::nullopt;
    }
    return found->get<T>();
}

TMeta ReadMeta(const std::filesystem::path& file) {
    const json document = ReadJson(file);
    TMeta meta;
    try {
        meta.Program = Optional<std::string>(document, "program").value_or("");
        meta.Version = Optional<std::string>(document, "version").value_or("");
        meta.CommandLine = document.at("command_line").get<std::vector<std::string>>();
        meta.Seed = Optional<std::int64_t>(document, "seed");
        meta.Runs = Optional<std::int64_t>(document, "runs");
        meta.Generations = Optional<std::int64_t>(document, "generations");
        meta.Started = Optional<std::string>(document, "started").value_or("");
        meta.DurationSeconds = Optional<double>(document, "duration_seconds");
    } catch (const std::exception& error) {
        FailFile(file, error.what());
    }
    return meta;
}

}  // namespace

int KeyOfItems(const std::vector<int>& items) {
    int key = 0;
    for (int item : items) {
        key |= 1 << (item - 1);
    }
    return key;
}

const TInstance* TStudy::InstanceOf(const TStudySetting& setting) const {
    for (const TInstance& instance : Instances) {
        if (instance.Table == setting.Table && instance.Capacity == setting.Capacity) {
            return &instance;
        }
    }
    return nullptr;
}

TStudy ReadStudy(const std::filesystem::path& folder) {
    TStudy study;
    study.Meta = ReadMeta(folder / "meta.json");
    study.Instances = ReadInstances(folder / "instance.json");
    study.Settings = ReadSummary(folder / "summary.csv");
    const TSettingIndex index(study.Settings);
    ReadRuns(folder / "runs.csv", index);
    ReadGenerations(folder / "generations.csv", index);
    ReadVisits(folder / "visits.csv", index);
    for (TSettingResults& results : study.Settings) {
        if (study.InstanceOf(results.Setting) == nullptr) {
            FailFile(folder / "instance.json",
                     Message(QCoreApplication::translate(
                                 "rucksack-lab", "die Tabelle %1 mit der Kapazität %2 fehlt")
                                 .arg(QString::fromStdString(results.Setting.Table))
                                 .arg(results.Setting.Capacity)));
        }
        std::sort(results.Generations.begin(), results.Generations.end(),
                  [](const TGenerationFigures& a, const TGenerationFigures& b) {
                      return a.Generation < b.Generation;
                  });
    }
    return study;
}
