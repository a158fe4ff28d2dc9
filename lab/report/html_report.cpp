#include "lab/report/html_report.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "lab/report/number_format.h"

namespace {

QString Html(const QString& text) {
    return text.toHtmlEscaped();
}

QString Html(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

// Numbers of the report in its language.
class TNumbers {
  public:
    explicit TNumbers(TLanguage language) : language_(language) {}
    QString Integer(std::int64_t value) const {
        return QString::fromStdString(FormatInteger(value, language_));
    }
    QString Decimal(double value, int decimals) const {
        return QString::fromStdString(FormatDecimal(value, decimals, language_));
    }
    QString Shortest(double value, int decimals) const {
        return QString::fromStdString(FormatShortest(value, decimals, language_));
    }
    QString Percent(double share, int decimals) const {
        return QString::fromStdString(FormatPercent(share, decimals, language_));
    }

  private:
    TLanguage language_;
};

const char* const Style = R"css(
:root { color-scheme: light; }
body { font-family: "Liberation Sans", Arial, Helvetica, sans-serif; color: #222; background: #fff;
       margin: 0; line-height: 1.45; }
header, main, footer { max-width: 75rem; margin: 0 auto; padding: 0 1.5rem; }
header { padding-top: 1.5rem; }
h1 { font-size: 1.8rem; margin: 0 0 .4rem; }
h2 { font-size: 1.35rem; margin: 2.2rem 0 .8rem; border-bottom: 1px solid #ddd; padding-bottom: .25rem; }
.lead { font-size: 1.1rem; max-width: 60rem; }
.figure-row { display: grid; grid-template-columns: minmax(0, 2.2fr) minmax(15rem, 1fr); gap: 1.5rem;
              align-items: start; }
@media (max-width: 60rem) { .figure-row { grid-template-columns: minmax(0, 1fr); } }
figure { margin: 0; }
figure svg { display: block; width: 100%; height: auto; }
figure svg text { font-family: "Liberation Sans", Arial, Helvetica, sans-serif; }
figcaption { font-size: .9rem; color: #555; margin-top: .3rem; }
.explain h3 { font-size: 1rem; margin: 0 0 .3rem; }
.explain p { margin: 0 0 .8rem; }
.readout { min-height: 2.9em; font-size: .95rem; background: #f4f7fb; border-left: 3px solid #0072b2;
           padding: .35rem .6rem; }
.hits circle { fill: transparent; stroke: none; cursor: crosshair; }
.hits circle:hover { stroke: #000; stroke-width: 1.5; }
table { border-collapse: collapse; font-size: .92rem; }
th, td { border-bottom: 1px solid #e2e2e2; padding: .3rem .6rem; text-align: left; vertical-align: top; }
td.number, th.number { text-align: right; font-variant-numeric: tabular-nums; }
thead th { border-bottom: 2px solid #bbb; }
.table-scroll { overflow-x: auto; }
dl.settings { display: grid; grid-template-columns: max-content 1fr; gap: .2rem 1.2rem; }
dl.settings dt { font-weight: bold; }
dl.settings dd { margin: 0; }
pre { background: #f6f6f6; padding: .6rem .8rem; overflow-x: auto; white-space: pre-wrap; }
.note { color: #555; }
footer { color: #666; font-size: .85rem; padding-bottom: 2rem; margin-top: 2.5rem; }
@media print { .figure-row { break-inside: avoid; } .readout { display: none; } }
)css";

constexpr std::size_t MostNamedSelections = 8;

// The atlas's hover layer: points that lie on each other share one target, which names all
// of their selections.
QString AtlasHits(const TAtlasFigure& figure, const TStudy& study, const TNumbers& numbers) {
    const TAtlasPoints points = AtlasPoints(study, *figure.Instance);
    std::map<std::pair<std::int64_t, std::int64_t>, std::vector<int>> byPosition;
    for (int key = 0; key < AllSelections; ++key) {
        const TAtlasPoint& p = points[static_cast<std::size_t>(key)];
        byPosition[{p.Weight, p.Value}].push_back(key);
    }
    const double radius = std::max(4.0, figure.Plot->RingRadius() - 1);
    QString layer = QStringLiteral("<g class=\"hits\">");
    for (const auto& [position, keys] : byPosition) {
        QStringList lines;
        lines << QCoreApplication::translate("rucksack-lab", "Gewicht %1, Nutzen %2")
                     .arg(numbers.Integer(position.first), numbers.Integer(position.second));
        // The most visited first; a crowded place (all selections over the capacity may share
        // the value 0) names only a few.
        std::vector<int> shown = keys;
        std::stable_sort(shown.begin(), shown.end(), [&points](int a, int b) {
            return points[static_cast<std::size_t>(a)].Visits >
                   points[static_cast<std::size_t>(b)].Visits;
        });
        const std::size_t more =
            shown.size() > MostNamedSelections ? shown.size() - MostNamedSelections : 0;
        shown.resize(shown.size() - more);
        for (int key : shown) {
            const TSelectionFigures& selection =
                figure.Instance->Selections[static_cast<std::size_t>(key)];
            QStringList items;
            for (int item : selection.Items) {
                items << ItemName(item);
            }
            const QString packed =
                items.isEmpty() ? QCoreApplication::translate("rucksack-lab", "nichts eingepackt")
                                : items.join(QStringLiteral(", "));
            QString line =
                QCoreApplication::translate("rucksack-lab", "%1: %2-mal besucht")
                    .arg(packed, numbers.Integer(points[static_cast<std::size_t>(key)].Visits));
            if (points[static_cast<std::size_t>(key)].Optimal) {
                line += QCoreApplication::translate("rucksack-lab", " (optimal)");
            }
            lines << line;
        }
        if (more > 0) {
            lines << QCoreApplication::translate("rucksack-lab", "und %1 weitere Auswahlen")
                         .arg(numbers.Integer(static_cast<std::int64_t>(more)));
        }
        const QPointF centre = figure.Plot->Position(keys.front());
        layer += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\"><title>%4</title></circle>")
                     .arg(centre.x(), 0, 'f', 2)
                     .arg(centre.y(), 0, 'f', 2)
                     .arg(radius, 0, 'f', 1)
                     .arg(Html(lines.join(QLatin1Char('\n'))));
    }
    layer += QStringLiteral("</g>");
    return layer;
}

// A plot's SVG as it goes into the page: without the XML declaration and the namespace
// declarations (HTML knows SVG without them), sized by the page, with an extra layer on top.
QString InlineSvg(const QByteArray& svg, const TPlot& plot, const QString& layer) {
    const QString text = QString::fromUtf8(svg);
    const qsizetype open = text.indexOf(QStringLiteral("<svg"));
    const qsizetype body = text.indexOf(QLatin1Char('>'), open) + 1;
    const qsizetype close = text.lastIndexOf(QStringLiteral("</svg>"));
    const QSizeF size = plot.Size();
    return QStringLiteral(
               "<svg width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\" role=\"img\" "
               "aria-label=\"%3\">")
               .arg(size.width())
               .arg(size.height())
               .arg(Html(plot.Title())) +
           text.mid(body, close - body) + layer + QStringLiteral("</svg>");
}

QString Downloads(const std::string& name) {
    const QString base = QStringLiteral("plots/") + QString::fromStdString(name);
    return QCoreApplication::translate("rucksack-lab", "Als Bild: %1 oder %2")
        .arg(QStringLiteral("<a href=\"%1.svg\">SVG</a>").arg(base),
             QStringLiteral("<a href=\"%1.png\">PNG</a>").arg(base));
}

QString Paragraphs(const QStringList& paragraphs) {
    QString html;
    for (const QString& paragraph : paragraphs) {
        html += QStringLiteral("<p>") + Html(paragraph) + QStringLiteral("</p>\n");
    }
    return html;
}

struct TFigureText {
    QStringList What, How;
    QString Extra;
    bool Atlas = false;
};

QString Figure(const QString& id, const QString& heading, const QString& svg,
               const std::string& name, const TFigureText& text) {
    return QStringLiteral(
               "<section id=\"%1\">\n<h2>%2</h2>\n<div class=\"figure-row\">\n"
               "<figure%10>%3<figcaption>%4</figcaption></figure>\n"
               "<div class=\"explain\">\n<h3>%5</h3>\n%6<h3>%7</h3>\n%8%9</div>\n"
               "</div>\n</section>\n")
        .arg(id, Html(heading), svg, Downloads(name),
             Html(QCoreApplication::translate("rucksack-lab", "Was zu sehen ist")),
             Paragraphs(text.What),
             Html(QCoreApplication::translate("rucksack-lab", "Wie man es liest")),
             Paragraphs(text.How), text.Extra,
             text.Atlas ? QStringLiteral(" class=\"atlas\"") : QString());
}

// Data, not words: browsers and readers leave them as they are.
QString Verbatim(const QString& text) {
    return QStringLiteral("<span translate=\"no\">") + Html(text) + QStringLiteral("</span>");
}

QString TableCell(const std::string& table) {
    const QString name = TableName(table);
    return name == QString::fromStdString(table) ? Verbatim(name) : Html(name);
}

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

QString StudySection(const TStudy& study, const TNumbers& numbers) {
    const TMeta& meta = study.Meta;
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
    if (meta.Runs) {
        list += row(QCoreApplication::translate("rucksack-lab", "Läufe je Einstellung"),
                    integer(*meta.Runs));
    }
    if (meta.Generations) {
        list += row(QCoreApplication::translate("rucksack-lab", "Generationen je Lauf"),
                    integer(*meta.Generations));
    }
    if (meta.Seed) {
        list += row(QCoreApplication::translate("rucksack-lab", "Startwert"),
                    Html(QCoreApplication::translate(
                             "rucksack-lab",
                             "%1 (Lauf r beginnt beim Zufallszustand %1, um r × 2^20 Schritte "
                             "weitergerückt: in jeder Einstellung derselbe Start)")
                             .arg(QString::number(*meta.Seed))));
    }
    QString section =
        QStringLiteral("<section id=\"study\">\n<h2>%1</h2>\n<dl class=\"settings\">\n%2</dl>\n")
            .arg(Html(QCoreApplication::translate("rucksack-lab", "Die Studie")), list);
    section +=
        QStringLiteral("<p>%1</p>\n<pre><code translate=\"no\">%2</code></pre>\n")
            .arg(
                Html(QCoreApplication::translate("rucksack-lab", "Dieser Befehl hat sie erzeugt:")),
                Html(ShellCommand(meta.CommandLine)));
    return section + QStringLiteral("</section>\n");
}

QString SummarySection(const TStudy& study, const TNumbers& numbers) {
    const QStringList headings = {
        QCoreApplication::translate("rucksack-lab", "Tabelle"),
        QCoreApplication::translate("rucksack-lab", "Kapazität"),
        QCoreApplication::translate("rucksack-lab", "Größe"),
        QCoreApplication::translate("rucksack-lab", "Mutationsrate"),
        QCoreApplication::translate("rucksack-lab", "Kreuzungsrate"),
        QCoreApplication::translate("rucksack-lab", "Läufe"),
        QCoreApplication::translate("rucksack-lab", "Treffer"),
        QCoreApplication::translate("rucksack-lab", "Trefferquote (95-%-Intervall)"),
        QCoreApplication::translate("rucksack-lab",
                                    "Generationen bis zum Optimum: Median (Quartile)"),
        QCoreApplication::translate("rucksack-lab", "Auswertungen je Treffer (ERT)"),
        QCoreApplication::translate("rucksack-lab", "mittlere Lücke zum Optimum"),
        QCoreApplication::translate("rucksack-lab", "blindes Raten"),
    };
    QString html =
        QStringLiteral(
            "<section id=\"summary\">\n<h2>%1</h2>\n"
            "<div class=\"table-scroll\"><table>\n<thead><tr>")
            .arg(Html(QCoreApplication::translate("rucksack-lab", "Ergebnisse je Einstellung")));
    for (qsizetype i = 0; i < headings.size(); ++i) {
        html +=
            QStringLiteral("<th%1>%2</th>")
                .arg(i == 0 ? QString() : QStringLiteral(" class=\"number\""), Html(headings[i]));
    }
    html += QStringLiteral("</tr></thead>\n<tbody>\n");
    for (const TSettingResults& results : study.Settings) {
        const TStudySetting& setting = results.Setting;
        const TSummaryFigures& s = results.Summary;
        QStringList cells = {
            Html(numbers.Integer(setting.Capacity)),
            Html(numbers.Integer(setting.Population)),
            Html(numbers.Percent(static_cast<double>(setting.Mutation) / 100.0, 0)),
            Html(numbers.Percent(static_cast<double>(setting.Crossover) / 100.0, 0)),
            Html(numbers.Integer(s.Runs)),
            Html(numbers.Integer(s.Hits)),
            Html(QCoreApplication::translate("rucksack-lab", "%1 (%2 bis %3)")
                     .arg(numbers.Percent(s.HitRate, 0), numbers.Percent(s.HitRateLow, 0),
                          numbers.Percent(s.HitRateHigh, 0))),
            s.Hits == 0 ? Html(QCoreApplication::translate("rucksack-lab", "kein Treffer"))
                        : Html(QStringLiteral("%1 (%2–%3)")
                                   .arg(numbers.Shortest(s.HitGenerationMedian, 1),
                                        numbers.Shortest(s.HitGenerationQ25, 1),
                                        numbers.Shortest(s.HitGenerationQ75, 1))),
            Html(numbers.Decimal(s.ErtEvaluations, 0)),
            Html(numbers.Percent(s.MeanGap, 1)),
            Html(numbers.Percent(s.BlindGuessChance, 1)),
        };
        html += QStringLiteral("<tr><td>") + TableCell(setting.Table) + QStringLiteral("</td>");
        for (const QString& cell : cells) {
            html += QStringLiteral("<td class=\"number\">") + cell + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</tbody></table></div>\n");
    html += QStringLiteral("<p class=\"note\">%1</p>\n")
                .arg(Html(QCoreApplication::translate(
                    "rucksack-lab",
                    "Ein Treffer ist ein Lauf, dessen Population irgendwann ein Individuum "
                    "mit dem optimalen Nutzen enthält. Das Intervall ist das 95-%-Intervall "
                    "nach Wilson. ERT (expected running time) zählt alle ausgewerteten "
                    "Individuen aller Läufe, gescheiterte mit ihrem ganzen Aufwand, und "
                    "teilt durch die Zahl der Treffer. Die mittlere Lücke ist der Abstand "
                    "des besten gefundenen Nutzens zum Optimum, relativ zum Optimum. "
                    "Blindes Raten: die Chance, mit ebenso vielen zufällig gezogenen "
                    "Auswahlen eine optimale zu treffen. Quantile nach der linearen "
                    "Regel (Typ 7, wie R und numpy).")));
    return html + QStringLiteral("</section>\n");
}

QString FilesSection(const std::filesystem::path& folder) {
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
    for (const auto& [name, what] : files) {
        if (std::filesystem::exists(folder / name)) {
            html += QStringLiteral("<li><a href=\"%1\" translate=\"no\">%1</a>: %2</li>\n")
                        .arg(QLatin1String(name), Html(what));
        }
    }
    html += QStringLiteral("</ul>\n<p>%1</p>\n</section>\n")
                .arg(Html(QCoreApplication::translate(
                    "rucksack-lab",
                    "Alle Dateien haben eine Kopfzeile und Zahlen mit Dezimalpunkt; "
                    "Tabellenkalkulationen, R und pandas lesen sie ohne Hilfe.")));
    return html;
}

// Lowest and highest of a figure over the settings, as a range "a bis b" (or one value).
QString Range(const TStudy& study, double TSummaryFigures::*field, const TNumbers& numbers) {
    double low = 1, high = 0;
    for (const TSettingResults& results : study.Settings) {
        low = std::min(low, results.Summary.*field);
        high = std::max(high, results.Summary.*field);
    }
    if (numbers.Percent(low, 0) == numbers.Percent(high, 0)) {
        return numbers.Percent(low, 0);
    }
    return QCoreApplication::translate("rucksack-lab", "%1 bis %2")
        .arg(numbers.Percent(low, 0), numbers.Percent(high, 0));
}

QString Lead(const TStudy& study, const TNumbers& numbers) {
    std::int64_t runs = 0;
    for (const TSettingResults& results : study.Settings) {
        runs += results.Summary.Runs;
    }
    const std::int64_t generations =
        study.Settings.empty() ? 0 : study.Settings.front().Summary.Generations;
    QString lead =
        QCoreApplication::translate(
            "rucksack-lab",
            "Wie oft und wie schnell findet der genetische Algorithmus das wahre Optimum? "
            "Diese Studie hat %1 Einstellungen mit zusammen %2 Läufen über je %3 "
            "Generationen gerechnet und jedes Ergebnis mit dem Optimum verglichen, das "
            "das Backtracking findet.")
            .arg(numbers.Integer(static_cast<std::int64_t>(study.Settings.size())),
                 numbers.Integer(runs), numbers.Integer(generations));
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

QString NotAllShown(std::size_t shown, std::size_t all, const TNumbers& numbers) {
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
    QString footer = Html(QCoreApplication::translate("rucksack-lab", "Erstellt mit %1."))
                         .arg(Verbatim(QString::fromStdString(program + " " + meta.Version)));
    if (!meta.Started.empty()) {
        footer += QLatin1Char(' ') +
                  Html(QCoreApplication::translate("rucksack-lab", "Die Studie begann %1."))
                      .arg(Verbatim(QString::fromStdString(meta.Started)));
    }
    if (meta.DurationSeconds) {
        footer +=
            QLatin1Char(' ') + Html(QCoreApplication::translate("rucksack-lab", "Sie dauerte %1 s.")
                                        .arg(numbers.Shortest(*meta.DurationSeconds, 2)));
    }
    return footer;
}

const char* const ReadoutScript = R"js(
for (const figure of document.querySelectorAll('figure.atlas')) {
  const readout = figure.parentElement.querySelector('.readout');
  for (const target of figure.querySelectorAll('.hits circle')) {
    const show = () => { readout.textContent = target.querySelector('title').textContent; };
    target.addEventListener('mouseenter', show);
    target.addEventListener('click', show);
  }
}
)js";

}  // namespace

QString ItemName(int item) {
    switch (item) {
        case 1:
            return QCoreApplication::translate("rucksack-lab", "Buch");
        case 2:
            return QCoreApplication::translate("rucksack-lab", "Flasche");
        case 3:
            return QCoreApplication::translate("rucksack-lab", "Füller");
        case 4:
            return QCoreApplication::translate("rucksack-lab", "Geldscheine");
        case 5:
            return QCoreApplication::translate("rucksack-lab", "Grill");
        case 6:
            return QCoreApplication::translate("rucksack-lab", "Spielkarten");
        case 7:
            return QCoreApplication::translate("rucksack-lab", "Laptop");
        case 8:
            return QCoreApplication::translate("rucksack-lab", "Messer");
        case 9:
            return QCoreApplication::translate("rucksack-lab", "Schere");
        case 10:
            return QCoreApplication::translate("rucksack-lab", "Telefon");
        default:
            return QString::number(item);
    }
}

std::string ShellCommand(const std::vector<std::string>& arguments) {
    std::string command;
    for (const std::string& argument : arguments) {
        if (!command.empty()) {
            command += ' ';
        }
        const bool plain =
            !argument.empty() && argument.find_first_not_of(
                                     "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                     "0123456789_@%+=:,./-") == std::string::npos;
        if (plain) {
            command += argument;
            continue;
        }
        command += '\'';
        for (char c : argument) {
            command += c == '\'' ? std::string("'\\''") : std::string(1, c);
        }
        command += '\'';
    }
    return command;
}

QByteArray ReportHtml(const TStudy& study, const TReportPlots& plots,
                      const std::map<std::string, QByteArray>& svgByName,
                      const std::filesystem::path& folder, TLanguage language) {
    const TNumbers numbers(language);
    QString html = QStringLiteral(
                       "<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                       "<title>%2</title>\n<style>%3</style>\n</head>\n<body>\n")
                       .arg(QLatin1String(CodeOfLanguage(language)),
                            Html(QCoreApplication::translate(
                                "rucksack-lab", "Rucksack-Labor: Bericht einer Studie")),
                            QLatin1String(Style));
    html += QStringLiteral("<header>\n<h1>%1</h1>\n<p class=\"lead\">%2</p>\n</header>\n<main>\n")
                .arg(Html(QCoreApplication::translate("rucksack-lab",
                                                      "Rucksack-Labor: Bericht einer Studie")),
                     Html(Lead(study, numbers)));
    html += StudySection(study, numbers);
    html += SummarySection(study, numbers);

    html += Figure(
        QStringLiteral("convergence"),
        QCoreApplication::translate("rucksack-lab", "Kommt die Population dem Optimum näher?"),
        InlineSvg(svgByName.at("convergence"), *plots.Convergence, QString()), "convergence",
        {{QCoreApplication::translate(
              "rucksack-lab",
              "Für jede Einstellung zeigt die durchgezogene Linie den Nutzen des besten "
              "Individuums "
              "der jeweiligen Generation, die gestrichelte den besten bis dahin gefundenen, beide "
              "als Median über alle Läufe. Die dunklere Fläche umfasst die mittleren 50 % der "
              "Läufe, "
              "die hellere die mittleren 80 %. Die gepunktete Linie ist das Optimum."),
          QCoreApplication::translate(
              "rucksack-lab",
              "Die Kurven beginnen bei Generation 0, der Population direkt nach "
              "dem Erzeugen.")},
         {QCoreApplication::translate(
             "rucksack-lab",
             "Liegt die gestrichelte Linie über der durchgezogenen, hatte die Population schon "
             "einmal ein besseres Individuum und hat es wieder verloren: Das beste Individuum wird "
             "nicht in die nächste Generation übernommen. Erreicht die gestrichelte Linie die "
             "gepunktete, haben mindestens die Hälfte der Läufe das Optimum gefunden.")},
         NotAllShown(plots.SettingsShown, study.Settings.size(), numbers)});

    html += Figure(
        QStringLiteral("ecdf"),
        QCoreApplication::translate("rucksack-lab", "Wie viel Aufwand kostet das Optimum?"),
        InlineSvg(svgByName.at("ecdf"), *plots.Ecdf, QString()), "ecdf",
        {{QCoreApplication::translate(
              "rucksack-lab",
              "Jede Kurve zeigt für eine Einstellung, welcher Anteil aller Läufe das Optimum schon "
              "erreicht hat, abhängig davon, wie viele Individuen bis dahin ausgewertet wurden: "
              "Größe der Generation mal Zahl der Generationen, die erste mitgezählt. So lassen "
              "sich "
              "große und kleine Populationen mit gleichem Aufwand vergleichen. Jede Kurve endet "
              "bei der Trefferquote ihrer Einstellung."),
          QCoreApplication::translate(
              "rucksack-lab",
              "Die schwarze gestrichelte Kurve ist blindes Raten: die Chance, mit ebenso vielen "
              "zufällig gezogenen Auswahlen mindestens eine optimale zu treffen. Die senkrechte "
              "Linie bei 1.024 markiert den Aufwand, alle Auswahlen durchzuprobieren; das findet "
              "das Optimum immer.")},
         {QCoreApplication::translate(
             "rucksack-lab",
             "Je weiter links und höher eine Kurve verläuft, desto schneller und sicherer findet "
             "der Algorithmus das Optimum. Liegt sie unter der Kurve des blinden Ratens, wäre "
             "Raten besser gewesen; liegt der Aufwand rechts der Linie bei 1.024, wäre "
             "Durchprobieren billiger gewesen. Die waagerechte Achse ist logarithmisch.")},
         NotAllShown(plots.SettingsShown, study.Settings.size(), numbers)});

    html += Figure(
        QStringLiteral("hit-rate"),
        QCoreApplication::translate("rucksack-lab", "Wie oft wird das Optimum gefunden?"),
        InlineSvg(svgByName.at("hit-rate"), *plots.HitRate, QString()), "hit-rate",
        {{QCoreApplication::translate(
             "rucksack-lab",
             "Der Punkt zeigt für jede Einstellung den Anteil der Läufe, die das Optimum "
             "irgendwann erreicht haben; die Striche daneben das 95-%-Intervall nach Wilson. Die "
             "Raute ist die Chance des blinden Ratens mit gleich vielen Auswertungen.")},
         {QCoreApplication::translate(
             "rucksack-lab",
             "Das Intervall sagt, wo die wahre Trefferquote mit großer Sicherheit liegt. "
             "Überlappen sich die Intervalle zweier Einstellungen nicht, ist ihr Unterschied kaum "
             "Zufall. Mehr Läufe machen die Intervalle enger.")},
         QString(),
         false});

    for (const TAtlasFigure& atlas : plots.Atlases) {
        html += Figure(
            QString::fromStdString(atlas.Name),
            QCoreApplication::translate("rucksack-lab", "Wo sucht der Algorithmus?"),
            InlineSvg(svgByName.at(atlas.Name), *atlas.Plot, AtlasHits(atlas, study, numbers)),
            atlas.Name,
            {{QCoreApplication::translate(
                 "rucksack-lab",
                 "Jeder Punkt ist eine der 1.024 möglichen Auswahlen der zehn Gegenstände, nach "
                 "ihrem Gesamtgewicht (waagerecht) und ihrem Gesamtnutzen (senkrecht). Rechts der "
                 "gestrichelten Linie ist die Auswahl zu schwer für die Kapazität; der Algorithmus "
                 "bewertet sie mit 0. Rote Ringe markieren die optimalen Auswahlen. Je dunkler und "
                 "größer ein Punkt, desto öfter war ein Individuum der Studie genau diese "
                 "Auswahl.")},
             {QCoreApplication::translate(
                 "rucksack-lab",
                 "Die optimalen Auswahlen liegen oben, links der Kapazität. Dunkle Punkte fern "
                 "davon zeigen, wo sich die Suche aufgehalten hat. Zeigen Sie auf einen Punkt, um "
                 "seine Gegenstände zu sehen.")},
             QStringLiteral("<p class=\"readout\" aria-live=\"polite\">%1</p>")
                 .arg(Html(QCoreApplication::translate("rucksack-lab",
                                                       "Zeigen Sie auf einen Punkt des Bildes."))),
             true});
    }
    if (plots.Atlases.size() < plots.InstancesWithSettings) {
        html += NotAllShown(plots.Atlases.size(), plots.InstancesWithSettings, numbers);
    }
    html += FilesSection(folder);
    html += QStringLiteral(
                "</main>\n<footer>\n<p>%1</p>\n</footer>\n<script>%2</script>\n</body>\n</html>\n")
                .arg(FooterHtml(study, numbers), QLatin1String(ReadoutScript));
    return html.toUtf8();
}
