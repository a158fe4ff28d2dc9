/*
 * Writes the report's text sections as HTML: the lead, the description of the study and the table
 * of results. StudySection lists the distinct values of each parameter and the command line.
 * SummarySection writes the headings and then one row per setting, or per setting and target,
 * whose cells come from SummaryCells; both must agree on the order of the columns, including the
 * two optional ones. Text passes through Html() before it is put into markup, and strings that are
 * already HTML are inserted unchanged, so each helper has to be clear about which of the two it
 * takes and returns.
 */
#include "lab/report/report_sections.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "lab/report/report_plots.h"
#include "lab/report/shell_command.h"
#include "lab/report/workbook.h"

namespace {

// A name that TableName leaves unchanged is the study's own text and goes through Verbatim; a
// translated one such as "Starttabelle" is ordinary text of the page. Both ways return HTML.
QString TableCell(const std::string& table) {
    const QString name = TableName(table);
    return name == QString::fromStdString(table) ? Verbatim(name) : Html(name);
}

// Lists each value once, in the order of first appearance and not sorted: populations 50, 20, 50
// give "50, 20". The result is inserted into the page as it is, so format has to return finished
// HTML.
template <typename T, typename F>
QString DistinctList(const TStudy& study, T TStudySetting::*field, F format) {
    std::vector<T> values;
    for (const TSettingResults& results : study.Settings) {
        if (std::find(values.begin(), values.end(), results.Setting.*field) == values.end()) {
            values.push_back(results.Setting.*field);
        }
    }
    QStringList shown;
    for (const T& value : values) {
        shown << format(value);
    }
    return shown.join(QStringLiteral(", "));
}

// Lowest and highest of a figure over the settings, as a range "a bis b" (or one value).
QString Range(const TStudy& study, double TSummaryFigures::*field, const TNumbers& numbers) {
    // Starts with the bounds swapped, so the first setting replaces both; this works for shares
    // between 0 and 1 only. At least one setting is needed, which Lead checks before it calls. A
    // NaN loses both comparisons and leaves the bounds as they were.
    double low = 1, high = 0;
    for (const TSettingResults& results : study.Settings) {
        low = std::min(low, results.Summary.*field);
        high = std::max(high, results.Summary.*field);
    }
    // Compares the printed texts, not the numbers: 0.801 and 0.804 both read 80 %, and a range
    // from 80 % to 80 % would say nothing.
    if (numbers.Percent(low, 0) == numbers.Percent(high, 0)) {
        return numbers.Percent(low, 0);
    }
    return QCoreApplication::translate("rucksack-lab", "%1 bis %2")
        .arg(numbers.Percent(low, 0), numbers.Percent(high, 0));
}

}  // namespace

QString StudySection(const TStudy& study, const TNumbers& numbers) {
    const TMeta& meta = study.Meta;
    // Escapes the term but not the value, which callers pass as HTML.
    auto row = [](const QString& term, const QString& value) {
        return QStringLiteral("<dt>%1</dt><dd>%2</dd>\n").arg(Html(term), value);
    };
    auto integer = [&numbers](std::int64_t v) { return Html(numbers.Integer(v)); };
    auto percent = [&numbers](std::int64_t v) {
        return Html(numbers.Percent(static_cast<double>(v) / 100.0, 0));
    };
    QString list;
    list += row(QCoreApplication::translate("rucksack-lab", "Tabellen"),
                DistinctList(study, &TStudySetting::Table, TableCell));
    list += row(QCoreApplication::translate("rucksack-lab", "Kapazitäten"),
                DistinctList(study, &TStudySetting::Capacity, integer));
    list += row(QCoreApplication::translate("rucksack-lab", "Größen der Generation"),
                DistinctList(study, &TStudySetting::Population, integer));
    list += row(QCoreApplication::translate("rucksack-lab", "Mutationsraten"),
                DistinctList(study, &TStudySetting::Mutation, percent));
    list += row(QCoreApplication::translate("rucksack-lab", "Kreuzungsraten"),
                DistinctList(study, &TStudySetting::Crossover, percent));
    // Shown as whole combinations, because the four parts listed one by one would not tell which
    // of them were run together. They are separated by semicolons, as each label is itself a list
    // of parts.
    if (NamesVariants(study)) {
        QStringList variants;
        for (const TSettingResults& results : study.Settings) {
            const QString label = Html(VariantLabel(results.Setting));
            if (!variants.contains(label)) {
                variants << label;
            }
        }
        list += row(QCoreApplication::translate("rucksack-lab", "Varianten des Algorithmus"),
                    variants.join(QStringLiteral("; ")));
    }
    // Runs, generations and seed are optional in the study's data; a missing one drops its row
    // instead of showing a zero.
    if (meta.Runs) {
        list += row(QCoreApplication::translate("rucksack-lab", "Läufe je Einstellung"),
                    integer(*meta.Runs));
    }
    if (meta.Generations) {
        list += row(QCoreApplication::translate("rucksack-lab", "Generationen je Lauf"),
                    integer(*meta.Generations));
    }
    if (meta.Seed) {
        // The text has %1 twice, and a single arg() fills both places. QString::number writes the
        // seed in plain digits whatever the language, so it can be copied into a command.
        list +=
            row(QCoreApplication::translate("rucksack-lab", "Startwert"),
                Html(QCoreApplication::translate(
                         "rucksack-lab",
                         "%1 (Lauf r beginnt beim Zufallszustand %1, um r × (2^20 + 1) Schritte "
                         "weitergerückt: in jeder Einstellung derselbe Start)")
                         .arg(QString::number(*meta.Seed))));
    }
    QString section =
        QStringLiteral("<section id=\"study\">\n<h2>%1</h2>\n<dl class=\"settings\">\n%2</dl>\n")
            .arg(Html(QCoreApplication::translate("rucksack-lab", "Die Studie")), list);
    // Both texts go into one arg() call, which replaces all places in a single pass. With two
    // chained calls, a "%2" inside the first text would be taken for a place to fill.
    section +=
        QStringLiteral("<p>%1</p>\n<pre><code translate=\"no\">%2</code></pre>\n")
            .arg(
                Html(QCoreApplication::translate("rucksack-lab", "Dieser Befehl hat sie erzeugt:")),
                Html(ShellCommand(meta.CommandLine)));
    return section + QStringLiteral("</section>\n");
}

