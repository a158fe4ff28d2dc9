#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "lab/report/plot_output.h"
#include "lab/report/report.h"
#include "lab/report/report_plots.h"
#include "lab/report/study.h"
#include "study_fixture.h"
#include "svg_reading.h"

// Every interval of the study folder has its low end and its high end in columns of their
// own. The report must read each end from its own column and show the low end first: with a
// distinct value in every column, a swapped pair shows.

namespace {

std::filesystem::path Folder(const QTemporaryDir& dir) {
    return std::filesystem::path(dir.path().toStdString());
}

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');) {
        cells.push_back(cell);
    }
    return cells;
}

std::string Joined(const std::vector<std::string>& cells) {
    std::string line;
    for (const std::string& cell : cells) {
        line += (line.empty() ? "" : ",") + cell;
    }
    return line;
}

// Sets the named columns of the first record of a CSV file (one without quoted fields).
void SetFirstRecord(const std::filesystem::path& file,
                    const std::map<std::string, std::string>& values) {
    std::vector<std::string> lines;
    {
        std::ifstream in(file, std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
    }
    ASSERT_GE(lines.size(), 2u) << file;
    const std::vector<std::string> header = Cells(lines[0]);
    std::vector<std::string> record = Cells(lines[1]);
    ASSERT_EQ(record.size(), header.size()) << file;
    for (const auto& [column, value] : values) {
        const auto at = std::find(header.begin(), header.end(), column);
        ASSERT_NE(at, header.end()) << column << " in " << file;
        record[static_cast<std::size_t>(at - header.begin())] = value;
    }
    lines[1] = Joined(record);
    std::ofstream out(file, std::ios::binary);
    for (const std::string& line : lines) {
        out << line << '\n';
    }
}

// One setting whose intervals all have distinct ends, each value in the column it belongs to.
void WriteStudyWithDistinctEnds(const std::filesystem::path& folder) {
    TFixtureOptions options;
    options.Populations = {50};
    WriteFixtureStudy(folder, options);
    SetFirstRecord(folder / "summary.csv", {{"hit_rate", "0.5"},
                                            {"hit_rate_low", "0.25"},
                                            {"hit_rate_high", "0.75"},
                                            {"hit_generation_q25", "3"},
                                            {"hit_generation_median", "5"},
                                            {"hit_generation_q75", "8"}});
    SetFirstRecord(folder / "generations.csv", {{"best_q10", "11"},
                                                {"best_q25", "12"},
                                                {"best_q50", "13"},
                                                {"best_q75", "14"},
                                                {"best_q90", "15"},
                                                {"sofar_q10", "21"},
                                                {"sofar_q25", "22"},
                                                {"sofar_q50", "23"},
                                                {"sofar_q75", "24"},
                                                {"sofar_q90", "25"}});
}

TEST(ReportIntervals, EachEndIsReadFromItsOwnColumn) {
    QTemporaryDir dir;
    WriteStudyWithDistinctEnds(Folder(dir));
    const TStudy study = ReadStudy(Folder(dir));
    ASSERT_EQ(study.Settings.size(), 1u);
    const TSettingResults& results = study.Settings[0];
    EXPECT_EQ(results.Summary.HitRate, 0.5);
    EXPECT_EQ(results.Summary.HitRateLow, 0.25);
    EXPECT_EQ(results.Summary.HitRateHigh, 0.75);
    EXPECT_EQ(results.Summary.HitGenerationQ25, 3);
    EXPECT_EQ(results.Summary.HitGenerationMedian, 5);
    EXPECT_EQ(results.Summary.HitGenerationQ75, 8);
    ASSERT_FALSE(results.Generations.empty());
    const TGenerationFigures& first = results.Generations[0];
    EXPECT_EQ(first.Generation, 0);
    const std::vector<double> best(first.PopulationBest.begin(), first.PopulationBest.end());
    const std::vector<double> soFar(first.BestSoFar.begin(), first.BestSoFar.end());
    EXPECT_EQ(best, (std::vector<double>{11, 12, 13, 14, 15}));
    EXPECT_EQ(soFar, (std::vector<double>{21, 22, 23, 24, 25}));
}

// The page's table and the hit-rate plot say "rate (low bis high)", the table "median (first
// quartile–third quartile)".
TEST(ReportIntervals, TheLowEndIsShownFirst) {
    QTemporaryDir dir;
    WriteStudyWithDistinctEnds(Folder(dir));
    WriteReport(Folder(dir), TReportOptions{"de"});
    QFile file(dir.filePath(QStringLiteral("report.html")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    const QString hitRate = QStringLiteral("50\u00a0% (25\u00a0% bis 75\u00a0%)");
    // Each cell carries the number the page's script sorts it by.
    EXPECT_TRUE(html.contains(QStringLiteral("<td class=\"number\" data-sort=\"0.5\">") + hitRate));
    EXPECT_TRUE(html.contains(QStringLiteral("<td class=\"number\" data-sort=\"5\">5 (3–8)</td>")));

    const TStudy study = ReadStudy(Folder(dir));
    const TReportPlots plots = MakePlots(study, TLanguage::German);
    const QStringList texts = TextsOf(SvgOf(*plots.HitRate));
    EXPECT_TRUE(texts.contains(hitRate)) << texts.join(QStringLiteral(" | ")).toStdString();
}

}  // namespace
