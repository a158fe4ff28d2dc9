/*
 * Registers the options that vary the algorithm and later turns their texts into typed axes. The
 * command-line parser fills the TVariationTexts between the two calls, so VariationAxes has to run
 * after parsing. An option that was not given keeps the value its axis starts with, and a word its
 * parser refuses ends in EUsage. Neither function receives the size of a generation, so the upper
 * bounds named in the help are not checked here.
 */
#include "lab/cli/variation_options.h"

#include "lab/cli/commands.h"
#include "lab/cli/options.h"
#include "lab/cli/text.h"

namespace {

// The words of comma-separated lists, or `otherwise` when none was given.
template <class T, class Parse>
std::vector<T> WordList(const std::vector<std::string>& given, const char* option,
                        const char* allowed, Parse parse, std::vector<T> otherwise) {
    // The parser is not run on the default, which comes back as it was passed.
    if (given.empty()) {
        return otherwise;
    }
    std::vector<T> values;
    for (const std::string& word : Words(given)) {
        const auto value = parse(word);
        if (!value) {
            // One arg call with three texts fills the places in a single pass, so a word that
            // itself contains %3 is shown as typed.
            throw EUsage(QCoreApplication::translate("rucksack-lab", "%1 '%2': erlaubt sind %3")
                             .arg(Q(option), Shown(word), Q(allowed)));
        }
        // Order and duplicates are kept: a word given twice yields two values.
        values.push_back(*value);
    }
    return values;
}

}  // namespace

void AddVariationOptions(CLI::App& command, TVariationTexts& texts, bool lists) {
    const std::string type = Utf8(lists ? QCoreApplication::translate("rucksack-lab", "LISTE")
                                        : QCoreApplication::translate("rucksack-lab", "ART"));
    const auto add = [&](const char* name, std::vector<std::string>& values, const QString& help,
                         const std::string& typeName) {
        // CLI11 keeps a reference to values and writes to it while parsing, so texts must live
        // until parsing is done.
        CLI::Option* option = command.add_option(name, values, Utf8(help))->type_name(typeName);
        if (lists) {
            // One argument per occurrence, so the option does not swallow the arguments after it;
            // take_all joins the lists of repeated occurrences.
            option->expected(1)->take_all();
        } else {
            // Without take_all, CLI11's default policy reports a second occurrence as an error.
            option->expected(1);
        }
    };
    add("--elitism", texts.Elitisms,
        lists ? QCoreApplication::translate(
                    "rucksack-lab",
                    "So viele Beste jeder Generation ersetzen die letzten Kinder, je 0 bis zur "
                    "Größe der Generation (0: wie im Fenster)")
              : QCoreApplication::translate("rucksack-lab",
                                            "So viele Beste jeder Generation ersetzen die letzten "
                                            "Kinder (0: wie im Fenster)"),
        lists ? type : Utf8(QCoreApplication::translate("rucksack-lab", "ZAHL")));
    add("--selection", texts.Selections,
        QCoreApplication::translate(
            "rucksack-lab",
            "Die Wahl der Eltern: roulette (Glücksrad wie im Fenster), tournament:S (Turnier "
            "von S, 2 bis zur Größe der Generation) oder rank (nach Rang) (roulette)"),
        type);
    add("--crossover-operator", texts.CrossoverOperators,
        QCoreApplication::translate(
            "rucksack-lab",
            "Die Kreuzung: one-point (ein Schnitt wie im Fenster), two-point (zwei Schnitte) "
            "oder uniform (jedes Gen mit Wahrscheinlichkeit 1/2) (one-point)"),
        type);
    add("--infeasible", texts.Infeasibles,
        QCoreApplication::translate(
            "rucksack-lab",
            "Eine zu schwere Auswahl: zero (ist 0 wert wie im Fenster) oder repair (Gegenstände "
            "mit dem geringsten Nutzen je Gewicht kommen heraus, bis sie passt) (zero)"),
        type);
}

TVariationAxes VariationAxes(const TVariationTexts& texts) {
    TVariationAxes axes;
    // IntegerList takes no fallback, so the call is skipped to keep the default.
    if (!texts.Elitisms.empty()) {
        axes.Elitisms = IntegerList(texts.Elitisms, "--elitism");
    }
    // The current value is copied in as the fallback and also fixes the element type. The allowed
    // words are only message text: keep them in step with the parser beside them.
    axes.Selections = WordList(texts.Selections, "--selection", "roulette, tournament:S, rank",
                               ParseSelection, axes.Selections);
    axes.CrossoverOperators =
        WordList(texts.CrossoverOperators, "--crossover-operator", "one-point, two-point, uniform",
                 ParseCrossoverOperator, axes.CrossoverOperators);
    axes.Infeasibles = WordList(texts.Infeasibles, "--infeasible", "zero, repair", ParseInfeasible,
                                axes.Infeasibles);
    return axes;
}