namespace {

// Generations to the optimum as "median (q25–q75)"; over all runs a quartile that falls on a
// run without a hit is "> G".
QString GenerationsText(double median, double q25, double q75, std::int64_t generations,
                        const TNumbers& numbers) {
    // NaN marks a quartile that falls on a run without a hit. With 200 generations, a median of
    // 35, a lower quartile of 20 and an upper one of NaN, the cell reads "35 (20–> 200)".
    const auto one = [&](double value) {
        return std::isnan(value) ? QStringLiteral("> %1").arg(numbers.Integer(generations))
                                 : numbers.Shortest(value, 1);
    };
    return QStringLiteral("%1 (%2–%3)").arg(one(median), one(q25), one(q75));
}

// A cell with the value the page's script sorts it by (a number, or the text itself).
QString Cell(const QString& html, double sortKey) {
    // The attribute has to hold a plain number, so infinity becomes 1e300, beyond any real figure,
    // and NaN becomes an empty key. The 17 significant digits are enough to tell any two doubles
    // apart, so values that look alike once rounded still sort correctly.
    const QString key = std::isnan(sortKey) ? QStringLiteral("")
                        : std::isinf(sortKey)
                            ? QString::fromLatin1(sortKey > 0 ? "1e300" : "-1e300")
                            : QString::number(sortKey, 'g', 17);
    return QStringLiteral("<td class=\"number\" data-sort=\"%1\">%2</td>").arg(key, html);
}

}  // namespace

