#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "fixture_files.h"
#include "lab/report/atlas_hits.h"
#include "lab/report/plot_output.h"
#include "lab/report/report.h"
#include "lab/report/report_plots.h"
#include "lab/report/study.h"
#include "study_fixture.h"
#include "svg_reading.h"

// visits.csv in its most-visited shape, as a study with a table beyond 16 items writes it for
// all its settings, and the atlas such a table gets: the selections its settings visited most.

namespace {

TLargeTable TenItems(const TFixtureOptions& options) {
    return {{options.Weights.begin(), options.Weights.end()},
            {options.Values.begin(), options.Values.end()}};
}

// The fixture's visits.csv (every selection by its number) rewritten in the most-visited shape:
// every selection in ascending key, then others with 0.
void RewriteInMostVisitedShape(const std::filesystem::path& folder,
                               const TFixtureOptions& options) {
    std::istringstream lines(Read(folder / "visits.csv"));
    std::string line, text = MostVisitedHeader();
    std::getline(lines, line);
    std::int64_t population = -1;
    while (std::getline(lines, line)) {
        // default,20,POPULATION,5,70,SELECTION,VISITS
        std::vector<std::string> cells;
        std::istringstream cellStream(line);
        for (std::string cell; std::getline(cellStream, cell, ',');) {
            cells.push_back(cell);
        }
        const std::int64_t of = std::stoll(cells.at(2));
        if (population >= 0 && of != population) {
            text += OthersRow(options, population, 0);
        }
        population = of;
        text += MostVisitedRow(options, TenItems(options), of, std::stoull(cells.at(5)),
                               std::stoll(cells.at(6)));
    }
    text += OthersRow(options, population, 0);
    Write(folder / "visits.csv", text);
}

TEST(ReportMostVisited, TenItemsReadTheSameInEitherShape) {
    const TFixtureOptions options;
    QTemporaryDir every, most;
    WriteFixtureStudy(Folder(every), options);
    WriteFixtureStudy(Folder(most), options);
    RewriteInMostVisitedShape(Folder(most), options);
    ASSERT_NE(Read(Folder(most) / "visits.csv").find(",3ff,1 2 3 4 5 6 7 8 9 10,"),
              std::string::npos);
    const TStudy a = ReadStudy(Folder(every));
    const TStudy b = ReadStudy(Folder(most));
    ASSERT_EQ(a.Settings.size(), b.Settings.size());
    for (std::size_t i = 0; i < a.Settings.size(); ++i) {
        EXPECT_EQ(a.Settings[i].Visits.size(), 1024u);
        EXPECT_EQ(a.Settings[i].Visits, b.Settings[i].Visits);
        EXPECT_TRUE(b.Settings[i].MostVisited.empty());
    }
    // Today's atlas of every selection, the same picture from either file.
    const TReportPlots fromEvery = MakePlots(a, TLanguage::German);
    const TReportPlots fromMost = MakePlots(b, TLanguage::German);
    ASSERT_EQ(fromEvery.Atlases.size(), 1u);
    ASSERT_EQ(fromMost.Atlases.size(), 1u);
    EXPECT_EQ(fromMost.Atlases[0].Plot->Style(), EAtlasStyle::Points);
    EXPECT_EQ(SvgOf(*fromEvery.Atlases[0].Plot), SvgOf(*fromMost.Atlases[0].Plot));
}

// An 18-item table (the fixture's ten items and eight too heavy to pack), two settings: the
// first lists selections 1 to 10,000 once each, the second three selections more often.
// Summed, item 11 alone (key 1024, over the capacity) leads with 701 visits, items 1 and 8
// (key 129) follow with 41, then 10,000 selections with one visit each, of which those of the
// lowest keys fill the 10,000: key 10,000 is left out.
constexpr int LargeItems = 18;
constexpr std::uint64_t OverKey = 1024, SecondKey = 129;
constexpr std::int64_t FirstOthers = 5000, SecondOthers = 252;

TFixtureOptions LargeOptions() {
    TFixtureOptions options;
    options.Table = "file:gross.csv";
    options.Populations = {10, 50};
    return options;
}

std::string LargeVisits(const TFixtureOptions& options, const TLargeTable& table) {
    std::string text = MostVisitedHeader();
    for (std::uint64_t key = 1; key <= 10000; ++key) {
        text += MostVisitedRow(options, table, 10, key, 1);
    }
    text += OthersRow(options, 10, FirstOthers);
    text += MostVisitedRow(options, table, 50, OverKey, 700);
    text += MostVisitedRow(options, table, 50, SecondKey, 40);
    text += MostVisitedRow(options, table, 50, 0, 1);
    text += OthersRow(options, 50, SecondOthers);
    return text;
}

TLargeTable WriteLargeStudy(const std::filesystem::path& folder) {
    const TFixtureOptions options = LargeOptions();
    const TLargeTable table = WriteLargeTableStudy(folder, options, LargeItems);
    Write(folder / "visits.csv", LargeVisits(options, table));
    return table;
}

std::vector<std::uint64_t> ExpectedKeys() {
    std::vector<std::uint64_t> keys = {OverKey, SecondKey};
    for (std::uint64_t key = 0; keys.size() < 10000; ++key) {
        if (key != OverKey && key != SecondKey) {
            keys.push_back(key);
        }
    }
    return keys;
}

TEST(ReportMostVisited, TheAtlasKeepsTheMostVisitedOfTheSettingsCountsAdded) {
    QTemporaryDir dir;
    const TLargeTable table = WriteLargeStudy(Folder(dir));
    const TStudy study = ReadStudy(Folder(dir));
    ASSERT_EQ(study.Settings.size(), 2u);
    EXPECT_EQ(study.Settings[0].MostVisited.size(), 10000u);
    EXPECT_EQ(study.Settings[0].OtherVisits, FirstOthers);
    EXPECT_EQ(study.Settings[1].MostVisited.size(), 3u);
    EXPECT_EQ(study.Settings[1].OtherVisits, SecondOthers);

    const TMostVisitedPoints most = MostVisitedPointsOf(study, study.Instances.at(0));
    const std::vector<std::uint64_t> keys = ExpectedKeys();
    ASSERT_EQ(most.Points.size(), keys.size());
    const std::int64_t optimum = FixtureOptimum(LargeOptions());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const TAtlasPoint& point = most.Points[i];
        SCOPED_TRACE("place " + std::to_string(i));
        ASSERT_EQ(point.Key, keys[i]);
        std::int64_t weight = 0, value = 0;
        for (int item = 0; item < LargeItems; ++item) {
            if (((keys[i] >> item) & 1) != 0) {
                weight += table.Weights[static_cast<std::size_t>(item)];
                value += table.Values[static_cast<std::size_t>(item)];
            }
        }
        EXPECT_EQ(point.Weight, weight);
        EXPECT_EQ(point.Value, value);  // its real value, over the capacity too
        EXPECT_EQ(point.OverCapacity, weight > 20);
        EXPECT_EQ(point.Optimal, weight <= 20 && value == optimum);
        EXPECT_EQ(point.Visits, i == 0 ? 701 : i == 1 ? 41 : 1);
    }
    EXPECT_EQ(most.Share.Settings, 2u);
    EXPECT_EQ(most.Share.ShownVisits, 701 + 41 + 9998);
    EXPECT_EQ(most.Share.AllVisits, 10000 + FirstOthers + 741 + SecondOthers);
}

