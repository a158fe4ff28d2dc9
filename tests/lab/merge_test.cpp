#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lab/core/instance.h"
#include "lab/core/merge.h"
#include "lab/core/sha256.h"
#include "lab/core/study_runner.h"
#include "lab/core/study_writer.h"
#include "tests/lab/lab_test_support.h"

namespace {

namespace fs = std::filesystem;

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

void WriteStudy(const TStudyPlan& plan, const fs::path& folder) {
    fs::create_directory(folder);
    std::vector<TLabInstance> instances;
    for (const TLabTable& table : plan.Tables) {
        for (std::int32_t capacity : plan.Capacities) {
            instances.push_back(SolveInstance(table, capacity));
        }
    }
    TStudyWriter writer(plan, instances, folder);
    TRunnerOptions options;
    options.Threads = 3;
    RunStudy(plan, instances, writer, options);
    writer.Finish(StudyMeta(plan, {"rucksack-lab", "run"},
                            "2024-05-0" + std::to_string(plan.Shard.Index + 1), 2));
}

std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename() != "meta.json") {
            files[entry.path().filename().string()] = ReadFile(entry.path());
        }
    }
    return files;
}

// The shards of the plan in folders shard0, shard1, ... of the scratch folder.
std::vector<fs::path> Shards(const TStudyPlan& plan, std::int32_t count,
                             const TScratchFolder& scratch) {
    std::vector<fs::path> folders;
    for (std::int32_t index = 0; index < count; ++index) {
        TStudyPlan shard = plan;
        shard.Shard = {index, count};
        folders.push_back(scratch.Path() / ("shard" + std::to_string(index)));
        WriteStudy(shard, folders.back());
    }
    return folders;
}

TEST(LabMerge, GivesTheStudyWithoutShardsByteForByte) {
    struct TCase {
        bool All;
        std::int32_t Runs, Shards;
    };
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
        const auto whole = Files(scratch.Path() / "whole");
        EXPECT_EQ(whole.size(), 6u);
        EXPECT_EQ(Files(scratch.Path() / "merged"), whole);

        const auto meta = nlohmann::json::parse(ReadFile(scratch.Path() / "merged" / "meta.json"));
        EXPECT_EQ(meta["command_line"], nlohmann::json::parse(R"(["rucksack-lab", "merge"])"));
        EXPECT_EQ(meta["started"], "2024-05-01");
        EXPECT_EQ(meta["duration_seconds"], 2.0 * c.Shards);
        EXPECT_EQ(meta["merged_shards"].size(), static_cast<std::size_t>(c.Shards));
        EXPECT_FALSE(meta.contains("shard"));
    }
}

// After a hand edit that also set the digests in meta.json anew: what merge reads must still
// hold together.
void Rehash(const fs::path& shard) {
    nlohmann::json meta = nlohmann::json::parse(ReadFile(shard / "meta.json"));
    for (auto& [name, digest] : meta[ShardDigestsKey].items()) {
        digest = Sha256OfFile(shard / name);
    }
    std::ofstream(shard / "meta.json", std::ios::binary) << meta.dump(2);
}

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
    other.Shard = {2, 3};
    WriteStudy(other, scratch.Path() / "other");

    EXPECT_NO_THROW(CheckShards(shards));
    EXPECT_EQ(Refusal({}), EKind::NoShards);
    EXPECT_EQ(Refusal({shards[0], shards[1]}), EKind::ShardMissing);
    EXPECT_EQ(Refusal({shards[0], shards[1], shards[1]}), EKind::ShardTwice);
    EXPECT_EQ(Refusal({shards[0], shards[1], scratch.Path() / "other"}), EKind::OtherStudy);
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

}  // namespace