namespace {

// A setting's row of the table at one target: its cells after the table's name.
QStringList SummaryCells(const TStudySetting& setting, const TSummaryFigures& s, bool variants,
                         const std::pair<QString, double>* target, const QString& links,
                         const TNumbers& numbers) {
    // Without runs there is neither an interval nor a median to show. Both columns then print the
    // bare hit rate, since a NaN median would otherwise read "> G", as though runs had been made
    // and had failed.
    const bool noRuns = s.Runs == 0;
    // An estimate of blind guessing is marked with "≈" and given with its interval.
    const QString guess = s.BlindGuessEstimated
                              ? QCoreApplication::translate("rucksack-lab", "≈ %1 (%2 bis %3)")
                                    .arg(numbers.Percent(s.BlindGuessChance, 1),
                                         numbers.Percent(s.BlindGuessChanceLow, 1),
                                         numbers.Percent(s.BlindGuessChanceHigh, 1))
                              : numbers.Percent(s.BlindGuessChance, 1);
    // The sort keys are the raw figures, not the rounded texts. Where a median is missing, because
    // it falls on a failed run or there was no hit at all, the key is 1e300, so such rows come
    // after all real generation counts. The two columns of generations differ in their base: the
    // first counts all runs, the second only those with a hit.
    QStringList cells = {
        Cell(Html(numbers.Integer(setting.Capacity)), static_cast<double>(setting.Capacity)),
        Cell(Html(numbers.Integer(setting.Population)), static_cast<double>(setting.Population)),
        Cell(Html(numbers.Percent(static_cast<double>(setting.Mutation) / 100.0, 0)),
             static_cast<double>(setting.Mutation)),
        Cell(Html(numbers.Percent(static_cast<double>(setting.Crossover) / 100.0, 0)),
             static_cast<double>(setting.Crossover)),
        Cell(Html(numbers.Integer(s.Runs)), static_cast<double>(s.Runs)),
        Cell(Html(numbers.Integer(s.Hits)), static_cast<double>(s.Hits)),
        Cell(noRuns ? Html(numbers.Percent(s.HitRate, 0))
                    : Html(QCoreApplication::translate("rucksack-lab", "%1 (%2 bis %3)")
                               .arg(numbers.Percent(s.HitRate, 0), numbers.Percent(s.HitRateLow, 0),
                                    numbers.Percent(s.HitRateHigh, 0))),
             s.HitRate),
        Cell(noRuns ? Html(numbers.Percent(s.HitRate, 0))
                    : Html(GenerationsText(s.HitGenerationMedianAll, s.HitGenerationQ25All,
                                           s.HitGenerationQ75All, s.Generations, numbers)),
             std::isnan(s.HitGenerationMedianAll) ? 1e300 : s.HitGenerationMedianAll),
        Cell(s.Hits == 0 ? Html(QCoreApplication::translate("rucksack-lab", "kein Treffer"))
                         : Html(QStringLiteral("%1 (%2–%3)")
                                    .arg(numbers.Shortest(s.HitGenerationMedian, 1),
                                         numbers.Shortest(s.HitGenerationQ25, 1),
                                         numbers.Shortest(s.HitGenerationQ75, 1))),
             s.Hits == 0 ? 1e300 : s.HitGenerationMedian),
        Cell(Html(numbers.Decimal(s.ErtEvaluations, 0)), s.ErtEvaluations),
        Cell(Html(numbers.Percent(s.MeanGap, 1)), s.MeanGap),
        Cell(Html(guess), s.BlindGuessChance),
        QStringLiteral("<td class=\"links\">%1</td>").arg(links),
    };
    // Goes in before the variant. Both use index 4, right after the crossover rate, so the later
    // insertion pushes this one on to index 5 and the order becomes variant, target, runs.
    if (target != nullptr) {
        cells.insert(4, Cell(Html(target->first), target->second));
    }
    if (variants) {
        // A text, sorted as text: the table's sort takes a cell without a number so.
        cells.insert(4, QStringLiteral("<td>%1</td>").arg(Html(VariantLabel(setting))));
    }
    return cells;
}

}  // namespace

