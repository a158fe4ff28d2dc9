// The lab: its step (the engine's step and what the lab records of the population) next to
// the bare engine step on the same numbers, and a whole study on one thread and on several.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "bench/bench_support.h"
#include "lab/core/lab_run.h"
#include "lab/core/study_runner.h"

namespace {

using namespace bench;

const TLabInstance& DefaultInstance() {
    static const TLabInstance instance = SolveInstance(LoadTable("default"), 20);
    return instance;
}

TSetting Setting(std::int32_t population, const TRucksackAlgorithm& algorithm = {}) {
    return {0, 0, 20, population, DefaultMutationRate, DefaultCrossoverRate, algorithm};
}

// The engine alone on the lab's numbers, from the window's start state.
void LabEngineStep(benchmark::State& state) {
    const TLabInstance& instance = DefaultInstance();
    const TFixedItems items(instance.Numbers.Weights, instance.Numbers.Values, instance.Capacity);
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

// A study of 2 settings × 96 runs × 100 generations into a scratch folder, files included.
void LabStudy(benchmark::State& state) {
    TStudyPlan plan;
    plan.Tables = {LoadTable("default")};
    plan.Populations = {50, 200};
    plan.Runs = 96;
    plan.Generations = 100;
    const std::vector<TLabInstance> instances{DefaultInstance()};
    TRunnerOptions options;
    options.Threads = static_cast<int>(state.range(0));
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lab-bench-" + std::to_string(::getpid()));
    for (auto _ : state) {
        std::filesystem::create_directory(folder);
        TStudyWriter writer(plan, instances, folder);
        RunStudy(plan, instances, writer, options);
        writer.Finish(StudyMeta(plan, {"rucksack-lab"}, "", 0));
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
}

}  // namespace

int LabBenchThreads() {
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

BENCHMARK(LabStudy)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
// A second registration only where there is more than one core.
static auto* const labStudyThreads = LabBenchThreads() > 1
                                         ? benchmark::RegisterBenchmark("LabStudy", LabStudy)
                                               -> Arg(LabBenchThreads())
                                                   -> Unit(benchmark::kMillisecond) -> UseRealTime()
                                         : nullptr;
