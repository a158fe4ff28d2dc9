/*
 * Solves one or more knapsack tables exactly and prints the result as German text or as one JSON
 * line per table. The command set up at the end binds its options to a shared struct and hands
 * back a callable that runs the solve after parsing. A run loads the tables, settles a capacity
 * for each, solves, compares the optimum with the published one and appends the formatted result
 * to a single string. Both formats take the backtracking pick from the same helper, so they report
 * the same selection and weight.
 */
#include <cstdio>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "lab/cli/commands.h"
#include "lab/cli/options.h"
#include "lab/cli/text.h"
#include "lab/core/exact_solve.h"
#include "lab/core/output_format.h"
#include "lab/core/published_check.h"

namespace {

// Capacity stays text until the run, because an absent option and a given one take different paths
// there.
struct TSolveOptions {
    std::string Table = "default";
    std::string Capacity;
    bool Json = false;
};

// Bit 0 stands for item 1, so a selection of binary 101 gives 1 and 3. The numbers come out in
// ascending order, and selection 0 gives an empty list.
std::vector<int> ItemNumbers(TSelectionBits selection) {
    std::vector<int> items;
    for (int item = 1; item <= MaxTableItems; ++item) {
        if (((selection >> (item - 1)) & 1) != 0) {
            items.push_back(item);
        }
    }
    return items;
}

QString ItemList(TSelectionBits selection) {
    const std::vector<int> items = ItemNumbers(selection);
    // An empty selection gets a word of its own, since the joined list would leave a blank after
    // the colon.
    if (items.empty()) {
        return QCoreApplication::translate("rucksack-lab", "keine");
    }
    return Q(fmt::format("{}", fmt::join(items, ", ")));
}

QString Number(std::uint64_t number) {
    return QString::number(number);
}

// The backtracking search keeps the empty selection unless a selection beats 0; else it
// takes the first optimal one it meets, the first listed.
TSelectionBits BacktrackPick(const TExactSolution& solution) {
    // front() needs at least one listed selection whenever the optimum is above 0.
    return solution.Optimum > 0 ? solution.Listed.front() : 0;
}

std::string JsonOf(const TLabTable& table, std::int32_t capacity, const TExactSolution& solution) {
    const TItemList& items = table.Items;
    const TSelectionBits pick = BacktrackPick(solution);
    TOrderedJson result;
    result["table"] = table.Name;
    result["capacity"] = capacity;
    result["value"] = solution.Optimum;
    // This weight belongs to the backtracking pick alone; other optimal selections may weigh more
    // or less.
    result["weight"] = SelectionWeightOf(items, pick);
    result["items"] = ItemNumbers(pick);
    TOrderedJson optima = TOrderedJson::array();
    for (TSelectionBits selection : solution.Listed) {
        optima.push_back(ItemNumbers(selection));
    }
    result["optima"] = optima;
    // The list can be shorter than the number of optimal selections, so its length and the full
    // count are separate keys.
    result["optima_listed"] = solution.Listed.size();
    result["items_count"] = items.Size();
    result["count"] = solution.Count();
    result["weights"] = items.Weights;
    result["values"] = items.Values;
    return JsonLine(result);
}

QString TextOf(const TLabTable& table, std::int32_t capacity, const TExactSolution& solution) {
    const TItemList& items = table.Items;
    const TSelectionBits pick = BacktrackPick(solution);
    QString text = QCoreApplication::translate("rucksack-lab", "Tabelle %1, Maximalgewicht %2\n")
                       .arg(Shown(table.Name), QString::number(capacity)) +
                   QCoreApplication::translate("rucksack-lab", "Gegenstände: %1\n")
                       .arg(QString::number(items.Size())) +
                   QCoreApplication::translate("rucksack-lab", "Optimaler Nutzen: %1\n")
                       .arg(QString::number(solution.Optimum)) +
                   QCoreApplication::translate("rucksack-lab", "Gewicht: %1\n")
                       .arg(QString::number(SelectionWeightOf(items, pick))) +
                   QCoreApplication::translate("rucksack-lab", "Auswahl des Backtrackings: %1\n")
                       .arg(ItemList(pick)) +
                   QCoreApplication::translate("rucksack-lab", "Alle optimalen Auswahlen (%1):\n")
                       .arg(Number(solution.Count()));
    // Weights are worked out per selection, because equal value does not mean equal weight.
    for (TSelectionBits selection : solution.Listed) {
        text += QCoreApplication::translate("rucksack-lab", "  %1 (Gewicht %2)\n")
                    .arg(ItemList(selection), QString::number(SelectionWeightOf(items, selection)));
    }
    // The test also guards the unsigned subtraction below. With 1200 fitting optima and 1000
    // listed, the line reports 200 more.
    if (solution.FittingOptimal > solution.Listed.size()) {
        text +=
            QCoreApplication::translate(
                "rucksack-lab", "  … und %1 weitere, die passen (aufgeführt sind die ersten %2)\n")
                .arg(Number(solution.FittingOptimal - solution.Listed.size()),
                     Number(solution.Listed.size()));
    }
    // Selections over the capacity have fitness 0, so they tie for the optimum only when that is 0
    // too. They get one summary line with their number.
    if (solution.OverCapacityOptimal > 0) {
        text += QCoreApplication::translate(
                    "rucksack-lab",
                    "  dazu jede der %1 Auswahlen über dem Maximalgewicht: sie alle haben dieselbe "
                    "Fitness 0, so dass ein Lauf das Optimum sofort trifft\n")
                    .arg(Number(solution.OverCapacityOptimal));
    }
    return text;
}

int Solve(const TSolveOptions& options, bool capacityGiven) {
    const std::vector<TLabTable> tables = LoadTables(options.Table);
    // The text is parsed only if the option was given; otherwise the empty optional leaves the
    // choice to TableCapacity.
    const std::optional<std::int32_t> given =
        capacityGiven ? std::optional(Integer(options.Capacity, "--capacity")) : std::nullopt;
    std::string out;
    for (const TLabTable& table : tables) {
        const std::int32_t capacity = TableCapacity(table, given);
        const TExactSolution solution = SolveExact(table.Items, capacity);
        // The check comes before formatting, so a table that fails it by an exception adds nothing
        // to the output.
        CheckPublishedOptimum(table, capacity, solution.Optimum);
        if (options.Json) {
            out += JsonOf(table, capacity, solution) + "\n";
        } else {
            // Text blocks are separated by a blank line, which the first one does not get; JSON
            // stays at one line per table.
            out += (out.empty() ? "" : "\n") + Utf8(TextOf(table, capacity, solution));
        }
    }
    // Output is written once after the loop, so an exception at a later table leaves no partial
    // result on stdout.
    std::fputs(out.c_str(), stdout);
    return 0;
}

}  // namespace