// figureLinks runs parallel to study.Settings: entry i holds the HTML of the links for setting i
// and is inserted unescaped.
QString SummarySection(const TStudy& study, const TNumbers& numbers,
                       const std::vector<QString>& figureLinks) {
    const bool variants = NamesVariants(study);
    const bool targets = NamesTargets(study.Meta.Targets);
    // One heading per cell, in the order of SummaryCells with the table's name in front. A column
    // added in one place has to be added in the other, and the fixed indices below have to be
    // adjusted.
    QStringList headings = {
        QCoreApplication::translate("rucksack-lab", "Tabelle"),
        QCoreApplication::translate("rucksack-lab", "Kapazität"),
        QCoreApplication::translate("rucksack-lab", "Größe"),
        QCoreApplication::translate("rucksack-lab", "Mutationsrate"),
        QCoreApplication::translate("rucksack-lab", "Kreuzungsrate"),
        QCoreApplication::translate("rucksack-lab", "Läufe"),
        QCoreApplication::translate("rucksack-lab", "Treffer"),
        QCoreApplication::translate("rucksack-lab", "Trefferquote (95-%-Intervall)"),
        QCoreApplication::translate("rucksack-lab",
                                    "Generationen bis zum Optimum, alle Läufe: Median (Quartile)"),
        QCoreApplication::translate(
            "rucksack-lab",
            "Generationen bis zum Optimum, nur Läufe mit Treffer: Median (Quartile)"),
        QCoreApplication::translate("rucksack-lab", "Auswertungen je Treffer (ERT)"),
        QCoreApplication::translate("rucksack-lab",
                                    "mittlere Lücke des Besten zum Optimum (relativ)"),
        QCoreApplication::translate("rucksack-lab", "blindes Raten"),
        QCoreApplication::translate("rucksack-lab", "Abbildungen"),
    };
    // The two headings are replaced before the insertion, while they are still at 8 and 9;
    // afterwards they would be at 9 and 10.
    if (targets) {
        headings[8] = QCoreApplication::translate(
            "rucksack-lab", "Generationen bis zum Ziel, alle Läufe: Median (Quartile)");
        headings[9] = QCoreApplication::translate(
            "rucksack-lab", "Generationen bis zum Ziel, nur Läufe mit Treffer: Median (Quartile)");
        headings.insert(5, QCoreApplication::translate("rucksack-lab", "Ziel (Anteil am Optimum)"));
    }
    // The columns of words: the table's, and the variant's after the rates.
    constexpr qsizetype variantColumn = 5;
    // Inserted last, so the target's heading moves from 5 to 6, matching the order in which
    // SummaryCells inserts its cells.
    if (variants) {
        headings.insert(variantColumn, QCoreApplication::translate("rucksack-lab", "Variante"));
    }
    QString html =
        QStringLiteral(
            "<section id=\"summary\">\n<h2>%1</h2>\n<p class=\"table-tools\" hidden>"
            "<label>%2 <input type=\"search\" class=\"table-filter\"></label> "
            "<span class=\"table-count\" aria-live=\"polite\"></span></p>\n"
            "<div class=\"table-scroll\"><table class=\"results\">\n<thead><tr>")
            .arg(Html(QCoreApplication::translate("rucksack-lab", "Ergebnisse je Einstellung")),
                 Html(QCoreApplication::translate("rucksack-lab", "Filtern:")));
    // All headings are marked as numbers except the first, the last and the variant's, whose cells
    // hold words or links. The target's column counts as a number, since its cells carry the
    // fraction as their sort key.
    for (qsizetype i = 0; i < headings.size(); ++i) {
        html += QStringLiteral("<th%1>%2</th>")
                    .arg(i == 0 || i + 1 == headings.size() || (variants && i == variantColumn)
                             ? QString()
                             : QStringLiteral(" class=\"number\""),
                         Html(headings[i]));
    }
    html += QStringLiteral("</tr></thead>\n<tbody>\n");
    // Gathered over all rows, so the note on estimates below appears once if at least one row
    // shows "≈".
    bool estimated = false;
    for (std::size_t row = 0; row < study.Settings.size(); ++row) {
        const TSettingResults& results = study.Settings[row];
        // A setting beyond the end of the list gets an empty cell, which keeps the row at its full
        // width.
        const QString links = row < figureLinks.size() ? figureLinks[row] : QString();
        // A row per target when the study names targets below the optimum, the optimum's first.
        const std::size_t rows = targets ? study.Meta.Targets.size() : 1;
        for (std::size_t k = 0; k < rows; ++k) {
            const TSummaryFigures& s = SummaryAt(results, k);
            estimated = estimated || s.BlindGuessEstimated;
            // Read even when no target column is shown, so Targets has to hold at least one entry
            // as soon as there is a setting.
            const TTarget& t = study.Meta.Targets[k];
            // The label is for reading, the quotient for sorting: 99 over 100 is shown as 99 % and
            // sorted as 0.99. SummaryCells gets only a pointer to this pair and uses it during the
            // call.
            const std::pair<QString, double> target = {
                TargetLabel(t.Text, numbers),
                static_cast<double>(t.Numerator) / static_cast<double>(t.Denominator)};
            html += QStringLiteral("<tr><td>") + TableCell(results.Setting.Table) +
                    QStringLiteral("</td>") +
                    SummaryCells(results.Setting, s, variants, targets ? &target : nullptr, links,
                                 numbers)
                        .join(QString()) +
                    QStringLiteral("</tr>\n");
        }
    }
    html += QStringLiteral("</tbody></table></div>\n");
    html += QStringLiteral("<p class=\"note\">%1</p>\n")
                .arg(Html(QCoreApplication::translate(
                    "rucksack-lab",
                    "Ein Treffer ist ein Lauf, dessen Population irgendwann ein Individuum "
                    "mit dem optimalen Nutzen enthält. Das Intervall ist das 95-%-Intervall "
                    "nach Wilson. Generationen bis zum Optimum über alle Läufe zählen die Läufe "
                    "ohne Treffer als „mehr als G“ (G Generationen je Lauf): Fällt ein Median "
                    "oder Quartil auf einen solchen Lauf, steht dort „> G“. Die Spalte daneben "
                    "nimmt nur die Läufe mit Treffer. ERT (expected running time) zählt alle "
                    "ausgewerteten Individuen aller Läufe, gescheiterte mit ihrem ganzen "
                    "Aufwand, und teilt durch die Zahl der Treffer. Die mittlere Lücke "
                    "ist der Abstand des besten gefundenen Nutzens zum Optimum, relativ zum "
                    "Optimum, gemittelt über die Läufe. "
                    "Blindes Raten: die Chance, mit ebenso vielen zufällig gezogenen "
                    "Auswahlen eine optimale zu treffen. Quantile nach der linearen "
                    "Regel (Typ 7, wie R und numpy). Ein Strich steht für eine Zahl, die es "
                    "nicht gibt (etwa ohne Individuen).")));
    // Explains the rows per target, under the same condition that adds their column.
    if (targets) {
        html += QStringLiteral("<p class=\"note\">%1</p>\n")
                    .arg(Html(QCoreApplication::translate(
                        "rucksack-lab",
                        "Ziele: Eine Zeile je Einstellung und Ziel. Ein Lauf erreicht das Ziel "
                        "t in der ersten Generation, deren Population ein Individuum mit "
                        "mindestens t mal dem optimalen Nutzen enthält (ganzzahlig verglichen); "
                        "alle Zahlen der Zeile gelten für dieses Ziel, blindes Raten für die "
                        "passenden Auswahlen mit so viel Nutzen. Bis 26 Gegenstände sind sie "
                        "alle gezählt.")));
    }
    if (estimated) {
        html += QStringLiteral("<p class=\"note\">%1</p>\n")
                    .arg(Html(QCoreApplication::translate(
                        "rucksack-lab",
                        "≈: geschätzt. Über 26 Gegenständen sind die Auswahlen am Ziel nicht "
                        "gezählt, sondern aus 100 Millionen zufällig gezogenen Auswahlen "
                        "geschätzt (immer dieselben, in jedem Lauf des Programms); in Klammern "
                        "das 95-%-Intervall nach Wilson dieses Anteils.")));
    }
    return html + QStringLiteral("</section>\n");
}

