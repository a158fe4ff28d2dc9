/*
 * Checks the comparison of the algorithm with blind guessing over tables of growing size in three
 * stages: the data drawn from a study, the plot with its SVG, and the HTML table. All tests but
 * the last, which is about number formats, use the hand-made MultiSizeStudy, so its figures and
 * the expected values have to change together. Guessing takes 2^n divided by the number of optimal
 * selections, and a setting crosses at the smallest size where its ERT is below that.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>

#include "lab/report/plot_output.h"
#include "lab/report/wall_data.h"
#include "lab/report/wall_plot.h"
#include "svg_reading.h"

namespace {

// Infinity is never below the cost of guessing, so a setting without a hit cannot win a column.
constexpr double NoHit = INFINITY;

// As instance.json holds it: the optimal selections listed up to 16 items, none beyond.
TInstance InstanceOf(const std::string& table, int items, int optimal) {
    TInstance instance;
    instance.Table = table;
    instance.Capacity = 100;
    instance.Weights.assign(static_cast<std::size_t>(items), 3);
    instance.Values.assign(static_cast<std::size_t>(items), 5);
    // Beyond 16 items the argument optimal has no effect; the count then comes from the summary
    // alone.
    if (items <= 16) {
        instance.OptimalSelections.assign(static_cast<std::size_t>(optimal), std::vector<int>{1});
    }
    return instance;
}

// summary.csv counts every optimal selection.
TSettingResults Setting(const std::string& table, std::int32_t population, double ert,
                        std::int64_t optimal = 1) {
    TSettingResults results;
    results.Setting = {table, 100, population, 5, 70};
    results.Summary.ErtEvaluations = ert;
    results.Summary.OptimalSelections = optimal;
    return results;
}

// Three sizes given out of order; population 50 needs more than guessing at 10 items and less
// from 20 on, population 200 never hits the 30-item table. The walk is timed whole up to 20
// items, over 2^24 selections at 30; the weight table of the 30-item table was too large.
TStudy MultiSizeStudy() {
    TStudy study;
    study.Instances = {InstanceOf("gen:uncorrelated:20:1000:50", 20, 1),
                       InstanceOf("gen:uncorrelated:10:1000:50", 10, 2),
                       InstanceOf("gen:uncorrelated:30:1000:50", 30, 1)};
    for (const TInstance& instance : study.Instances) {
        const int n = static_cast<int>(instance.Weights.size());
        // Guessing needs 512, 2^20 and 2^30 draws at 10, 20 and 30 items, so 2,000 loses while
        // 40,000 and 300,000 win.
        const double ert50 = n == 10 ? 2'000 : n == 20 ? 40'000 : 300'000;
        const double ert200 = n == 10 ? 3'000 : n == 20 ? 90'000 : NoHit;
        // Has to agree with the selections listed for the instance above, two on the 10-item
        // table.
        const std::int64_t optimal = n == 10 ? 2 : 1;
        study.Settings.push_back(Setting(instance.Table, 50, ert50, optimal));
        study.Settings.push_back(Setting(instance.Table, 200, ert200, optimal));
        // The walk costs 1e-8 seconds per selection and stops at 2^24 of them: about 0.01 s at 20
        // items, 0.17 s at 30.
        TSolveTiming timing{instance.Table,
                            100,
                            n,
                            std::min(n, 24),
                            1e-8 * std::exp2(std::min(n, 24)),
                            std::uint64_t(n) * 101,
                            std::optional<double>(n < 30 ? 1e-5 * n : NAN)};
        // An optional that holds NaN still has a value; only an empty one stands for a weight
        // table that was too large.
        if (n == 30) {
            timing.TableSeconds.reset();
        }
        study.Meta.SolveTimings.push_back(timing);
    }
    return study;
}

TEST(ReportWall, OnlyForTablesOfDifferentSizes) {
    // Two different tables, but both of ten items, so there is no growth in size to show.
    TStudy same;
    same.Instances = {InstanceOf("default", 10, 1), InstanceOf("random:3", 10, 4)};
    same.Settings = {Setting("default", 50, 100), Setting("random:3", 50, 200)};
    EXPECT_FALSE(WallData(same, TLanguage::German).has_value());
    EXPECT_TRUE(WallData(MultiSizeStudy(), TLanguage::German).has_value());
}

TEST(ReportWall, ColumnsByItemsAndTheCrossingWhereTheAlgorithmBeatsGuessing) {
    const TWallData data = *WallData(MultiSizeStudy(), TLanguage::German);
    ASSERT_EQ(data.Columns.size(), 3u);
    EXPECT_EQ(data.Columns[0].Items, 10);
    EXPECT_EQ(data.Columns[2].Items, 30);
    EXPECT_DOUBLE_EQ(data.Columns[0].BlindGuess(), 512);  // 2^10 / 2 optimal selections
    EXPECT_DOUBLE_EQ(data.Columns[1].AllSelections, 1 << 20);
    ASSERT_TRUE(data.Columns[2].Timing.has_value());
    EXPECT_TRUE(data.Columns[2].Timing->Extrapolated());
    // Six settings in the study become two series, one per population, each with an ERT for every
    // column.
    ASSERT_EQ(data.Settings.size(), 2u);
    // In the order of the columns, by items, although the study lists the 20-item table first.
    EXPECT_EQ(data.Settings[0].Ert, (std::vector<double>{2'000, 40'000, 300'000}));
    EXPECT_FALSE(std::isfinite(data.Settings[1].Ert[2]));
    EXPECT_EQ(data.CrossingOf(data.Settings[0]), 1u);
    // 3,000 > 512, then 90,000 < 2^20. The miss at 30 items does not take the crossing back.
    EXPECT_EQ(data.CrossingOf(data.Settings[1]), 1u);
    // Column first, then setting. Both series cross at column 1, and the first of them is named.
    EXPECT_EQ(data.FirstCrossing(), std::make_pair(std::size_t{1}, std::size_t{0}));
    TWallData never = data;
    never.Settings[0].Ert = {NoHit, NoHit, NoHit};
    // The other series still crosses at 20 items and would give a result, so it has to go.
    never.Settings.pop_back();
    EXPECT_FALSE(never.FirstCrossing().has_value());
}

TEST(ReportWall, PlotMarksTheCrossingTheMissesAndTheExtrapolatedWalk) {
    const TWallPlot plot(*WallData(MultiSizeStudy(), TLanguage::German), TLanguage::German);
    const QByteArray svg = SvgOf(plot);
    const QStringList texts = TextsOf(svg);
    EXPECT_TRUE(
        texts.contains(QStringLiteral("ab n = 20 braucht der Algorithmus weniger als Raten")))
        << texts.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(plot.CrossingX().has_value());
    EXPECT_DOUBLE_EQ(*plot.CrossingX(), plot.Work().XPixel(20));

    // The miss: one open ring on the top edge above n = 30.
    const std::vector<QPointF> marks = plot.NoHitMarks();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_DOUBLE_EQ(marks[0].x(), plot.Work().XPixel(30));
    EXPECT_DOUBLE_EQ(marks[0].y(), plot.Work().Area.top());
    int rings = 0;
    for (const TSvgCircle& circle : CirclesOf(svg)) {
        // A small tolerance, as coordinates written to the SVG as text need not match the plot's
        // doubles to the last digit.
        if (std::abs(circle.X - marks[0].x()) < 0.01 && std::abs(circle.Y - marks[0].y()) < 0.01) {
            // Filled with white, the ring looks open.
            EXPECT_EQ(circle.Fill, QStringLiteral("#ffffff"));
            ++rings;
        }
    }
    EXPECT_EQ(rings, 1);

    // Measured from 10 to 20 items, extrapolated from 20 to 30: solid, then dashed.
    const auto pieces = plot.WalkPieces();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_FALSE(pieces[0].Extrapolated);
    EXPECT_TRUE(pieces[1].Extrapolated);
    // The dashed piece ends at the time projected for all 2^30 selections, about 10.7 s, not at
    // the 0.17 s measured for 2^24.
    EXPECT_DOUBLE_EQ(pieces[1].To.y(), plot.Time().YPixel(1e-8 * std::exp2(30)));
}

TEST(ReportWall, TableSaysMissesExtrapolationAndATableTooLarge) {
    const TWallData data = *WallData(MultiSizeStudy(), TLanguage::German);
    const QString html = WallTable(data, TNumbers(TLanguage::German));
    EXPECT_EQ(html.count(QStringLiteral("<tr>")), 4);  // the head and three sizes
    // Population 200 on the 30-item table is the only setting without a hit.
    EXPECT_EQ(html.count(QStringLiteral("kein Treffer")), 1);
    EXPECT_EQ(html.count(QStringLiteral("hochgerechnet aus 2^24 Auswahlen")), 1);
    EXPECT_EQ(html.count(QStringLiteral("Tabelle zu groß")), 1);
    // 1,073,741,824 is 1.07·10⁹, shown with one decimal.
    EXPECT_TRUE(html.contains(QStringLiteral("1,1·10⁹")));  // 2^30
}

TEST(ReportWall, GuessingCountsEveryOptimalSelectionBeyondTheListedOnes) {
    TStudy study = MultiSizeStudy();
    for (TSettingResults& results : study.Settings) {
        if (results.Setting.Table == "gen:uncorrelated:30:1000:50") {
            // Set on both settings of the table, so that they agree on the count.
            results.Summary.OptimalSelections = 1'000'000;  // instance.json lists none
        }
    }
    const TWallData data = *WallData(study, TLanguage::German);
    EXPECT_DOUBLE_EQ(data.Columns[2].OptimalSelections, 1'000'000);
    // About 1,074 draws; counting the empty list of the instance instead could not give this.
    EXPECT_DOUBLE_EQ(data.Columns[2].BlindGuess(), std::exp2(30) / 1'000'000);
}

TEST(ReportWall, MagnitudesAsDigitsOrPowersOfTen) {
    const TNumbers german(TLanguage::German);
    const TNumbers english(TLanguage::English);
    // Whole numbers keep their digits below a million and turn into a power of ten from there on.
    // 9.97e7 is the edge case: its leading 9.97 rounds to 10.0, which has to carry into the
    // exponent as 1.0·10⁸. An infinite value shows as a dash.
    const struct {
        double Value;
        const char* German;
        const char* English;
    } cases[] = {{1024, "1.024", "1,024"},         {999'999, "999.999", "999,999"},
                 {1e6, "1,0·10⁶", "1.0·10⁶"},      {std::exp2(50), "1,1·10¹⁵", "1.1·10¹⁵"},
                 {9.97e7, "1,0·10⁸", "1.0·10⁸"},   {0.25, "0,25", "0.25"},
                 {2.5e-6, "2,5·10⁻⁶", "2.5·10⁻⁶"}, {NoHit, "–", "–"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Magnitude(c.Value, german), QString::fromUtf8(c.German)) << c.Value;
        EXPECT_EQ(Magnitude(c.Value, english), QString::fromUtf8(c.English)) << c.Value;
    }
}

}  // namespace
