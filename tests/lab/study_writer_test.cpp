/*
 * Tests the files a study writer produces, using a hand-made instance and three hand-made run
 * records instead of real runs, so that each expected figure can be worked out on paper. Most
 * tests call WriteStudy, which takes the writer through one setting from BeginSetting to Finish,
 * and then compare the lines of one output file. The table is named "t,1" so that its comma forces
 * quoting in the CSV files.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lab/core/statistics.h"
#include "lab/core/study_writer.h"
#include "tests/lab/lab_test_support.h"

namespace {

// A hand-made instance: selections 1 and 2 have the optimum 10, selection 3 has 5 and
// would be worth 20 within the capacity.
TLabInstance HandInstance() {
    TLabInstance instance;
    instance.Table = "t,1";
    instance.Capacity = 7;
    instance.Items.Weights.assign(TableItemCount, 0);
    instance.Items.Values.assign(TableItemCount, 0);
    instance.Values.assign(std::size_t{1} << TableItemCount, 0);
    instance.Weights.assign(std::size_t{1} << TableItemCount, 0);
    instance.Items.Values[0] = 10;
    instance.Items.Values[1] = 10;
    instance.Values[1] = 10;
    instance.Values[2] = 10;
    // The two items together are worth 20 and weigh nothing, yet the stored fitness is 5. The
    // mismatch shows whether the writer takes the fitness from the instance or works it out again.
    instance.Values[3] = 5;
    instance.Optimum = 10;
    instance.BacktrackKey = 1;
    instance.OptimalKeys = {1, 2};
    instance.OptimalCount = 2;
    instance.DistinctValues = {0, 5, 10};
    return instance;
}

// Two generations mean three records per run, since generation 0 counts too, and so 4 * 3 = 12
// evaluations. The mutation 5 and crossover 70 in the expected rows are the plan's defaults.
TStudyPlan HandPlan(bool all) {
    TStudyPlan plan;
    plan.Tables = {TableOf("t,1", {})};
    plan.Capacities = {7};
    plan.Populations = {4};
    plan.Runs = 3;
    plan.Generations = 2;
    plan.PerGenerationAll = all;
    return plan;
}

// Derives a run's summary fields from its generations, which must not be empty because the last
// one is read for the final bests.
TRunRecord Run(std::int32_t run, std::vector<TGenerationRecord> generations) {
    TRunRecord record;
    record.Run = run;
    record.StartState = 11 + static_cast<std::uint32_t>(run);
    for (std::size_t g = 0; g < generations.size(); ++g) {
        // Only the first generation holding the optimum sets the hit: run 0 holds it at 0 and
        // again at 2 and gets 0. A run without one keeps the field unset.
        if (generations[g].HoldsOptimum && !record.HitGeneration) {
            record.HitGeneration = static_cast<std::int32_t>(g);
        }
    }
    record.BestSoFar = generations.back().BestSoFar;
    record.FinalBest = generations.back().PopulationBest;
    // Moved last, because the lines above still read the vector.
    record.Generations = std::move(generations);
    return record;
}

// Population 4 over generations 0 to 2: hits at 0 and at 2, and a run that never hits.
std::vector<TRunRecord> HandRuns() {
    return {
        Run(0, {{10, 10, 20, 4, true}, {5, 10, 5, 3, false}, {10, 10, 15, 2, true}}),
        Run(1, {{5, 5, 5, 4, false}, {5, 5, 10, 4, false}, {10, 10, 10, 1, true}}),
        Run(2, {{0, 0, 0, 0, false}, {5, 5, 5, 2, false}, {5, 5, 5, 2, false}}),
    };
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The cells of a row whose first cell is the quoted table name "t,1".
std::vector<std::string> Cells(const std::string& row) {
    EXPECT_EQ(row.rfind("\"t,1\",", 0), 0u) << row;
    std::vector<std::string> cells{"t,1"};
    // The quoted name and its comma are six characters. They are cut off first, since splitting at
    // commas would break the name in two.
    std::istringstream in(row.substr(6));
    for (std::string cell; std::getline(in, cell, ',');) {
        cells.push_back(cell);
    }
    // std::getline gives no cell after a final comma, so an empty last cell is added by hand to
    // keep the column count right.
    if (!row.empty() && row.back() == ',') {
        cells.push_back("");
    }
    return cells;
}

// Adds the same visits after each of the three runs, so the totals in the file are three times
// what is passed in. By default the visits are empty.
std::string WriteStudy(const TScratchFolder& folder, bool all, const TVisits& visits = {}) {
    const TStudyPlan plan = HandPlan(all);
    const std::vector<TLabInstance> instances{HandInstance()};
    TStudyWriter writer(plan, instances, folder.Path());
    writer.BeginSetting(0);
    for (const TRunRecord& run : HandRuns()) {
        writer.AddRun(run);
        writer.AddVisits(visits);
    }
    writer.EndSetting();
    writer.Finish(StudyMeta(plan, {"rucksack-lab", "run"}, "2024-01-01T00:00:00Z", 1.5));
    return folder.Path();
}

// Two of the three runs hit, at generations 0 and 2, so the figures over hits alone and those over
// all runs differ and can be told apart.
TEST(StudyWriter, SummarisesHitsBudgetsAndGapsOfTheRuns) {
    TScratchFolder folder;
    WriteStudy(folder, false);
    const auto lines = Lines(ReadFile(folder.Path() / "summary.csv"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              "table,capacity,population,mutation,crossover,runs,hits,hit_rate,hit_rate_low,"
              "hit_rate_high,mean_gap,hit_generation_q25,hit_generation_median,"
              "hit_generation_q75,ert_evaluations,blind_guess_chance,generations,"
              "optimal_selections,hit_generation_q25_all,hit_generation_median_all,"
              "hit_generation_q75_all,evaluations_per_run,interval_level,"
              "mean_relative_gap_of_best");
    const auto cells = Cells(lines[1]);
    ASSERT_EQ(cells.size(), 24u);
    EXPECT_EQ(cells[1], "7");
    EXPECT_EQ(cells[2], "4");
    EXPECT_EQ(cells[5], "3");  // runs
    EXPECT_EQ(cells[6], "2");  // hits
    // Compared as numbers, so the text in the file must carry enough digits to read back as the
    // same double.
    EXPECT_DOUBLE_EQ(std::stod(cells[7]), 2.0 / 3);
    EXPECT_DOUBLE_EQ(std::stod(cells[8]), WilsonInterval(2, 3).Low);
    EXPECT_DOUBLE_EQ(std::stod(cells[9]), WilsonInterval(2, 3).High);
    EXPECT_DOUBLE_EQ(std::stod(cells[10]), (0.0 + 0.0 + 0.5) / 3);  // gaps 0, 0 and 5/10
    EXPECT_DOUBLE_EQ(std::stod(cells[11]), 0.5);                    // hits at 0 and 2
    EXPECT_DOUBLE_EQ(std::stod(cells[12]), 1.0);
    // The quartiles interpolate linearly between the two hits: a quarter, half and three quarters
    // of the way from 0 to 2.
    EXPECT_DOUBLE_EQ(std::stod(cells[13]), 1.5);
    // 4 individuals at generation 0 for the first hit, 4 × 3 for the second and for the
    // failure, which counts to its full budget: 28 over 2 hits.
    EXPECT_DOUBLE_EQ(std::stod(cells[14]), 14.0);
    // Two optimal selections, and 12 guesses, as many as a run's evaluations.
    EXPECT_DOUBLE_EQ(std::stod(cells[15]), BlindGuessChance(2, 12));
    EXPECT_EQ(cells[16], "2");  // generations
    EXPECT_EQ(cells[17], "2");  // optimal selections
    // Over all three runs, the failure censored beyond generation 2: 0, 2, > 2. The upper
    // quartile lies between 2 and the censored run, so it is not known.
    EXPECT_EQ(cells[18], "1");
    EXPECT_EQ(cells[19], "2");
    EXPECT_EQ(cells[20], "");
    EXPECT_EQ(cells[21], "12");  // 4 individuals × 3 generations
    EXPECT_EQ(cells[22], "0.95");
    EXPECT_EQ(cells[23], cells[10]);
}

// In generation 1 the upper quartile of 5, 5, 10 lies halfway between the last two, at 7.5, and
// the 90% quantile four fifths of the way, at 9. The fitness sums 5 + 10 + 5 are divided by the 12
// individuals of all runs, and 3 + 4 + 2 feasible ones give 0.75.
TEST(StudyWriter, TakesQuantilesAndSharesOverTheRunsPerGeneration) {
    TScratchFolder folder;
    WriteStudy(folder, false);
    const auto lines = Lines(ReadFile(folder.Path() / "generations.csv"));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0],
              "table,capacity,population,mutation,crossover,generation,runs,best_q10,best_q25,"
              "best_q50,best_q75,best_q90,sofar_q10,sofar_q25,sofar_q50,sofar_q75,sofar_q90,"
              "mean_fitness,feasible_share,hit_share");
    // Generation 1: bests 5, 5, 5; bests so far 10, 5, 5 (sorted 5, 5, 10).
    EXPECT_EQ(lines[2],
              "\"t,1\",7,4,5,70,1,3,5,5,5,5,5,5,5,5,7.5,9," + CsvNumber(20.0 / 12) + ",0.75,0");
    const auto last = Cells(lines[3]);
    EXPECT_DOUBLE_EQ(std::stod(last.back()), 2.0 / 3);  // two runs hold the optimum
}

TEST(StudyWriter, WritesOneRowPerRunAndGenerationWhenAsked) {
    TScratchFolder folder;
    WriteStudy(folder, true);
    const auto lines = Lines(ReadFile(folder.Path() / "generations.csv"));
    ASSERT_EQ(lines.size(), 1u + 3 * 3);
    EXPECT_EQ(lines[0],
              "table,capacity,population,mutation,crossover,run,generation,population_best,"
              "best_so_far,mean_fitness,feasible_share,holds_optimum");
    EXPECT_EQ(lines[2], "\"t,1\",7,4,5,70,0,1,5,10,1.25,0.75,0");
    EXPECT_EQ(lines[9], "\"t,1\",7,4,5,70,2,2,5,5,1.25,0.5,0");
}

// Run 2 never hits, which the CSV shows as an empty cell and the JSON line as null, so it can't be
// mistaken for a hit at generation 0.
TEST(StudyWriter, WritesEveryRunInBothForms) {
    TScratchFolder folder;
    WriteStudy(folder, false);
    const auto csv = Lines(ReadFile(folder.Path() / "runs.csv"));
    ASSERT_EQ(csv.size(), 4u);
    EXPECT_EQ(csv[0],
              "table,capacity,population,mutation,crossover,run,start_state,optimum,hit_generation,"
              "best_so_far,final_best");
    EXPECT_EQ(csv[1], "\"t,1\",7,4,5,70,0,11,10,0,10,10");
    EXPECT_EQ(csv[3], "\"t,1\",7,4,5,70,2,13,10,,5,5");
    const auto json = Lines(ReadFile(folder.Path() / "runs.jsonl"));
    ASSERT_EQ(json.size(), 3u);
    // ordered_json keeps the fields as they stand in the file, so the comparison covers their
    // order too.
    const auto row = nlohmann::ordered_json::parse(json[2]);
    EXPECT_EQ(row.dump(), R"({"table":"t,1","capacity":7,"population":4,"mutation":5,)"
                          R"("crossover":70,"run":2,"start_state":13,"optimum":10,)"
                          R"("hit_generation":null,"best_so_far":5,"final_best":5})");
}

TEST(StudyWriter, AddsTheVisitsOfAllRunsForEverySelection) {
    TScratchFolder folder;
    TVisits visits(std::size_t{1} << TableItemCount, 0);
    visits[0] = 2;
    visits[1023] = 5;
    WriteStudy(folder, false, visits);
    const auto lines = Lines(ReadFile(folder.Path() / "visits.csv"));
    ASSERT_EQ(lines.size(), 1u + 1024);
    EXPECT_EQ(lines[0], "table,capacity,population,mutation,crossover,selection,visits");
    EXPECT_EQ(lines[1], "\"t,1\",7,4,5,70,0,6");
    EXPECT_EQ(lines[2], "\"t,1\",7,4,5,70,1,0");
    EXPECT_EQ(lines[1024], "\"t,1\",7,4,5,70,1023,15");
}

TEST(StudyWriter, DescribesTheInstanceAndTheStudy) {
    TScratchFolder folder;
    WriteStudy(folder, false);
    const auto instances = nlohmann::json::parse(ReadFile(folder.Path() / "instance.json"));
    const auto& instance = instances["instances"].at(0);
    EXPECT_EQ(instance["table"], "t,1");
    EXPECT_EQ(instance["optimum"], 10);
    EXPECT_EQ(instance["optimal_selections"], nlohmann::json::parse("[[1], [2]]"));
    ASSERT_EQ(instance["selections"].size(), 1024u);
    // Selections are stored by key, so index 3 is key 3, which holds items 1 and 2. Its value is
    // 20 and its fitness 5, as set by hand in the instance.
    EXPECT_EQ(instance["selections"][3],
              nlohmann::json::parse(
                  R"({"key": 3, "items": [1, 2], "weight": 0, "value": 20, "fitness": 5})"));
    const auto meta = nlohmann::json::parse(ReadFile(folder.Path() / "meta.json"));
    EXPECT_EQ(meta["program"], "rucksack-lab");
    EXPECT_EQ(meta["command_line"], nlohmann::json::parse(R"(["rucksack-lab", "run"])"));
    EXPECT_EQ(meta["runs"], 3);
    EXPECT_EQ(meta["generations"], 2);
    EXPECT_EQ(meta["duration_seconds"], 1.5);
    // The plan is not a shard, so the file meant for merging must not appear.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "shard-generations.csv"));
}

TEST(StudyWriter, WritesNumbersPlainlyAndQuotesTextsOnlyWhereNeeded) {
    EXPECT_EQ(CsvNumber(0.75), "0.75");
    // Infinity is written as a word, but a value that is not a number becomes an empty cell.
    EXPECT_EQ(CsvNumber(1.0 / 0.0), "inf");
    EXPECT_EQ(CsvNumber(std::nan("")), "");
    EXPECT_EQ(CsvNumber(14), "14");
    EXPECT_EQ(CsvText("plain"), "plain");
    // A text with a comma or a quote is put in quotes, and each quote inside it is doubled.
    EXPECT_EQ(CsvText("a \"b\", c"), "\"a \"\"b\"\", c\"");
}

}  // namespace
