#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "lab/report/plot_output.h"
#include "lab/report/report.h"
#include "lab/report/report_plots.h"
#include "lab/report/study.h"
#include "study_fixture.h"
#include "svg_reading.h"

namespace {

std::filesystem::path Folder(const QTemporaryDir& dir) {
    return std::filesystem::path(dir.path().toStdString());
}

TFixtureOptions TiedTable() {
    // Ten items alike: every pair is optimal at capacity 2, 45 selections on one spot.
    TFixtureOptions options;
    options.Table = "file:alike.csv";
    options.Weights.fill(1);
    options.Values.fill(1);
    options.Capacity = 2;
    options.Populations = {20};
    return options;
}

double ColourDistance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

std::size_t NonWhitePixels(const QImage& image) {
    std::size_t count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixelColor(x, y) != QColor(Qt::white) ? 1u : 0u;
        }
    }
    return count;
}

QByteArray ReadAll(const std::filesystem::path& file) {
    QFile in(QString::fromStdString(file.string()));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

struct TPlotCase {
    std::string Name;
    const TPlot* Plot;
};

std::vector<TPlotCase> PlotsOf(const TReportPlots& plots) {
    std::vector<TPlotCase> all = {{"convergence", plots.Convergence.get()},
                                  {"ecdf", plots.Ecdf.get()},
                                  {"hit-rate", plots.HitRate.get()}};
    if (plots.Effects) {
        all.push_back({"effects", plots.Effects.get()});
    }
    for (const TAtlasFigure& atlas : plots.Atlases) {
        all.push_back({atlas.Name, atlas.Plot.get()});
    }
    return all;
}

// The written files of every plot: the SVG parses, renders, and has the plot's size; the PNG
// has that size times the PNG scale and shows a picture, not a blank page.
TEST(ReportPlots, EverySvgRendersAndEveryPngHasItsSize) {
    for (const bool perRun : {false, true}) {
        QTemporaryDir dir;
        TFixtureOptions options;
        options.PerRunGenerations = perRun;
        WriteFixtureStudy(Folder(dir), options);
        WriteReport(Folder(dir), {});
        const TStudy study = ReadStudy(Folder(dir));
        const TReportPlots plots = MakePlots(study, TLanguage::German);
        for (const TPlotCase& plot : PlotsOf(plots)) {
            SCOPED_TRACE(plot.Name);
            const std::filesystem::path base = Folder(dir) / "plots" / plot.Name;
            QSvgRenderer renderer(QString::fromStdString(base.string() + ".svg"));
            ASSERT_TRUE(renderer.isValid());
            const QSizeF size = plot.Plot->Size();
            EXPECT_EQ(renderer.viewBoxF(), QRectF(QPointF(0, 0), size));
            QImage rendered(size.toSize(), QImage::Format_RGB32);
            rendered.fill(Qt::white);
            QPainter painter(&rendered);
            renderer.render(&painter);
            painter.end();
            EXPECT_GT(NonWhitePixels(rendered), 5000u);

            const QImage png(QString::fromStdString(base.string() + ".png"));
            ASSERT_FALSE(png.isNull());
            EXPECT_EQ(png.width(), std::lround(size.width() * PngScale));
            EXPECT_EQ(png.height(), std::lround(size.height() * PngScale));
            EXPECT_GT(NonWhitePixels(png), 20000u);
        }
    }
}

// Every PNG holds exactly the pixels of its plot drawn at the PNG scale, whether the files
// are drawn and written on one thread or on several; none of the report's files depends on it.
TEST(ReportPlots, PngHoldsExactlyThePixelsDrawnOnAnyNumberOfThreads) {
    QTemporaryDir dir;
    WriteFixtureStudy(Folder(dir), TFixtureOptions{});
    const TStudy study = ReadStudy(Folder(dir));
    const TReportPlots plots = MakePlots(study, TLanguage::German);
    std::optional<std::map<std::string, QByteArray>> firstFiles;
    for (int threads : {1, 2, 3, 0}) {
        SCOPED_TRACE(threads);
        TReportOptions options;
        options.Threads = threads;
        WriteReport(Folder(dir), options);
        for (const TPlotCase& plot : PlotsOf(plots)) {
            SCOPED_TRACE(plot.Name);
            const std::filesystem::path file = Folder(dir) / "plots" / (plot.Name + ".png");
            const QImage png =
                QImage(QString::fromStdString(file.string())).convertToFormat(QImage::Format_RGB32);
            const QImage drawn = ImageOf(*plot.Plot, PngScale);
            ASSERT_EQ(png.size(), drawn.size());
            EXPECT_TRUE(png == drawn);
        }
        // The page, the workbook and every picture file, byte for byte.
        std::map<std::string, QByteArray> written;
        for (const auto& entry : std::filesystem::directory_iterator(Folder(dir) / "plots")) {
            written[entry.path().filename().string()] = ReadAll(entry.path());
        }
        written["report.html"] = ReadAll(Folder(dir) / "report.html");
        written["study.xlsx"] = ReadAll(Folder(dir) / "study.xlsx");
        if (!firstFiles) {
            firstFiles = written;
        }
        EXPECT_EQ(written.size(), firstFiles->size());
        for (const auto& [name, bytes] : written) {
            EXPECT_TRUE(bytes == (*firstFiles)[name]) << name;
        }
    }
}

// An atlas drawn in bands of rows, each band on its own thread, has every pixel of the atlas
// drawn in one piece, points and cells, however the rows divide, at the PNG scale and at one.
// (Not so the translucent areas of the other plots, which are drawn in one piece.)
TEST(ReportPlots, BandsOfRowsGiveThePixelsOfOneDrawing) {
    for (const bool manyItems : {false, true}) {
        QTemporaryDir dir;
        TFixtureOptions options;
        if (manyItems) {  // an atlas of cells (a table of more than ten items) and a wall
            options.Table = "gen:uncorrelated:14:100:50";
            options.Populations = {10, 30};
        }
        WriteFixtureStudy(Folder(dir), options);
        const TStudy study = ReadStudy(Folder(dir));
        const TReportPlots plots = MakePlots(study, TLanguage::German);
        ASSERT_FALSE(plots.Atlases.empty());
        for (const TAtlasFigure& atlas : plots.Atlases) {
            const TPlotCase plot{atlas.Name, atlas.Plot.get()};
            for (const double scale : {PngScale, 1.0}) {
                const QImage whole = ImageOf(*plot.Plot, scale);
                for (const int bands : {2, 3, 7}) {
                    SCOPED_TRACE(bands);
                    EXPECT_TRUE(ImageOf(*plot.Plot, scale, bands) == whole);
                }
            }
        }
    }
}

// Studies at the edges still give a whole report whose pictures hold only numbers: no runs
// at all, a population of 0 (nothing evaluated), a single generation, nothing ever hit.
TEST(ReportPlots, EdgeStudiesGiveValidPictures) {
    TFixtureOptions noRuns;
    noRuns.Runs = 0;
    TFixtureOptions emptyPopulation;
    emptyPopulation.Populations = {0, 10};
    TFixtureOptions oneGeneration;
    oneGeneration.Generations = 0;
    TFixtureOptions neverHit = TiedTable();
    neverHit.Capacity = 0;  // the empty selection is the only one that fits
    for (const auto& [name, options] :
         std::vector<std::pair<const char*, TFixtureOptions>>{{"no runs", noRuns},
                                                              {"population 0", emptyPopulation},
                                                              {"one generation", oneGeneration},
                                                              {"capacity 0", neverHit}}) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        WriteFixtureStudy(Folder(dir), options);
        ASSERT_NO_THROW(WriteReport(Folder(dir), {}));
        for (const char* plot : {"convergence", "ecdf", "hit-rate", "atlas"}) {
            QFile file(QString::fromStdString((Folder(dir) / "plots" / plot).string() + ".svg"));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray svg = file.readAll();
            EXPECT_FALSE(svg.contains("nan") || svg.contains("inf")) << plot;
            EXPECT_TRUE(QSvgRenderer(svg).isValid()) << plot;
        }
    }
}

