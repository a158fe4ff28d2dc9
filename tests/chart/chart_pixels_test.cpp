// The chart's own cases, on the Qt paint box, read back pixel by pixel. Every coordinate
// below is worked out by hand from the chart's rules for a 661 x 197 area.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include "chart_area.h"
#include "test_generation.h"

namespace {

std::unique_ptr<TTestGeneration> Population(std::vector<TFitness> values, TFitness best) {
    auto generation = TTestGeneration::WithFitness(std::move(values));
    generation->BestFitness = best;
    return generation;
}

// Fifty individuals, the best 30: individuals 1, 2 and 50 at fitness 30, 15 and 0, the
// others at 7 (row 147, away from all three).
std::unique_ptr<TTestGeneration> FiftyWithBestThirty() {
    std::vector<TFitness> values(50, 7);
    values[0] = 30;
    values[1] = 15;
    values[49] = 0;
    return Population(values, 30);
}

TEST(ChartPixels, FiftyIndividualsShowTheirMarkersTheLineAndTheLabel) {
    TChartArea area;
    FiftyWithBestThirty()->Draw(area.Box);

    TExpectedPicture want(area, false);
    want.Marker(12, 15, 16, 19);
    want.Marker(25, 101, 29, 105);
    want.Marker(648, 187, 652, 191);
    want.Row(15, 0, 661);
    const QRect cell = want.Label(0, 7, "30");
    EXPECT_TRUE(want.Matches(area.Box.Image()));

    // The label's cell hides the line's left end: no black run along row 15 under it.
    int uncovered = 0;
    for (int x = cell.left(); x <= cell.right(); ++x) {
        uncovered += area.Box.Image().pixelColor(x, 15) == area.Background() ? 1 : 0;
    }
    EXPECT_GT(uncovered, 0) << "the line shows through the label's cell";
}

struct TFullChart {
    const char* Name;
    std::vector<TFitness> Values;
    TFitness Best;
    std::vector<QRect> Markers;  // left, top, right, bottom as x, y, width 4, height 4
    std::optional<int> LineRow;
    QPoint LabelAt;
    QString Label;
};

// Pictures whose every pixel is known: background but for what is listed.
const std::vector<TFullChart>& FullCharts() {
    static const std::vector<TFullChart> charts{
        {"one individual, best 0", {0}, 0, {{330, 187, 4, 4}}, 187, {0, 179}, "0"},
        // 177 / 15 is kept as 11.800000190734863: fitness 5 reaches row 127, not 128.
        {"two individuals, best 14",
         {5, 14},
         14,
         {{220, 127, 4, 4}, {440, 21, 4, 4}},
         21,
         {0, 13},
         "14"},
        {"empty population", {}, 0, {}, std::nullopt, {0, 179}, "0"},
        {"equal fitness on one row",
         {3, 3, 3},
         3,
         {{165, 54, 4, 4}, {330, 54, 4, 4}, {495, 54, 4, 4}},
         54,
         {0, 46},
         "3"},
        // Divisor 0 drawn as 1: fitness -1 lies 177 rows below the baseline, off the area.
        {"best of -1", {-1, -3}, -1, {}, std::nullopt, {0, 356}, "-1"},
        // Held to the 16-bit range, the outliers stay off the area instead of wrapping in.
        {"huge fitness values",
         {-21474836470, 21474836470, 1},
         1,
         {{495, 98, 4, 4}},
         98,
         {0, 90},
         "1"},
    };
    return charts;
}

TExpectedPicture Picture(const TChartArea& area, const TFullChart& chart) {
    TExpectedPicture want(area, true);
    for (const QRect& marker : chart.Markers) {
        want.Marker(marker.x(), marker.y(), marker.x() + marker.width(),
                    marker.y() + marker.height());
    }
    if (chart.LineRow) {
        want.Row(*chart.LineRow, 0, 661);
    }
    want.Label(chart.LabelAt.x(), chart.LabelAt.y(), chart.Label);
    return want;
}

TEST(ChartPixels, DrawsEachWholeChartExactly) {
    for (const TFullChart& chart : FullCharts()) {
        SCOPED_TRACE(chart.Name);
        TChartArea area;
        Population(chart.Values, chart.Best)->Draw(area.Box);
        EXPECT_TRUE(Picture(area, chart).Matches(area.Box.Image()));
    }
}

TEST(ChartPixels, ASecondChartLeavesNothingOfTheFirst) {
    for (const TFullChart& chart : FullCharts()) {
        SCOPED_TRACE(chart.Name);
        TChartArea area;
        FiftyWithBestThirty()->Draw(area.Box);
        Population(chart.Values, chart.Best)->Draw(area.Box);
        EXPECT_TRUE(Picture(area, chart).Matches(area.Box.Image()));
    }
}

TEST(ChartPixels, TwoHundredIndividualsShareAColumnAndStayWhole) {
    // Best 176 makes the scale exactly 1: fitness f lies on row 187 - f. The step is
    // 661 / 201 = 3.2885...: individual 1 covers columns 3 to 6, individual 2 columns 6 to 9.
    std::vector<TFitness> values(200, 0);
    values[0] = 100;
    values[1] = 99;
    TChartArea area;
    Population(values, 176)->Draw(area.Box);

    TExpectedPicture want(area, false);
    want.Marker(3, 87, 7, 91);
    want.Marker(6, 88, 10, 92);
    EXPECT_TRUE(want.Matches(area.Box.Image()));
}

// Each chart replaces the one before it entirely: a run of random charts on one area, each
// the same pixel for pixel as on an area that never showed anything else.
TEST(ChartPixels, EachOfARunOfRandomChartsIsTheSameAsOnAFreshArea) {
    std::mt19937 random(20240611);
    TChartArea area;
    for (int chart = 0; chart < 40; ++chart) {
        std::uniform_int_distribution<int> size(0, 200);
        std::vector<TFitness> values(static_cast<std::size_t>(size(random)));
        std::uniform_int_distribution<TFitness> fitness(chart % 5 == 0 ? -50 : 0, 120);
        for (TFitness& value : values) {
            value = fitness(random);
        }
        const TFitness best = values.empty() ? 0 : *std::max_element(values.begin(), values.end());
        SCOPED_TRACE(testing::Message() << "chart " << chart << " of " << values.size());
        Population(values, best + chart % 3)->Draw(area.Box);
        TChartArea fresh;
        Population(values, best + chart % 3)->Draw(fresh.Box);
        ASSERT_EQ(area.Box.Image(), fresh.Box.Image());
    }
}

}  // namespace
