#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "lab/report/atlas_plot.h"
#include "lab/report/plot_output.h"
#include "svg_reading.h"

// The atlas sorts a selection by how often the study's individuals were it: never, 1 to 9
// times, 10 to 99, ... one class per power of ten, the ninth from 100,000,000 on. Each class
// has its point size (2.2 + 0.65 per class) and colour; never visited is grey.

namespace {

struct TVisitCase {
    std::int64_t Visits;
    int Class;
};

const std::vector<TVisitCase> Boundaries = {
    {0, 0},           {1, 1},
    {9, 1},           {10, 2},
    {99, 2},          {100, 3},
    {999, 3},         {1'000, 4},
    {9'999, 4},       {10'000, 5},
    {99'999, 5},      {100'000, 6},
    {999'999, 6},     {1'000'000, 7},
    {9'999'999, 7},   {10'000'000, 8},
    {99'999'999, 8},  {100'000'000, 9},
    {999'999'999, 9}, {std::numeric_limits<std::int64_t>::max(), 9},
};

TEST(ReportAtlas, VisitClassesBeginAtEachPowerOfTen) {
    for (const TVisitCase& c : Boundaries) {
        EXPECT_EQ(TAtlasPlot::VisitClass(c.Visits), c.Class) << c.Visits << " visits";
    }
}

// As drawn: one selection per boundary, each on a place of its own, and every point has the
// size of its class; only the selection never visited is grey, and the classes' colours differ.
TEST(ReportAtlas, EachSelectionIsDrawnInItsClass) {
    TAtlasPoints points{};
    for (std::size_t key = 0; key < points.size(); ++key) {
        points[key].Weight = static_cast<std::int64_t>(key);
        points[key].Value = static_cast<std::int64_t>(key);
    }
    // Keys 1, 2, ... carry the boundaries; key 0 and the rest are never visited.
    for (std::size_t i = 0; i < Boundaries.size(); ++i) {
        points[i + 1].Visits = Boundaries[i].Visits;
    }
    const TAtlasPlot atlas(QStringLiteral("Atlas"), 2000, points, TLanguage::German);
    std::map<std::pair<long, long>, TSvgCircle> drawn;
    for (const TSvgCircle& circle : CirclesOf(SvgOf(atlas))) {
        drawn[{std::lround(circle.X * 10), std::lround(circle.Y * 10)}] = circle;
    }
    auto circleOf = [&](int key) {
        const QPointF p = atlas.Position(key);
        const auto at = drawn.find({std::lround(p.x() * 10), std::lround(p.y() * 10)});
        EXPECT_NE(at, drawn.end()) << "no point for key " << key;
        return at == drawn.end() ? TSvgCircle{} : at->second;
    };
    const QString grey = QStringLiteral("#c8c8c8");
    EXPECT_EQ(circleOf(0).Fill, grey);
    EXPECT_NEAR(circleOf(0).Radius, 2.2, 0.01);
    std::map<int, QString> colourOfClass;
    for (std::size_t i = 0; i < Boundaries.size(); ++i) {
        const TVisitCase& c = Boundaries[i];
        SCOPED_TRACE(std::to_string(c.Visits) + " visits");
        const TSvgCircle circle = circleOf(static_cast<int>(i + 1));
        EXPECT_NEAR(circle.Radius, 2.2 + 0.65 * c.Class, 0.01);
        EXPECT_EQ(circle.Fill == grey, c.Class == 0) << circle.Fill.toStdString();
        const auto [known, added] = colourOfClass.emplace(c.Class, circle.Fill);
        EXPECT_EQ(known->second, circle.Fill) << "one colour per class";
    }
    std::set<QString> colours;
    for (const auto& [visitClass, colour] : colourOfClass) {
        colours.insert(colour);
    }
    EXPECT_EQ(colours.size(), 10u) << "ten classes, ten colours";

    // The legend names each class by its first and last number of visits.
    const QStringList texts = TextsOf(SvgOf(atlas));
    for (const char* label : {"nie besucht", "1–9-mal besucht", "10–99-mal besucht",
                              "100–999-mal besucht", "1.000–9.999-mal besucht",
                              "10.000.000–99.999.999-mal besucht", "ab 100.000.000-mal besucht"}) {
        EXPECT_TRUE(texts.contains(QString::fromUtf8(label))) << label;
    }
}

}  // namespace