bool IsGrey(const QString& colour) {
    const QColor c(colour);
    return c.red() == c.green() && c.green() == c.blue();
}

// Drawn: every point where its weight and value put it, those over the capacity as grey rings
// right of the capacity line, a ring on every optimum shown, and the optimum's value as a
// dotted line across the plot in the rings' colour.
TEST(ReportMostVisited, TheAtlasDrawsEveryPointAtItsRealValue) {
    QTemporaryDir dir;
    WriteLargeStudy(Folder(dir));
    const TStudy study = ReadStudy(Folder(dir));
    const TReportPlots plots = MakePlots(study, TLanguage::German);
    ASSERT_EQ(plots.Atlases.size(), 1u);
    const TAtlasPlot& atlas = *plots.Atlases[0].Plot;
    ASSERT_EQ(atlas.Style(), EAtlasStyle::MostVisited);
    EXPECT_EQ(atlas.Title(), QStringLiteral("Die 10.000 meistbesuchten von 262.144 Auswahlen: "
                                            "file:gross.csv, Kapazität 20"));
    const double capacityX = atlas.Frame().XPixel(20);
    const auto at = [](double x, double y) {
        return std::pair(std::lround(x * 10), std::lround(y * 10));
    };
    std::set<std::pair<long, long>> filled, grey, rings;
    for (const TSvgCircle& circle : CirclesOf(SvgOf(atlas))) {
        if (circle.Fill == QStringLiteral("none") && circle.Stroke == QStringLiteral("#d55e00")) {
            rings.insert(at(circle.X, circle.Y));
        } else if (circle.Fill == QStringLiteral("none")) {
            EXPECT_TRUE(IsGrey(circle.Stroke)) << circle.Stroke.toStdString();
            EXPECT_GT(circle.X, capacityX);
            grey.insert(at(circle.X, circle.Y));
        } else {
            EXPECT_FALSE(IsGrey(circle.Fill)) << circle.Fill.toStdString();
            EXPECT_LE(circle.X, capacityX + 0.01);
            filled.insert(at(circle.X, circle.Y));
        }
    }
    std::set<std::pair<long, long>> expectedFilled, expectedGrey, expectedRings;
    const TAtlasCloud& points = atlas.Points();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPointF p = atlas.Position(static_cast<int>(i));
        EXPECT_NEAR(p.y(), atlas.Frame().YPixel(static_cast<double>(points[i].Value)), 1e-9);
        (points[i].OverCapacity ? expectedGrey : expectedFilled).insert(at(p.x(), p.y()));
    }
    for (int key : FixtureOptimalKeys(LargeOptions())) {
        const auto found = std::find_if(points.begin(), points.end(), [key](const TAtlasPoint& p) {
            return p.Key == static_cast<std::uint64_t>(key);
        });
        ASSERT_NE(found, points.end());
        const QPointF p = atlas.Position(static_cast<int>(found - points.begin()));
        expectedRings.insert(at(p.x(), p.y()));
    }
    EXPECT_EQ(filled, expectedFilled);
    EXPECT_EQ(grey, expectedGrey);
    EXPECT_EQ(rings, expectedRings);
    // Item 11 alone, the most visited, in the grey of its class (101 to 999 visits).
    const QPointF over = atlas.Position(0);
    EXPECT_GT(over.x(), capacityX);
    EXPECT_EQ(atlas.LastClass(), 3);
    bool found = false;
    for (const TSvgCircle& circle : CirclesOf(SvgOf(atlas))) {
        if (at(circle.X, circle.Y) == at(over.x(), over.y())) {
            EXPECT_EQ(QColor(circle.Stroke), TAtlasPlot::OverCapacityColour(3, 3));
            found = true;
        }
    }
    EXPECT_TRUE(found);

    // The optimum's value: a dotted line in vermilion across the plot, seen in the columns
    // of its dots (a third of the width) on the rows it covers.
    const QImage image = ImageOf(atlas, 1);
    const int y = static_cast<int>(
        std::floor(atlas.Frame().YPixel(static_cast<double>(FixtureOptimum(LargeOptions())))));
    const auto orange = [](const QColor& c) {
        return c.red() - c.blue() > 80 && c.red() - c.green() > 30;
    };
    int columns = 0;
    const QRectF area = atlas.Frame().Area;
    for (int x = static_cast<int>(area.left()) + 1; x < static_cast<int>(area.right()); ++x) {
        columns += orange(image.pixelColor(x, y - 1)) || orange(image.pixelColor(x, y)) ||
                           orange(image.pixelColor(x, y + 1))
                       ? 1
                       : 0;
    }
    EXPECT_GT(columns, static_cast<int>(area.width() / 4));
    // Nowhere a little below it, away from the rings.
    const int below = y + static_cast<int>(3 * atlas.RingRadius());
    ASSERT_LT(below, area.bottom());
    for (int x = static_cast<int>(area.left()) + 1; x < static_cast<int>(area.right()); ++x) {
        EXPECT_FALSE(orange(image.pixelColor(x, below))) << x;
    }
}

