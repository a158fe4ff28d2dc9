/*
 * Checks how the report reads a study folder, and what it does when that goes wrong, on folders
 * that WriteFixtureStudy makes afresh in temporary directories. The first tests read a study back
 * and compare it with the options and with figures the fixture works out on its own. The next ones
 * damage one or more files of a complete study and expect EReportInput with the path of the file
 * at fault and no report left behind. The last two watch what WriteReport does in the folder:
 * which older plots it clears away, and how it fails when it cannot write.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <fstream>
#include <functional>
#include <set>
#include <stdexcept>

#include "fixture_files.h"
#include "lab/report/report.h"
#include "lab/report/study.h"
#include "study_fixture.h"

namespace {

// Changes the first match only. The assertion fails the test when the text is not there, for
// instance after a change to the fixture's format, where the file would otherwise stay undamaged
// unnoticed. ASSERT_NE returns from this function alone, so the calling test runs on.
void Replace(const std::filesystem::path& file, const std::string& from, const std::string& to) {
    std::string text = Read(file);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    Write(file, text);
}

// Every path in the folder, its own folders' included.
std::set<std::filesystem::path> FolderListing(const std::filesystem::path& folder) {
    // Relative paths in a sorted set make two listings comparable whatever order the iterator
    // meets the entries in. Only names count: a file whose contents changed looks the same.
    std::set<std::filesystem::path> listing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        listing.insert(entry.path().lexically_relative(folder));
    }
    return listing;
}

TEST(ReportStudy, ReadsEveryFileOfTheFolder) {
    QTemporaryDir dir;
    const TFixtureOptions options;
    WriteFixtureStudy(Folder(dir), options);
    const TStudy study = ReadStudy(Folder(dir));
    EXPECT_EQ(study.Meta.CommandLine, options.CommandLine);
    EXPECT_EQ(study.Meta.Runs, options.Runs);
    ASSERT_EQ(study.Instances.size(), 1u);
    const TInstance& instance = study.Instances[0];
    // A fixed number, independent of the fixture's own search: 4 + 7 + 2 + 1 + 2 + 10 + 8 + 6 =
    // 40, the values of the items named in the weight check below.
    EXPECT_EQ(instance.Optimum, 40);
    EXPECT_EQ(instance.OptimalSelections.size(), FixtureOptimalKeys(options).size());
    EXPECT_EQ(KeyOfItems(instance.OptimalSelections[0]), FixtureOptimalKeys(options)[0]);
    // Selections are indexed by key, with the lowest bit for item 1. The weights add up as 5 + 3 +
    // 1 + 1 + 2 + 1 + 2 + 3 = 18.
    EXPECT_EQ(instance.Selections[0b1110101111].Weight, 18);  // items 1-4, 6, 8-10
    ASSERT_EQ(study.Settings.size(), options.Populations.size());
    for (std::size_t i = 0; i < study.Settings.size(); ++i) {
        const TSettingResults& s = study.Settings[i];
        EXPECT_EQ(s.Setting.Population, options.Populations[i]);
        // Generation 0 has its own row, so 30 generations give 31 entries.
        EXPECT_EQ(s.Generations.size(), static_cast<std::size_t>(options.Generations + 1));
        EXPECT_EQ(s.HitGenerations.size(), static_cast<std::size_t>(options.Runs));
        const auto hits = std::count_if(s.HitGenerations.begin(), s.HitGenerations.end(),
                                        [](const auto& hit) { return hit.has_value(); });
        // The fixture writes the hits twice, run by run in runs.csv and as a count in summary.csv,
        // and the two have to agree after reading.
        EXPECT_EQ(hits, s.Summary.Hits);
        // Compares addresses: InstanceOf has to point into study.Instances, not at an equal copy.
        EXPECT_EQ(study.InstanceOf(s.Setting), &instance);
    }
}

// With --per-generation all the report works out the quantiles itself: the same figures as
// the lab's own quantile rows of the same runs.
TEST(ReportStudy, PerRunGenerationsGiveTheLabsQuantiles) {
    QTemporaryDir quantiles, perRun;
    TFixtureOptions options;
    // Both folders hold the same runs, since each call starts the generator from the same seed and
    // the option changes only how the generations are written. Without that the comparison below
    // would mean nothing.
    WriteFixtureStudy(Folder(quantiles), options);
    options.PerRunGenerations = true;
    WriteFixtureStudy(Folder(perRun), options);
    const TStudy a = ReadStudy(Folder(quantiles));
    const TStudy b = ReadStudy(Folder(perRun));
    ASSERT_EQ(a.Settings.size(), b.Settings.size());
    for (std::size_t s = 0; s < a.Settings.size(); ++s) {
        ASSERT_EQ(a.Settings[s].Generations.size(), b.Settings[s].Generations.size());
        for (std::size_t g = 0; g < a.Settings[s].Generations.size(); ++g) {
            const TGenerationFigures& x = a.Settings[s].Generations[g];
            const TGenerationFigures& y = b.Settings[s].Generations[g];
            EXPECT_EQ(x.Generation, y.Generation);
            EXPECT_EQ(x.Runs, y.Runs);
            // The five places are the 10, 25, 50, 75 and 90 percent quantiles, in the order of the
            // fixture's columns.
            for (std::size_t q = 0; q < 5; ++q) {
                EXPECT_DOUBLE_EQ(x.PopulationBest[q], y.PopulationBest[q]);
                EXPECT_DOUBLE_EQ(x.BestSoFar[q], y.BestSoFar[q]);
            }
            // One folder gives this share as a ready figure; in the other it has to come out of
            // the 0 and 1 cells of holds_optimum.
            EXPECT_DOUBLE_EQ(x.HitShare, y.HitShare);
        }
    }
}

// A table file's path may hold commas and quotes: quoted in the CSV files, read back whole.
TEST(ReportStudy, ReadsQuotedTableNames) {
    QTemporaryDir dir;
    TFixtureOptions options;
    // In the CSV files this becomes "file:Tabelle, ""neu"".csv". A reader that split at each comma
    // would see one cell too many and shift the rest of the row.
    options.Table = "file:Tabelle, \"neu\".csv";
    WriteFixtureStudy(Folder(dir), options);
    const TStudy study = ReadStudy(Folder(dir));
    ASSERT_FALSE(study.Settings.empty());
    EXPECT_EQ(study.Settings[0].Setting.Table, options.Table);
    // In instance.json the same name is escaped by the rules of JSON instead, so the setting finds
    // its instance only if both ways of reading give the same text.
    EXPECT_NE(study.InstanceOf(study.Settings[0].Setting), nullptr);
}

struct TBrokenCase {
    const char* What;
    const char* File;  // the file the message must name
    // Gets the folder of a complete study and spoils it.
    std::function<void(const std::filesystem::path&)> Break;
};

// Every missing or broken input stops the report with a message that names the file; no
// report.html is left behind.
TEST(ReportStudy, BrokenInputNamesTheFile) {
    // Most of the CSV texts begin with a line feed, so that they match at the start of a data row.
    // They spell out the fixture's first setting, capacity 20, population 10, mutation 5 and
    // crossover 70, so a change to those defaults has to be carried over here.
    const std::vector<TBrokenCase> cases = {
        {"runs.csv missing", "runs.csv", [](auto f) { std::filesystem::remove(f / "runs.csv"); }},
        {"summary.csv missing", "summary.csv",
         [](auto f) { std::filesystem::remove(f / "summary.csv"); }},
        {"generations.csv missing", "generations.csv",
         [](auto f) { std::filesystem::remove(f / "generations.csv"); }},
        {"visits.csv missing", "visits.csv",
         [](auto f) { std::filesystem::remove(f / "visits.csv"); }},
        {"instance.json missing", "instance.json",
         [](auto f) { std::filesystem::remove(f / "instance.json"); }},
        {"meta.json missing", "meta.json",
         [](auto f) { std::filesystem::remove(f / "meta.json"); }},
        {"empty CSV", "summary.csv", [](auto f) { Write(f / "summary.csv", ""); }},
        {"a column missing", "runs.csv",
         [](auto f) { Replace(f / "runs.csv", "hit_generation", "hit_gen"); }},
        {"a field too many", "visits.csv",
         [](auto f) {
             // The row of key 0 gets eight cells under a header of seven.
             Replace(f / "visits.csv", "\ndefault,20,10,5,70,0,", "\ndefault,20,10,5,70,0,1,");
         }},
        {"no number", "summary.csv",
         [](auto f) {
             // The sixth column is runs, which holds 20 in the default study.
             Replace(f / "summary.csv", "\ndefault,20,10,5,70,20,",
                     "\ndefault,20,10,5,70,zwanzig,");
         }},
        {"open quote", "runs.csv",
         [](auto f) { Replace(f / "runs.csv", "\ndefault,", "\n\"default,"); }},
        {"unknown setting", "generations.csv",
         [](auto f) { Replace(f / "generations.csv", "\ndefault,20,10,", "\ndefault,21,10,"); }},
        {"selection key out of range", "visits.csv",
         [](auto f) {
             // Keys run from 0 to 1023, so 1024 is the first one outside.
             Replace(f / "visits.csv", "\ndefault,20,10,5,70,0,", "\ndefault,20,10,5,70,1024,");
         }},
        {"JSON cut short", "instance.json",
         [](auto f) { Write(f / "instance.json", Read(f / "instance.json").substr(0, 500)); }},
        {"a selection missing", "instance.json",
         [](auto f) { Replace(f / "instance.json", "\"key\": 1023", "\"key\": 1022"); }},
        {"no command line", "meta.json",
         [](auto f) { Replace(f / "meta.json", "command_line", "commandline"); }},
        {"no list of instances", "instance.json",
         [](auto f) { Replace(f / "instance.json", "\"instances\"", "\"tables\""); }},
        {"an instance that is no object", "instance.json",
         [](auto f) { Replace(f / "instance.json", "\"instances\": [", "\"instances\": [7, "); }},
        {"table without instance", "instance.json",
         [](auto f) { Replace(f / "instance.json", "\"capacity\": 20", "\"capacity\": 19"); }},
    };
    // Each case starts from a fresh folder, so the damage of one cannot show up in the next.
    for (const TBrokenCase& c : cases) {
        SCOPED_TRACE(c.What);
        QTemporaryDir dir;
        WriteFixtureStudy(Folder(dir), {});
        c.Break(Folder(dir));
        try {
            WriteReport(Folder(dir), {});
            // Records the failure without leaving the test, so the check for report.html and the
            // remaining cases still run.
            ADD_FAILURE() << "no failure";
        } catch (const EReportInput& error) {
            // Looks for the whole path, so a message with the bare file name is not enough.
            EXPECT_NE(std::string(error.what()).find((Folder(dir) / c.File).string()),
                      std::string::npos)
                << error.what();
        }
        EXPECT_FALSE(std::filesystem::exists(Folder(dir) / "report.html"));
    }
}

// With several files broken, the failure names the first in the order they are read, on one
// thread as on several (where they are read side by side, and the report's workbook reads
// the CSV files beside them); the report then leaves the folder as it was.
TEST(ReportStudy, SeveralBrokenFilesNameTheFirstOnAnyNumberOfThreads) {
    // Together the cases pin the order meta.json, instance.json, summary.csv, generations.csv,
    // visits.csv, and put runs.csv before visits.csv. The broken files are mostly listed out of
    // that order, so that the list itself does not suggest the answer.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"meta.json", "instance.json", "summary.csv"}, "meta.json"},
        {{"summary.csv", "instance.json"}, "instance.json"},
        {{"visits.csv", "generations.csv", "summary.csv"}, "summary.csv"},
        {{"visits.csv", "runs.csv"}, "runs.csv"},
        {{"visits.csv", "generations.csv"}, "generations.csv"},
    };
    for (const auto& [broken, named] : cases) {
        for (const int threads : {1, 2, 4}) {
            SCOPED_TRACE(named + " on " + std::to_string(threads));
            QTemporaryDir dir;
            WriteFixtureStudy(Folder(dir), {});
            for (const std::string& file : broken) {
                // An empty file is neither valid JSON nor a CSV file with a header, so the same
                // damage serves for both formats.
                Write(Folder(dir) / file, "");
            }
            // Taken once, before either call, and compared after both, so a file left behind by
            // the reading or by the report shows up at the end.
            const auto before = FolderListing(Folder(dir));
            TReportOptions options;
            options.Threads = threads;
            // Reading alone and writing the report run one after the other on the same folder and
            // must name the same file.
            for (const auto& read :
                 std::vector<std::function<void()>>{[&] { ReadStudy(Folder(dir), threads); },
                                                    [&] { WriteReport(Folder(dir), options); }}) {
                try {
                    read();
                    ADD_FAILURE() << "no failure";
                } catch (const EReportInput& error) {
                    EXPECT_NE(std::string(error.what()).find((Folder(dir) / named).string()),
                              std::string::npos)
                        << error.what();
                }
            }
            EXPECT_EQ(FolderListing(Folder(dir)), before);
        }
    }
}

// A second report of a folder replaces the plots of the first, and only those.
TEST(ReportStudy, ReportAgainReplacesOnlyItsPlots) {
    QTemporaryDir dir;
    WriteFixtureStudy(Folder(dir), {});
    WriteReport(Folder(dir), {});
    // The fixture has a single table, so the second report has no atlas-2 of its own to draw, and
    // these files can vanish only by being cleared away. They are written after the first report
    // because they need its plots folder.
    Write(Folder(dir) / "plots" / "atlas-2.svg", "from an earlier study of two tables");
    Write(Folder(dir) / "plots" / "atlas-2.png", "from an earlier study of two tables");
    Write(Folder(dir) / "plots" / "notes.txt", "the teacher's");
    WriteReport(Folder(dir), TReportOptions{"en"});
    EXPECT_FALSE(std::filesystem::exists(Folder(dir) / "plots" / "atlas-2.svg"));
    EXPECT_FALSE(std::filesystem::exists(Folder(dir) / "plots" / "atlas-2.png"));
    EXPECT_EQ(Read(Folder(dir) / "plots" / "notes.txt"), "the teacher's");
    EXPECT_NE(Read(Folder(dir) / "report.html").find("<html lang=\"en\">"), std::string::npos);
    for (const char* plot : {"convergence", "ecdf", "hit-rate", "atlas"}) {
        EXPECT_TRUE(std::filesystem::exists(Folder(dir) / "plots" / (std::string(plot) + ".svg")));
        EXPECT_TRUE(std::filesystem::exists(Folder(dir) / "plots" / (std::string(plot) + ".png")));
    }
}

// Where the report cannot write (here "plots" is a file, which stops even root), it says so,
// naming what it could not write, and not as a fault of the study's files.
TEST(ReportStudy, UnwritablePlaceIsSaidSo) {
    QTemporaryDir dir;
    WriteFixtureStudy(Folder(dir), {});
    Write(Folder(dir) / "plots", "not a folder");
    try {
        WriteReport(Folder(dir), {});
        ADD_FAILURE() << "no failure";
    } catch (const EReportInput& error) {
        // Handlers are tried in order, so the one for EReportInput has to come before
        // std::runtime_error, which would take the exception first if EReportInput derives from
        // it.
        ADD_FAILURE() << "taken for broken input: " << error.what();
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find((Folder(dir) / "plots").string()),
                  std::string::npos)
            << error.what();
    }
    EXPECT_FALSE(std::filesystem::exists(Folder(dir) / "report.html"));
}

}  // namespace
