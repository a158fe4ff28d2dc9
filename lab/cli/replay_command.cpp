/*
 * Replays a single run of a study and prints it generation by generation, as an aligned table or
 * as CSV. Replay builds a study plan with one value on each axis, so the plan's own checks and its
 * Settings apply, and then solves the instance for its optimum. It derives the start state from
 * seed, run number and table, steps a TLabRun through the generations and formats the record. The
 * text is collected completely before it is printed, so an option that is refused leaves standard
 * output empty.
 */
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "lab/cli/commands.h"
#include "lab/cli/options.h"
#include "lab/cli/text.h"
#include "lab/cli/variation_options.h"
#include "lab/core/lab_run.h"
#include "lab/core/output_format.h"
#include "lab/core/published_check.h"

namespace {

// The items an individual packs, 1 to n.
std::vector<int> ItemsOf(const TIndividual& individual, int items) {
    // Genes counts from 0 and item numbers from 1, so the genes 1, 0, 0, 1 give the items 1 and 4.
    // The individual must hold at least as many genes as the given number of items.
    std::vector<int> packed;
    for (int item = 1; item <= items; ++item) {
        if (individual.Genes[static_cast<std::size_t>(item - 1)] != 0) {
            packed.push_back(item);
        }
    }
    return packed;
}

// "1, 4, 7, 23"; nothing packed is a dash.
std::string ItemNumbers(const std::vector<int>& items) {
    if (items.empty()) {
        return "–";
    }
    std::string text;
    for (int item : items) {
        text += (text.empty() ? "" : ", ") + std::to_string(item);
    }
    return text;
}

// Columns of a UTF-8 text: its characters, not its bytes.
std::size_t Width(const std::string& text) {
    // Continuation bytes of UTF-8 have the top bits 10 and are skipped, so each character counts
    // once by its first byte: the dash for an empty selection has three bytes and counts as 1.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Holds the values as text until Replay reads them, so that a bad number is reported by the
// functions of options.h with the option's name. The defaults are repeated in the help texts and
// must change together with them. Capacity has none, because without the option TableCapacity
// decides from the table.
struct TReplayOptions {
    std::string Table = "default";
    std::string Capacity;
    std::string Population = "50";
    std::string Mutation = "5";
    std::string Crossover = "70";
    std::string Generations = "100";
    std::string Seed = "0";
    std::string Run = "0";
    TVariationTexts Variations;
    std::vector<std::string> Targets;
    bool Csv = false;
};

int Replay(const TReplayOptions& options, bool capacityGiven) {
    TStudyPlan plan;
    plan.Tables = {LoadTable(options.Table)};
    // Goes by whether the option was given and not by an empty text, so an empty --capacity still
    // reaches Integer instead of passing for the table's own capacity.
    plan.Capacities = {TableCapacity(
        plan.Tables.front(),
        capacityGiven ? std::optional(Integer(options.Capacity, "--capacity")) : std::nullopt)};
    plan.Populations = {Integer(options.Population, "--population")};
    plan.Mutations = {Integer(options.Mutation, "--mutation")};
    plan.Crossovers = {Integer(options.Crossover, "--crossover")};
    plan.Variations = VariationAxes(options.Variations);
    // The variation options can span several variants, but a replay shows one setting; without
    // this check the front() of the settings below would silently pick the first.
    if (Variants(plan.Variations).size() > 1) {
        throw EUsage(QCoreApplication::translate(
            "rucksack-lab",
            "replay zeigt einen Lauf einer Einstellung: --elitism, --selection, "
            "--crossover-operator und --infeasible nehmen je einen Wert"));
    }
    plan.Generations = Integer(options.Generations, "--generations");
    plan.Seed = GeneratorStateOption(options.Seed, "--seed");
    const std::int32_t run = Integer(options.Run, "--run");
    // Checked before the addition below, which would overflow for the largest 32-bit number.
    if (run < 0 || run >= MaxRuns) {
        throw EUsage(QCoreApplication::translate("rucksack-lab",
                                                 "--run %1: erlaubt sind die Läufe 0 bis 4095")
                         .arg(QString::number(run)));
    }
    // Runs count from 0, so a plan that contains run 7 needs 8 runs. Just the asked one is
    // computed.
    plan.Runs = run + 1;
    plan.PerGenerationAll = true;  // one run holds nothing for quantiles
    plan.Targets = TargetList(options.Targets);
    CheckPlan(plan);

    // Each axis holds one value by now, so the first setting is the one asked for.
    const TSetting setting = Settings(plan).front();
    const TLabInstance instance = SolveInstance(plan.Tables.front(), setting.Capacity);
    CheckPublishedOptimum(plan.Tables.front(), setting.Capacity, instance.Optimum);
    // A table after K presses of "Zufallsbelegung": the run starts where the window's generator
    // stands after them.
    TRandomSource startSource{StartState(plan.Seed, run)};
    startSource.Advance(plan.Tables.front().DrawsBefore);
    // Read after Advance: this state starts the run and is also the one printed as Startzustand,
    // so the seed's own state would be wrong in both places.
    const std::uint32_t start = startSource.RandomSeed;
    TLabRun lab(instance, setting, run, start, plan.Generations);
    // Beyond the window's ten items, whose selections the window shows, each generation's best
    // selection so far by its item numbers.
    const bool showSelections = instance.ItemCount() > TableItemCount;
    // Entry g belongs to generation g; the list stays empty for small tables.
    std::vector<std::vector<int>> selections;
    const auto keep = [&] {
        if (showSelections) {
            selections.push_back(ItemsOf(lab.Generation().BestIndividual, instance.ItemCount()));
        }
    };
    // Records the starting generation before the first step. With 100 generations the list thus
    // gets 101 entries, and selections[g] fits generations[g] when the rows are written.
    keep();
    for (std::int32_t g = 0; g < plan.Generations; ++g) {
        lab.Step();
        keep();
    }

    const auto& generations = lab.Record().Generations;
    // With targets below the optimum, whether each generation's best reaches each of them.
    const std::vector<TTarget> targets(plan.Targets.begin() + 1, plan.Targets.end());
    // Takes the best of the population in generation g and not the best so far, so a cell can fall
    // from 1 back to 0 later. The optimum is left out of targets, since it has the column
    // holds_optimum; this relies on TargetList putting it first.
    const auto reached = [&](std::size_t g) {
        std::string cells;
        for (const TTarget& target : targets) {
            cells += ReachesTarget(generations[g].PopulationBest, instance.Optimum, target) ? ",1"
                                                                                            : ",0";
        }
        return cells;
    };
    std::string text;
    if (options.Csv) {
        // The order of the columns is fixed here and again in the row loop below: the items, if
        // shown, come before the target columns in both.
        text = "generation,population_best,best_so_far,holds_optimum";
        text += showSelections ? ",best_so_far_items" : "";
        for (const TTarget& target : targets) {
            text += ",reaches_" + target.Text;
        }
        text += "\n";
        for (std::size_t g = 0; g < generations.size(); ++g) {
            text += fmt::format("{},{},{},{}", g, generations[g].PopulationBest,
                                generations[g].BestSoFar, generations[g].HoldsOptimum ? 1 : 0);
            // The item numbers are themselves separated by commas, so the text goes through
            // CsvText to stay one field.
            text += showSelections ? "," + CsvText(ItemNumbers(selections[g])) : "";
            text += reached(g) + "\n";
        }
    } else {
        const QString yes = QCoreApplication::translate("rucksack-lab", "ja");
        const QString no = QCoreApplication::translate("rucksack-lab", "nein");
        // Passing the values in one call to arg replaces the markers in a single pass, so a table
        // name that happens to contain %2 is left as it is.
        text = Utf8(QCoreApplication::translate(
                        "rucksack-lab",
                        "# Tabelle %1, Maximalgewicht %2, Population %3, Mutation %4, Kreuzung %5, "
                        "Lauf %6 der Saat %7: Startzustand %8, Optimum %9\n")
                        .arg(Shown(instance.Table), QString::number(setting.Capacity),
                             QString::number(setting.Population), QString::number(setting.Mutation),
                             QString::number(setting.Crossover), QString::number(run),
                             QString::number(plan.Seed), QString::number(start),
                             QString::number(instance.Optimum)));
        if (NamesVariations(plan.Variations)) {
            text += Utf8(QCoreApplication::translate("rucksack-lab", "# Variante: %1\n")
                             .arg(Q(VariantText(setting.Algorithm))));
        }
        for (const TTarget& target : targets) {
            // Empty when the run did not reach the target, which is told apart from reaching it in
            // generation 0.
            const auto hit = FirstGenerationReaching(lab.Record(), instance.Optimum, target);
            text += Utf8(
                hit ? QCoreApplication::translate(
                          "rucksack-lab", "# Ziel %1 des Optimums: erreicht in Generation %2\n")
                          .arg(Q(target.Text), QString::number(*hit))
                    : QCoreApplication::translate("rucksack-lab",
                                                  "# Ziel %1 des Optimums: nicht erreicht\n")
                          .arg(Q(target.Text)));
        }
        const std::string heads[] = {
            Utf8(QCoreApplication::translate("rucksack-lab", "Generation")),
            Utf8(QCoreApplication::translate("rucksack-lab", "Bester")),
            Utf8(QCoreApplication::translate("rucksack-lab", "Bester bisher")),
            Utf8(QCoreApplication::translate("rucksack-lab", "Optimum")),
        };
        const std::string selectionHead =
            Utf8(QCoreApplication::translate("rucksack-lab", "Auswahl des bisher Besten"));
        // The answers' column as wide as its widest word, so that the selections line up.
        const std::size_t answer = std::max({Width(Utf8(yes)), Width(Utf8(no)), Width(heads[3])});
        // Serves the heading and the rows alike, so both share the same widths. The generic
        // parameters take texts for the one and numbers for the other, and g picks the selection:
        // an index past the end, as the heading passes it, prints the column's title instead.
        const auto line = [&](const auto& generation, const auto& best, const auto& soFar,
                              const std::string& holds, std::size_t g) {
            std::string row =
                fmt::format("{:>10}  {:>12}  {:>13}  {}", generation, best, soFar, holds);
            if (showSelections) {
                // Pads by characters, since a translated word may hold more bytes than columns.
                // With the German words the column is 7 wide (Optimum), so "ja" gets 7 blanks,
                // "nein" 5 and the heading 2. The min keeps the unsigned difference from wrapping.
                row += std::string(answer + 2 - std::min(answer, Width(holds)), ' ') +
                       (g < selections.size() ? ItemNumbers(selections[g]) : selectionHead);
            }
            return row + "\n";
        };
        text += line(heads[0], heads[1], heads[2], heads[3], selections.size());
        for (std::size_t g = 0; g < generations.size(); ++g) {
            text += line(g, generations[g].PopulationBest, generations[g].BestSoFar,
                         Utf8(generations[g].HoldsOptimum ? yes : no), g);
        }
    }
    std::fputs(text.c_str(), stdout);
    return 0;
}

}  // namespace

TCommand AddReplayCommand(CLI::App& app, const TLabContext&) {
    // The parser writes into these options after this function has returned; the shared pointer in
    // the returned callback keeps them alive until the command has run.
    auto options = std::make_shared<TReplayOptions>();
    CLI::App* command = app.add_subcommand(
        "replay", Utf8(QCoreApplication::translate(
                      "rucksack-lab",
                      "Ein Lauf Generation für Generation: derselbe, den das Fenster für Tabelle, "
                      "Parameter und Startzustand zeigt (Lauf 0 der Saat 0 ist das Fenster nach "
                      "dem Start)")));
    command
        ->add_option(
            "--table", options->Table,
            Utf8(QCoreApplication::translate(
                "rucksack-lab",
                "default, random:N, press:K, gen:KLASSE:N:R:K oder file:PFAD, eine Tabelle "
                "von 1 bis 50 Gegenständen (default); press:K beginnt, wo das Fenster nach K "
                "Klicks auf Zufallsbelegung steht")))
        ->type_name(TableTypeName());
    AddCapacityOption(*command, options->Capacity);
    AddNumberOption(
        *command, "--population", options->Population,
        QCoreApplication::translate("rucksack-lab", "Die Größe der Generation, 0 bis 200 (50)"));
    AddNumberOption(*command, "--mutation", options->Mutation,
                    QCoreApplication::translate("rucksack-lab", "Die Mutationsrate in % (5)"));
    AddNumberOption(*command, "--crossover", options->Crossover,
                    QCoreApplication::translate("rucksack-lab", "Die Kreuzungsrate in % (70)"));
    AddVariationOptions(*command, options->Variations, false);
    AddGenerationsOption(*command, options->Generations);
    // expected(1) lets each --targets take one value, so a following word is not swallowed as
    // another target; take_all collects the values when the option is repeated.
    command
        ->add_option("--targets", options->Targets,
                     Utf8(QCoreApplication::translate(
                         "rucksack-lab",
                         "Ziele als Anteile des Optimums, durch Kommas getrennt, etwa 0.99,0.95: "
                         "die erste Generation an jedem, mit --csv je eine Spalte reaches_<Ziel>")))
        ->type_name(Utf8(QCoreApplication::translate("rucksack-lab", "LISTE")))
        ->expected(1)
        ->take_all();
    AddNumberOption(
        *command, "--seed", options->Seed,
        QCoreApplication::translate("rucksack-lab", "Die Saat der Studie, 0 bis 4294967295 (0)"));
    AddNumberOption(*command, "--run", options->Run,
                    QCoreApplication::translate(
                        "rucksack-lab",
                        "Der Lauf der Studie, 0 bis 4095; er beginnt beim Zustand der Saat, "
                        "um Lauf × (2^20 + 1) Schritte weiter (0)"));
    command->add_flag(
        "--csv", options->Csv,
        Utf8(QCoreApplication::translate(
            "rucksack-lab", "CSV: generation,population_best,best_so_far,holds_optimum")));
    // The count is asked when the callback runs, after parsing; at this point it would still be 0.
    return {command,
            [options, command] { return Replay(*options, command->count("--capacity") > 0); }};
}
