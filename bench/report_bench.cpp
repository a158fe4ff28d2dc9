// The lab's report next to the study it reports on: the plots, workbook and report.html of
// the default study's folder (the window's table, capacity and rates, population sizes 10 to
// 200, 100 runs of 100 generations), timed in turn with that study written anew with its
// files. Both on one thread, so that the ratio compares the work of the two whatever the
// machine's cores, and both on their default threads (wall time), as a user meets them.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <filesystem>
#include <vector>

#include "lab/core/study_runner.h"
#include "lab/core/study_writer.h"
#include "lab/core/tables.h"
#include "lab/report/report.h"

#include "bench/paired_timing.h"

namespace {

TStudyPlan DefaultStudy() {
    TStudyPlan plan;
    plan.Tables = {LoadTable("default")};
    plan.Populations = {10, 25, 50, 100, 200};
    return plan;
}

void WriteStudy(const TStudyPlan& plan, const std::filesystem::path& folder, int threads = 1) {
    std::vector<TLabInstance> instances;
    for (const TLabTable& table : plan.Tables) {
        for (const std::int32_t capacity : plan.Capacities) {
            instances.push_back(SolveInstance(table, capacity));
        }
    }
    std::filesystem::create_directories(folder);
    TStudyWriter writer(plan, instances, folder, threads);
    TRunnerOptions options;
    options.Threads = threads;
    RunStudy(plan, instances, writer, options);
    writer.Finish(StudyMeta(plan, {"rucksack-lab", "run", "--population", "10,25,50,100,200"},
                            "2026-01-05T09:30:00Z", 0));
}

std::filesystem::path Folder(const QTemporaryDir& dir, const char* name) {
    return std::filesystem::path(dir.path().toStdString()) / name;
}

// The report of the default study's folder timed in turn with the study written again into
// a scratch folder, both on so many threads (0: the default).
void ReportOfDefaultStudy(benchmark::State& state, int threads) {
    const QTemporaryDir dir;
    const TStudyPlan plan = DefaultStudy();
    const std::filesystem::path study = Folder(dir, "study"), scratch = Folder(dir, "scratch");
    WriteStudy(plan, study, threads);
    TReportOptions options;
    options.Threads = threads;
    bench::TimePair(
        state, [&] { WriteReport(study, options); }, [&] { WriteStudy(plan, scratch, threads); },
        [&] { std::filesystem::remove_all(scratch); });
}

// A study of 100 tables by 5 population sizes (500 settings; 20 runs each, which the report's
// work hardly depends on): its report on the default threads, as a user of a large study
// meets it.
void ReportOf500Settings(benchmark::State& state) {
    const QTemporaryDir dir;
    TStudyPlan plan;
    for (int table = 0; table < 100; ++table) {
        plan.Tables.push_back(LoadTable("random:" + std::to_string(table)));
    }
    plan.Populations = {10, 20, 50, 100, 200};
    plan.Runs = 20;
    WriteStudy(plan, Folder(dir, "study"), 0);
    for (auto _ : state) {
        WriteReport(Folder(dir, "study"), TReportOptions{});
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("ReportOfDefaultStudy/1", ReportOfDefaultStudy, 1)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    benchmark::RegisterBenchmark("ReportOfDefaultStudy/default", ReportOfDefaultStudy, 0)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    benchmark::RegisterBenchmark("ReportOf500Settings/default", ReportOf500Settings)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    return true;
}();

}  // namespace
