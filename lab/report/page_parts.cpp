/*
 * Writes three parts of the report page as HTML: the list of data files, the note under a
 * shortened listing and the footer. The words go through the application's translator, while the
 * numbers take their form from the TNumbers handed in, so both should be set to the same language
 * before these functions are called.
 */
#include "lab/report/page_parts.h"

#include <QCoreApplication>

#include <string>
#include <utility>
#include <vector>

#include "lab/report/workbook.h"

QString FilesSection(const std::filesystem::path& folder) {
    // Names and their descriptions, in the order in which the page lists them. The names serve
    // both as link targets and as visible text, so they must match the files in the folder
    // exactly.
    const std::vector<std::pair<const char*, QString>> files = {
        {"runs.csv", QCoreApplication::translate("rucksack-lab", "ein Lauf je Zeile")},
        {"runs.jsonl",
         QCoreApplication::translate("rucksack-lab", "dieselben Läufe als JSON Lines")},
        {"generations.csv",
         QCoreApplication::translate("rucksack-lab", "je Einstellung und Generation")},
        {"summary.csv",
         QCoreApplication::translate("rucksack-lab", "je Einstellung, wie die Tabelle oben")},
        {"visits.csv", QCoreApplication::translate("rucksack-lab", "wie oft jede Auswahl vorkam")},
        {"instance.json", QCoreApplication::translate(
                              "rucksack-lab", "die Tabellen mit allen Auswahlen und Optima")},
        {"meta.json",
         QCoreApplication::translate("rucksack-lab", "Programm, Befehl, Startwert, Zeit")},
    };
    QString html = QStringLiteral("<section id=\"files\">\n<h2>%1</h2>\n<ul>\n")
                       .arg(Html(QCoreApplication::translate("rucksack-lab", "Die Daten")));
    // Written with this report.
    html += QStringLiteral("<li><a href=\"%1\" translate=\"no\">%1</a>: %2</li>\n")
                .arg(QLatin1String(WorkbookName),
                     Html(QCoreApplication::translate(
                         "rucksack-lab", "dieselben Tabellen für eine Tabellenkalkulation")));
    for (const auto& [name, what] : files) {
        // A file that is not in the folder gets no entry, so the list has no dead link when the
        // page is made. The links are bare names and work only while the page lies beside the
        // files.
        if (std::filesystem::exists(folder / name)) {
            // Both arguments go in with one call, so a percent sign followed by a digit in the
            // description would not be taken for a placeholder.
            html += QStringLiteral("<li><a href=\"%1\" translate=\"no\">%1</a>: %2</li>\n")
                        .arg(QLatin1String(name), Html(what));
        }
    }
    html += QStringLiteral("</ul>\n<p>%1</p>\n</section>\n")
                .arg(Html(QCoreApplication::translate(
                    "rucksack-lab",
                    "In einer Tabellenkalkulation study.xlsx öffnen: sie liest es in jeder "
                    "Sprache richtig. Die CSV-Dateien sind für Programme wie R und pandas: "
                    "eine Kopfzeile, Kommas zwischen den Feldern, Zahlen mit Dezimalpunkt.")));
    return html;
}

QString NotAllShown(std::size_t shown, std::size_t all, const TNumbers& numbers) {
    // Nothing is left out when the counts are equal, so the caller gets an empty string and can
    // append it unconditionally. With 10 of 25 shown, the note names both numbers.
    if (shown >= all) {
        return QString();
    }
    return QStringLiteral("<p class=\"note\">%1</p>")
        .arg(Html(
            QCoreApplication::translate(
                "rucksack-lab", "Gezeigt sind die ersten %1 von %2; die Dateien enthalten alle.")
                .arg(numbers.Integer(static_cast<std::int64_t>(shown)),
                     numbers.Integer(static_cast<std::int64_t>(all)))));
}

// The footer as HTML: the program's name and version are data, not words.
QString FooterHtml(const TStudy& study, const TNumbers& numbers) {
    const TMeta& meta = study.Meta;
    const std::string program = meta.Program.empty() ? "rucksack-lab" : meta.Program;
    // The sentence is escaped before the name is put in: Verbatim returns finished markup with its
    // own text escaped, and escaping the whole afterwards would print the span tags on the page.
    QString footer = Html(QCoreApplication::translate("rucksack-lab", "Erstellt mit %1."))
                         .arg(Verbatim(QString::fromStdString(program + " " + meta.Version)));
    // Without a start time the sentence is left out rather than shown with a gap.
    if (!meta.Started.empty()) {
        footer += QLatin1Char(' ') +
                  Html(QCoreApplication::translate("rucksack-lab", "Die Studie begann %1."))
                      .arg(Verbatim(QString::fromStdString(meta.Started)));
    }
    // This asks whether a duration is present, not whether it is above zero: 0 still gives a
    // sentence. Here the number is plain text, so it goes in before the escaping. Two decimals at
    // most are kept, so 12.504 reads "12,5" in German.
    if (meta.DurationSeconds) {
        footer +=
            QLatin1Char(' ') + Html(QCoreApplication::translate("rucksack-lab", "Sie dauerte %1 s.")
                                        .arg(numbers.Shortest(*meta.DurationSeconds, 2)));
    }
    return footer;
}
