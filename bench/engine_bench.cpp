// The engine alone, on a table held in plain strings: one evaluation, the creation and the
// step of a generation, the exhaustive search and the chart, next to their floors (floors.h)
// and next to the plain evaluation that reads the texts every time.

#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "bench/floors.h"
#include "knapsack/backtrack.h"
#include "knapsack/rucksack_generation.h"
#include "knapsack/selection.h"
#include "knapsack/selection_memo.h"

namespace {

using namespace bench;

void SelectionValuePlain(benchmark::State& state) {
    const TMemoryItemTable table = DefaultTable();
    int key = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SelectionValue(table, SelectionOfKey(key)));
        key = (key + 389) % SelectionCount;
    }
}
BENCHMARK(SelectionValuePlain)->Name("SelectionValue");

void SelectionValueKept(benchmark::State& state) {
    const TMemoryItemTable table = DefaultTable();
    TSelectionMemo memo(table);
    int key = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(memo.Value(SelectionOfKey(key)));
        key = (key + 389) % SelectionCount;
    }
}
BENCHMARK(SelectionValueKept)->Name("SelectionMemo");

void Create(benchmark::State& state) {
    const TMemoryItemTable table = DefaultTable();
    TRandomSource random;
    const auto size = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(TRucksackGeneration::Create(
            table, size, ItemCount, DefaultMutationRate, DefaultCrossoverRate, random));
    }
}
BENCHMARK(Create)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// One generation, made once from the source's start state, is stepped on at every iteration;
// the step's cost hardly changes as the population settles. `linear` chooses every parent by
// the linear walk (SelectLinear) instead of the binary search in the running sums.
template <class Make>
void Steps(benchmark::State& state, Make make, bool linear = false) {
    TRandomSource random;
    const auto generation = make(static_cast<std::int32_t>(state.range(0)), random);
    for (auto _ : state) {
        if (linear) {
            generation->NextGenerationLinear();
        } else {
            generation->NextGeneration();
        }
    }
    benchmark::DoNotOptimize(generation->BestFitness);
    state.SetComplexityN(state.range(0));
}

void NextGeneration(benchmark::State& state) {
    const TMemoryItemTable table = DefaultTable();
    Steps(state, [&](std::int32_t size, TRandomSource& random) {
        return TRucksackGeneration::Create(table, size, ItemCount, DefaultMutationRate,
                                           DefaultCrossoverRate, random);
    });
}

void NextGenerationLinear(benchmark::State& state) {
    const TMemoryItemTable table = DefaultTable();
    Steps(
        state,
        [&](std::int32_t size, TRandomSource& random) {
            return TRucksackGeneration::Create(table, size, ItemCount, DefaultMutationRate,
                                               DefaultCrossoverRate, random);
        },
        true);
}

// The floor of a step (TIdealGeneration), from the same start as NextGeneration. Before it is
// timed, it is stepped beside the engine to show that it makes the same generations.
void IdealStep(benchmark::State& state) {
    const TMemoryItemTable table = DefaultTable();
    TRandomSource random;
    const auto engine =
        TRucksackGeneration::Create(table, static_cast<std::int32_t>(state.range(0)), ItemCount,
                                    DefaultMutationRate, DefaultCrossoverRate, random);
    TIdealGeneration timed(SelectionValues(), *engine);
    TRandomSource timedRandom = random;
    TIdealGeneration beside(SelectionValues(), *engine);
    TRandomSource besideRandom = random;
    for (int step = 0; step < 25; ++step) {
        engine->NextGeneration();
        beside.Step(besideRandom);
        if (beside.Individuals() != engine->Individuals ||
            beside.BestFitness != engine->BestFitness ||
            beside.BestIndividual != engine->BestIndividual ||
            besideRandom.RandomSeed != random.RandomSeed) {
            state.SkipWithError("the ideal step does not make the engine's generations");
            return;
        }
    }
    for (auto _ : state) {
        timed.Step(timedRandom);
    }
    benchmark::DoNotOptimize(timed.BestFitness);
    state.SetComplexityN(state.range(0));
}

void PlainStep(benchmark::State& state) {
    const TMemoryItemTable table = DefaultTable();
    Steps(state, [&](std::int32_t size, TRandomSource& random) {
        return TPlainGeneration::Create(table, size, random);
    });
}

// How a step's cost grows with the population: each parent is found by a binary search.
void Populations(benchmark::internal::Benchmark* benchmark) {
    for (const int size : {10, 25, 50, 100, 200}) {
        benchmark->Arg(size);
    }
    benchmark->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oNLogN);
}
BENCHMARK(NextGeneration)->Apply(Populations);
BENCHMARK(IdealStep)->Apply(Populations);
BENCHMARK(NextGenerationLinear)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainStep)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void BacktrackKept(benchmark::State& state) {
    const TMemoryItemTable table = DefaultTable();
    for (auto _ : state) {
        benchmark::DoNotOptimize(OptimalSelection(table));
    }
}
BENCHMARK(BacktrackKept)->Name("Backtrack")->Unit(benchmark::kMicrosecond);

// The whole search from the empty best, valued by `value`.
template <class Value>
void Search(benchmark::State& state, const Value& value) {
    for (auto _ : state) {
        TIndividual current;
        TIndividual best;
        BacktrackWith(value, current, best, 1);
        benchmark::DoNotOptimize(best);
    }
}

// The floor of the search (BranchFreeOptimum), once it has shown that it finds what the
// search finds, for every capacity from below 0 to above the total weight.
void BranchFreeFloor(benchmark::State& state) {
    for (std::int32_t capacity = -3; capacity <= 40; ++capacity) {
        const TFixedItems items(DefaultWeights, DefaultValues, capacity);
        if (SelectionOfKey(BranchFreeOptimum(items)) != OptimalSelection(items)) {
            state.SkipWithError("the branch-free floor does not find the search's optimum");
            return;
        }
    }
    TFixedItems items(DefaultWeights, DefaultValues, DefaultCapacity);
    for (auto _ : state) {
        benchmark::DoNotOptimize(items);
        benchmark::DoNotOptimize(BranchFreeOptimum(items));
    }
}
BENCHMARK(BranchFreeFloor)->Name("BranchFreeOptimum")->Unit(benchmark::kMicrosecond);

void BacktrackPlain(benchmark::State& state) {
    const TMemoryItemTable table = DefaultTable();
    Search(state, [&](const TIndividual& s) { return SelectionValue(table, s); });
}
BENCHMARK(BacktrackPlain)->Unit(benchmark::kMicrosecond);

void DrawNothing(benchmark::State& state) {
    const TMemoryItemTable table = DefaultTable();
    TRandomSource random;
    const auto generation = TRucksackGeneration::Create(table, 200, ItemCount, DefaultMutationRate,
                                                        DefaultCrossoverRate, random);
    TNullCanvas canvas;
    for (auto _ : state) {
        generation->Draw(canvas);
    }
}
BENCHMARK(DrawNothing)->Name("Draw/200/NullCanvas")->Unit(benchmark::kMicrosecond);

}  // namespace