// The page shows that atlas with what it holds: how many of the 2^n selections, their share
// of all visits, and the items of the most visited points on hovering.
TEST(ReportMostVisited, ThePageShowsTheAtlasWithItsShare) {
    QTemporaryDir dir;
    WriteLargeStudy(Folder(dir));
    WriteReport(Folder(dir), {});
    const std::string html = Read(Folder(dir) / "report.html");
    EXPECT_TRUE(std::filesystem::exists(Folder(dir) / "plots" / "atlas.svg"));
    EXPECT_TRUE(std::filesystem::exists(Folder(dir) / "plots" / "atlas.png"));
    const std::size_t section = html.find("<section id=\"atlas\">");
    ASSERT_NE(section, std::string::npos);
    const std::string atlas = html.substr(section, html.find("</section>", section) - section);
    // 10,740 of 15,993 visits are 67.2 %.
    for (const char* text :
         {"Die 10.000 meistbesuchten von 262.144 Auswahlen: file:gross.csv, Kapazität 20",
          "Gezeigt sind die meistbesuchten Auswahlen, 10.000 von 262.144",
          "Sie halten 67,2\u00a0% aller Besuche (10.740 von 15.993); die übrigen galten",
          "„others“", "orangerote gepunktete Linie", "grauer Ring",
          "<title>Gewicht 31, Nutzen 11\n"
          "zu schwer für die Kapazität: der "
          "Algorithmus bewertet sie mit 0\n"
          "Gegenstand 11: 701-mal besucht</title>"}) {
        EXPECT_NE(atlas.find(text), std::string::npos) << text;
    }
    EXPECT_NE(html.find("<a href=\"#atlas\">Atlas</a>"), std::string::npos);

    WriteReport(Folder(dir), TReportOptions{"en"});
    const std::string english = Read(Folder(dir) / "report.html");
    for (const char* text :
         {"The 10,000 most visited of 262,144 selections: file:gross.csv",
          "They hold 67.2% of all visits (10,740 of 15,993); the rest went to selections",
          "item 11: visited 701 times"}) {
        EXPECT_NE(english.find(text), std::string::npos) << text;
    }
}

