/*
 * Turns the column names of the CSV files into spreadsheet titles in the language in force. Both
 * public functions build the table of known titles and pass it to TitleOf, which tries an exact
 * entry first, then two patterns for columns whose names carry a number, and at last gives the
 * name back as it is. No title is kept between calls, so a change of language shows at the next
 * one; only the compiled pattern for quantiles stays. The German texts are the keys of the
 * translations and also what appears where no translation is installed.
 */
#include "lab/report/workbook_names.h"

#include <map>
#include <regex>

#include <QCoreApplication>
#include <QString>

namespace {

// A quantile column's figure by the column's prefix (best_q10: "best").
QString QuantileFigure(const std::string& prefix) {
    // The same context, text and disambiguation as population_best in KnownTitles, so one
    // translation serves both titles.
    if (prefix == "best") {
        return QCoreApplication::translate("rucksack-lab", "Bester der Population", "column title");
    }
    // Shares its translation with best_so_far in the same way; a change of the text in one place
    // alone would make it a second entry to translate.
    if (prefix == "sofar") {
        return QCoreApplication::translate("rucksack-lab", "Bester bisher", "column title");
    }
    // Any other prefix goes into the title untranslated: mean_q50 becomes "mean, 50-%-Quantil".
    return QString::fromStdString(prefix);
}

// The titles by column name, looked up at each call, so that the language in force answers.
std::map<std::string, QString> KnownTitles() {
    // Each text stands as a literal inside its own translate call, because Qt's lupdate gathers
    // texts from the source and can't follow a variable. Literals split over two lines are joined
    // by the compiler and form one key. These titles never pass through arg, so their percent
    // signs are plain text. A column whose name fits neither pattern of TitleOf needs an entry
    // here, or its raw name becomes the title.
    return {
        {"table", QCoreApplication::translate("rucksack-lab", "Tabelle", "column title")},
        {"capacity", QCoreApplication::translate("rucksack-lab", "Kapazität", "column title")},
        {"population",
         QCoreApplication::translate("rucksack-lab", "Populationsgröße", "column title")},
        {"mutation",
         QCoreApplication::translate("rucksack-lab", "Mutationsrate (%)", "column title")},
        {"crossover",
         QCoreApplication::translate("rucksack-lab", "Kreuzungsrate (%)", "column title")},
        {"elitism",
         QCoreApplication::translate("rucksack-lab", "Elite (Individuen)", "column title")},
        {"parent_selection",
         QCoreApplication::translate("rucksack-lab", "Auswahl der Eltern", "column title")},
        {"crossover_operator",
         QCoreApplication::translate("rucksack-lab", "Kreuzungsoperator", "column title")},
        {"infeasible",
         QCoreApplication::translate("rucksack-lab", "Zu schwere Auswahl", "column title")},
        {"run", QCoreApplication::translate("rucksack-lab", "Lauf", "column title")},
        {"start_state", QCoreApplication::translate("rucksack-lab", "Startzustand des Generators",
                                                    "column title")},
        {"optimum", QCoreApplication::translate("rucksack-lab", "Optimum", "column title")},
        {"hit_generation",
         QCoreApplication::translate("rucksack-lab", "Generation des Treffers", "column title")},
        {"best_so_far",
         QCoreApplication::translate("rucksack-lab", "Bester bisher", "column title")},
        {"final_best", QCoreApplication::translate("rucksack-lab", "Bester der letzten Generation",
                                                   "column title")},
        {"generation", QCoreApplication::translate("rucksack-lab", "Generation", "column title")},
        {"runs", QCoreApplication::translate("rucksack-lab", "Läufe", "column title")},
        {"mean_fitness",
         QCoreApplication::translate("rucksack-lab", "Mittlere Fitness", "column title")},
        {"feasible_share",
         QCoreApplication::translate("rucksack-lab", "Anteil gültiger Individuen", "column title")},
        {"hit_share", QCoreApplication::translate("rucksack-lab", "Anteil der Läufe mit Treffer",
                                                  "column title")},
        {"population_best",
         QCoreApplication::translate("rucksack-lab", "Bester der Population", "column title")},
        {"holds_optimum", QCoreApplication::translate(
                              "rucksack-lab", "Optimum in der Population (0/1)", "column title")},
        {"hits", QCoreApplication::translate("rucksack-lab", "Treffer", "column title")},
        {"hit_rate", QCoreApplication::translate("rucksack-lab", "Trefferquote", "column title")},
        {"hit_rate_low", QCoreApplication::translate(
                             "rucksack-lab", "Trefferquote, untere 95-%-Grenze", "column title")},
        {"hit_rate_high", QCoreApplication::translate(
                              "rucksack-lab", "Trefferquote, obere 95-%-Grenze", "column title")},
        {"mean_gap",
         QCoreApplication::translate("rucksack-lab", "Mittlere Lücke zum Optimum", "column title")},
        {"hit_generation_q25",
         QCoreApplication::translate("rucksack-lab", "Generation des Treffers, 25-%-Quantil",
                                     "column title")},
        {"hit_generation_median",
         QCoreApplication::translate("rucksack-lab", "Generation des Treffers, Median",
                                     "column title")},
        {"hit_generation_q75",
         QCoreApplication::translate("rucksack-lab", "Generation des Treffers, 75-%-Quantil",
                                     "column title")},
        {"hit_generation_q25_all",
         QCoreApplication::translate("rucksack-lab",
                                     "Generation des Treffers, alle Läufe, "
                                     "25-%-Quantil",
                                     "column title")},
        {"hit_generation_median_all",
         QCoreApplication::translate("rucksack-lab", "Generation des Treffers, alle Läufe, Median",
                                     "column title")},
        {"hit_generation_q75_all",
         QCoreApplication::translate("rucksack-lab",
                                     "Generation des Treffers, alle Läufe, "
                                     "75-%-Quantil",
                                     "column title")},
        {"evaluations_per_run",
         QCoreApplication::translate("rucksack-lab", "Auswertungen je Lauf", "column title")},
        {"interval_level",
         QCoreApplication::translate("rucksack-lab", "Niveau des Intervalls", "column title")},
        {"mean_relative_gap_of_best",
         QCoreApplication::translate("rucksack-lab", "Mittlere relative Lücke des Besten",
                                     "column title")},
        {"ert_evaluations", QCoreApplication::translate(
                                "rucksack-lab", "ERT (ausgewertete Individuen)", "column title")},
        {"blind_guess_chance",
         QCoreApplication::translate("rucksack-lab", "Chance blinden Ratens", "column title")},
        {"generations",
         QCoreApplication::translate("rucksack-lab", "Generationen", "column title")},
        {"optimal_selections",
         QCoreApplication::translate("rucksack-lab", "Optimale Auswahlen", "column title")},
        {"target",
         QCoreApplication::translate("rucksack-lab", "Ziel (Anteil am Optimum)", "column title")},
        {"target_selections",
         QCoreApplication::translate("rucksack-lab", "Auswahlen am Ziel", "column title")},
        {"target_selections_low",
         QCoreApplication::translate("rucksack-lab", "Auswahlen am Ziel, untere 95-%-Grenze",
                                     "column title")},
        {"target_selections_high",
         QCoreApplication::translate("rucksack-lab", "Auswahlen am Ziel, obere 95-%-Grenze",
                                     "column title")},
        {"blind_guess_chance_low",
         QCoreApplication::translate("rucksack-lab", "Chance blinden Ratens, untere 95-%-Grenze",
                                     "column title")},
        {"blind_guess_chance_high",
         QCoreApplication::translate("rucksack-lab", "Chance blinden Ratens, obere 95-%-Grenze",
                                     "column title")},
        {"blind_guess_estimated",
         QCoreApplication::translate("rucksack-lab", "Blindes Raten geschätzt (0/1)",
                                     "column title")},
    };
}

// Takes the table from the caller, so that a list of columns pays for its translations once. The
// order of the tests runs from the exact name to the general pattern, and the result is never
// empty for a name that isn't.
std::string TitleOf(const std::map<std::string, QString>& titles, const std::string& column) {
    // Columns such as hit_generation_q25 depend on this lookup: the test for targets below wants a
    // digit where they have a q, and the quantile pattern allows no underscore in the prefix, so
    // without their entry they would keep their raw name.
    if (const auto found = titles.find(column); found != titles.end()) {
        return found->second.toStdString();
    }
    // One column for each target, its value written at the end of the name, so the titles can't be
    // listed in the table.
    const std::string targetHit = "hit_generation_";
    // rfind with position 0 looks at the start of the name alone, which makes it a test for the
    // prefix. Something must follow the prefix and begin with a digit; what comes after that digit
    // isn't checked. The bare "hit_generation_" falls through to the end and is returned
    // unchanged.
    if (column.rfind(targetHit, 0) == 0 && column.size() > targetHit.size() &&
        column[targetHit.size()] >= '0' && column[targetHit.size()] <= '9') {
        // The rest of the name goes into the title as it is written there: hit_generation_0.95
        // gives "Generation am Ziel 0.95", with the point kept in every language. A translation
        // has to keep the %1, or the target is lost from the title.
        return QCoreApplication::translate("rucksack-lab", "Generation am Ziel %1", "column title")
            .arg(QString::fromStdString(column.substr(targetHit.size())))
            .toStdString();
    }
    // Compiled at the first call that gets this far and kept, since building a regex costs far
    // more than a match. The language initialises it once even if several threads arrive together,
    // and matching only reads it.
    static const std::regex quantile(R"(([a-z]+)_q([0-9]+))");
    std::smatch match;
    // regex_match wants the whole name to fit, so best_q10 splits into "best" and "10", while
    // best_q10_all or a name with a capital letter doesn't match.
    if (std::regex_match(column, match, quantile)) {
        // The arg with two strings fills both places in one pass. The percent sign before
        // "-Quantil" has no digit after it and so stays: sofar_q90 becomes "Bester bisher,
        // 90-%-Quantil". Numbered places let a translation put the two in another order.
        return QCoreApplication::translate("rucksack-lab", "%1, %2-%-Quantil", "column title")
            .arg(QuantileFigure(match[1].str()), QString::fromStdString(match[2].str()))
            .toStdString();
    }
    // An unknown column still gets a heading, so a new one in the CSV files shows up under its raw
    // name instead of failing the workbook.
    return column;
}

}  // namespace

// Translates the whole table for a single title; for a row of headings ColumnTitles does that work
// once.
std::string ColumnTitle(const std::string& column) {
    return TitleOf(KnownTitles(), column);
}

// Gives one title for each column in the same order, repeated names included, so that title and
// column can be matched by position. An empty list gives an empty one.
std::vector<std::string> ColumnTitles(const std::vector<std::string>& columns) {
    // Local to the call on purpose: a static table would hold on to the language of the first
    // call.
    const std::map<std::string, QString> titles = KnownTitles();
    std::vector<std::string> named;
    for (const std::string& column : columns) {
        named.push_back(TitleOf(titles, column));
    }
    return named;
}
