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
#include "bench/paired_timing.h"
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

// The steps on 50 items, each recorded as a study records it, timed in turn with the engine
// alone through the very same runs (the floor, valued by exact sums as a study values them):
// runs of a study's length, one after the other on one counter of visits as a study's thread
// runs them, each run's visits taken at its end (a run of 50 items at population 200 may take
// at most 1,293 generations; one of a million would count far more selections than any
// study's run).
void LabStepFifty(benchmark::State& state) {
    constexpr std::int32_t RunGenerations = 1000;
    const TLabInstance& instance = FiftyItemInstance();
    const TSelectionValuer valuer = ValuerOf(instance);
    const auto population = static_cast<std::int32_t>(state.range(0));
    TSetting setting = Setting(population);
    setting.Capacity = instance.Capacity;
    TKeyCounter keys;
    std::int32_t labRun = 0, labSteps = RunGenerations;
    std::optional<TLabRun> run;
    std::int32_t engineRun = 0, engineSteps = RunGenerations;
    std::optional<TRandomSource> random;
    std::unique_ptr<TFixedGeneration> engine;
    TimePair(
        state,
        [&] {
            if (labSteps == RunGenerations) {
                if (run) {
                    benchmark::DoNotOptimize(run->TakeKeyCounts());
                }
                run.emplace(instance, valuer, setting, labRun, StartState(0, labRun),
                            RunGenerations, &keys);
                ++labRun;
                labSteps = 0;
            }
            run->Step();
            ++labSteps;
        },
        [&] {
            if (engineSteps == RunGenerations) {
                random.emplace(TRandomSource{StartState(0, engineRun)});
                engine = TFixedGeneration::Create(valuer, population, DefaultMutationRate,
                                                  DefaultCrossoverRate, *random);
                ++engineRun;
                engineSteps = 0;
            }
            engine->NextGeneration();
            ++engineSteps;
        });
    benchmark::DoNotOptimize(run->Record().BestSoFar);
    benchmark::DoNotOptimize(engine->BestFitness);
}
BENCHMARK(LabStepFifty)->Arg(200)->UseManualTime()->Unit(benchmark::kMicrosecond);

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
void EngineRuns() {
    const TLabInstance& instance = DefaultInstance();
    const TFixedItems items = TenItemsOf(instance);
    for (std::int32_t run = 0; run < FloorStudyRuns; ++run) {
        TRandomSource random{StartState(0, run)};
        const auto generation =
            TRucksackGeneration::Create(items, FloorStudyPopulation, ItemCount, DefaultMutationRate,
                                        DefaultCrossoverRate, random);
        for (int step = 0; step < 100; ++step) {
            generation->NextGeneration();
        }
        benchmark::DoNotOptimize(generation->BestFitness);
    }
}

// A study of the plan on so many threads (0: the default) into a scratch folder, files
// included.
class TBenchStudy {
  public:
    explicit TBenchStudy(const TStudyPlan& plan)
        : plan_(plan),
          instances_{plan.Tables.front().Items.Weights.size() == 50 ? FiftyItemInstance()
                                                                    : DefaultInstance()},
          folder_(std::filesystem::temp_directory_path() /
                  ("lab-bench-" + std::to_string(::getpid()))) {}

    void Run(int threads) const {
        std::filesystem::create_directory(folder_);
        TRunnerOptions options;
        options.Threads = threads;
        TStudyWriter writer(plan_, instances_, folder_, threads);
        RunStudy(plan_, instances_, writer, options);
        writer.Finish(StudyMeta(plan_, {"rucksack-lab"}, "", 0));
    }
    void Remove() const { std::filesystem::remove_all(folder_); }

  private:
    const TStudyPlan& plan_;
    std::vector<TLabInstance> instances_;
    std::filesystem::path folder_;
};

// The study on so many threads, wall time, with the load other work put on the machine
// meanwhile.
void LabStudy(benchmark::State& state, const TStudyPlan& plan, int threads,
              const std::string& name) {
    const TBenchStudy study(plan);
    const TLoadWatch watch(name);
    for (auto _ : state) {
        study.Run(threads);
        state.PauseTiming();
        study.Remove();
        state.ResumeTiming();
    }
}

// The study on so many threads timed in turn with the same study on one thread (the floor).
void LabStudyWithOneThread(benchmark::State& state, const TStudyPlan& plan, int threads,
                           const std::string& name) {
    const TBenchStudy study(plan);
    const TLoadWatch watch(name);
    TimePair(
        state, [&] { study.Run(threads); }, [&] { study.Run(1); }, [&] { study.Remove(); });
}

// The floor study on one thread timed in turn with the engine alone through its runs.
void LabStudyPerEvaluation(benchmark::State& state, const TStudyPlan& plan) {
    const TBenchStudy study(plan);
    TimePair(
        state, [&] { study.Run(1); }, [] { EngineRuns(); }, [&] { study.Remove(); });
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

void RegisterWithOneThread(const std::string& name, const TStudyPlan& plan, int threads) {
    benchmark::RegisterBenchmark(
        name.c_str(),
        [=](benchmark::State& state) { LabStudyWithOneThread(state, plan, threads, name); })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
}

// In the order they run: where there are the cores, a small study of 2 settings × 96 runs on
// 8 threads and the 50-item study on 8, each in turn with itself on one thread; the study at
// the engine's floor in turn with the engine alone; 4,000 short runs on one thread and on the
// default threads.
const bool registered = [] {
    if (Cores() >= EfficiencyThreads) {
        RegisterWithOneThread(LabStudyName(EfficiencyThreads), Plan({50, 200}, 96),
                              EfficiencyThreads);
        RegisterWithOneThread(FiftyItemStudyName(EfficiencyThreads), FiftyItemPlan(),
                              EfficiencyThreads);
    }
    const TStudyPlan floor = Plan({FloorStudyPopulation}, FloorStudyRuns);
    benchmark::RegisterBenchmark(
        FloorStudyName, [=](benchmark::State& state) { LabStudyPerEvaluation(state, floor); })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    Register(ShortRunsName(1), Plan({10}, ShortRuns), 1);
    Register(ShortRunsName(0), Plan({10}, ShortRuns), 0);
    return true;
}();

}  // namespace

int DefaultShortRunsThreads() {
    return DefaultThreads(Plan({10}, ShortRuns), Cores());
}
