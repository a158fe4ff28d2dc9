// The exact solve of the lab's tables: the window's ten items against a generated table of 50,
// and a whole set of 100 instances of 50 items (R = 1000) as the published sets have them.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/lab_bench.h"
#include "lab/core/exact_solve.h"
#include "lab/core/tables.h"

namespace {

void SolveDefaultTable(benchmark::State& state) {
    const TLabTable table = LoadTable("default");
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolveExact(table.Items, 20).Optimum);
    }
}
BENCHMARK(SolveDefaultTable)->Name(bench::SolveTenName)->Unit(benchmark::kMicrosecond);

void SolveFiftyItems(benchmark::State& state) {
    const TLabTable table = LoadTable("gen:uncorrelated:50:1000:50");
    const std::int32_t capacity = TableCapacity(table, std::nullopt);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolveExact(table.Items, capacity).Optimum);
    }
}
BENCHMARK(SolveFiftyItems)->Name(bench::SolveFiftyName)->Unit(benchmark::kMicrosecond);

// Instances 1 to 100 of one class, size and range, each at its own capacity, by the weight
// table, as solve does them.
void SolveSetOfHundred(benchmark::State& state) {
    std::vector<TLabTable> tables;
    for (int k = 1; k <= 100; ++k) {
        tables.push_back(LoadTable("gen:uncorrelated:50:1000:" + std::to_string(k)));
    }
    for (auto _ : state) {
        for (const TLabTable& table : tables) {
            benchmark::DoNotOptimize(SolveExact(table.Items, TableCapacity(table, std::nullopt),
                                                MaxListedOptima, EExactMethod::WeightTable)
                                         .Optimum);
        }
    }
}
BENCHMARK(SolveSetOfHundred)->Name(bench::SolveSetName)->Unit(benchmark::kMillisecond);

}  // namespace