// The colour a legend sample shows at its centre occurs in the plot above the legend: bands
// in the colour and alpha they are drawn with, not a grey stand-in. Read from the PNG files
// the report wrote, for panels of several settings and of one.
template <class TLegendPlot>
void ExpectHonestLegend(const TLegendPlot& plot, const QImage& png, const std::string& name) {
    SCOPED_TRACE(name);
    const double scale = png.width() / plot.Size().width();
    const std::vector<TLegendEntry> entries = plot.Legend();
    const std::vector<QRectF> boxes =
        LegendSampleBoxes(entries, plot.LegendTopLeft(), plot.LegendWidth());
    std::map<QRgb, int> above;
    const int legendTop = static_cast<int>(plot.LegendTopLeft().y() * scale);
    for (int y = 0; y < legendTop; ++y) {
        for (int x = 0; x < png.width(); ++x) {
            ++above[png.pixel(x, y)];
        }
    }
    int checked = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        using TKind = TLegendEntry::TKind;
        const TLegendEntry& e = entries[i];
        const bool solid = e.Kind != TKind::Line || (e.Dash == Qt::SolidLine && e.Size >= 2);
        if (e.Kind == TKind::Ring || !solid) {
            continue;
        }
        const QPointF centre = boxes[i].center() * scale;
        const QRgb sample = png.pixel(static_cast<int>(centre.x()), static_cast<int>(centre.y()));
        EXPECT_GE(above[sample], 12)
            << e.Label.toStdString() << ": " << QColor(sample).name().toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(ReportPlots, LegendSamplesShowTheColoursOfThePlot) {
    for (const std::vector<std::int64_t>& populations :
         {std::vector<std::int64_t>{10, 50, 200}, std::vector<std::int64_t>{50}}) {
        QTemporaryDir dir;
        TFixtureOptions options;
        options.Populations = populations;
        WriteFixtureStudy(Folder(dir), options);
        WriteReport(Folder(dir), {});
        const TStudy study = ReadStudy(Folder(dir));
        const TReportPlots plots = MakePlots(study, TLanguage::German);
        const auto png = [&dir](const char* name) {
            return QImage(dir.filePath(QStringLiteral("plots/%1.png").arg(QLatin1String(name))));
        };
        ExpectHonestLegend(*plots.Convergence, png("convergence"), "convergence");
        ExpectHonestLegend(*plots.Ecdf, png("ecdf"), "ecdf");
        ExpectHonestLegend(*plots.HitRate, png("hit-rate"), "hit-rate");
        if (plots.Effects) {
            ExpectHonestLegend(*plots.Effects, png("effects"), "effects");
        }
        for (const TAtlasFigure& atlas : plots.Atlases) {
            ExpectHonestLegend(*atlas.Plot, png(atlas.Name.c_str()), atlas.Name);
        }
    }
}

// The atlas of a table beyond 16 items: the classes of its blue points, each as drawn.
TEST(ReportPlots, LegendOfTheMostVisitedShowsTheColoursOfThePlot) {
    QTemporaryDir dir;
    TFixtureOptions options;
    options.Table = "file:gross.csv";
    options.Populations = {20};
    const TLargeTable table = WriteLargeTableStudy(Folder(dir), options, 20);
    std::string visits = MostVisitedHeader() + MostVisitedRow(options, table, 20, 1024, 700) +
                         MostVisitedRow(options, table, 20, 129, 50);
    for (std::uint64_t key = 1; key < 1024; ++key) {
        visits += key == 129 ? ""
                             : MostVisitedRow(options, table, 20, key,
                                              static_cast<std::int64_t>(1 + key % 5));
    }
    std::ofstream(Folder(dir) / "visits.csv") << visits + OthersRow(options, 20, 80);
    WriteReport(Folder(dir), {});
    const TReportPlots plots = MakePlots(ReadStudy(Folder(dir)), TLanguage::German);
    ASSERT_EQ(plots.Atlases.size(), 1u);
    const TAtlasPlot& atlas = *plots.Atlases[0].Plot;
    ASSERT_EQ(atlas.Style(), EAtlasStyle::MostVisited);
    ExpectHonestLegend(atlas, QImage(dir.filePath(QStringLiteral("plots/atlas.png"))), "atlas");
    // Classes 1 and 2 in blue; class 3 only over the capacity, in grey; nothing unvisited.
    std::vector<std::string> labels;
    for (const TLegendEntry& entry : atlas.Legend()) {
        labels.push_back(entry.Label.toStdString());
    }
    EXPECT_EQ(labels,
              (std::vector<std::string>{
                  "1–9-mal besucht", "10–99-mal besucht", "optimale Auswahl", "Nutzen des Optimums",
                  "zu schwer (mit 0 bewertet), grau nach Besuchen", "Kapazität"}));
}

TEST(ReportPlots, ImagesHaveTheRequestedSize) {
    QTemporaryDir dir;
    WriteFixtureStudy(Folder(dir), {});
    const TStudy study = ReadStudy(Folder(dir));
    const TAtlasPlot atlas(QStringLiteral("Atlas"), 20, AtlasPoints(study, study.Instances[0]),
                           TLanguage::German, 640);
    for (double scale : {1.0, 1.5, 3.0}) {
        const QImage image = ImageOf(atlas, scale);
        EXPECT_EQ(image.width(), std::lround(640 * scale));
        EXPECT_EQ(image.height(), std::lround(atlas.Size().height() * scale));
    }
}

struct TAtlasCase {
    const char* Name;
    TFixtureOptions Options;
};

// All 1,024 selections are points where their weight and value put them, and every optimal
// selection has a ring of its own, also where several lie on one spot.
TEST(ReportPlots, AtlasHoldsEverySelectionAndRingsEveryOptimum) {
    const std::vector<TAtlasCase> cases = {{"start table", TFixtureOptions{}},
                                           {"ties", TiedTable()}};
    for (const TAtlasCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir dir;
        WriteFixtureStudy(Folder(dir), c.Options);
        const TStudy study = ReadStudy(Folder(dir));
        const TAtlasPlot atlas(QStringLiteral("Atlas"), c.Options.Capacity,
                               AtlasPoints(study, study.Instances[0]), TLanguage::German);
        const std::vector<TSvgCircle> circles = CirclesOf(SvgOf(atlas));
        const QRectF area = atlas.Frame().Area.adjusted(-0.01, -0.01, 0.01, 0.01);
        std::multiset<std::pair<long, long>> points, rings;
        for (const TSvgCircle& circle : circles) {
            ASSERT_TRUE(area.contains(circle.X, circle.Y)) << circle.X << ", " << circle.Y;
            const std::pair<long, long> at{std::lround(circle.X * 10), std::lround(circle.Y * 10)};
            if (circle.Fill == QStringLiteral("none") &&
                circle.Stroke == QStringLiteral("#d55e00")) {
                EXPECT_NEAR(circle.Radius, atlas.RingRadius(), 0.01);
                rings.insert(at);
            } else if (circle.Fill == QStringLiteral("none")) {
                // A selection over the capacity: a grey ring at its real value, right of the
                // capacity line.
                const QColor stroke(circle.Stroke);
                EXPECT_EQ(stroke.red(), stroke.green()) << circle.Stroke.toStdString();
                EXPECT_EQ(stroke.green(), stroke.blue()) << circle.Stroke.toStdString();
                EXPECT_GT(circle.X, atlas.Frame().XPixel(static_cast<double>(c.Options.Capacity)));
                points.insert(at);
            } else {
                points.insert(at);
            }
        }
        std::multiset<std::pair<long, long>> expectedPoints, expectedRings;
        for (int key = 0; key < AllSelections; ++key) {
            const QPointF p = atlas.Position(key);
            expectedPoints.insert({std::lround(p.x() * 10), std::lround(p.y() * 10)});
        }
        for (int key : FixtureOptimalKeys(c.Options)) {
            const QPointF p = atlas.Position(key);
            expectedRings.insert({std::lround(p.x() * 10), std::lround(p.y() * 10)});
        }
        EXPECT_EQ(points.size(), 1024u);
        EXPECT_EQ(points, expectedPoints);
        EXPECT_EQ(rings.size(), FixtureOptimalKeys(c.Options).size());
        EXPECT_EQ(rings, expectedRings);
    }
}

// Where the optimum's point lies, the PNG shows the ring's colour: in the file the report
// wrote and at other scales.
TEST(ReportPlots, PngShowsTheRingColourAtEveryOptimum) {
    QTemporaryDir dir;
    const TFixtureOptions options;
    WriteFixtureStudy(Folder(dir), options);
    WriteReport(Folder(dir), {});
    const TStudy study = ReadStudy(Folder(dir));
    const TReportPlots plots = MakePlots(study, TLanguage::German);
    const TAtlasPlot& atlas = *plots.Atlases.at(0).Plot;
    const QImage written(QString::fromStdString((Folder(dir) / "plots" / "atlas.png").string()));
    for (const auto& [image, scale] : std::vector<std::pair<QImage, double>>{
             {written, PngScale}, {ImageOf(atlas, 1.0), 1.0}, {ImageOf(atlas, 3.0), 3.0}}) {
        SCOPED_TRACE(scale);
        for (int key : FixtureOptimalKeys(options)) {
            const QPointF centre = atlas.Position(key) * scale;
            const double r = atlas.RingRadius() * scale;
            for (const QPointF& offset : {QPointF(r, 0), QPointF(-r, 0), QPointF(0, r)}) {
                const QPointF at = centre + offset;
                const QColor seen = image.pixelColor(static_cast<int>(std::floor(at.x())),
                                                     static_cast<int>(std::floor(at.y())));
                EXPECT_LT(ColourDistance(seen, palette::Vermillion), 60)
                    << "at " << at.x() << ", " << at.y() << ": " << seen.name().toStdString();
            }
            // Inside the ring, the point itself in its visits' colour, not the ring's.
            const QColor inside =
                image.pixelColor(static_cast<int>(centre.x()), static_cast<int>(centre.y()));
            EXPECT_GT(ColourDistance(inside, palette::Vermillion), 150);
        }
    }
}

// Ticks are 1, 2 or 5 times a power of ten, the axis ends on ticks and holds the data.
TEST(ReportAxes, TicksAreRound) {
    struct TCase {
        double Low, High;
        double Step;
    };
    const std::vector<TCase> cases = {{0, 37, 10},   {0, 1, 0.2},      {3, 7.5, 1},
                                      {-12, 40, 20}, {0, 20200, 5000}, {0, 0.013, 0.005},
                                      {5, 5, 0.2},   {0, 0, 0.5},      {-3, -1, 0.5}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Low) + " to " + std::to_string(c.High));
        const TAxis axis = LinearAxis(c.Low, c.High, 6);
        ASSERT_GE(axis.Ticks.size(), 2u);
        EXPECT_LE(axis.Min, c.Low);
        EXPECT_GE(axis.Max, c.High);
        EXPECT_DOUBLE_EQ(axis.Ticks.front(), axis.Min);
        EXPECT_DOUBLE_EQ(axis.Ticks.back(), axis.Max);
        for (std::size_t i = 1; i < axis.Ticks.size(); ++i) {
            EXPECT_NEAR(axis.Ticks[i] - axis.Ticks[i - 1], c.Step, c.Step * 1e-9);
        }
    }
    const TAxis log = LogarithmicAxis(10, 20200);
    EXPECT_EQ(log.Ticks, (std::vector<double>{10, 100, 1000, 10000, 100000}));
    EXPECT_DOUBLE_EQ(log.Fraction(1000), 0.5);
}

// Each curve rises at the generation of a hit and levels off at the hit rate of all runs.
TEST(ReportEcdf, SharesCountEveryRun) {
    const TEcdfSeries series{QStringLiteral("N"), 50, 10, 8, {0, 3, 3, 9}};
    const std::vector<std::pair<std::int64_t, double>> expected = {
        {0, 1.0 / 8}, {2, 1.0 / 8}, {3, 3.0 / 8}, {8, 3.0 / 8}, {9, 4.0 / 8}, {10, 4.0 / 8}};
    for (const auto& [generation, share] : expected) {
        EXPECT_DOUBLE_EQ(TEcdfPlot::ShareByGeneration(series, generation), share) << generation;
    }
    EXPECT_DOUBLE_EQ(TEcdfPlot::ShareByGeneration({QString(), 50, 10, 0, {}}, 10), 0);
}

}  // namespace
