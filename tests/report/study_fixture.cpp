/*
 * Builds a whole study folder from a table of ten items and a seeded random generator, without
 * running the lab. Brute force over the 1,024 selections gives the optimum and its keys; made-up
 * runs are then drawn around that optimum, one population size after another, and the CSV and JSON
 * texts are derived from those same runs, so they agree with one another. The texts are gathered
 * in memory and written at the end. The large-table variant writes the ordinary study first and
 * then edits its files, and the row builders supply lines for the visits.csv it leaves empty.
 */
#include "study_fixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>

#include "lab/core/statistics.h"

namespace {

using json = nlohmann::json;

// Replaces what the file held. Binary mode keeps each line feed a single byte, where text mode on
// Windows would write two.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

// Quotes a field only when a comma, a quote or a line feed would break the row, and doubles the
// quotes inside it: x "y" becomes "x ""y""", while default stays bare.
std::string Quoted(const std::string& field) {
    if (field.find_first_of(",\"\n") == std::string::npos) {
        return field;
    }
    std::string quoted = "\"";
    for (char c : field) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

// As the lab writes numbers: an empty cell where there is none (no runs to take a share of).
std::string Number(double value) {
    if (std::isnan(value)) {
        return "";
    }
    std::ostringstream out;
    // The classic locale keeps the point as decimal sign and adds no group separators, whatever
    // global locale is set. With 17 significant digits a double is read back exactly, at the price
    // of cells such as 0.10000000000000001.
    out.imbue(std::locale::classic());
    out.precision(17);
    out << value;
    return out.str();
}

// A made-up run: the best so far climbs towards the optimum and, in a run that hits, reaches
// it at its hit generation; the population's best wanders below it.
struct TFixtureRun {
    // Empty when the run misses the optimum.
    std::optional<std::int64_t> Hit;
    // Both are indexed by generation, 0 included, so they hold one entry more than the number of
    // generations. SoFar is the running maximum of Best.
    std::vector<std::int64_t> Best, SoFar;
};

// Random numbers come straight from the generator through %, not through a standard distribution,
// whose results may differ between standard libraries. How many are drawn depends on the outcome
// of the run, so a change here shifts the runs made after it as well.
TFixtureRun MakeRun(std::mt19937& random, std::int64_t optimum, std::int64_t generations,
                    std::int64_t population) {
    TFixtureRun run;
    // Larger populations hit more often and sooner.
    const std::uint32_t chance =
        static_cast<std::uint32_t>(std::min<std::int64_t>(95, 20 + population / 3));
    // The chance is a percentage: 23 for a population of 10, 36 for 50 and 86 for 200. The cap of
    // 95 keeps misses possible in large populations.
    if (random() % 100 < chance) {
        // Multiplying by 10 and dividing by 10 + population / 20 pulls the hit forward: with 30
        // generations the latest possible hit is generation 30 for a population of 10, 25 for 50
        // and 15 for 200. The result stays between 0 and generations, so the loop below is sure to
        // meet it.
        run.Hit =
            static_cast<std::int64_t>(random() % static_cast<std::uint32_t>(generations + 1)) * 10 /
            (10 + population / 20);
    }
    std::int64_t soFar = 0;
    for (std::int64_t g = 0; g <= generations; ++g) {
        // Before the hit, reach stays at least 1 below the optimum, so with a positive optimum
        // SoFar first equals it at the hit generation and never in a run that misses. With an
        // optimum of 40, the bests before the hit lie between 31 and 39 and those after it between
        // 35 and 40.
        const std::int64_t reach = run.Hit && g >= *run.Hit
                                       ? optimum
                                       : optimum - 1 - static_cast<std::int64_t>(random() % 4);
        // The hit generation itself gets the optimum without a random dip; with one, a run could
        // name a hit generation whose best lies below the optimum. The floor of 0 matters for
        // small optima, where the subtractions would go negative.
        const std::int64_t best =
            run.Hit && g == *run.Hit
                ? optimum
                : std::max<std::int64_t>(0, reach - static_cast<std::int64_t>(random() % 6));
        soFar = std::max(soFar, best);
        run.Best.push_back(best);
        run.SoFar.push_back(soFar);
    }
    return run;
}

}  // namespace

// Index and key are the same number. Key 5 has bits 0 and 2 set, hence items 1 and 3, which in the
// default table weigh 5 + 1 = 6 and are worth 4 + 2 = 6. Items come out in ascending order, and
// key 0 is the empty selection.
std::array<TFixtureSelection, 1024> FixtureSelections(const TFixtureOptions& options) {
    std::array<TFixtureSelection, 1024> selections;
    for (int key = 0; key < 1024; ++key) {
        TFixtureSelection& s = selections[static_cast<std::size_t>(key)];
        for (int item = 1; item <= 10; ++item) {
            if (key & (1 << (item - 1))) {
                s.Items.push_back(item);
                s.Weight += options.Weights[static_cast<std::size_t>(item - 1)];
                s.Value += options.Values[static_cast<std::size_t>(item - 1)];
            }
        }
        // As the program values a selection: nothing when it is too heavy.
        s.Fitness = s.Weight > options.Capacity ? 0 : s.Value;
    }
    return selections;
}

// With the default options this gives 40: leaving out items 5 and 7 brings the weight from 35 down
// to 18 and the value from 44 to 40. The result is 0 when nothing of positive value fits.
std::int64_t FixtureOptimum(const TFixtureOptions& options) {
    std::int64_t best = 0;
    for (const TFixtureSelection& s : FixtureSelections(options)) {
        if (s.Weight <= options.Capacity) {
            best = std::max(best, s.Fitness);
        }
    }
    return best;
}

std::vector<int> FixtureOptimalKeys(const TFixtureOptions& options) {
    const std::int64_t optimum = FixtureOptimum(options);
    const auto selections = FixtureSelections(options);
    std::vector<int> keys;
    for (int key = 0; key < 1024; ++key) {
        const TFixtureSelection& s = selections[static_cast<std::size_t>(key)];
        // The weight test is not covered by the fitness test. Selections over the capacity have
        // fitness 0, so with an optimum of 0 they would all pass as optimal.
        if (s.Weight <= options.Capacity && s.Fitness == optimum) {
            keys.push_back(key);
        }
    }
    return keys;
}

void WriteFixtureStudy(const std::filesystem::path& folder, const TFixtureOptions& options) {
    std::filesystem::create_directories(folder);
    const auto selections = FixtureSelections(options);
    const std::int64_t optimum = FixtureOptimum(options);
    const std::vector<int> optimal = FixtureOptimalKeys(options);
    // The fixed seed, used up in a fixed order of populations and runs, makes the study
    // repeatable. PerRunGenerations does not touch the generator, so both shapes of
    // generations.csv describe the same runs.
    std::mt19937 random(20240);

    // Headers and rows are tied together by position alone: a column added or moved here needs the
    // same change where the rows are put together below.
    const std::string settingHeader = "table,capacity,population,mutation,crossover";
    std::string runsCsv =
        settingHeader + ",run,start_state,optimum,hit_generation,best_so_far,final_best\n";
    std::string runsJsonl;
    std::string generationsCsv =
        options.PerRunGenerations
            ? settingHeader +
                  ",run,generation,population_best,best_so_far,mean_fitness,feasible_share,"
                  "holds_optimum\n"
            : settingHeader +
                  ",generation,runs,best_q10,best_q25,best_q50,best_q75,best_q90,sofar_q10,"
                  "sofar_q25,sofar_q50,sofar_q75,sofar_q90,mean_fitness,feasible_share,"
                  "hit_share\n";
    std::string summaryCsv = settingHeader +
                             ",runs,hits,hit_rate,hit_rate_low,hit_rate_high,mean_gap,"
                             "hit_generation_q25,hit_generation_median,hit_generation_q75,"
                             "ert_evaluations,blind_guess_chance,generations,optimal_selections\n";
    std::string visitsCsv = settingHeader + ",selection,visits\n";

    for (std::int64_t population : options.Populations) {
        // The 5 and 70 are the mutation and crossover cells. SettingCells spells out the same
        // prefix and the JSON lines repeat the two numbers, so change them together, or the files
        // no longer describe the same setting.
        const std::string setting = Quoted(options.Table) + "," + std::to_string(options.Capacity) +
                                    "," + std::to_string(population) + ",5,70";
        std::vector<TFixtureRun> runs;
        for (std::int64_t r = 0; r < options.Runs; ++r) {
            runs.push_back(MakeRun(random, optimum, options.Generations, population));
        }
        std::vector<double> hits, gaps;
        std::int64_t evaluations = 0;
        for (std::int64_t r = 0; r < options.Runs; ++r) {
            const TFixtureRun& run = runs[static_cast<std::size_t>(r)];
            const std::string hit = run.Hit ? std::to_string(*run.Hit) : "";
            // The shift r << 20 is r * 2^20, the rule that meta.json states, here with seed 0: run
            // 1 starts at 1048576.
            runsCsv += setting + "," + std::to_string(r) + "," + std::to_string(r << 20) + "," +
                       std::to_string(optimum) + "," + hit + "," +
                       std::to_string(run.SoFar.back()) + "," + std::to_string(run.Best.back()) +
                       "\n";
            // The same figures as in runs.csv, except that a miss is null here and an empty cell
            // there.
            runsJsonl += json{{"table", options.Table},
                              {"capacity", options.Capacity},
                              {"population", population},
                              {"mutation", 5},
                              {"crossover", 70},
                              {"run", r},
                              {"start_state", r << 20},
                              {"optimum", optimum},
                              {"hit_generation", run.Hit ? json(*run.Hit) : json(nullptr)},
                              {"best_so_far", run.SoFar.back()},
                              {"final_best", run.Best.back()}}
                             .dump() +
                         "\n";
            if (run.Hit) {
                hits.push_back(static_cast<double>(*run.Hit));
                // Generation 0 costs evaluations too, hence the + 1: with a population of 10, a
                // hit in generation 4 costs 50 evaluations and a miss over 30 generations the full
                // 310.
                evaluations += population * (*run.Hit + 1);
            } else {
                evaluations += population * (options.Generations + 1);
            }
            // The gap is relative to the optimum: a best of 38 against 40 gives 0.05. An optimum
            // of 0 counts as no gap, which avoids a division by zero.
            gaps.push_back(optimum == 0 ? 0.0
                                        : static_cast<double>(optimum - run.SoFar.back()) /
                                              static_cast<double>(optimum));
        }
        for (std::int64_t g = 0; g <= options.Generations; ++g) {
            std::vector<double> best, soFar;
            double held = 0;
            for (const TFixtureRun& run : runs) {
                best.push_back(static_cast<double>(run.Best[static_cast<std::size_t>(g)]));
                soFar.push_back(static_cast<double>(run.SoFar[static_cast<std::size_t>(g)]));
                // Counts the runs whose population holds the optimum in this very generation, so
                // the share can fall again after a hit, when the population's best drops.
                held += run.Best[static_cast<std::size_t>(g)] == optimum ? 1 : 0;
            }
            // One row for each run instead of one row of quantiles. In both shapes the mean
            // fitness is made up as half the best and the feasible share as 0.5, so averaging
            // these rows gives the figures of the other shape.
            if (options.PerRunGenerations) {
                for (std::size_t r = 0; r < runs.size(); ++r) {
                    generationsCsv += setting + "," + std::to_string(r) + "," + std::to_string(g) +
                                      "," + Number(best[r]) + "," + Number(soFar[r]) + "," +
                                      Number(best[r] / 2) + ",0.5," +
                                      (best[r] == static_cast<double>(optimum) ? "1" : "0") + "\n";
                }
                continue;
            }
            generationsCsv += setting + "," + std::to_string(g) + "," + std::to_string(runs.size());
            // The population's best goes before the best so far, and the probabilities ascend, to
            // match the column order of the header.
            for (const std::vector<double>* values : {&best, &soFar}) {
                for (double p : {0.1, 0.25, 0.5, 0.75, 0.9}) {
                    generationsCsv += "," + Number(Quantile(*values, p));
                }
            }
            double meanBest = 0;
            for (double b : best) {
                meanBest += b / 2;
            }
            const double count = static_cast<double>(runs.size());
            generationsCsv += "," + Number(runs.empty() ? std::nan("") : meanBest / count) + "," +
                              Number(runs.empty() ? std::nan("") : 0.5) + "," +
                              Number(runs.empty() ? std::nan("") : held / count) + "\n";
        }
        const auto hitCount = static_cast<std::int64_t>(hits.size());
        const TInterval wilson = WilsonInterval(hitCount, options.Runs);
        // With no runs the loop adds nothing and the NaN becomes an empty cell; starting from 0
        // would claim a perfect mean gap.
        double meanGap = gaps.empty() ? std::nan("") : 0;
        for (double gap : gaps) {
            meanGap += gap / static_cast<double>(gaps.size());
        }
        // Takes the evaluations of all runs, misses included. An infinite result is written as inf
        // below, which keeps it apart from the empty cell of a figure that does not exist.
        const double ert = ExpectedRunningTime(evaluations, hitCount);
        summaryCsv +=
            setting + "," + std::to_string(options.Runs) + "," + std::to_string(hitCount) + "," +
            Number(static_cast<double>(hitCount) / static_cast<double>(options.Runs)) + "," +
            Number(wilson.Low) + "," + Number(wilson.High) + "," + Number(meanGap) + "," +
            (hits.empty() ? "" : Number(Quantile(hits, 0.25))) + "," +
            (hits.empty() ? "" : Number(Quantile(hits, 0.5))) + "," +
            (hits.empty() ? "" : Number(Quantile(hits, 0.75))) + "," +
            (std::isinf(ert) ? "inf" : Number(ert)) + "," +
            Number(BlindGuessChance(static_cast<int>(optimal.size()),
                                    population * (options.Generations + 1))) +
            "," + std::to_string(options.Generations) + "," + std::to_string(optimal.size()) + "\n";
        // Visits: many near the optimum, some everywhere else, none for a few.
        for (int key = 0; key < 1024; ++key) {
            const TFixtureSelection& s = selections[static_cast<std::size_t>(key)];
            // Only selections worth more than half the optimum gain from closeness, and by its
            // square. Key 943, the best of the default table, gets 10 * 20 * 20 / 4 + 943 % 5 =
            // 1003 visits with a population of 10. Keys that leave 3 when divided by 7 get none,
            // whatever their fitness.
            const std::int64_t closeness = std::max<std::int64_t>(0, s.Fitness - optimum / 2);
            const std::int64_t visits =
                key % 7 == 3 ? 0 : population * closeness * closeness / 4 + (key % 5);
            visitsCsv += setting + "," + std::to_string(key) + "," + std::to_string(visits) + "\n";
        }
    }
    Write(folder / "runs.csv", runsCsv);
    Write(folder / "runs.jsonl", runsJsonl);
    Write(folder / "generations.csv", generationsCsv);
    Write(folder / "summary.csv", summaryCsv);
    Write(folder / "visits.csv", visitsCsv);

    json instance = {{"table", options.Table},
                     {"capacity", options.Capacity},
                     {"weights", options.Weights},
                     {"values", options.Values},
                     {"optimum", optimum}};
    json optimalItems = json::array();
    for (int key : optimal) {
        optimalItems.push_back(selections[static_cast<std::size_t>(key)].Items);
    }
    instance["optimal_selections"] = optimalItems;
    json all = json::array();
    for (int key = 0; key < 1024; ++key) {
        const TFixtureSelection& s = selections[static_cast<std::size_t>(key)];
        all.push_back({{"key", key},
                       {"items", s.Items},
                       {"weight", s.Weight},
                       {"value", s.Value},
                       {"fitness", s.Fitness}});
    }
    instance["selections"] = all;
    // The indented form puts a space after each colon. Tests that break this file search for text
    // such as "key": 1023, so another layout would make them fail.
    Write(folder / "instance.json", json{{"instances", json::array({instance})}}.dump(1) + "\n");
    // Runs and generations follow the options, but the command line is copied as given: a caller
    // who changes Runs or Populations has to change CommandLine too if they are to agree.
    Write(folder / "meta.json",
          json{{"program", "rucksack-lab"},
               {"version", "1.0.0"},
               {"command_line", options.CommandLine},
               {"seed", 0},
               {"seed_rule", "run r starts from seed advanced by r * 2^20 steps"},
               {"runs", options.Runs},
               {"generations", options.Generations},
               {"started", "2026-01-05T09:30:00Z"},
               {"duration_seconds", 1.25}}
                  .dump(1) +
              "\n");
}

TLargeTable WriteLargeTableStudy(const std::filesystem::path& folder,
                                 const TFixtureOptions& options, int items) {
    WriteFixtureStudy(folder, options);
    TLargeTable table{{options.Weights.begin(), options.Weights.end()},
                      {options.Values.begin(), options.Values.end()}};
    for (int item = 11; item <= items; ++item) {
        // At a capacity of 20, item 11 weighs 31, so no selection that holds an added item fits,
        // and the optimum already written stays true. With items at 10 or below the loop adds
        // nothing.
        table.Weights.push_back(options.Capacity + item);
        table.Values.push_back(item);
    }
    std::ifstream in(folder / "instance.json");
    json document = json::parse(in);
    // A reference, so the edits land in document, which is then written back whole with its
    // capacity and optimum unchanged.
    json& instance = document.at("instances").at(0);
    instance["weights"] = table.Weights;
    instance["values"] = table.Values;
    instance["optimal_selections"] = json::array();
    instance["selections"] = json::array();
    Write(folder / "instance.json", document.dump(1) + "\n");
    Write(folder / "visits.csv", "");
    return table;
}

std::string MostVisitedHeader() {
    return "table,capacity,population,mutation,crossover,key,items,weight,value,count\n";
}

namespace {

std::string SettingCells(const TFixtureOptions& options, std::int64_t population) {
    return Quoted(options.Table) + "," + std::to_string(options.Capacity) + "," +
           std::to_string(population) + ",5,70";
}

}  // namespace

// The key has 64 bits, so the table may hold at most 64 items. With 17 items, key 0x1000b gives
// the cells 1000b and 1 2 4 17 and, in a table grown from the default one, weight 5 + 3 + 1 + 37 =
// 46 and value 4 + 7 + 1 + 17 = 29.
std::string MostVisitedRow(const TFixtureOptions& options, const TLargeTable& table,
                           std::int64_t population, std::uint64_t key, std::int64_t count) {
    const std::size_t n = table.Weights.size();
    std::string hex;
    for (std::size_t digit = 0; digit < (n + 3) / 4; ++digit) {
        // Begins with the lowest four bits and puts each further digit in front, so the highest
        // ends up first. Leading zeros stay, because the number of digits depends on the table and
        // not on the key.
        hex.insert(hex.begin(), "0123456789abcdef"[(key >> (4 * digit)) & 0xF]);
    }
    std::string items;
    std::int64_t weight = 0, value = 0;
    for (std::size_t item = 1; item <= n; ++item) {
        if (((key >> (item - 1)) & 1) != 0) {
            items += (items.empty() ? "" : " ") + std::to_string(item);
            weight += table.Weights[item - 1];
            value += table.Values[item - 1];
        }
    }
    return SettingCells(options, population) + "," + hex + "," + items + "," +
           std::to_string(weight) + "," + std::to_string(value) + "," + std::to_string(count) +
           "\n";
}

std::string OthersRow(const TFixtureOptions& options, std::int64_t population, std::int64_t count) {
    // The four commas after others leave items, weight and value empty, so the number lands in the
    // count column as in the other rows.
    return SettingCells(options, population) + ",others,,,," + std::to_string(count) + "\n";
}