struct TNoteCase {
    const char* What;
    TVisitShare Share;
    std::vector<std::string> Said, NotSaid;
};

// What the page says under the atlas of the most visited selections: the visits of several
// settings added up, the share they hold, or all of them, and where the rest is counted.
TEST(ReportMostVisited, TheNoteSaysWhatShareOfTheVisitsIsShown) {
    TInstance instance;
    instance.Table = "file:gross.csv";
    instance.Capacity = 20;
    instance.Weights.assign(LargeItems, 1);
    instance.Values.assign(LargeItems, 1);
    TAtlasCloud points(3);
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i].Key = i;
        points[i].Weight = points[i].Value = static_cast<std::int64_t>(i);
        points[i].Visits = 10;
    }
    const std::string added = "die Besuche aller Einstellungen auf dieser Tabelle zusammengezählt";
    const std::string lists = "Jede Einstellung listet nur ihre eigenen 10.000";
    const std::vector<TNoteCase> cases = {
        {"two settings with others",
         {30, 40, 2, true},
         {"Gezeigt sind die meistbesuchten Auswahlen, 3 von 262.144, " + added,
          "Sie halten 75,0\u00a0% aller Besuche (30 von 40); die übrigen galten Auswahlen, die "
          "das Bild nicht zeigt",
          lists},
         {}},
        {"one setting",
         {30, 40, 1, true},
         {"Auswahlen, 3 von 262.144.", "75,0\u00a0%"},
         {added, lists}},
        {"every visit shown",
         {30, 30, 2, false},
         {"Sie halten alle 30 Besuche: Die Populationen enthielten keine andere Auswahl."},
         {lists, "others"}},
    };
    for (const TNoteCase& c : cases) {
        SCOPED_TRACE(c.What);
        const TAtlasFigure figure{
            &instance, "atlas",
            std::make_unique<TAtlasPlot>(QStringLiteral("Atlas"), 20, 2, points, TLanguage::German),
            c.Share};
        const std::string note = AtlasNote(figure, TNumbers(TLanguage::German)).toStdString();
        for (const std::string& said : c.Said) {
            EXPECT_NE(note.find(said), std::string::npos) << said << "\n" << note;
        }
        for (const std::string& notSaid : c.NotSaid) {
            EXPECT_EQ(note.find(notSaid), std::string::npos) << notSaid << "\n" << note;
        }
    }
}

