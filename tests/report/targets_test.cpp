/*
 * Runs a small study into a temporary folder and checks how targets below the optimum come
 * through, first as ReadStudy returns them, then in the German and the English report.html. The
 * three tests that work on disk share WriteTargetStudy, which has to finish before the folder is
 * read or reported on. The last test needs no files: it fills the wall data by hand, with numbers
 * small enough to work out each crossing on paper.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "lab/core/study_runner.h"
#include "lab/core/study_writer.h"
#include "lab/report/report.h"
#include "lab/report/study.h"
#include "lab/report/wall_data.h"

namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Moves on by one character after each match, so overlapping matches count too. An empty part
// would match at every position.
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// A study the lab writes, on a ten-item and a 30-item table (whose selections at the targets
// are estimated), with targets 0.99 and 0.9.
struct TTargetStudy {
    TStudyPlan Plan;
    std::vector<TLabInstance> Instances;
};

TTargetStudy WriteTargetStudy(const std::filesystem::path& folder) {
    TTargetStudy study;
    TStudyPlan& plan = study.Plan;
    plan.Tables = {LoadTable("default"), LoadTable("gen:uncorrelated:30:1000:50")};
    plan.Capacities.clear();
    // One capacity per table, in the order of plan.Tables; the loop below pairs them by index.
    plan.TableCapacities = {20, TableCapacity(plan.Tables[1], std::nullopt)};
    plan.Populations = {20, 60};
    plan.Runs = 6;
    plan.Generations = 25;
    // Given in ascending order on purpose or not, the targets are expected back from the strictest
    // down: the optimum, 0.99, 0.9.
    plan.Targets = StudyTargets({*ParseTarget("0.9"), *ParseTarget("0.99")});
    for (std::size_t t = 0; t < plan.Tables.size(); ++t) {
        study.Instances.push_back(SolveInstance(plan.Tables[t], plan.TableCapacities[t]));
    }
    std::filesystem::create_directories(folder);
    TStudyWriter writer(plan, study.Instances, folder);
    // The writer takes in the results during the run, so Finish with the study's meta data comes
    // last.
    RunStudy(plan, study.Instances, writer, {});
    writer.Finish(StudyMeta(plan, {"rucksack-lab", "run", "--targets", "0.99,0.9"},
                            "2026-12-25T20:00:00Z", 1));
    return study;
}

TEST(ReportTargets, ReadsEverySettingsFiguresAndHitsAtEachTarget) {
    QTemporaryDir dir;
    const std::filesystem::path folder(dir.path().toStdString());
    const TTargetStudy written = WriteTargetStudy(folder);
    const TStudy study = ReadStudy(folder);
    // The optimum counts as a target here and stands first, hence three for the two that were
    // asked for.
    ASSERT_EQ(study.Meta.Targets.size(), 3u);
    EXPECT_EQ(study.Meta.Targets[1].Text, "0.99");
    // Two tables times two populations.
    ASSERT_EQ(study.Settings.size(), 4u);
    for (const TSettingResults& results : study.Settings) {
        // Without the optimum, whose figures are in results.Summary: Targets[k] here belongs to
        // Meta.Targets[k + 1].
        ASSERT_EQ(results.Targets.size(), 2u);
        EXPECT_EQ(results.Summary.Target, "1");
        EXPECT_EQ(results.Targets[0].Summary.Target, "0.99");
        EXPECT_EQ(results.Targets[1].Summary.Target, "0.9");
        const bool large = results.Setting.Table != "default";
        // At the optimum the count is exact on both tables; only the lower targets of the 30-item
        // table rest on an estimate.
        EXPECT_FALSE(results.Summary.BlindGuessEstimated);
        for (std::size_t k = 0; k < 2; ++k) {
            const TTargetResults& target = results.Targets[k];
            EXPECT_EQ(target.Summary.BlindGuessEstimated, large);
            // One entry per run, empty where the run missed the target, so the filled ones must
            // add up to the summary's hits.
            ASSERT_EQ(target.HitGenerations.size(), 6u);
            std::int64_t hits = 0;
            for (const auto& hit : target.HitGenerations) {
                hits += hit ? 1 : 0;
            }
            EXPECT_EQ(target.Summary.Hits, hits);
            // A lower target is reached by as many runs at least, never later.
            for (std::size_t r = 0; r < 6; ++r) {
                // HitsAt counts the optimum as 0, so the same k is one step stricter than
                // Targets[k]: 0.99 is held against the optimum, 0.9 against 0.99.
                const auto& higher = HitsAt(results, k)[r];
                if (higher) {
                    ASSERT_TRUE(target.HitGenerations[r]);
                    EXPECT_LE(*target.HitGenerations[r], *higher);
                }
            }
        }
    }
}

TEST(ReportTargets, ThePageShowsEveryTargetsRowsFiguresAndTheEstimate) {
    QTemporaryDir dir;
    const std::filesystem::path folder(dir.path().toStdString());
    WriteTargetStudy(folder);
    WriteReport(folder, TReportOptions{"de"});
    const std::string html = Read(folder / "report.html");
    for (const char* plot : {"ecdf-0.99", "ecdf-0.9", "hit-rate-0.99", "hit-rate-0.9"}) {
        EXPECT_TRUE(std::filesystem::exists(folder / "plots" / (std::string(plot) + ".svg")));
        EXPECT_TRUE(std::filesystem::exists(folder / "plots" / (std::string(plot) + ".png")));
        // Exactly one section per plot; the closing quote in the pattern keeps ecdf-0.9 from
        // matching ecdf-0.99.
        EXPECT_EQ(Count(html, "<section id=\"" + std::string(plot) + "\">"), 1u) << plot;
    }
    // Between a number and its percent sign a no-break space, as the page writes it.
    const std::string p99 = "99\u00a0%", p90 = "90\u00a0%";
    EXPECT_NE(html.find("Wie schnell das Ziel " + p99 + " des Optimums erreicht wird"),
              std::string::npos);
    EXPECT_NE(html.find("Trefferquote je Einstellung: Ziel " + p90 + " des Optimums"),
              std::string::npos);
    // The results table: a row per setting and target, the target's column, the estimate of
    // the 30-item table's rows marked and explained.
    const std::size_t table = html.find("<table class=\"results\">");
    const std::size_t end = html.find("</table>", table);
    // Cut out so that rows of other tables on the page do not count. Without a results table, find
    // gives npos and substr throws, which fails the test.
    const std::string rows = html.substr(table, end - table);
    // The head, then four settings with three targets each, the optimum included: 13 rows.
    EXPECT_EQ(Count(rows, "<tr>"), 1u + 4 * 3);
    EXPECT_NE(rows.find("Ziel (Anteil am Optimum)"), std::string::npos);
    // The sort key is 0.99 with 17 significant digits, the shown text is the rounded percentage.
    // One such cell per setting.
    EXPECT_EQ(Count(rows, "data-sort=\"0.98999999999999999\">" + p99 + "</td>"), 4u);
    EXPECT_EQ(Count(rows, "≈ "), 4u);  // two settings on 30 items, two targets each
    EXPECT_NE(html.find("≈: geschätzt."), std::string::npos);
    // The work over n: each setting's ERT at each target, guessing to each target.
    EXPECT_NE(html.find("ERT Größe 20, Mutation 5\u00a0%, Kreuzung 70\u00a0%, Ziel " + p90),
              std::string::npos);
    EXPECT_NE(html.find("blindes Raten, Ziel " + p99), std::string::npos);
}

TEST(ReportTargets, TheEnglishPageNamesTheTargetsInEnglish) {
    QTemporaryDir dir;
    const std::filesystem::path folder(dir.path().toStdString());
    WriteTargetStudy(folder);
    WriteReport(folder, TReportOptions{"en"});
    const std::string html = Read(folder / "report.html");
    for (const char* text :
         {"How fast the target of 99% of the optimum is reached",
          "Hit rate per setting: target of 90% of the optimum", "Target (fraction of the optimum)",
          "≈: estimated.", "blind guessing, target 99%", "share of runs at the target"}) {
        EXPECT_NE(html.find(text), std::string::npos) << text;
    }
    // The search covers the whole file, markup included, so a German word left in an attribute
    // fails the test as well.
    for (const char* german : {"Ziel", "geschätzt", "Anteil der Läufe am Ziel"}) {
        EXPECT_EQ(html.find(german), std::string::npos) << german;
    }
}

TEST(ReportTargets, WallSeriesPerTargetCrossAgainstTheirOwnGuessing) {
    TWallData data;
    data.Targets = {QStringLiteral("90 %")};
    for (const int n : {10, 20}) {
        TWallColumn column;
        column.Items = n;
        column.AllSelections = std::exp2(n);
        column.OptimalSelections = 1;
        // 2^10 / 64 gives 16 draws to the target, 2^20 / 4,096 gives 256.
        column.TargetSelections = {n == 10 ? 64.0 : 4096.0};
        column.TargetEstimated = {false};
        data.Columns.push_back(column);
    }
    // Guessing needs 1,024 and 2^20 draws to the optimum, 16 and 256 to the target.
    data.Settings.push_back({QStringLiteral("optimum"), {2'000, 40'000}, 0});
    // The last field picks the guessing a series is held against: 0 is the optimum, 1 the first
    // entry of TargetSelections.
    data.Settings.push_back({QStringLiteral("target"), {100, 200}, 1});
    EXPECT_EQ(data.Columns[1].BlindGuessAt(1), 256);
    // The result is a column index, not a number of items: 2,000 > 1,024 at 10 items, 40,000 <
    // 1,048,576 at 20.
    EXPECT_EQ(data.CrossingOf(data.Settings[0]), 1u);
    EXPECT_EQ(data.CrossingOf(data.Settings[1]), 1u);  // 100 > 16 at 10 items, 200 < 256 at 20
    // Now 300 > 256 at 20 items too. Against the optimum's guessing both values would win, so this
    // fails if the wrong series is compared.
    data.Settings[1].Ert = {100, 300};
    EXPECT_FALSE(data.CrossingOf(data.Settings[1]));
    // None of the drawn selections reached it: no number of draws to give.
    data.Columns[1].TargetSelections = {0};
    EXPECT_TRUE(std::isinf(data.Columns[1].BlindGuessAt(1)));
}

}  // namespace
