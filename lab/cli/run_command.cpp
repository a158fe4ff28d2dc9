/*
 * Runs a whole study and leaves its results in a folder. PlanOf turns the options into a checked
 * plan, and RunCommand solves each table and capacity exactly, lets RunStudy feed a TStudyWriter,
 * and adds the metadata and, for an unsharded study, the report. All files are written to a
 * temporary folder inside the callback of WriteFolder; the summary table and the browser come
 * after it has returned. What can be refused early is checked before the solving starts, because
 * the runs may take long.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <thread>

#include <fmt/format.h>

#include "lab/cli/commands.h"
#include "lab/cli/options.h"
#include "lab/cli/text.h"
#include "lab/cli/variation_options.h"
#include "lab/core/output_folder.h"
#include "lab/core/published_check.h"
#include "lab/core/solve_timing.h"
#include "lab/core/study_meta.h"
#include "lab/core/study_runner.h"
#include "lab/report/language.h"
#include "lab/report/number_format.h"

namespace {

// The options as typed. An empty list means that the option was not given; PlanOf then keeps the
// plan's own default, or the table "default" for Tables. An empty Threads leaves the number to the
// runner, and the shard "0/1" is the whole study. The defaults written here appear again in the
// help texts below and must change with them.
struct TRunOptions {
    std::vector<std::string> Tables;
    std::vector<std::string> Capacities;
    std::vector<std::string> Populations;
    std::vector<std::string> Mutations;
    std::vector<std::string> Crossovers;
    TVariationTexts Variations;
    std::string Runs = "100";
    std::string Generations = "100";
    std::string Seed = "0";
    std::string Threads;
    std::string Shard = "0/1";
    std::string PerGeneration = "quantiles";
    std::vector<std::string> Targets;
    TFolderOptions Folder;
    TReportChoices Report;
};

// A list option as given, or its default when it was not given.
std::vector<std::int32_t> ListOr(const std::vector<std::string>& given, const char* option,
                                 std::vector<std::int32_t> otherwise) {
    // The default applies only to an option that was not given: "--population ," is given, and
    // yields an empty list from IntegerList instead of the default.
    return given.empty() ? otherwise : IntegerList(given, option);
}

// Without --capacity the tables' own capacity: one list when they all bring the same one,
// else each table at its own.
void SetCapacities(const TRunOptions& options, TStudyPlan& plan) {
    if (!options.Capacities.empty()) {
        plan.Capacities = IntegerList(options.Capacities, "--capacity");
        return;
    }
    // One entry per table in the order of plan.Tables, because TableCapacities is matched to the
    // tables by position.
    std::vector<std::int32_t> own;
    for (const TLabTable& table : plan.Tables) {
        own.push_back(TableCapacity(table, std::nullopt));
    }
    // Three tables that bring 20 each become the single list {20}. Tables with 20 and 50 leave
    // Capacities empty and give TableCapacities {20, 50}, so the second table is not also run at
    // 20.
    if (std::all_of(own.begin(), own.end(), [&](std::int32_t c) { return c == own.front(); })) {
        plan.Capacities = {own.front()};
    } else {
        plan.Capacities.clear();
        plan.TableCapacities = std::move(own);
    }
}

// The tables have to be loaded first, since SetCapacities asks them for their capacities, and
// CheckPlan comes last, when each field has its final value.
TStudyPlan PlanOf(const TRunOptions& options) {
    TStudyPlan plan;
    // The conditional yields a temporary vector, which the range-for keeps alive for the whole
    // loop.
    for (const std::string& argument :
         options.Tables.empty() ? std::vector<std::string>{"default"} : options.Tables) {
        // One argument can bring several tables. They are moved out of the temporary list and keep
        // their order, which the summary and the instances rely on when they index plan.Tables.
        for (TLabTable& table : LoadTables(argument)) {
            plan.Tables.push_back(std::move(table));
        }
    }
    SetCapacities(options, plan);
    plan.Populations = ListOr(options.Populations, "--population", plan.Populations);
    plan.Mutations = ListOr(options.Mutations, "--mutation", plan.Mutations);
    plan.Crossovers = ListOr(options.Crossovers, "--crossover", plan.Crossovers);
    plan.Variations = VariationAxes(options.Variations);
    plan.Runs = Integer(options.Runs, "--runs");
    plan.Generations = Integer(options.Generations, "--generations");
    plan.Seed = GeneratorStateOption(options.Seed, "--seed");
    plan.Shard = ShardOption(options.Shard);
    // Choice throws for other words, so a misspelt "all" is refused and does not quietly mean
    // quantiles.
    plan.PerGenerationAll =
        Choice(options.PerGeneration, "--per-generation", {"quantiles", "all"}) == "all";
    plan.Targets = TargetList(options.Targets);
    CheckPlan(plan);
    return plan;
}

// The characters of a UTF-8 text, as a terminal's columns count them for these texts.
std::size_t CodePoints(const std::string& text) {
    // Skips the UTF-8 continuation bytes, so that "ä" with its two bytes counts as one column.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// A few figures of every setting on standard output, written as the messages' language
// writes numbers (as the report does); the folder holds them all. A study that names
// variations shows each setting's variant after its rates, in the options' words.
void PrintSummary(const TStudyPlan& plan, const std::vector<TSettingSummary>& summaries) {
    const TLanguage language = CurrentLanguage();
    const auto decimal = [language](double value, int decimals) {
        return Q(FormatDecimal(value, decimals, language));
    };
    // Must come from the same plan as the summaries, whose Setting is an index into this list.
    const std::vector<TSetting> settings = Settings(plan);
    const bool variants = NamesVariations(plan.Variations);
    // The table and capacity columns as wide as their longest entry (generated tables' names
    // and large capacities), never narrower than for the window's tables.
    std::size_t nameWidth = 18, capacityWidth = 9;
    for (const TSetting& s : settings) {
        // Measures the name after Shown, as it is printed below; the raw name could have another
        // length.
        nameWidth = std::max(nameWidth, CodePoints(Utf8(Shown(plan.Tables[s.Table].Name))));
        capacityWidth = std::max(capacityWidth, fmt::formatted_size("{}", s.Capacity));
    }
    // Doubled braces come out as single ones, so with the widths 18 and 9 the result is "{:<18}
    // {:>9} {:>5} {:>5} {:>6}". As the widths are known only now, the format has to go through
    // fmt::runtime, which gives up the check at compile time: the arguments must fit the fields by
    // hand.
    const std::string headFormat =
        fmt::format("{{:<{}}} {{:>{}}} {{:>5}} {{:>5}} {{:>6}}", nameWidth, capacityWidth);
    // Points into headFormat, which therefore has to stay unchanged until the last row is
    // formatted.
    const char* head = headFormat.c_str();
    const char* variant = " {:>5} {:<12} {:<9} {:<9}";
    const char* tail = " {:>11} {:>22} {:>12} {:>7}\n";
    // The heading uses the same formats as the rows. Numbers would be right-aligned by default but
    // texts would not, so the formats name the alignment to keep the two in line.
    std::string text = fmt::format(fmt::runtime(head),
                                   Utf8(QCoreApplication::translate("rucksack-lab", "Tabelle")),
                                   Utf8(QCoreApplication::translate("rucksack-lab", "Kapazität")),
                                   Utf8(QCoreApplication::translate("rucksack-lab", "Pop.")),
                                   Utf8(QCoreApplication::translate("rucksack-lab", "Mut.")),
                                   Utf8(QCoreApplication::translate("rucksack-lab", "Kreuz.")));
    if (variants) {
        text += fmt::format(fmt::runtime(variant),
                            Utf8(QCoreApplication::translate("rucksack-lab", "Elite")),
                            Utf8(QCoreApplication::translate("rucksack-lab", "Eltern")),
                            Utf8(QCoreApplication::translate("rucksack-lab", "Kreuzung")),
                            Utf8(QCoreApplication::translate("rucksack-lab", "Zu schwer")));
    }
    // A study that names targets shows a row per setting and target.
    const bool targets = NamesTargets(plan.Targets);
    const char* target = " {:>11}";
    if (targets) {
        text += fmt::format(fmt::runtime(target),
                            Utf8(QCoreApplication::translate("rucksack-lab", "Ziel")));
    }
    text += fmt::format(fmt::runtime(tail),
                        Utf8(QCoreApplication::translate("rucksack-lab", "Treffer")),
                        Utf8(QCoreApplication::translate("rucksack-lab", "Quote [95 %]")),
                        Utf8(QCoreApplication::translate("rucksack-lab", "ERT")),
                        Utf8(QCoreApplication::translate("rucksack-lab", "Raten")));
    // With targets several summaries share one setting, so the row looks its setting up by index
    // and does not count along.
    for (const TSettingSummary& summary : summaries) {
        const TSetting& s = settings[summary.Setting];
        text += fmt::format(fmt::runtime(head), Utf8(Shown(plan.Tables[s.Table].Name)), s.Capacity,
                            s.Population, s.Mutation, s.Crossover);
        if (variants) {
            const TRucksackAlgorithm& a = s.Algorithm;
            text += fmt::format(
                fmt::runtime(variant), a.Breeding.Elitism, SelectionName(a.Breeding),
                CrossoverOperatorName(a.Breeding.Crossover), InfeasibleName(a.Infeasible));
        }
        if (targets) {
            // The target as given, with the decimal sign of the language's numbers.
            std::string shown = summary.Target;
            // Changes the text of the target instead of formatting a number, so 0.990 keeps its
            // last zero and shows as 0,990 in German.
            std::replace(shown.begin(), shown.end(), '.',
                         language == TLanguage::German ? ',' : '.');
            text += fmt::format(fmt::runtime(target), shown);
        }
        // The hits are joined to one text first, so that "37/100" is aligned as a whole in its 11
        // columns; the same holds for the rate with its interval.
        text += fmt::format(
            fmt::runtime(tail), fmt::format("{}/{}", summary.Hits, summary.Runs),
            Utf8(QCoreApplication::translate("rucksack-lab", "%1 [%2; %3]")
                     .arg(decimal(summary.HitRate, 3), decimal(summary.HitRateLow, 3),
                          decimal(summary.HitRateHigh, 3))),
            Utf8(decimal(summary.ErtEvaluations, 1)), Utf8(decimal(summary.BlindGuessChance, 3)));
    }
    std::fputs(text.c_str(), stdout);
}

int RunCommand(const TRunOptions& options, const TLabContext& context) {
    const TStudyPlan plan = PlanOf(options);
    // Without --threads the runner picks the number that suits the study and the cores.
    const int threads = options.Threads.empty() ? 0 : ThreadCount(options.Threads);
    const EProgressMode progressMode = ProgressOf(options.Folder);
    // These two checks stand before the solving, so that a mistyped language or a folder that may
    // not be written does not cost the computing time first.
    CheckReportChoices(options.Report);
    CheckOutputFolder(options.Folder.Out, options.Folder.Force);

    // One instance per table and capacity, grouped by table: two tables with --capacity 20,30 give
    // four. The timings are added in the same step and keep the same order.
    std::vector<TLabInstance> instances;
    std::vector<TSolveTiming> timings;
    for (std::size_t t = 0; t < plan.Tables.size(); ++t) {
        const TLabTable& table = plan.Tables[t];
        for (std::int32_t capacity : CapacitiesOfTable(plan, t)) {
            instances.push_back(SolveInstance(table, capacity));
            // Done for each instance before the first run, so an optimum that is refused ends the
            // command before a folder is written.
            CheckPublishedOptimum(table, capacity, instances.back().Optimum);
            timings.push_back(TimeSolves(table.Name, table.Items, capacity));
        }
    }

    // The wall clock gives the time of day for the metadata, while the steady clock measures the
    // duration, which a change of the system time must not distort. Both start after the solving,
    // so that time is not counted.
    const std::string started = IsoTimeNow();
    const auto start = std::chrono::steady_clock::now();
    // Lives outside the callback, because the writer is gone when WriteFolder returns and the
    // summary is printed after that.
    std::vector<TSettingSummary> summaries;
    WriteFolder(options.Folder, [&](const std::filesystem::path& temporary,
                                    const std::atomic<bool>& cancel) {
        // Gets the temporary path and not options.Folder.Out; files written straight to the final
        // name would show an unfinished study there.
        TStudyWriter writer(plan, instances, temporary, threads);
        TProgress progress(progressMode);
        TRunnerOptions runner;
        runner.Threads = threads;
        // Passes on the flag that WriteFolder supplies, by address; it is used while RunStudy runs
        // inside this callback.
        runner.Cancel = &cancel;
        runner.Progress = [&](std::int64_t done, std::int64_t total) {
            progress.Update(done, total);
        };
        RunStudy(plan, instances, writer, runner);
        // Takes the bar away before the later steps, as writing the report can print messages on
        // standard error.
        progress.Clear();
        // Taken before the report is made, so the recorded seconds cover the runs and not the
        // drawing of images.
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        TOrderedJson meta = StudyMeta(plan, context.CommandLine, started, seconds);
        AddSolveTimings(meta, timings);
        // Finish comes before the report, which is given nothing but the folder and so needs the
        // study's files in place.
        writer.Finish(meta);
        summaries = writer.Summaries();
        // Whatever else belongs into the folder is written here, before it takes its name:
        // the report of a whole study (a shard's is made after merge, with report).
        if (plan.Shard.Count == 1) {
            // A copy, since the options are const here. No report option sets Threads, so the
            // number for the runs is handed on; 0 again means no limit of its own.
            TReportChoices report = options.Report;
            report.Threads = threads;
            WriteStudyReport(temporary, report);
        }
    });
    // Reached only when WriteFolder returned without an exception, so the figures on standard
    // output have a finished folder behind them.
    PrintSummary(plan, summaries);
    if (plan.Shard.Count == 1) {
        // Opens the report under the final name, as the temporary path is no longer the place to
        // look. A shard has no report to open.
        OpenReport(options.Folder.Out, options.Report);
    }
    return 0;
}

}  // namespace

TCommand AddRunCommand(CLI::App& app, const TLabContext& context) {
    // Owned jointly with the callback returned at the end, because parsing fills the options after
    // this function has returned.
    auto options = std::make_shared<TRunOptions>();
    CLI::App* command = app.add_subcommand(
        "run",
        Utf8(QCoreApplication::translate(
            "rucksack-lab",
            "Eine Studie: jede Einstellung aus Tabellen, Maximalgewichten, Populationen, "
            "Mutations- und Kreuzungsraten, jede --runs Mal über --generations Generationen; "
            "schreibt einen Ordner und zeigt eine kurze Übersicht")));
    const std::string list = Utf8(QCoreApplication::translate("rucksack-lab", "LISTE"));
    command
        ->add_option("--table", options->Tables,
                     Utf8(QCoreApplication::translate(
                         "rucksack-lab",
                         "default (die Starttabelle des Fensters), random:N (die Zufallsbelegung "
                         "aus Generatorzustand N), press:K (nach K Klicks auf Zufallsbelegung), "
                         "gen:KLASSE:N:R:K oder file:PFAD, je 1 bis 50 Gegenstände; auch mehrmals "
                         "(default)")))
        ->type_name(TableTypeName())
        ->expected(1)
        ->take_all();
    // Each use of such an option takes one text and repeats are collected, so "--capacity 20,30
    // --capacity 40" arrives as two texts, which IntegerList turns into 20, 30 and 40.
    const auto addList = [&](const char* name, std::vector<std::string>& values,
                             const QString& help) {
        command->add_option(name, values, Utf8(help))->type_name(list)->expected(1)->take_all();
    };
    addList("--capacity", options->Capacities,
            QCoreApplication::translate("rucksack-lab",
                                        "Maximalgewichte, durch Kommas getrennt (das der Tabellen, "
                                        "wenn sie eines mitbringen, sonst 20)"));
    addList(
        "--population", options->Populations,
        QCoreApplication::translate("rucksack-lab", "Größen der Generation, je 0 bis 200 (50)"));
    addList("--mutation", options->Mutations,
            QCoreApplication::translate("rucksack-lab", "Mutationsraten in % (5)"));
    addList("--crossover", options->Crossovers,
            QCoreApplication::translate("rucksack-lab", "Kreuzungsraten in % (70)"));
    addList("--targets", options->Targets,
            QCoreApplication::translate(
                "rucksack-lab",
                "Ziele als Anteile des Optimums, durch Kommas getrennt, etwa 0.99,0.95: für "
                "jedes Treffer, Quote, Generationen, ERT und blindes Raten (1)"));
    AddVariationOptions(*command, options->Variations, true);
    AddNumberOption(
        *command, "--runs", options->Runs,
        QCoreApplication::translate("rucksack-lab", "Läufe je Einstellung, 0 bis 4096 (100)"));
    AddGenerationsOption(*command, options->Generations);
    AddNumberOption(*command, "--seed", options->Seed,
                    QCoreApplication::translate(
                        "rucksack-lab",
                        "Lauf r beginnt beim Generatorzustand der Saat, um r × (2^20 + 1) Schritte "
                        "weiter; Lauf 0 der Saat 0 ist das Fenster nach dem Start (0)"));
    AddNumberOption(*command, "--threads", options->Threads,
                    QCoreApplication::translate(
                        "rucksack-lab",
                        "Threads (so viele, wie der Studie nützen, höchstens alle Kerne); das "
                        "Ergebnis ist bei jeder Zahl dasselbe"));
    // With --shard 1/4 and 10 runs, the runs 1, 5 and 9 belong to this part. PlanOf reads the text
    // with ShardOption.
    command
        ->add_option("--shard", options->Shard,
                     Utf8(QCoreApplication::translate(
                         "rucksack-lab",
                         "Nur die Läufe r mit r mod N = K; merge fügt alle N Teile zur ganzen "
                         "Studie zusammen")))
        ->type_name("K/N");
    command
        ->add_option("--per-generation", options->PerGeneration,
                     Utf8(QCoreApplication::translate(
                         "rucksack-lab",
                         "generations.csv: quantiles (Quantile über die Läufe) oder all (eine "
                         "Zeile je Lauf und Generation)")))
        ->type_name(Utf8(QCoreApplication::translate("rucksack-lab", "ART")));
    AddFolderOptions(*command, options->Folder);
    AddReportOptions(*command, options->Report);
    // The options are held by the shared pointer, but the context by reference, so the caller's
    // TLabContext has to outlive the returned command.
    return {command, [options, &context] { return RunCommand(*options, context); }};
}
