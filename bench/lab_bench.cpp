// The lab: its step (the engine's step and what the lab records of the population) next to
// the bare engine step on the same numbers, and whole studies on one thread and on several.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include "bench/bench_support.h"
#include "bench/lab_bench.h"
#include "bench/machine_load.h"
#include "knapsack/fixed_generation.h"
#include "knapsack/rucksack_generation.h"
#include "lab/core/lab_run.h"
#include "lab/core/study_runner.h"

namespace {

using namespace bench;

const TLabInstance& DefaultInstance() {
    static const TLabInstance instance = SolveInstance(LoadTable("default"), 20);
    return instance;
}

// The window's numbers of a ten-item instance.
TFixedItems TenItemsOf(const TLabInstance& instance) {
    TFixedItems::TColumn weights{}, values{};
    std::copy_n(instance.Items.Weights.begin(), ItemCount, weights.begin());
    std::copy_n(instance.Items.Values.begin(), ItemCount, values.begin());
    return {weights, values, instance.Capacity};
}

TSetting Setting(std::int32_t population, const TRucksackAlgorithm& algorithm = {}) {
    return {0, 0, 20, population, DefaultMutationRate, DefaultCrossoverRate, algorithm};
}

// The engine alone on the lab's numbers, from the window's start state.
void LabEngineStep(benchmark::State& state) {
    const TLabInstance& instance = DefaultInstance();
    const TFixedItems items = TenItemsOf(instance);
    TRandomSource random;
    const auto generation =
        TRucksackGeneration::Create(items, static_cast<std::int32_t>(state.range(0)), ItemCount,
                                    DefaultMutationRate, DefaultCrossoverRate, random);
    for (auto _ : state) {
        generation->NextGeneration();
    }
    benchmark::DoNotOptimize(generation->BestFitness);
}
BENCHMARK(LabEngineStep)->Arg(200)->Unit(benchmark::kMicrosecond);

// The same steps from the same start, each recorded as a study records it.
void LabStep(benchmark::State& state) {
    TLabRun run(DefaultInstance(), Setting(static_cast<std::int32_t>(state.range(0))), 0, 0,
                1 << 20);
    for (auto _ : state) {
        run.Step();
    }
    benchmark::DoNotOptimize(run.Record().BestSoFar);
}
BENCHMARK(LabStep)->Arg(200)->Unit(benchmark::kMicrosecond);

const TLabInstance& FiftyItemInstance() {
    static const TLabTable table = LoadTable("gen:uncorrelated:50:1000:50");
    static const TLabInstance instance = SolveInstance(table, TableCapacity(table, std::nullopt));
    return instance;
}

// The engine alone on a table of 50 items, valued by exact sums as a study values them.
void LabEngineStepFifty(benchmark::State& state) {
    const TLabInstance& instance = FiftyItemInstance();
    const TSelectionValuer valuer = ValuerOf(instance);
    TRandomSource random;
    const auto generation =
        TFixedGeneration::Create(valuer, static_cast<std::int32_t>(state.range(0)),
                                 DefaultMutationRate, DefaultCrossoverRate, random);
    for (auto _ : state) {
        generation->NextGeneration();
    }
    benchmark::DoNotOptimize(generation->BestFitness);
}
BENCHMARK(LabEngineStepFifty)->Arg(200)->Unit(benchmark::kMicrosecond);

// The same steps on 50 items, each recorded as a study records it: in runs of a study's
// length, one after the other on one counter of visits as a study's thread runs them, each
// run's visits taken at its end (a run of 50 items at population 200 may take at most 1,293
// generations; one of a million would count far more selections than any study's run).
void LabStepFifty(benchmark::State& state) {
    constexpr std::int32_t RunGenerations = 1000;
    const TLabInstance& instance = FiftyItemInstance();
    const TSelectionValuer valuer = ValuerOf(instance);
    TSetting setting = Setting(static_cast<std::int32_t>(state.range(0)));
    setting.Capacity = instance.Capacity;
    TKeyCounter keys;
    std::int32_t number = 0;
    std::int32_t steps = RunGenerations;
    std::optional<TLabRun> run;
    for (auto _ : state) {
        if (steps == RunGenerations) {
            if (run) {
                benchmark::DoNotOptimize(run->TakeKeyCounts());
            }
            run.emplace(instance, valuer, setting, number, StartState(0, number), RunGenerations,
                        &keys);
            ++number;
            steps = 0;
        }
        run->Step();
        ++steps;
    }
    benchmark::DoNotOptimize(run->Record().BestSoFar);
}
BENCHMARK(LabStepFifty)->Arg(200)->Unit(benchmark::kMicrosecond);

// The same recorded steps with a variation of the algorithm: the best individual kept and
// every parent the winner of a tournament of 3.
void LabStepVaried(benchmark::State& state) {
    TRucksackAlgorithm algorithm;
    algorithm.Breeding.Elitism = 1;
    algorithm.Breeding.Selection = ESelection::Tournament;
    algorithm.Breeding.TournamentSize = 3;
    TLabRun run(DefaultInstance(), Setting(static_cast<std::int32_t>(state.range(0)), algorithm), 0,
                0, 1 << 20);
    for (auto _ : state) {
        run.Step();
    }
    benchmark::DoNotOptimize(run.Record().BestSoFar);
}
BENCHMARK(LabStepVaried)->Arg(200)->Unit(benchmark::kMicrosecond);

// The engine alone (as the window runs it, values kept by its memo) through the very runs of
// the floor study: the same starts, populations and steps, with nothing recorded or written.
void EngineRuns(benchmark::State& state) {
    const TLabInstance& instance = DefaultInstance();
    const TFixedItems items = TenItemsOf(instance);
    for (auto _ : state) {
        for (std::int32_t run = 0; run < FloorStudyRuns; ++run) {
            TRandomSource random{StartState(0, run)};
            const auto generation =
                TRucksackGeneration::Create(items, FloorStudyPopulation, ItemCount,
                                            DefaultMutationRate, DefaultCrossoverRate, random);
            for (int step = 0; step < 100; ++step) {
                generation->NextGeneration();
            }
            benchmark::DoNotOptimize(generation->BestFitness);
        }
    }
}
BENCHMARK(EngineRuns)->Name(EngineRunsName)->Unit(benchmark::kMillisecond);

// A study of the plan on so many threads (0: the default) into a scratch folder, files
// included, with the load other work put on the machine meanwhile.
void LabStudy(benchmark::State& state, const TStudyPlan& plan, int threads,
              const std::string& name) {
    const std::vector<TLabInstance> instances{
        plan.Tables.front().Items.Weights.size() == 50 ? FiftyItemInstance() : DefaultInstance()};
    TRunnerOptions options;
    options.Threads = threads;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lab-bench-" + std::to_string(::getpid()));
    const TLoadWatch watch(name);
    for (auto _ : state) {
        std::filesystem::create_directory(folder);
        TStudyWriter writer(plan, instances, folder, threads);
        RunStudy(plan, instances, writer, options);
        writer.Finish(StudyMeta(plan, {"rucksack-lab"}, "", 0));
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
}

TStudyPlan Plan(std::vector<std::int32_t> populations, std::int32_t runs) {
    TStudyPlan plan;
    plan.Tables = {LoadTable("default")};
    plan.Populations = std::move(populations);
    plan.Runs = runs;
    plan.Generations = 100;
    return plan;
}

// The 50-item study: as Plan's, on gen:uncorrelated:50:1000:50 at its own capacity.
TStudyPlan FiftyItemPlan() {
    TStudyPlan plan = Plan({200}, 96);
    plan.Tables = {LoadTable("gen:uncorrelated:50:1000:50")};
    plan.Generations = 200;
    plan.Capacities = {TableCapacity(plan.Tables.front(), std::nullopt)};
    return plan;
}

void Register(const std::string& name, const TStudyPlan& plan, int threads) {
    benchmark::RegisterBenchmark(
        name.c_str(), [=](benchmark::State& state) { LabStudy(state, plan, threads, name); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

// In the order they run: a small study of 2 settings × 96 runs on one thread and, where there
// are the cores, on 8, and the 50-item study on one thread and on 8; the study at the engine's
// floor; 4,000 short runs on one thread and on the default threads.
const bool registered = [] {
    Register(LabStudyName(1), Plan({50, 200}, 96), 1);
    if (Cores() >= EfficiencyThreads) {
        Register(LabStudyName(EfficiencyThreads), Plan({50, 200}, 96), EfficiencyThreads);
        Register(FiftyItemStudyName(1), FiftyItemPlan(), 1);
        Register(FiftyItemStudyName(EfficiencyThreads), FiftyItemPlan(), EfficiencyThreads);
    }
    Register(FloorStudyName, Plan({FloorStudyPopulation}, FloorStudyRuns), 1);
    Register(ShortRunsName(1), Plan({10}, ShortRuns), 1);
    Register(ShortRunsName(0), Plan({10}, ShortRuns), 0);
    return true;
}();

}  // namespace

int DefaultShortRunsThreads() {
    return DefaultThreads(Plan({10}, ShortRuns), Cores());
}