struct TRefusalCase {
    const char* What;
    std::string From, To;  // the line of visits.csv changed
    const char* Why;       // what the message says of it
};

// A broken row of the most-visited shape is refused naming the file, its line and why, as a
// row of the other shape is.
TEST(ReportMostVisited, BrokenRowsAreRefused) {
    const TFixtureOptions options = LargeOptions();
    const std::string row = "file:gross.csv,20,50,5,70,00081,1 8,6,14,40\n";
    const std::vector<TRefusalCase> cases = {
        {"a key too long", row, "file:gross.csv,20,50,5,70,000081,1 8,6,14,40\n",
         "außerhalb ihres Bereichs"},
        {"a key beyond item 18", row, "file:gross.csv,20,50,5,70,40081,1 8 19,6,14,40\n",
         "außerhalb ihres Bereichs"},
        {"upper-case digits", row, "file:gross.csv,20,50,5,70,0008A,1 8,6,14,40\n",
         "außerhalb ihres Bereichs"},
        {"a negative count", row, "file:gross.csv,20,50,5,70,00081,1 8,6,14,-40\n",
         "außerhalb ihres Bereichs"},
        {"other items", row, "file:gross.csv,20,50,5,70,00081,1 9,6,14,40\n",
         "passen nicht zum Schlüssel"},
        {"another weight", row, "file:gross.csv,20,50,5,70,00081,1 8,7,14,40\n",
         "passen nicht zum Schlüssel"},
        {"another value", row, "file:gross.csv,20,50,5,70,00081,1 8,6,0,40\n",
         "passen nicht zum Schlüssel"},
        {"a setting the study lacks", row, "file:gross.csv,20,77,5,70,00081,1 8,6,14,40\n",
         "summary.csv nicht nennt"},
        {"others with a weight", "file:gross.csv,20,50,5,70,others,,,,252\n",
         "file:gross.csv,20,50,5,70,others,,6,,252\n", "passen nicht zum Schlüssel"},
        {"others below 0", "file:gross.csv,20,50,5,70,others,,,,252\n",
         "file:gross.csv,20,50,5,70,others,,,,-252\n", "außerhalb ihres Bereichs"},
    };
    for (const TRefusalCase& c : cases) {
        SCOPED_TRACE(c.What);
        QTemporaryDir dir;
        WriteLargeStudy(Folder(dir));
        std::string visits = Read(Folder(dir) / "visits.csv");
        const std::size_t place = visits.find(c.From);
        ASSERT_NE(place, std::string::npos);
        const auto line = 1 + std::count(visits.begin(),
                                         visits.begin() + static_cast<std::ptrdiff_t>(place), '\n');
        visits.replace(place, c.From.size(), c.To);
        Write(Folder(dir) / "visits.csv", visits);
        try {
            ReadStudy(Folder(dir));
            ADD_FAILURE() << "no failure";
        } catch (const EReportInput& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find((Folder(dir) / "visits.csv").string() + ": Zeile " +
                                   std::to_string(line) + ": "),
                      std::string::npos)
                << message;
            EXPECT_NE(message.find(c.Why), std::string::npos) << message;
        }
    }
    // In a table of ten items, a key beyond item 10.
    QTemporaryDir dir;
    const TFixtureOptions ten;
    WriteFixtureStudy(Folder(dir), ten);
    RewriteInMostVisitedShape(Folder(dir), ten);
    std::string visits = Read(Folder(dir) / "visits.csv");
    const std::string all = ",3ff,1 2 3 4 5 6 7 8 9 10,";
    visits.replace(visits.find(all), all.size(), ",7ff,1 2 3 4 5 6 7 8 9 10 11,");
    Write(Folder(dir) / "visits.csv", visits);
    EXPECT_THROW(ReadStudy(Folder(dir)), EReportInput);
}

}  // namespace
