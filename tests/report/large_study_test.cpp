/*
 * Checks that plots of very long studies stay faithful and readable. One half feeds a random curve
 * to the column reduction and compares the smallest and largest y per pixel column before and
 * after. The other half builds convergence plots from synthetic panels, renders them to SVG, reads
 * the tick labels back out of the text and measures whether they fit. Measuring text needs a
 * running Qt Gui application.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <random>

#include "lab/report/convergence_plot.h"
#include "lab/report/pixel_columns.h"
#include "lab/report/plot.h"
#include "lab/report/plot_output.h"

namespace {

// A jagged curve of many points over a width of columns.
QPolygonF Jagged(int points, double left, double width) {
    // The fixed seed makes repeated calls with the same arguments return the same curve.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> step(-3, 3);
    QPolygonF curve;
    double y = 100;
    for (int i = 0; i < points; ++i) {
        y = std::clamp(y + step(random), 0.0, 200.0);
        // Dividing by points - 1 puts the last point exactly at left + width, so at least two
        // points are needed.
        curve << QPointF(left + width * i / (points - 1), y);
    }
    return curve;
}

struct TColumnRange {
    // The ends start inverted, so the first point of a column replaces both.
    double Low = 1e300, High = -1e300;
};

std::map<long, TColumnRange> Ranges(const QPolygonF& curve, double left) {
    std::map<long, TColumnRange> ranges;
    for (QPointF point : curve) {
        // The last point lies at left + 500, which would open a column of its own; the cap counts
        // it in column 499. The cap fits only curves 500 wide.
        TColumnRange& range = ranges[std::min(static_cast<long>(point.x() - left), 499L)];
        range.Low = std::min(range.Low, point.y());
        range.High = std::max(range.High, point.y());
    }
    return ranges;
}

TEST(PixelColumns, ACurveThatFitsStaysPointForPoint) {
    const QPolygonF curve = Jagged(500, 30, 500);
    EXPECT_EQ(LineByColumns(curve, 30, 500), curve);
    EXPECT_EQ(EdgeByColumns(curve, 30, 500, true), curve);
}

TEST(PixelColumns, ALongCurveKeepsEveryColumnsExtremes) {
    const QPolygonF curve = Jagged(200'000, 30, 500);
    const QPolygonF line = LineByColumns(curve, 30, 500);
    // At most 2,000 points may remain of 200,000, where each column held about 400.
    EXPECT_LE(line.size(), 4 * 500);
    EXPECT_EQ(line.front(), curve.front());
    EXPECT_EQ(line.back(), curve.back());
    const auto whole = Ranges(curve, 30);
    const auto reduced = Ranges(line, 30);
    ASSERT_EQ(reduced.size(), whole.size());
    for (const auto& [column, range] : whole) {
        EXPECT_EQ(reduced.at(column).Low, range.Low) << column;
        EXPECT_EQ(reduced.at(column).High, range.High) << column;
    }
    // An edge: its outermost value in every column, at the column's ends.
    const QPolygonF upper = EdgeByColumns(curve, 30, 500, true);
    // In pixel coordinates y grows downwards, so the upper edge takes the smallest y of a column
    // and the lower edge the largest.
    const QPolygonF lower = EdgeByColumns(curve, 30, 500, false);
    EXPECT_LE(upper.size(), 2 * 500);
    const auto upperRanges = Ranges(upper, 30);
    const auto lowerRanges = Ranges(lower, 30);
    for (const auto& [column, range] : whole) {
        EXPECT_EQ(upperRanges.at(column).Low, range.Low) << column;
        // High equals the column's smallest y as well, so no point of the upper edge may lie below
        // its extreme.
        EXPECT_EQ(upperRanges.at(column).High, range.Low) << column;
        EXPECT_EQ(lowerRanges.at(column).High, range.High) << column;
    }
}

struct TSvgText {
    double X = 0, Y = 0, Width = 0;
    QString Text;
};

// Finds only texts of font size 12 whose attributes come in the order x, y, font-size. The SVG
// gives no text width, so it is measured with the tick font.
std::vector<TSvgText> TextsPlaced(const QByteArray& svg) {
    static const QRegularExpression text(
        R"re(<text [^>]*x="([-0-9.e]+)" y="([-0-9.e]+)"[^>]*font-size="12"[^>]*>([^<]*)</text>)re");
    const QFontMetricsF metrics(PlotFont(TickFontSize));
    std::vector<TSvgText> texts;
    auto match = text.globalMatch(QString::fromUtf8(svg));
    while (match.hasNext()) {
        const auto found = match.next();
        texts.push_back({found.captured(1).toDouble(), found.captured(2).toDouble(),
                         metrics.horizontalAdvance(found.captured(3)), found.captured(3)});
    }
    return texts;
}

// Every tick label inside the plot, and none touching its neighbour on the same line.
void ExpectLabelsFit(const QByteArray& svg, double width) {
    const std::vector<TSvgText> texts = TextsPlaced(svg);
    // Without a match the loops below would pass without checking anything.
    ASSERT_FALSE(texts.empty());
    std::map<double, std::vector<TSvgText>> lines;
    for (const TSvgText& text : texts) {
        EXPECT_GE(text.X, 0) << text.Text.toStdString();
        EXPECT_LE(text.X + text.Width, width + 0.5) << text.Text.toStdString();
        // Labels share a line only if their y values are exactly equal.
        lines[text.Y].push_back(text);
    }
    for (auto& [y, line] : lines) {
        // Once sorted by left edge, comparing each label with the one before it is enough.
        std::sort(line.begin(), line.end(),
                  [](const TSvgText& a, const TSvgText& b) { return a.X < b.X; });
        for (std::size_t i = 1; i < line.size(); ++i) {
            EXPECT_LT(line[i - 1].X + line[i - 1].Width, line[i].X)
                << line[i - 1].Text.toStdString() << " touches " << line[i].Text.toStdString();
        }
    }
}

// Panels of a study of many generations, one per population size, as wide as their number
// leaves them.
std::vector<TConvergencePanel> Panels(std::size_t count, std::int64_t generations) {
    std::vector<TConvergencePanel> panels(count);
    for (std::size_t p = 0; p < count; ++p) {
        panels[p].Label = QString("Größe %1").arg(p);
        panels[p].Optimum = 40;
        panels[p].Curves.resize(1);
        // Steps of 97 keep the data small: 1,000,000 generations give 10,310 entries, 100 give
        // just 0 and 97.
        for (std::int64_t g = 0; g <= generations; g += 97) {
            TGenerationFigures figures;
            figures.Generation = g;
            figures.Runs = 3;
            // v runs from 20 to 32, so the figures span 16 to 36 and stay below the optimum of 40.
            const double v = 20 + static_cast<double>(g % 13);
            figures.PopulationBest = {v - 4, v - 2, v, v + 2, v + 4};
            figures.BestSoFar = {v, v + 1, v + 2, v + 3, v + 4};
            panels[p].Curves[0].Generations.push_back(figures);
        }
    }
    return panels;
}

TEST(LargeStudy, LabelsFitInPanelsOfEveryWidth) {
    for (std::size_t count : {1u, 2u, 4u, 5u, 12u, 20u}) {
        for (std::int64_t generations : {100, 1'000, 100'000, 140'000, 1'000'000, 1 << 20}) {
            for (TLanguage language : {TLanguage::German, TLanguage::English}) {
                SCOPED_TRACE(testing::Message()
                             << count << " panels, " << generations << " generations");
                const TConvergencePlot plot(Panels(count, generations), {}, language);
                ExpectLabelsFit(SvgOf(plot), plot.Size().width());
            }
        }
    }
}

}  // namespace