// Returns plain text, unlike the sections above: nothing here passes through Html(), so that is
// left to the caller.
QString Lead(const TStudy& study, const TNumbers& numbers) {
    // The total over all settings: 3 settings with 100 runs each are given as 300 runs.
    std::int64_t runs = 0;
    for (const TSettingResults& results : study.Settings) {
        runs += results.Summary.Runs;
    }
    // Taken from the first setting and stated for all runs, so the sentence fits only a study
    // whose settings share one number of generations. An empty study says 0.
    const std::int64_t generations =
        study.Settings.empty() ? 0 : study.Settings.front().Summary.Generations;
    // Counted gets a singular and a plural form for each number. QT_TRANSLATE_NOOP returns its
    // text unchanged and only marks it for Qt's translation tools, which would not find it
    // otherwise. The plural "Läufen" is the dative that the sentence needs after "mit zusammen".
    QString lead =
        QCoreApplication::translate(
            "rucksack-lab",
            "Wie oft und wie schnell findet der genetische Algorithmus das wahre Optimum? "
            "Diese Studie hat %1 mit zusammen %2 über je %3 gerechnet und jedes Ergebnis "
            "mit dem Optimum verglichen, das das Backtracking findet.")
            .arg(numbers.Counted(static_cast<std::int64_t>(study.Settings.size()),
                                 QT_TRANSLATE_NOOP("rucksack-lab", "%1 Einstellung"),
                                 QT_TRANSLATE_NOOP("rucksack-lab", "%1 Einstellungen")),
                 numbers.Counted(runs, QT_TRANSLATE_NOOP("rucksack-lab", "%1 Lauf"),
                                 QT_TRANSLATE_NOOP("rucksack-lab", "%1 Läufen")),
                 numbers.Counted(generations, QT_TRANSLATE_NOOP("rucksack-lab", "%1 Generation"),
                                 QT_TRANSLATE_NOOP("rucksack-lab", "%1 Generationen")));
    // Range has nothing to measure in an empty study, so the sentence with the rates is left out
    // there.
    if (!study.Settings.empty()) {
        lead += QLatin1Char(' ') +
                QCoreApplication::translate(
                    "rucksack-lab",
                    "Das Optimum erreichten %1 der Läufe; blindes Raten mit ebenso vielen "
                    "Auswertungen hätte es mit einer Chance von %2 gefunden.")
                    .arg(Range(study, &TSummaryFigures::HitRate, numbers),
                         Range(study, &TSummaryFigures::BlindGuessChance, numbers));
    }
    return lead;
}
