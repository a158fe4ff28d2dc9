#include "lab/report/html_report.h"

#include <QCoreApplication>
#include <QFile>

#include <map>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "lab/report/atlas_hits.h"
#include "lab/report/effects_text.h"
#include "lab/report/figure_texts.h"
#include "lab/report/html_text.h"
#include "lab/report/report_sections.h"

namespace {

// The page's style and script, built into the report library (lab/report/page/).
QString PageResource(const QString& name) {
    QFile file(QStringLiteral(":/report/page/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::logic_error("the report's " + name.toStdString() + " is not built in");
    }
    return QString::fromUtf8(file.readAll());
}

// Marks the place of a plot's SVG in the page: a name between two lone low surrogates, which
// no text of the page can hold (every text comes from valid UTF-8 or from the program).
constexpr char16_t PlotMark = 0xDC00;

// A plot's SVG as it goes into the page: without the XML declaration and the namespace
// declarations (HTML knows SVG without them), sized by the page, with an extra layer on top;
// its drawing marked for PageWithPlots.
QString InlineSvg(const std::string& name, const TPlot& plot, const QString& layer) {
    const QSizeF size = plot.Size();
    return QStringLiteral(
               "<svg width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\" role=\"img\" "
               "aria-label=\"%3\">")
               .arg(size.width())
               .arg(size.height())
               .arg(Html(plot.Title())) +
           QChar(PlotMark) + QString::fromStdString(name) + QChar(PlotMark) + layer +
           QStringLiteral("</svg>");
}

// The drawing of an SVG document: what its outer element holds.
std::string_view SvgDrawing(const QByteArray& svg) {
    const qsizetype open = svg.indexOf("<svg");
    const qsizetype body = svg.indexOf('>', open) + 1;
    const qsizetype close = svg.lastIndexOf("</svg>");
    return {svg.constData() + body, static_cast<std::size_t>(close - body)};
}

QString Downloads(const std::string& name) {
    const QString base = QStringLiteral("plots/") + QString::fromStdString(name);
    return QCoreApplication::translate("rucksack-lab", "Als Bild: %1 oder %2")
        .arg(QStringLiteral("<a href=\"%1.svg\">SVG</a>").arg(base),
             QStringLiteral("<a href=\"%1.png\">PNG</a>").arg(base));
}

// What a plot of values relative to the optimum says under its explanation.
QString RelativeNote(const TConvergencePlot& plot) {
    if (!plot.Relative()) {
        return QString();
    }
    return QStringLiteral("<p class=\"note\">%1</p>")
        .arg(Html(QCoreApplication::translate(
            "rucksack-lab",
            "Die Tabellen haben verschiedene Optima: Jeder Nutzen steht als Anteil am Optimum "
            "seiner Tabelle, das Optimum bei 100 %.")));
}

// One figure of the page as it is drawn for this study.
struct TPageFigure {
    EFigureKind Kind;
    std::string Name;  // the section's id and the name of the plot's files
    QString Svg;       // inline, as InlineSvg gives it
    QString Note;      // below the explanation: that not everything is drawn
    bool AfterTable = false;
    QString Target = {};  // of a target below the optimum, as the page names it ("99 %")
    std::optional<int> Items = std::nullopt;  // an atlas's: the items of its table
    EAtlasStyle Atlas = EAtlasStyle::Points;  // and how it draws them
};

QString SettingAnchor(std::size_t setting, const char* kind) {
    return QStringLiteral("s%1-%2").arg(setting + 1).arg(QLatin1String(kind));
}

// The anchors of the settings in a figure, s1-convergence and so on by the setting's place in
// the study: the results table links to them, and the one linked to is outlined (:target).
QString MarksLayer(const std::vector<TSettingMark>& marks, const char* kind) {
    QString layer = QStringLiteral("<g class=\"marks\">");
    for (const TSettingMark& mark : marks) {
        layer += QStringLiteral("<rect id=\"%1\" x=\"%2\" y=\"%3\" width=\"%4\" height=\"%5\"/>")
                     .arg(SettingAnchor(mark.Setting, kind))
                     .arg(mark.Box.x(), 0, 'f', 1)
                     .arg(mark.Box.y(), 0, 'f', 1)
                     .arg(mark.Box.width(), 0, 'f', 1)
                     .arg(mark.Box.height(), 0, 'f', 1);
    }
    return layer + QStringLiteral("</g>");
}

// Which part of how many a figure of the settings is, when they are drawn in several.
QString PartNote(std::size_t part, std::size_t parts, const TNumbers& numbers) {
    if (parts <= 1) {
        return QString();
    }
    return QStringLiteral("<p class=\"note\">%1</p>")
        .arg(Html(QCoreApplication::translate("rucksack-lab", "Teil %1 von %2 der Einstellungen.")
                      .arg(numbers.Integer(static_cast<std::int64_t>(part)),
                           numbers.Integer(static_cast<std::int64_t>(parts)))));
}

// The links of each setting's row to where the figures draw it.
std::vector<QString> FigureLinks(const TStudy& study, const TReportPlots& plots) {
    std::vector<QString> links;
    for (std::size_t i = 0; i < study.Settings.size(); ++i) {
        const auto link = [](const QString& target, const char* text) {
            return QStringLiteral("<a href=\"#%1\">%2</a>")
                .arg(target, Html(QCoreApplication::translate("rucksack-lab", text)));
        };
        QStringList row = {
            link(SettingAnchor(i, "convergence"), QT_TRANSLATE_NOOP("rucksack-lab", "Verlauf")),
            link(SettingAnchor(i, "ecdf"), QT_TRANSLATE_NOOP("rucksack-lab", "ECDF")),
            link(SettingAnchor(i, "hit-rate"), QT_TRANSLATE_NOOP("rucksack-lab", "Trefferquote"))};
        const TInstance* instance = study.InstanceOf(study.Settings[i].Setting);
        for (const TAtlasFigure& atlas : plots.Atlases) {
            if (atlas.Instance == instance) {
                row << link(QString::fromStdString(atlas.Name),
                            QT_TRANSLATE_NOOP("rucksack-lab", "Atlas"));
            }
        }
        links.push_back(row.join(QStringLiteral(" · ")));
    }
    return links;
}

QString Translated(const char* text) {
    return QCoreApplication::translate("rucksack-lab", text);
}

// The texts, a count of all selections filled in where they name it.
QStringList TranslatedAll(const std::vector<const char*>& texts, const QString& selections) {
    QStringList translated;
    for (const char* text : texts) {
        const QString words = Translated(text);
        translated << (words.contains(QStringLiteral("%1")) ? words.arg(selections) : words);
    }
    return translated;
}

// A figure's section: the picture with its downloads beside its explanation, in the words
// for the study's one size of tables (items) or for tables of different sizes.
QString FigureSection(const TPageFigure& figure, std::optional<int> items,
                      const TNumbers& numbers) {
    if (figure.Items) {
        items = figure.Items;
    }
    const TFigureText& text = FigureText(figure.Kind, !items.has_value(), figure.Atlas);
    const QString selections = items ? numbers.PowerOfTwo(*items) : QString();
    QString extra = figure.Note;
    if (text.Prompt != nullptr) {
        extra += QStringLiteral("<p class=\"readout\" aria-live=\"polite\">%1</p>")
                     .arg(Html(Translated(text.Prompt)));
    }
    const bool atlas = figure.Kind == EFigureKind::Atlas;
    QString heading = Html(Translated(text.Heading));
    if (!figure.Target.isEmpty()) {
        heading = Html(QCoreApplication::translate("rucksack-lab", "%1: Ziel %2 des Optimums")
                           .arg(Translated(text.Heading), figure.Target));
        extra =
            QStringLiteral("<p class=\"note\">%1</p>")
                .arg(Html(
                    QCoreApplication::translate(
                        "rucksack-lab",
                        "Wie oben, doch ein Treffer ist hier ein Lauf, dessen Population ein "
                        "Individuum mit mindestens %1 des optimalen Nutzens enthält; blindes "
                        "Raten trifft eine der Auswahlen der Tabelle, die so viel wert sind und "
                        "passen.")
                        .arg(figure.Target))) +
            extra;
    }
    return QStringLiteral(
               "<section id=\"%1\">\n<h2>%2</h2>\n<div class=\"figure-row\">\n"
               "<figure%10>%3<figcaption>%4</figcaption></figure>\n"
               "<div class=\"explain\">\n<h3>%5</h3>\n%6<h3>%7</h3>\n%8%9</div>\n"
               "</div>\n</section>\n")
        .arg(QString::fromStdString(figure.Name), heading, figure.Svg, Downloads(figure.Name),
             Html(QCoreApplication::translate("rucksack-lab", "Was zu sehen ist")),
             Paragraphs(TranslatedAll(text.What, selections)),
             Html(QCoreApplication::translate("rucksack-lab", "Wie man es liest")),
             Paragraphs(TranslatedAll(text.How, selections)), extra,
             atlas ? QStringLiteral(" class=\"atlas\"") : QString());
}

// The figures in the page's order: the settings' plots, then one atlas per table shown.
std::vector<TPageFigure> PageFigures(const TStudy& study, const TReportPlots& plots,
                                     const TNumbers& numbers) {
    const std::size_t parts = 1 + plots.More.size();
    const QString panelsNote =
        plots.More.empty()
            ? QString()
            : QStringLiteral("<p class=\"note\">%1</p>")
                  .arg(Html(
                      QCoreApplication::translate(
                          "rucksack-lab",
                          "Gezeigt sind die ersten %1 von %2 Einstellungen; die übrigen "
                          "folgen nach der Tabelle der Ergebnisse.")
                          .arg(numbers.Integer(static_cast<std::int64_t>(plots.SettingsShown)),
                               numbers.Integer(static_cast<std::int64_t>(study.Settings.size())))));
    std::vector<TPageFigure> figures;
    if (plots.Effects) {
        figures.push_back({EFigureKind::Effects, "effects",
                           InlineSvg("effects", *plots.Effects, QString()), QString()});
    }
    const std::vector<TPageFigure> settings = {
        {EFigureKind::Convergence, "convergence",
         InlineSvg("convergence", *plots.Convergence,
                   MarksLayer(plots.Marks.Convergence, "convergence")),
         panelsNote + RelativeNote(*plots.Convergence)},
        {EFigureKind::Ecdf, "ecdf",
         InlineSvg("ecdf", *plots.Ecdf, MarksLayer(plots.Marks.Ecdf, "ecdf")), panelsNote},
        {EFigureKind::HitRate, "hit-rate",
         InlineSvg("hit-rate", *plots.HitRate, MarksLayer(plots.Marks.HitRate, "hit-rate")),
         PartNote(1, parts, numbers), true},
    };
    figures.insert(figures.end(), settings.begin(), settings.end());
    // The further parts after the table, each as convergence, ECDF and hit rate.
    for (std::size_t i = 0; i < plots.More.size(); ++i) {
        const TPanelFigures& part = plots.More[i];
        const QString note = PartNote(i + 2, parts, numbers);
        figures.push_back({EFigureKind::Convergence, PartName("convergence", i + 1),
                           InlineSvg(PartName("convergence", i + 1), *part.Convergence,
                                     MarksLayer(part.Marks.Convergence, "convergence")),
                           note + RelativeNote(*part.Convergence), true});
        figures.push_back(
            {EFigureKind::Ecdf, PartName("ecdf", i + 1),
             InlineSvg(PartName("ecdf", i + 1), *part.Ecdf, MarksLayer(part.Marks.Ecdf, "ecdf")),
             note, true});
        figures.push_back({EFigureKind::HitRate, PartName("hit-rate", i + 1),
                           InlineSvg(PartName("hit-rate", i + 1), *part.HitRate,
                                     MarksLayer(part.Marks.HitRate, "hit-rate")),
                           note, true});
    }
    // Each target's ECDF after the optimum's, its hit rates after the optimum's.
    const auto after = [&](const char* name) {
        std::size_t place = 0;
        while (place < figures.size() && figures[place].Name != name) {
            ++place;
        }
        return place + 1;
    };
    std::size_t ecdfAt = after("ecdf"), rateAt = after("hit-rate");
    for (const TTargetPlots& target : plots.Targets) {
        const QString label = TargetLabel(target.Text, numbers);
        const std::string ecdf = "ecdf-" + target.Text, rate = "hit-rate-" + target.Text;
        figures.insert(figures.begin() + static_cast<std::ptrdiff_t>(ecdfAt++),
                       {EFigureKind::Ecdf, ecdf, InlineSvg(ecdf, *target.Ecdf, QString()),
                        QString(), false, label});
        rateAt += rateAt >= ecdfAt - 1 ? 1 : 0;
        figures.insert(figures.begin() + static_cast<std::ptrdiff_t>(rateAt++),
                       {EFigureKind::HitRate, rate, InlineSvg(rate, *target.HitRate, QString()),
                        QString(), true, label});
    }
    if (plots.Wall) {
        figures.push_back({EFigureKind::Wall, "wall", InlineSvg("wall", *plots.Wall, QString()),
                           WallTable(plots.Wall->Data(), numbers)});
    }
    for (const TAtlasFigure& atlas : plots.Atlases) {
        figures.push_back({EFigureKind::Atlas, atlas.Name,
                           InlineSvg(atlas.Name, *atlas.Plot, AtlasHits(atlas, numbers)),
                           AtlasNote(atlas, numbers), false, QString(), ItemsOf(*atlas.Instance),
                           atlas.Plot->Style()});
    }
    return figures;
}

}  // namespace

QString PageWithoutPlots(const TStudy& study, const TReportPlots& plots,
                         const std::filesystem::path& folder, TLanguage language) {
    const TNumbers numbers(language);
    const QString title =
        Html(QCoreApplication::translate("rucksack-lab", "Rucksack-Labor: Bericht einer Studie"));
    QString html = QStringLiteral(
                       "<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                       "<title>%2</title>\n<style>\n%3</style>\n</head>\n<body>\n")
                       .arg(QLatin1String(CodeOfLanguage(language)), title,
                            PageResource(QStringLiteral("report.css")));
    html += QStringLiteral("<header>\n<h1>%1</h1>\n<p class=\"lead\">%2</p>\n%3</header>\n<main>\n")
                .arg(title, Html(Lead(study, numbers)),
                     AnswerHtml(study, plots.EffectFigures, numbers, language));
    // The answer first, then the figures over all settings; the study, the full table and the
    // plots of every setting one by one after them.
    const std::vector<TPageFigure> figures = PageFigures(study, plots, numbers);
    for (const TPageFigure& figure : figures) {
        if (!figure.AfterTable && figure.Kind != EFigureKind::Atlas) {
            html += FigureSection(figure, study.CommonItems(), numbers);
        }
    }
    html += StudySection(study, numbers);
    html += SummarySection(study, numbers, FigureLinks(study, plots));
    for (const TPageFigure& figure : figures) {
        if (figure.AfterTable || figure.Kind == EFigureKind::Atlas) {
            html += FigureSection(figure, study.CommonItems(), numbers);
        }
    }
    if (plots.Atlases.size() < plots.InstancesWithSettings) {
        html += NotAllShown(plots.Atlases.size(), plots.InstancesWithSettings, numbers);
    }
    html += FilesSection(folder);
    html += QStringLiteral(
                "</main>\n<footer>\n<p>%1</p>\n</footer>\n<script>\n%2</script>\n</body>\n"
                "</html>\n")
                .arg(FooterHtml(study, numbers), PageResource(QStringLiteral("report.js")));
    return html;
}

QByteArray PageWithPlots(const QString& page, const std::map<std::string, QByteArray>& svgByName) {
    QByteArray html;
    html.reserve(page.size() + std::accumulate(svgByName.begin(), svgByName.end(), qsizetype{0},
                                               [](qsizetype bytes, const auto& svg) {
                                                   return bytes + svg.second.size();
                                               }));
    qsizetype from = 0;
    while (true) {
        const qsizetype mark = page.indexOf(QChar(PlotMark), from);
        if (mark < 0) {
            break;
        }
        const qsizetype end = page.indexOf(QChar(PlotMark), mark + 1);
        html += QStringView(page).mid(from, mark - from).toUtf8();
        const std::string_view drawing =
            SvgDrawing(svgByName.at(page.mid(mark + 1, end - mark - 1).toStdString()));
        html.append(drawing.data(), static_cast<qsizetype>(drawing.size()));
        from = end + 1;
    }
    html += QStringView(page).mid(from).toUtf8();
    return html;
}

QByteArray ReportHtml(const TStudy& study, const TReportPlots& plots,
                      const std::map<std::string, QByteArray>& svgByName,
                      const std::filesystem::path& folder, TLanguage language) {
    return PageWithPlots(PageWithoutPlots(study, plots, folder, language), svgByName);
}
