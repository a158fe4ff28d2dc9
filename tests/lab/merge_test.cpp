/*
 * Runs small studies into scratch folders, whole and split into shards, and checks that merging
 * the shards gives the files of the whole study byte for byte. Other tests swap, leave out or
 * damage shards and check the kind of refusal. Damage is tried in two stages: first the recorded
 * digest no longer fits, then Rehash renews it so that the later checks of the content are
 * reached. The last test sets a study with targets beside the same study without them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lab/core/instance.h"
#include "lab/core/merge.h"
#include "lab/core/sha256.h"
#include "lab/core/study_runner.h"
#include "lab/core/study_writer.h"
#include "tests/lab/lab_test_support.h"
#include "tests/lab/shard_test_support.h"

namespace {

namespace fs = std::filesystem;

// Two tables, capacities, populations and crossover rates make 16 settings, each with the given
// number of runs. The fixed seed lets separately written studies be compared byte for byte.
TStudyPlan Plan(bool all, std::int32_t runs) {
    TStudyPlan plan;
    plan.Tables = {LoadTable("random:2"), LoadTable("default")};
    plan.Capacities = {15, 30};
    plan.Populations = {6, 21};
    plan.Crossovers = {0, 70};
    plan.Runs = runs;
    plan.Generations = 9;
    plan.Seed = 12345;
    plan.PerGenerationAll = all;
    return plan;
}

// The folder's parent must exist, as create_directory makes one level only. The writer is set up
// before the runs, which report to it, and Finish comes last with the metadata.
void WriteStudy(const TStudyPlan& plan, const fs::path& folder) {
    fs::create_directory(folder);
    std::vector<TLabInstance> instances;
    // Tables outside, capacities inside: random:2 at 15 and 30, then default at 15 and 30.
    for (const TLabTable& table : plan.Tables) {
        for (std::int32_t capacity : plan.Capacities) {
            instances.push_back(SolveInstance(table, capacity));
        }
    }
    TStudyWriter writer(plan, instances, folder);
    TRunnerOptions options;
    // With several threads, equal files also show that the output does not depend on which run
    // ends first.
    options.Threads = 3;
    RunStudy(plan, instances, writer, options);
    // Each shard gets a start date of its own, index 0 the 2024-05-01 and index 2 the 2024-05-03,
    // and a duration of 2 seconds, so that a merge has something to choose from and to add up.
    writer.Finish(StudyMeta(plan, {"rucksack-lab", "run"},
                            "2024-05-0" + std::to_string(plan.Shard.Index + 1), 2));
}

std::vector<fs::path> Shards(const TStudyPlan& plan, std::int32_t count,
                             const TScratchFolder& scratch) {
    return ShardFolders(
        plan, count, scratch.Path(),
        [](const TStudyPlan& shard, const fs::path& folder) { WriteStudy(shard, folder); });
}

TEST(LabMerge, GivesTheStudyWithoutShardsByteForByte) {
    struct TCase {
        bool All;
        std::int32_t Runs, Shards;
    };
    // 10 runs do not divide evenly by 3 or by 4, nor 5 by 2, and 2 runs are fewer than the 3
    // shards.
    for (const TCase& c :
         {TCase{false, 10, 3}, TCase{true, 10, 4}, TCase{false, 2, 3}, TCase{true, 5, 2}}) {
        SCOPED_TRACE(std::to_string(c.Runs) + " runs in " + std::to_string(c.Shards) + " shards");
        TScratchFolder scratch;
        const TStudyPlan plan = Plan(c.All, c.Runs);
        WriteStudy(plan, scratch.Path() / "whole");
        std::vector<fs::path> shards = Shards(plan, c.Shards, scratch);
        std::reverse(shards.begin(), shards.end());  // any order of the folders
        fs::create_directory(scratch.Path() / "merged");
        TMergeOptions options;
        options.CommandLine = {"rucksack-lab", "merge"};
        MergeShards(shards, scratch.Path() / "merged", options);
        const auto whole = StudyFiles(scratch.Path() / "whole");
        // Keeps the comparison below from passing on two empty sets of files.
        EXPECT_EQ(whole.size(), 6u);
        EXPECT_EQ(StudyFiles(scratch.Path() / "merged"), whole);

        // The metadata is checked apart from the other files, since its command line differs
        // between a run and a merge.
        const auto meta = nlohmann::json::parse(ReadFile(scratch.Path() / "merged" / "meta.json"));
        EXPECT_EQ(meta["command_line"], nlohmann::json::parse(R"(["rucksack-lab", "merge"])"));
        // The earliest start counts, not that of the first folder given: the reversed list begins
        // with the latest date. The durations are added, so 3 shards give 6 seconds.
        EXPECT_EQ(meta["started"], "2024-05-01");
        EXPECT_EQ(meta["duration_seconds"], 2.0 * c.Shards);
        EXPECT_EQ(meta["merged_shards"].size(), static_cast<std::size_t>(c.Shards));
        EXPECT_FALSE(meta.contains("shard"));
    }
}

// Returns why CheckShards refuses the folders; another type of exception passes through and fails
// the test. If the folders are accepted, the recorded failure counts and the returned kind only
// fills the return value.
EMergeError::EKind Refusal(const std::vector<fs::path>& shards) {
    try {
        CheckShards(shards);
    } catch (const EMergeError& error) {
        return error.Kind;
    }
    ADD_FAILURE() << "accepted";
    return EMergeError::EKind::NoShards;
}

TEST(LabMerge, RefusesWhatIsNotAllShardsOfOneStudyEachOnce) {
    using EKind = EMergeError::EKind;
    TScratchFolder scratch;
    const TStudyPlan plan = Plan(false, 6);
    const auto shards = Shards(plan, 3, scratch);
    WriteStudy(plan, scratch.Path() / "whole");
    TStudyPlan other = plan;
    other.Seed = 1;
    // Index 2 of 3 fills the very place left open below, so only the other seed can be the reason
    // for the refusal.
    other.Shard = {2, 3};
    WriteStudy(other, scratch.Path() / "other");

    EXPECT_NO_THROW(CheckShards(shards));
    EXPECT_EQ(Refusal({}), EKind::NoShards);
    EXPECT_EQ(Refusal({shards[0], shards[1]}), EKind::ShardMissing);
    // The number of folders is right here, but shard 1 comes twice and shard 2 is absent; the
    // repeated one is what gets reported.
    EXPECT_EQ(Refusal({shards[0], shards[1], shards[1]}), EKind::ShardTwice);
    EXPECT_EQ(Refusal({shards[0], shards[1], scratch.Path() / "other"}), EKind::OtherStudy);
    // A study run whole and a folder that does not exist get the same answer.
    EXPECT_EQ(Refusal({shards[0], shards[1], scratch.Path() / "whole"}), EKind::NotAShard);
    EXPECT_EQ(Refusal({shards[0], shards[1], scratch.Path() / "none"}), EKind::NotAShard);

    // A shard whose files were changed afterwards: its digest tells, and without it the
    // instances differ.
    scratch.Write("shard1/instance.json", "{}");
    EXPECT_EQ(Refusal(shards), EKind::Digest);
    Rehash(shards[1]);
    EXPECT_EQ(Refusal(shards), EKind::OtherStudy);
}

TEST(LabMerge, RefusesAShardWithABrokenFile) {
    TScratchFolder scratch;
    const TStudyPlan plan = Plan(false, 4);
    const auto shards = Shards(plan, 2, scratch);
    std::string text = ReadFile(shards[1] / "shard-generations.csv");
    text.resize(text.size() / 2);
    scratch.Write("shard1/shard-generations.csv", text);
    EXPECT_EQ(Refusal(shards), EMergeError::EKind::Digest);
    // With the digest renewed the cut shows only when the lines are read, so the merge itself is
    // run from here on.
    Rehash(shards[1]);
    fs::create_directory(scratch.Path() / "merged");
    try {
        MergeShards(shards, scratch.Path() / "merged", {});
        ADD_FAILURE() << "accepted";
    } catch (const EMergeError& error) {
        EXPECT_EQ(error.Kind, EMergeError::EKind::Broken);
        EXPECT_EQ(error.Path, shards[1] / "shard-generations.csv");
        EXPECT_GT(error.Line, 1);
    }
}

// The texts must parse as targets, as each result is dereferenced at once. StudyTargets puts the
// optimum, "1", in front and sorts downwards: 0.9 and 0.99 become 1, 0.99, 0.9.
TStudyPlan PlanWithTargets(const std::vector<std::string>& texts) {
    TStudyPlan plan = Plan(false, 9);
    std::vector<TTarget> named;
    for (const std::string& text : texts) {
        named.push_back(*ParseTarget(text));
    }
    plan.Targets = StudyTargets(named);
    return plan;
}

TEST(LabMerge, MergesTheTargetsByteForByteAndRefusesShardsOfOtherTargets) {
    TScratchFolder scratch;
    const TStudyPlan plan = PlanWithTargets({"0.9", "0.99"});
    WriteStudy(plan, scratch.Path() / "whole");
    const std::vector<fs::path> shards = Shards(plan, 3, scratch);
    fs::create_directory(scratch.Path() / "merged");
    MergeShards(shards, scratch.Path() / "merged", {});
    const auto whole = StudyFiles(scratch.Path() / "whole");
    EXPECT_EQ(StudyFiles(scratch.Path() / "merged"), whole);
    // The line break in the pattern makes these the last two columns. The optimum keeps its plain
    // hit_generation column.
    EXPECT_NE(whole.at("runs.csv").find(",hit_generation_0.99,hit_generation_0.9\n"),
              std::string::npos);
    // A row per setting and target: 2 tables × 2 capacities × 2 sizes × 2 crossover rates.
    EXPECT_EQ(std::count(whole.at("summary.csv").begin(), whole.at("summary.csv").end(), '\n'),
              1 + 16 * 3);
    const auto meta = nlohmann::json::parse(ReadFile(scratch.Path() / "merged" / "meta.json"));
    EXPECT_EQ(meta["study"]["targets"], nlohmann::json::parse(R"(["1", "0.99", "0.9"])"));

    // The same study with other targets is another study.
    TStudyPlan other = PlanWithTargets({"0.95"});
    other.Shard = {2, 3};
    WriteStudy(other, scratch.Path() / "other");
    const EMergeError refused =
        MergeRefusal({shards[0], shards[1], scratch.Path() / "other"}, scratch.Path() / "m2");
    EXPECT_EQ(refused.Kind, EMergeError::EKind::OtherStudy);
    EXPECT_EQ(refused.Detail, "study");

    // A run whose generation at a target is not what its generations say.
    std::string lines = ReadFile(shards[1] / "runs.jsonl");
    const std::size_t cell = lines.find("\"hit_generation_0.9\":");
    ASSERT_NE(cell, std::string::npos);
    const std::size_t end = lines.find('}', cell);
    lines.replace(cell, end - cell, "\"hit_generation_0.9\":7");
    scratch.Write("shard1/runs.jsonl", lines);
    Rehash(shards[1]);
    const EMergeError broken = MergeRefusal(shards, scratch.Path() / "m3");
    EXPECT_EQ(broken.Kind, EMergeError::EKind::Inconsistent);
    EXPECT_EQ(broken.Detail, "hit_generation");
    EXPECT_EQ(broken.Line, 1);
}

// The lines of a CSV text, each as its cells (no quoted commas in these files).
std::vector<std::vector<std::string>> CsvCells(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string>& cells = rows.emplace_back();
        std::istringstream parts(line);
        for (std::string cell; std::getline(parts, cell, ',');) {
            cells.push_back(cell);
        }
        // getline yields no cell after a final comma: "a,b," gives two. The empty third is added
        // here, or rows with an empty last cell would come out one short.
        if (!line.empty() && line.back() == ',') {
            cells.emplace_back();
        }
    }
    return rows;
}

TEST(StudyTargets, KeepTheOptimumsColumnsAndRowsAndAddTheirOwn) {
    TScratchFolder scratch;
    const TStudyPlan plain = Plan(false, 9);
    const TStudyPlan targets = PlanWithTargets({"0.9", "0.99"});
    WriteStudy(plain, scratch.Path() / "plain");
    WriteStudy(targets, scratch.Path() / "targets");
    const auto before = StudyFiles(scratch.Path() / "plain");
    const auto after = StudyFiles(scratch.Path() / "targets");
    for (const char* same : {"generations.csv", "visits.csv", "instance.json"}) {
        EXPECT_EQ(after.at(same), before.at(same)) << same;
    }
    // runs.csv: the same cells, then a column per target below the optimum.
    const auto plainRuns = CsvCells(before.at("runs.csv"));
    const auto targetRuns = CsvCells(after.at("runs.csv"));
    ASSERT_EQ(plainRuns.size(), targetRuns.size());
    const std::size_t hit = 8;  // hit_generation
    ASSERT_EQ(plainRuns[0][hit], "hit_generation");
    std::size_t lower = 0;  // runs that reach 0.9 before the optimum, or without it
    for (std::size_t r = 0; r < plainRuns.size(); ++r) {
        // Must come before the comparison, which reads as many cells from the longer row as the
        // plain one has.
        ASSERT_EQ(targetRuns[r].size(), plainRuns[r].size() + 2);
        EXPECT_TRUE(std::equal(plainRuns[r].begin(), plainRuns[r].end(), targetRuns[r].begin()));
        // Cell 12 is the hit at 0.9. A run that reaches the optimum has reached 0.9 as well, so
        // where the two cells differ the one for 0.9 cannot be empty.
        if (r > 0 && targetRuns[r][12] != plainRuns[r][hit]) {
            ++lower;
            EXPECT_FALSE(targetRuns[r][12].empty());
        }
    }
    // If no run differed, the column could be a mere copy of the optimum's and still pass.
    EXPECT_GT(lower, 0u);
    // summary.csv: the optimum's row is today's row with the target after the setting and the
    // blind-guess figures at its end; the targets' rows follow it.
    const auto plainSummary = CsvCells(before.at("summary.csv"));
    const auto targetSummary = CsvCells(after.at("summary.csv"));
    // Each of the 16 settings has three rows instead of one: 1 + 3 × 16 = 49 with the header.
    ASSERT_EQ(targetSummary.size(), 1 + 3 * (plainSummary.size() - 1));
    // Works on its own copy: takes out the target in cell 5 and the six figures at the end, which
    // leaves the columns of a study without targets.
    const auto withoutTarget = [](std::vector<std::string> cells) {
        cells.erase(cells.begin() + 5);
        cells.resize(cells.size() - 6);
        return cells;
    };
    EXPECT_EQ(targetSummary[0][5], "target");
    EXPECT_EQ(withoutTarget(targetSummary[0]), plainSummary[0]);
    for (std::size_t s = 1; s < plainSummary.size(); ++s) {
        // Setting s has the rows 3s - 2 to 3s: 1 to 3 for the first, 4 to 6 for the second, from
        // the highest target to the lowest.
        const auto& optimum = targetSummary[3 * s - 2];
        EXPECT_EQ(optimum[5], "1");
        EXPECT_EQ(withoutTarget(optimum), plainSummary[s]);
        EXPECT_EQ(targetSummary[3 * s - 1][5], "0.99");
        EXPECT_EQ(targetSummary[3 * s][5], "0.9");
        // More runs reach a lower target, more selections too; all counted, none estimated.
        EXPECT_GE(std::stoi(targetSummary[3 * s][7]), std::stoi(targetSummary[3 * s - 1][7]));
        EXPECT_GE(std::stoi(targetSummary[3 * s - 1][7]), std::stoi(optimum[7]));
        // Counted from the end, -6 is the first of the six added figures. Equal numbers are
        // allowed, since a lower target need not be reached more often.
        EXPECT_GE(std::stod(targetSummary[3 * s].end()[-6]), std::stod(optimum.end()[-6]));
        EXPECT_EQ(targetSummary[3 * s].back(), "0");
    }
}

}  // namespace
