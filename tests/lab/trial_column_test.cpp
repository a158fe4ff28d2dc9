// Built with RUCKSACK_TRIAL_COLUMN, which adds one column, visits_trial, to visits.csv in the
// schema and nowhere else: the study writes it, merge reads and writes it, the report reads it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "lab/core/instance.h"
#include "lab/core/merge.h"
#include "lab/core/sha256.h"
#include "lab/core/study_runner.h"
#include "lab/report/study.h"
#include "tests/lab/lab_test_support.h"

namespace {

namespace fs = std::filesystem;

TStudyPlan Plan() {
    TStudyPlan plan;
    plan.Tables = {LoadTable("default")};
    plan.Capacities = {20};
    plan.Populations = {8};
    plan.Runs = 4;
    plan.Generations = 5;
    plan.Seed = 7;
    return plan;
}

void WriteStudy(const TStudyPlan& plan, const fs::path& folder) {
    fs::create_directory(folder);
    const std::vector<TLabInstance> instances = {SolveInstance(plan.Tables[0], 20)};
    TStudyWriter writer(plan, instances, folder);
    RunStudy(plan, instances, writer, TRunnerOptions{});
    writer.Finish(StudyMeta(plan, {"rucksack-lab"}, "now", 0));
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The last cell of a line, and the one before it.
std::string Last(const std::string& line, int back = 0) {
    std::size_t end = line.size();
    for (int i = 0; i < back; ++i) {
        end = line.rfind(',', end - 1);
    }
    const std::size_t start = line.rfind(',', end - 1) + 1;
    return line.substr(start, end - start);
}

TEST(TrialColumn, IsWrittenMergedAndReadThroughItsOneDeclaration) {
    TScratchFolder scratch;
    const TStudyPlan plan = Plan();
    WriteStudy(plan, scratch.Path() / "whole");
    const auto whole = Lines(ReadFile(scratch.Path() / "whole" / "visits.csv"));
    ASSERT_EQ(whole.size(), 1u + (1u << TableItemCount));
    EXPECT_EQ(whole[0],
              "table,capacity,population,mutation,crossover,selection,visits,visits_trial");
    for (std::size_t key = 1; key < whole.size(); ++key) {
        EXPECT_EQ(Last(whole[key]), Last(whole[key], 1)) << whole[key];
    }

    // Merge takes each shard's visits from the new column: cells changed there show in both
    // columns of the merged file. The change moves visits from one selection to another, as
    // the visits must still add up to the shard's evaluations, and names the new digest.
    std::vector<fs::path> shards;
    for (std::int32_t index = 0; index < 2; ++index) {
        TStudyPlan shard = plan;
        shard.Shard = {index, 2};
        shards.push_back(scratch.Path() / ("shard" + std::to_string(index)));
        WriteStudy(shard, shards.back());
    }
    auto shardVisits = Lines(ReadFile(shards[0] / "visits.csv"));
    std::size_t from = 2;
    for (std::size_t line = 2; line < shardVisits.size(); ++line) {
        if (std::stoll(Last(shardVisits[line])) > std::stoll(Last(shardVisits[from]))) {
            from = line;
        }
    }
    const std::int64_t moved = std::stoll(Last(shardVisits[from]));
    ASSERT_GT(moved, 0);
    const auto setLast = [](std::string& line, std::int64_t value) {
        line = line.substr(0, line.rfind(',') + 1) + std::to_string(value);
    };
    setLast(shardVisits[1], std::stoll(Last(shardVisits[1])) + moved);
    setLast(shardVisits[from], 0);
    std::string text;
    for (const std::string& line : shardVisits) {
        text += line + "\n";
    }
    scratch.Write("shard0/visits.csv", text);
    std::string meta = ReadFile(shards[0] / "meta.json");
    const std::size_t at = meta.find("\"visits.csv\": \"") + 15;
    meta.replace(at, 64, Sha256OfFile(shards[0] / "visits.csv"));
    scratch.Write("shard0/meta.json", meta);
    fs::create_directory(scratch.Path() / "merged");
    MergeShards(shards, scratch.Path() / "merged", TMergeOptions{});
    const auto merged = Lines(ReadFile(scratch.Path() / "merged" / "visits.csv"));
    ASSERT_EQ(merged.size(), whole.size());
    EXPECT_EQ(merged[0], whole[0]);
    const std::string more = std::to_string(std::stoll(Last(whole[1])) + moved);
    EXPECT_EQ(Last(merged[1]), more);
    EXPECT_EQ(Last(merged[1], 1), more);
    const std::string less = std::to_string(std::stoll(Last(whole[from])) - moved);
    EXPECT_EQ(Last(merged[from]), less);
    EXPECT_EQ(Last(merged[from], 1), less);
    for (std::size_t key = 2; key < whole.size(); ++key) {
        if (key != from) {
            EXPECT_EQ(merged[key], whole[key]);
        }
    }

    // The report reads the visits from the new column too: it follows a change there.
    TStudy study = ReadStudy(scratch.Path() / "merged");
    ASSERT_EQ(study.Settings.size(), 1u);
    EXPECT_EQ(study.Settings[0].Visits[0], std::stoll(more));
    auto changed = merged;
    changed[2] = changed[2].substr(0, changed[2].rfind(',') + 1) + "4321";
    text.clear();
    for (const std::string& line : changed) {
        text += line + "\n";
    }
    scratch.Write("merged/visits.csv", text);
    study = ReadStudy(scratch.Path() / "merged");
    EXPECT_EQ(study.Settings[0].Visits[1], 4321);
}

}  // namespace
