#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>
#include <vector>

#include "lab/core/instance.h"
#include "lab/core/study_runner.h"
#include "tests/lab/lab_test_support.h"

namespace {

TStudyPlan SmallPlan(bool all) {
    TStudyPlan plan;
    plan.Tables = {LoadTable("default"), LoadTable("random:5")};
    plan.Capacities = {20, 9};
    plan.Populations = {0, 3, 24};
    plan.Mutations = {5};
    plan.Crossovers = {70, 100};
    plan.Runs = 7;
    plan.Generations = 12;
    plan.Seed = 99;
    plan.PerGenerationAll = all;
    return plan;
}

std::vector<TLabInstance> Instances(const TStudyPlan& plan) {
    std::vector<TLabInstance> instances;
    for (const TLabTable& table : plan.Tables) {
        for (std::int32_t capacity : plan.Capacities) {
            instances.push_back(SolveInstance(table, capacity));
        }
    }
    return instances;
}

// Every file of the folder by name, with its bytes.
std::map<std::string, std::string> Study(const TStudyPlan& plan, int threads,
                                         std::int64_t* reported = nullptr) {
    TScratchFolder folder;
    const auto instances = Instances(plan);
    TStudyWriter writer(plan, instances, folder.Path());
    TRunnerOptions options;
    options.Threads = threads;
    options.Progress = [&](std::int64_t done, std::int64_t total) {
        if (reported != nullptr) {
            *reported = done;
        }
        EXPECT_LE(done, total);
    };
    RunStudy(plan, instances, writer, options);
    writer.Finish(StudyMeta(plan, {"rucksack-lab"}, "then", 0));
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        files[entry.path().filename().string()] = ReadFile(entry.path());
    }
    return files;
}

TEST(StudyRunner, GivesTheSameBytesOnAnyNumberOfThreads) {
    for (bool all : {false, true}) {
        const TStudyPlan plan = SmallPlan(all);
        std::int64_t reported = 0;
        const auto one = Study(plan, 1, &reported);
        EXPECT_EQ(reported, 2 * 2 * 3 * 2 * 7);  // every run counted at the end
        EXPECT_EQ(one.size(), 7u);
        // 0 is the default for the study on this machine's cores.
        for (int threads : {2, 5, 8, 16, 0}) {
            EXPECT_EQ(Study(plan, threads), one) << threads << " threads";
        }
    }
}

// Settings without runs are still begun and ended, and the batches of many runs still come
// out in order.
TEST(StudyRunner, GivesTheSameBytesForStudiesOfNoRunsAndOfManyRuns) {
    for (std::int32_t runs : {0, 1, 300}) {
        TStudyPlan plan = SmallPlan(false);
        plan.Tables.resize(1);
        plan.Capacities = {20};
        plan.Populations = {0, 4};
        plan.Crossovers = {70};
        plan.Runs = runs;
        plan.Generations = 3;
        const auto one = Study(plan, 1);
        for (int threads : {2, 8, 0}) {
            EXPECT_EQ(Study(plan, threads), one) << runs << " runs, " << threads << " threads";
        }
    }
    TStudyPlan shard = SmallPlan(false);
    shard.Runs = 2;
    shard.Shard = {2, 3};  // holds no run
    EXPECT_EQ(Study(shard, 4), Study(shard, 1));
}

TEST(StudyRunner, DefaultsToOneThreadForASmallStudyAndToTheCoresForALargeOne) {
    TStudyPlan small = SmallPlan(false);  // 168 runs of 12 generations: a few milliseconds
    EXPECT_EQ(DefaultThreads(small, 16), 1);
    TStudyPlan large;
    large.Tables = {LoadTable("default")};
    large.Populations = {10};
    large.Runs = 4000;
    large.Generations = 100;
    EXPECT_EQ(DefaultThreads(large, 16), 16);
    EXPECT_EQ(DefaultThreads(large, 1), 1);
    EXPECT_EQ(DefaultThreads(large, 0), 1);  // cores unknown
    // Never more threads than runs.
    large.Runs = 3;
    large.Generations = 100'000;
    EXPECT_EQ(DefaultThreads(large, 16), 3);
    // A middle size gets some threads, fewer than the cores.
    large.Runs = 100;
    large.Generations = 100;
    const int middle = DefaultThreads(large, 64);
    EXPECT_GT(middle, 1);
    EXPECT_LT(middle, 64);
}

