// Runs every benchmark, shows them as usual, and then prints the ratios the program is held
// to, each from figures of this same run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "bench/lab_bench.h"
#ifdef RUCKSACK_LAB_PROGRAM
#include "bench/lab_memory.h"
#endif
#include "bench/machine_load.h"
#include "bench/paired_timing.h"

#ifdef RUCKSACK_BENCH_WINDOW
#include <QApplication>

#include "widgets/application.h"
#endif

namespace {

// Thread figures mean something only where the threads had cores of their own.
constexpr int EfficiencyIdleCores = 8;

std::string FixedOne(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Nanoseconds shown in microseconds, or in milliseconds from ten of them.
std::string Duration(double nanoseconds) {
    char text[32];
    // The limit is 1e7 ns, which is 10 ms: 9,900,000 ns prints as 9900.0 us and 12,000,000 ns as
    // 12.0 ms.
    if (nanoseconds >= 1e7) {
        std::snprintf(text, sizeof text, "%.1f ms", nanoseconds / 1e6);
    } else {
        std::snprintf(text, sizeof text, "%.1f us", nanoseconds / 1e3);
    }
    return text;
}

double Nanoseconds(const benchmark::BenchmarkReporter::Run& run) {
    double factor = 1;
    // GetAdjustedRealTime gives the time per iteration in the run's own unit, so the factor brings
    // it back to nanoseconds: 2.5 in a run set to milliseconds becomes 2,500,000. The times kept
    // by the reporter rely on this one unit.
    switch (run.time_unit) {
        case benchmark::kNanosecond:
            factor = 1;
            break;
        case benchmark::kMicrosecond:
            factor = 1e3;
            break;
        case benchmark::kMillisecond:
            factor = 1e6;
            break;
        case benchmark::kSecond:
            factor = 1e9;
            break;
    }
    return run.GetAdjustedRealTime() * factor;
}

// The console's report, remembering each benchmark's time per iteration.
class TRecordingReporter : public benchmark::ConsoleReporter {
  public:
    // Colours only on a terminal.
    TRecordingReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    // With repetitions, only their median is shown (and the fitted growth, where asked for).
    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown;
        for (const Run& run : runs) {
            const bool median = run.aggregate_name == "median";
            // Failed runs are left out of the figures, so a ratio that needs one is printed as not
            // measured rather than worked out from a broken time; the list for the console below
            // does not make that exception.
            if (!run.error_occurred && (run.run_type == Run::RT_Iteration || median)) {
                // benchmark_name() carries the aggregate's suffix, so the median lands under
                // name_median, beside the single runs under the plain name, where a later
                // repetition overwrites an earlier one.
                times_[run.benchmark_name()] = Nanoseconds(run);
                if (const auto floor = run.counters.find(bench::FloorCounter);
                    floor != run.counters.end()) {
                    floors_[run.benchmark_name()] = floor->second.value;
                }
            }
            if (run.run_type == Run::RT_Iteration || median || run.aggregate_name == "BigO" ||
                run.aggregate_name == "RMS") {
                shown.push_back(run);
            }
        }
        ConsoleReporter::ReportRuns(shown);
    }

    // The median of repetitions when there were any, else the one run.
    std::optional<double> Time(const std::string& name) const {
        // The median's key is tried first; the plain name would find just the last repetition.
        for (const std::string& key : {name + "_median", name}) {
            if (const auto found = times_.find(key); found != times_.end()) {
                return found->second;
            }
        }
        return std::nullopt;
    }
    // The floor timed in turn with it (bench/paired_timing.h), in nanoseconds.
    std::optional<double> Floor(const std::string& name) const {
        for (const std::string& key : {name + "_median", name}) {
            if (const auto found = floors_.find(key); found != floors_.end()) {
                return found->second;
            }
        }
        return std::nullopt;
    }

  private:
    std::map<std::string, double> times_;
    std::map<std::string, double> floors_;
};

// The time of `slow` over the sum of the times of `floors`.
void PrintRatio(const TRecordingReporter& reporter, const char* label, const std::string& slow,
                std::initializer_list<std::string> floors, const char* goal) {
    const auto a = reporter.Time(slow);
    // Starts as a sum of zero; one floor without a time turns it into nullopt, and it stays so for
    // the rest of the loop, which runs on to gather the names. A step of 50 us over floors of 30
    // us and 10 us gives 50 / 40 = 1.25.
    std::optional<double> b = 0.0;
    std::string names;
    for (const std::string& floor : floors) {
        const auto time = reporter.Time(floor);
        b = b && time ? std::optional(*b + *time) : std::nullopt;
        names += ", " + floor;
    }
    if (!a || !b || *b <= 0) {
        std::printf("%-70s not measured in this run (%s%s)\n", label, slow.c_str(), names.c_str());
        return;
    }
    std::printf("%-70s %6.2f  (%.1f us / %.1f us)%s\n", label, *a / *b, *a / 1e3, *b / 1e3, goal);
}

void PrintRatio(const TRecordingReporter& reporter, const char* label, const std::string& slow,
                const std::string& floor, const char* goal) {
    // The braces make a list of one, which picks the overload above; without them this function
    // would call itself.
    PrintRatio(reporter, label, slow, {floor}, goal);
}

// The time of a paired benchmark over that of the floor timed in turn with it.
void PrintPairedRatio(const TRecordingReporter& reporter, const char* label,
                      const std::string& name, const char* goal) {
    const auto a = reporter.Time(bench::ManualTime(name));
    const auto b = reporter.Floor(bench::ManualTime(name));
    if (!a || !b || *b <= 0) {
        std::printf("%-70s not measured in this run (%s)\n", label, name.c_str());
        return;
    }
    std::printf("%-70s %6.2f  (%s / %s, timed in turn)%s\n", label, *a / *b, Duration(*a).c_str(),
                Duration(*b).c_str(), goal);
}

// A figure of its own, in milliseconds.
void PrintMilliseconds(const TRecordingReporter& reporter, const char* label,
                       const std::string& name, const char* goal) {
    const auto time = reporter.Time(name);
    if (!time) {
        std::printf("%s not measured in this run (%s)\n", label, name.c_str());
        return;
    }
    std::printf("%s %.2f ms%s\n", label, *time / 1e6, goal);
}

// A ratio of thread figures, judged only where other work left enough cores idle while they
// ran; with the machine's cores and how many were idle.
void PrintThreadFigures(const std::string& label, const std::string& names, std::optional<double> a,
                        std::optional<double> b, std::optional<double> idleCores, int threads,
                        double divisor, const char* goal) {
    // Asked first, so a machine with 4 cores and a call for 8 threads gets this reason even when
    // the benchmarks did run.
    if (bench::Cores() < static_cast<unsigned>(threads)) {
        std::printf("%-70s not measured here: %u cores, fewer than %d threads%s\n", label.c_str(),
                    bench::Cores(), threads, goal);
        return;
    }
    if (!a || !b || *b <= 0) {
        std::printf("%-70s not measured in this run (%s)\n", label.c_str(), names.c_str());
        return;
    }
    // For an efficiency, a is the time on one thread, b the time on many and the divisor the
    // thread count: 800 ms / 125 ms / 8 = 0.80. With a divisor of 1 this is the plain ratio of two
    // times.
    const double ratio = *a / *b / divisor;
    // Unknown is carried as -1, which the figures name as unknown and which also falls below the
    // limit on idle cores, so a ratio without a load figure is not judged.
    const double idle = idleCores ? *idleCores : -1;
    const std::string figures =
        std::to_string(bench::Cores()) + " cores, " +
        (idle < 0 ? std::string("idle unknown") : FixedOne(idle) + " idle") + ", " +
        std::to_string(threads) + " threads: " + FixedOne(*a / 1e6) + " ms / " +
        FixedOne(*b / 1e6) + " ms";
    // The limit is the fixed EfficiencyIdleCores, whatever the thread count. It is compared with
    // the unrounded value, so 7.96 prints as 8.0 idle and is still turned away; the ratio then
    // appears only inside the text.
    if (idle < EfficiencyIdleCores) {
        std::printf(
            "%-70s not measured here: fewer than %d cores idle (%s; %.2f on the busy "
            "machine)%s\n",
            label.c_str(), EfficiencyIdleCores, figures.c_str(), ratio, goal);
        return;
    }
    std::printf("%-70s %6.2f  (%s)%s\n", label.c_str(), ratio, figures.c_str(), goal);
}

// Two thread benchmarks of their own.
void PrintThreadRatio(const TRecordingReporter& reporter, const std::string& label,
                      const std::string& numerator, const std::string& denominator, int threads,
                      double divisor, const char* goal) {
    // The two benchmarks are runs of their own, possibly under different load, so the lower count
    // decides: 9.5 and 6.0 idle cores give 6.0. If either is unknown, the pair is unknown.
    const auto idleA = bench::IdleCores({numerator});
    const auto idleB = bench::IdleCores({denominator});
    PrintThreadFigures(label, numerator + ", " + denominator,
                       reporter.Time(bench::RealTime(numerator)),
                       reporter.Time(bench::RealTime(denominator)),
                       idleA && idleB ? std::optional(std::min(*idleA, *idleB)) : std::nullopt,
                       threads, divisor, goal);
}

// A study on so many threads timed in turn with itself on one: the efficiency of the threads.
void PrintThreadEfficiency(const TRecordingReporter& reporter, const std::string& label,
                           const std::string& name, int threads, const char* goal) {
    // The floor here is the same study on one thread, so it goes on top and the threaded time
    // below, the other way round from PrintPairedRatio; the thread count is also the divisor,
    // which makes 1.0 a perfect speed-up.
    PrintThreadFigures(label, name, reporter.Floor(bench::ManualTime(name)),
                       reporter.Time(bench::ManualTime(name)), bench::IdleCores({name}), threads,
                       threads, goal);
}

// The time per evaluated individual of a paired benchmark over that of the floor timed in
// turn with it.
void PrintPerEvaluation(const TRecordingReporter& reporter, const char* label,
                        const std::string& name, double slowEvaluations, double floorEvaluations,
                        const char* goal) {
    const auto a = reporter.Time(bench::ManualTime(name));
    const auto b = reporter.Floor(bench::ManualTime(name));
    if (!a || !b || *b <= 0) {
        std::printf("%-70s not measured in this run (%s)\n", label, name.c_str());
        return;
    }
    // Each time is divided by its own number of evaluations, neither of which may be zero: 2.2 ms
    // and 2.0 ms over 20,000 evaluations each give 110.0 ns and 100.0 ns, a ratio of 1.10.
    const double perA = *a / slowEvaluations;
    const double perB = *b / floorEvaluations;
    std::printf("%-70s %6.2f  (%.1f ns / %.1f ns)%s\n", label, perA / perB, perA, perB, goal);
}

// The time of one benchmark in milliseconds.
void PrintSetTime(const TRecordingReporter& reporter, const char* label, const std::string& name,
                  const char* note) {
    // Looks the name up as given, so a benchmark that reports under a suffix needs it in the
    // caller's text, as in ReportOf500Settings/default/real_time.
    const auto time = reporter.Time(name);
    if (!time) {
        std::printf("%-70s not measured in this run (%s)\n", label, name.c_str());
        return;
    }
    std::printf("%-70s %.1f ms%s\n", label, *time / 1e6, note);
}

}  // namespace

