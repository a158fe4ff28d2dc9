#include <cstdio>
#include <memory>

#include <fmt/format.h>

#include "lab/cli/commands.h"
#include "lab/cli/options.h"
#include "lab/cli/text.h"
#include "lab/core/instance.h"
#include "lab/core/output_format.h"

namespace {

struct TSolveOptions {
    std::string Table = "default";
    std::string Capacity = "20";
    bool Json = false;
};

QString ItemList(int key) {
    const std::vector<int> items = ItemsOfKey(key);
    if (items.empty()) {
        return QCoreApplication::translate("rucksack-lab", "keine");
    }
    return Q(fmt::format("{}", fmt::join(items, ", ")));
}

int Solve(const TSolveOptions& options) {
    const TLabTable table = LoadTable(options.Table);
    const std::int32_t capacity = Integer(options.Capacity, "--capacity");
    const TLabInstance instance = SolveInstance(table, capacity);
    const auto pick = static_cast<std::size_t>(instance.BacktrackKey);
    if (options.Json) {
        TOrderedJson result;
        result["table"] = instance.Table;
        result["capacity"] = capacity;
        result["value"] = instance.Optimum;
        result["weight"] = instance.Weights[pick];
        result["items"] = ItemsOfKey(instance.BacktrackKey);
        TOrderedJson optima = TOrderedJson::array();
        for (int key : instance.OptimalKeys) {
            optima.push_back(ItemsOfKey(key));
        }
        result["optima"] = optima;
        std::printf("%s\n", JsonLine(result).c_str());
        return 0;
    }
    QString text = QCoreApplication::translate("rucksack-lab", "Tabelle %1, Maximalgewicht %2\n")
                       .arg(Shown(instance.Table), QString::number(capacity)) +
                   QCoreApplication::translate("rucksack-lab", "Optimaler Nutzen: %1\n")
                       .arg(QString::number(instance.Optimum)) +
                   QCoreApplication::translate("rucksack-lab", "Gewicht: %1\n")
                       .arg(QString::number(instance.Weights[pick])) +
                   QCoreApplication::translate("rucksack-lab", "Auswahl des Backtrackings: %1\n")
                       .arg(ItemList(instance.BacktrackKey)) +
                   QCoreApplication::translate("rucksack-lab", "Alle optimalen Auswahlen (%1):\n")
                       .arg(QString::number(instance.OptimalKeys.size()));
    for (int key : instance.OptimalKeys) {
        text += QCoreApplication::translate("rucksack-lab", "  %1 (Gewicht %2)\n")
                    .arg(ItemList(key),
                         QString::number(instance.Weights[static_cast<std::size_t>(key)]));
    }
    std::fputs(Utf8(text).c_str(), stdout);
    return 0;
}

}  // namespace

TCommand AddSolveCommand(CLI::App& app, const TLabContext&) {
    auto options = std::make_shared<TSolveOptions>();
    CLI::App* command = app.add_subcommand(
        "solve", Utf8(QCoreApplication::translate(
                     "rucksack-lab",
                     "Das exakte Optimum einer Tabelle: Nutzen, Gewicht, die Auswahl des "
                     "Backtrackings und jede optimale Auswahl")));
    command
        ->add_option("--table", options->Table,
                     Utf8(QCoreApplication::translate(
                         "rucksack-lab",
                         "default (die Starttabelle des Fensters), random:N (die Zufallsbelegung "
                         "aus Generatorzustand N) oder file:PFAD (CSV oder JSON)")))
        ->type_name(TableTypeName());
    AddCapacityOption(*command, options->Capacity);
    command->add_flag("--json", options->Json,
                      Utf8(QCoreApplication::translate(
                          "rucksack-lab",
                          "Ein JSON-Objekt mit value, weight, items und optima (Nummern der "
                          "Gegenstände, ab 1)")));
    return {command, [options] { return Solve(*options); }};
}