// CLI11 keeps references to the option fields and fills them during parsing, after this function
// has returned. The shared pointer captured by the callable keeps them alive until then.
TCommand AddSolveCommand(CLI::App& app, const TLabContext&) {
    auto options = std::make_shared<TSolveOptions>();
    CLI::App* command = app.add_subcommand(
        "solve", Utf8(QCoreApplication::translate(
                     "rucksack-lab",
                     "Das exakte Optimum einer Tabelle von 1 bis 50 Gegenständen: Nutzen, Gewicht, "
                     "die Auswahl des Backtrackings, die Zahl der optimalen Auswahlen und bis zu "
                     "1000 von ihnen")));
    command
        ->add_option("--table", options->Table,
                     Utf8(QCoreApplication::translate(
                         "rucksack-lab",
                         "default (die Starttabelle des Fensters), random:N (die Zufallsbelegung "
                         "aus Generatorzustand N), press:K (die Tabelle nach K Klicks auf "
                         "Zufallsbelegung), gen:KLASSE:N:R:K (erzeugt) oder file:PFAD (CSV, JSON, "
                         "\"n c\" oder Pisingers Blöcke; jede Instanz der Datei, PFAD#NAME eine)")))
        ->type_name(TableTypeName());
    AddCapacityOption(*command, options->Capacity);
    command->add_flag("--json", options->Json,
                      Utf8(QCoreApplication::translate(
                          "rucksack-lab",
                          "Je Tabelle eine Zeile JSON mit value, weight, items, optima (Nummern "
                          "der Gegenstände, ab 1), optima_listed, items_count, count, weights und "
                          "values")));
    // The count is asked when the command runs, since before parsing it would be 0. The name must
    // match the option registered by AddCapacityOption, as CLI11 throws for an unknown one. The
    // raw command pointer belongs to the app, which must outlive the callable.
    return {command,
            [options, command] { return Solve(*options, command->count("--capacity") > 0); }};
}