int main(int argc, char** argv) {
#ifdef RUCKSACK_BENCH_WINDOW
    // The window's benchmarks run on the offscreen platform unless another one is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Qt chooses its platform plugin while the application object is built, so the variable
        // has to be set before that.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    PrepareApplication();
    // Lives until main returns, so the benchmarks have it throughout. It takes the options Qt
    // knows out of argc and argv before the benchmark library sees the rest.
    QApplication application(argc, argv);
    SetUpApplication();
#endif
    // Removes the library's own options from argv, so whatever is left beyond the program's name
    // is unrecognized and ends the program before a benchmark runs.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    TRecordingReporter reporter;
    // Fills the reporter, in which the ratios below look up their times. With a filter on the
    // command line, the benchmarks left out appear there as not measured.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n");
    PrintRatio(reporter, "Ratio: engine step / ideal step (200)", "NextGeneration/200",
               "IdealStep/200", "  goal: at most 1.5");
    PrintRatio(reporter, "Ratio: Naechste Generation (200) in the window / engine step + chart",
               "B_NaechsteClick/200", {"NextGeneration/200", "Draw/200/PaintBox1"},
               "  goal: at most 1.3");
    PrintRatio(reporter, "Ratio: optimale Auswahl in the window / branch-free floor",
               "B_BesteBelegungClick", "BranchFreeOptimum", "  goal: at most 3");
    // Here a large ratio is the aim: the linear variant stands on top, and 15 means
    // NextGeneration/200 takes a fifteenth of its time.
    PrintRatio(reporter, "Ratio: selection linear / prefix (200)", "NextGenerationLinear/200",
               "NextGeneration/200", "  goal: at least 15");
    PrintRatio(reporter, "Ratio: lab step / engine step (200)", "LabStep/200", "LabEngineStep/200",
               "  goal: at most 1.3");
    PrintPairedRatio(reporter, "Ratio: lab step / engine step (200, 50 items)", "LabStepFifty/200",
                     "  goal: at most 1.3");
    PrintRatio(reporter, "Ratio: lab step with elitism 1 and tournament 3 / lab step (200)",
               "LabStepVaried/200", "LabStep/200", "  goal: at most 1.3");
    PrintThreadEfficiency(
        reporter,
        "Ratio: thread efficiency (" + std::to_string(bench::EfficiencyThreads) + " threads)",
        bench::LabStudyName(bench::EfficiencyThreads), bench::EfficiencyThreads,
        "  goal: at least 0.8");
    PrintThreadEfficiency(reporter,
                          "Ratio: thread efficiency (" + std::to_string(bench::EfficiencyThreads) +
                              " threads, 50 items)",
                          bench::FiftyItemStudyName(bench::EfficiencyThreads),
                          bench::EfficiencyThreads, "  goal: at least 0.75");
    // The divisor of 1.0 leaves a plain ratio of times, so 0.5 means the default threads finish in
    // half the time of one; the thread count serves for the check against the cores and for the
    // text.
    PrintThreadRatio(reporter,
                     "Ratio: study on the default threads / study on 1 thread (4000 runs, "
                     "population 10)",
                     bench::ShortRunsName(0), bench::ShortRunsName(1), DefaultShortRunsThreads(),
                     1.0, "  goal: at most 0.5");
    // Both counts are the same constant, so they cancel out in the ratio and matter only for the
    // two times per evaluation printed beside it.
    PrintPerEvaluation(reporter,
                       "Ratio: lab study per evaluation / engine step per evaluation (200)",
                       bench::FloorStudyName, bench::FloorStudyEvaluations,
                       bench::FloorStudyEvaluations, "  goal: at most 1.1");
#ifdef RUCKSACK_LAB_PROGRAM
    if (const auto peak = LabStudyPeakMebibytes()) {
        std::printf(
            "%-70s %.1f MiB  (%d runs x %d generations, population %d, %s, quantiles, "
            "default threads; goal: under 200 MiB)\n",
            "lab memory:", *peak, LabMemoryRuns, LabMemoryGenerations, LabMemoryPopulation,
            LabMemoryTable);
    } else {
        std::printf("%-70s not measured in this run (%s)\n", "lab memory:", LabMemoryName);
    }
#endif
    PrintPairedRatio(reporter, "Ratio: report / study (default study)", "ReportOfDefaultStudy/1",
                     "  goal: at most 0.2");
    PrintPairedRatio(reporter, "Ratio: report / study (default study, default threads)",
                     "ReportOfDefaultStudy/default", "  goal: at most 0.2");
    PrintRatio(reporter, "Ratio: solve 50 items / solve 10 items", bench::SolveFiftyName,
               bench::SolveTenName, "  goal: none, shown (gen:uncorrelated:50:1000:50 / default)");
    PrintSetTime(reporter, "solve: 100 published 50-item instances:", bench::SolveSetName,
                 "  (instances 1 to 100 of gen:uncorrelated:50:1000, by the weight table, one "
                 "core; goal: under 1000 ms)");
#ifdef RUCKSACK_BENCH_WINDOW
    // Kept in a named string because PrintSetTime takes a pointer into it. hardware_concurrency
    // may give 0 where the count cannot be told.
    const std::string cores = "  (100 tables x 5 population sizes, on the default threads of " +
                              std::to_string(std::thread::hardware_concurrency()) +
                              " cores; goal: under 2000 ms)";
    PrintSetTime(reporter, "report: 500 settings:", "ReportOf500Settings/default/real_time",
                 cores.c_str());
#endif
    // The three ratios from here on pass an empty goal: they are shown for comparison.
    PrintRatio(reporter, "Engine: Backtrack / branch-free floor", "Backtrack", "BranchFreeOptimum",
               "");
    PrintRatio(reporter, "Engine, before: plain step (200) / ideal step", "PlainStep/200",
               "IdealStep/200", "");
    PrintRatio(reporter, "Engine, before: plain Backtrack / branch-free floor", "BacktrackPlain",
               "BranchFreeOptimum", "");
    // The window with long texts, in milliseconds of their own: each must answer at once.
    const char* const prompt = "  (goal: under 50 ms)";
    PrintMilliseconds(reporter, "click on a cell holding 1 MB:", "LongText/CellClick", prompt);
    PrintMilliseconds(reporter, "key in a cell holding 1 MB:", "LongText/CellKey", prompt);
    PrintMilliseconds(reporter, "key in a field given 1 MB:", "LongText/FieldKey", prompt);
    PrintMilliseconds(reporter, "click on a field given 1 MB:", "LongText/FieldClick", prompt);
    PrintMilliseconds(
        reporter, "repaint with 1 MB in a cell and given to a field:", "LongText/Repaint", prompt);
    // The goals are text for the reader; no line compares a figure with them, so a missed goal
    // still ends with 0.
    return 0;
}