TEST(StudyRunner, StartsEveryRunFromItsOwnStretchOfTheSequence) {
    TStudyPlan plan = SmallPlan(false);
    plan.Tables.resize(1);
    plan.Capacities = {20};
    plan.Populations = {50};
    plan.Crossovers = {70};
    plan.Mutations = {5};
    plan.Seed = 0;
    plan.Runs = 3;
    plan.Generations = 1;
    const auto files = Study(plan, 2);
    const std::string& runs = files.at("runs.csv");
    // Run 0 with seed 0 is the window after start-up: 28 at creation, 35 after one step.
    EXPECT_NE(runs.find("\ndefault,20,50,5,70,0,0,40,,35,35\n"), std::string::npos) << runs;
    // Runs 1 and 2 from the seed advanced by 2^20 + 1 and 2 × (2^20 + 1) draws (see
    // seed_rule_test.cpp).
    EXPECT_NE(runs.find(",1,565182465,"), std::string::npos) << runs;
    EXPECT_NE(runs.find(",2,3639116806,"), std::string::npos) << runs;
}

// The stride between runs changed from 2^20 to 2^20 + 1 draws; what a run does still follows
// from its start state alone. The rows below are those that runs 0 to 3 of seed 0 (population
// 20, 30 generations on the default table) wrote under the stride of 2^20: started from the
// same states, as run 0 of a study whose seed is that state, they give the same figures.
TEST(StudyRunner, GivesARunTheFiguresOfItsStartStateUnderTheOldStrideAndTheNew) {
    struct TCase {
        std::int32_t OldRun;
        std::uint32_t OldStart;  // seed 0 advanced by OldRun × 2^20 draws
        const char* Figures;     // optimum, hit generation, best so far, final best
    };
    for (const TCase& c :
         {TCase{0, 0, "40,28,40,40"}, TCase{1, 2045771776u, "40,15,40,39"},
          TCase{2, 4091543552u, "40,,39,39"}, TCase{3, 1842348032u, "40,,37,37"}}) {
        TRandomSource old{0};
        old.Advance(static_cast<std::uint64_t>(c.OldRun) << 20);
        ASSERT_EQ(old.RandomSeed, c.OldStart);
        TStudyPlan plan;
        plan.Tables = {LoadTable("default")};
        plan.Populations = {20};
        plan.Runs = 1;
        plan.Generations = 30;
        plan.Seed = c.OldStart;
        const std::string runs = Study(plan, 1).at("runs.csv");
        EXPECT_NE(runs.find("\ndefault,20,20,5,70,0," + std::to_string(c.OldStart) + "," +
                            c.Figures + "\n"),
                  std::string::npos)
            << runs;
    }
    // Under the new stride run 1 of seed 0 starts elsewhere; run 0 stays the window's.
    TStudyPlan plan;
    plan.Tables = {LoadTable("default")};
    plan.Populations = {20};
    plan.Runs = 2;
    plan.Generations = 30;
    const std::string runs = Study(plan, 1).at("runs.csv");
    EXPECT_NE(runs.find("\ndefault,20,20,5,70,0,0,40,28,40,40\n"), std::string::npos) << runs;
    EXPECT_NE(runs.find("\ndefault,20,20,5,70,1,565182465,"), std::string::npos) << runs;
}

TEST(StudyRunner, StopsWhenCancelled) {
    const TStudyPlan plan = SmallPlan(false);
    TScratchFolder folder;
    const auto instances = Instances(plan);
    TStudyWriter writer(plan, instances, folder.Path());
    std::atomic<bool> cancel{true};
    TRunnerOptions options;
    options.Threads = 3;
    options.Cancel = &cancel;
    EXPECT_THROW(RunStudy(plan, instances, writer, options), EStudyCancelled);
}

}  // namespace
