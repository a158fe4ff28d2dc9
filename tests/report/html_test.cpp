#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <fstream>

#include "lab/report/report.h"
#include "study_fixture.h"

namespace {

std::filesystem::path Folder(const QTemporaryDir& dir) {
    return std::filesystem::path(dir.path().toStdString());
}

QString ReportOf(const QTemporaryDir& dir, const std::string& language,
                 const TFixtureOptions& options = {}) {
    WriteFixtureStudy(Folder(dir), options);
    WriteReport(Folder(dir), TReportOptions{language});
    QFile file(dir.filePath(QStringLiteral("report.html")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

// What a reader sees of the page, and the labels a screen reader reads: without styles and
// scripts, without what the page marks as data not to be translated (the command, file names),
// with the entities resolved.
QString VisibleText(QString html) {
    html.remove(QRegularExpression(QStringLiteral("<(style|script)>.*?</\\1>"),
                                   QRegularExpression::DotMatchesEverythingOption));
    html.remove(QRegularExpression(QStringLiteral("<(\\w+)[^>]*translate=\"no\"[^>]*>.*?</\\1>"),
                                   QRegularExpression::DotMatchesEverythingOption));
    QString labels;
    const QRegularExpression label(QStringLiteral("aria-label=\"([^\"]*)\""));
    for (const auto& match : label.globalMatch(html)) {
        labels += match.captured(1) + QLatin1Char('\n');
    }
    QString text = html + QLatin1Char('\n') + labels;
    text.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral(" "));
    return text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

QSet<QString> Words(const QString& text) {
    QSet<QString> words;
    const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
    for (const auto& match : word.globalMatch(text)) {
        words.insert(match.captured(0).toLower());
    }
    return words;
}

// The words only the German texts of the lab use, and those only its English translations use.
struct TVocabulary {
    QSet<QString> GermanOnly, EnglishOnly;
};

TVocabulary VocabularyOfTranslation() {
    QFile file(QStringLiteral(REPORT_TRANSLATION_FILE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << REPORT_TRANSLATION_FILE;
    QXmlStreamReader reader(&file);
    QSet<QString> german, english;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (reader.name() == QStringLiteral("source")) {
            german.unite(Words(reader.readElementText()));
        } else if (reader.name() == QStringLiteral("translation")) {
            english.unite(Words(reader.readElementText()));
        }
    }
    return {QSet<QString>(german).subtract(english), QSet<QString>(english).subtract(german)};
}

std::string Common(const QSet<QString>& a, const QSet<QString>& b) {
    QStringList common = QSet<QString>(a).intersect(b).values();
    common.sort();
    return common.join(QStringLiteral(", ")).toStdString();
}

// The English report has no German label left, the German none in English; both say what
// they should in their language, numbers included.
TEST(ReportHtml, EachLanguageSpeaksOnlyItself) {
    const TVocabulary vocabulary = VocabularyOfTranslation();
    ASSERT_GT(vocabulary.GermanOnly.size(), 100);
    ASSERT_GT(vocabulary.EnglishOnly.size(), 100);
    QTemporaryDir germanDir, englishDir;
    const QString german = ReportOf(germanDir, "de");
    const QString english = ReportOf(englishDir, "en");
    const QSet<QString> germanWords = Words(VisibleText(german));
    const QSet<QString> englishWords = Words(VisibleText(english));
    EXPECT_EQ(Common(englishWords, vocabulary.GermanOnly), "");
    EXPECT_EQ(Common(germanWords, vocabulary.EnglishOnly), "");
    EXPECT_FALSE(VisibleText(english).contains(QRegularExpression(QStringLiteral("[äöüÄÖÜß]"))));

    EXPECT_TRUE(german.contains(QStringLiteral("<html lang=\"de\">")));
    EXPECT_TRUE(english.contains(QStringLiteral("<html lang=\"en\">")));
    EXPECT_TRUE(german.contains(QStringLiteral("Alle 1.024 Auswahlen")));
    EXPECT_TRUE(english.contains(QStringLiteral("All 1,024 selections")));
    EXPECT_TRUE(
        german.contains(QStringLiteral("Buch, Flasche, Füller, Geldscheine, Spielkarten, "
                                       "Messer, Schere, Telefon")));
    EXPECT_TRUE(
        english.contains(QStringLiteral("book, bottle, fountain pen, banknotes, playing "
                                        "cards, knife, scissors, telephone")));
}

// One file that needs nothing from anywhere: no address on the network, and every link a
// relative one to a file of the folder.
TEST(ReportHtml, OfflineWithRelativeLinksToItsFiles) {
    for (const std::string language : {"de", "en"}) {
        QTemporaryDir dir;
        const QString html = ReportOf(dir, language);
        EXPECT_FALSE(html.contains(QStringLiteral("http"), Qt::CaseInsensitive));
        EXPECT_FALSE(html.contains(QStringLiteral("src="), Qt::CaseInsensitive));
        EXPECT_FALSE(html.contains(QStringLiteral("@import")));
        EXPECT_FALSE(html.contains(QStringLiteral("url(")));
        const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
        QStringList targets;
        for (const auto& match : link.globalMatch(html)) {
            targets << match.captured(1);
        }
        for (const QString& file :
             {QStringLiteral("runs.csv"), QStringLiteral("generations.csv"),
              QStringLiteral("summary.csv"), QStringLiteral("visits.csv"),
              QStringLiteral("plots/atlas.png"), QStringLiteral("study.xlsx")}) {
            EXPECT_TRUE(targets.contains(file)) << file.toStdString();
        }
        for (const QString& target : targets) {
            EXPECT_FALSE(target.startsWith(QLatin1Char('/')) || target.contains(QLatin1Char(':')) ||
                         target.contains(QStringLiteral("..")))
                << target.toStdString();
            // A place in the page (a setting in a figure) is an element of the page.
            if (target.startsWith(QLatin1Char('#'))) {
                EXPECT_EQ(html.count(QStringLiteral("id=\"%1\"").arg(target.mid(1))), 1)
                    << target.toStdString();
                continue;
            }
            EXPECT_TRUE(std::filesystem::exists(Folder(dir) / target.toStdString()))
                << target.toStdString();
        }
        // The plots inline, one SVG each: the effects view, convergence, ECDF, hit rate and
        // the atlas.
        EXPECT_EQ(html.count(QStringLiteral("<svg ")), 5);
    }
}

// The atlas in the page names the items of the point under the pointer: one target for every
// place that selections share, and the optimum's target names its items.
TEST(ReportHtml, AtlasNamesTheItemsOfEveryPoint) {
    QTemporaryDir dir;
    const TFixtureOptions options;
    const QString html = ReportOf(dir, "de", options);
    const qsizetype layer = html.indexOf(QStringLiteral("<g class=\"hits\">"));
    ASSERT_GE(layer, 0);
    const QString hits = html.mid(layer, html.indexOf(QStringLiteral("</g>"), layer) - layer);
    // Every selection at its real value, those over the capacity too (the algorithm sees 0).
    QSet<std::pair<std::int64_t, std::int64_t>> places;
    for (const TFixtureSelection& s : FixtureSelections(options)) {
        places.insert({s.Weight, s.Value});
    }
    EXPECT_EQ(hits.count(QStringLiteral("<circle ")), places.size());
    EXPECT_TRUE(hits.contains(QStringLiteral("zu schwer für die Kapazität")));
    EXPECT_TRUE(
        hits.contains(QStringLiteral("<title>Gewicht 18, Nutzen 40\nBuch, Flasche, Füller, "
                                     "Geldscheine, Spielkarten, Messer, Schere, Telefon: ")));
    EXPECT_TRUE(hits.contains(QStringLiteral(" (optimal)")));
    EXPECT_TRUE(hits.contains(QStringLiteral("nichts eingepackt")));
}

// A table named by a file path is data: shown as given, escaped, and never taken as markup.
TEST(ReportHtml, TableNamesAreEscaped) {
    QTemporaryDir dir;
    TFixtureOptions options;
    options.Table = "file:<script>alert(1)</script>&.csv";
    const QString html = ReportOf(dir, "de", options);
    EXPECT_FALSE(html.contains(QStringLiteral("<script>alert")));
    EXPECT_TRUE(
        html.contains(QStringLiteral("file:&lt;script&gt;alert(1)&lt;/script&gt;&amp;.csv")));
}

}  // namespace
