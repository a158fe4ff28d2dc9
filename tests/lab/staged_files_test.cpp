/*
 * Staging of a folder's files is tested here through TStagedFiles: files are written or prepared
 * under their final names, then Commit puts them in place and takes obsolete ones away. Each test
 * starts from the same small folder and compares its contents afterwards, mostly as a whole. Two
 * of the tests put a folder where a file should go, so that Commit throws EOutputError and
 * everything must be back as it was. The last shows that a link in a named place is refused
 * already by the constructor.
 */
#include "lab/core/staged_files.h"

#include <gtest/gtest.h>

#include "lab/core/output_file.h"
#include "lab_test_support.h"

namespace fs = std::filesystem;

namespace {

// Every entry under a folder (hidden ones included) with the bytes of its files.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    // Keys are paths relative to the folder, and a folder counts as an entry of its own, so a
    // folder left behind or lost shows in a comparison even when it is empty.
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        contents[fs::relative(entry.path(), folder).string()] =
            entry.is_regular_file() ? ReadFile(entry.path()) : "<folder>";
    }
    return contents;
}

class StagedFiles : public testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory(Folder() / "plots");
        scratch_.Write("report.html", "old report");
        scratch_.Write("plots/a.svg", "old a");
        scratch_.Write("plots/stale.svg", "old stale");
        scratch_.Write("data.csv", "data");
    }
    const fs::path& Folder() const { return scratch_.Path(); }

    TScratchFolder scratch_;
};

TEST_F(StagedFiles, CommitPutsEveryFileInPlaceAndTheObsoleteAway) {
    {
        TStagedFiles files(Folder(), {"report.html", "plots"});
        files.Write("plots/a.svg", "new a");
        files.Write("plots/b.svg", "new b");
        files.Write("report.html", "new report");
        EXPECT_EQ(ReadFile(Folder() / "report.html"), "old report");  // nothing before Commit
        // The obsolete list may name a file written in the same round, which stays with its new
        // bytes (a.svg), and one that never existed, which is no error (none.svg). Only stale.svg
        // goes.
        files.Commit({"plots/a.svg", "plots/stale.svg", "plots/none.svg"});
    }
    // Compared after the block has ended and files is destroyed, so that any temporary entry left
    // in the folder would show as an extra key.
    EXPECT_EQ(Contents(Folder()),
              (std::map<std::string, std::string>{{"data.csv", "data"},
                                                  {"plots", "<folder>"},
                                                  {"plots/a.svg", "new a"},
                                                  {"plots/b.svg", "new b"},
                                                  {"report.html", "new report"}}));
}

// A file prepared goes in place only once announced.
TEST_F(StagedFiles, APreparedFileIsCommittedOnlyOnceAdded) {
    for (const bool added : {false, true}) {
        SCOPED_TRACE(added);
        {
            TStagedFiles files(Folder(), {"report.html", "plots"});
            files.Prepare("report.html", "new report");
            files.Prepare("plots/b.svg", "new b");
            if (added) {
                files.Add("plots/b.svg");
                files.Add("report.html");
            }
            // Without Add, Commit has nothing to place: the old report stays and b.svg never
            // appears.
            files.Commit({});
        }
        EXPECT_EQ(ReadFile(Folder() / "report.html"), added ? "new report" : "old report");
        EXPECT_EQ(fs::exists(Folder() / "plots" / "b.svg"), added);
    }
}

TEST_F(StagedFiles, AFailedCommitLeavesTheFolderAsItWas) {
    const auto before = Contents(Folder());
    fs::create_directory(Folder() / "plots" / "c.svg");  // a folder where a file should go
    // Taken after c.svg was made a folder, so it differs from before by just that entry. The
    // failed commit must give back this state, with stale.svg still there.
    auto expected = Contents(Folder());
    try {
        TStagedFiles files(Folder(), {"report.html", "plots"});
        files.Write("plots/a.svg", "new a");
        files.Write("plots/b.svg", "new b");
        files.Write("plots/c.svg", "new c");
        files.Write("report.html", "new report");
        files.Commit({"plots/stale.svg"});
        FAIL() << "committed onto a folder";
    } catch (const EOutputError& error) {
        // The error names the final place of the file, not a temporary one.
        EXPECT_EQ(error.Path, Folder() / "plots" / "c.svg");
        EXPECT_FALSE(error.Detail.empty());
    }
    EXPECT_EQ(Contents(Folder()), expected);
    fs::remove(Folder() / "plots" / "c.svg");
    EXPECT_EQ(Contents(Folder()), before);
}

TEST_F(StagedFiles, AMissingPlotFolderIsMadeAndRemovedAgainOnFailure) {
    fs::remove_all(Folder() / "plots");
    // These three lines turn report.html into an empty folder. Commit can then make plots for
    // a.svg but cannot put the report in place, and the new plots folder must vanish again.
    fs::create_directory(Folder() / "report.html.new");
    fs::remove(Folder() / "report.html");
    fs::rename(Folder() / "report.html.new", Folder() / "report.html");
    const auto before = Contents(Folder());
    {
        TStagedFiles files(Folder(), {"report.html", "plots"});
        files.Write("plots/a.svg", "new a");
        files.Write("report.html", "new report");
        EXPECT_THROW(files.Commit({}), EOutputError);
    }
    EXPECT_EQ(Contents(Folder()), before);
}

TEST_F(StagedFiles, ALinkInTheReportsPlaceIsRefusedAtOnce) {
    fs::remove(Folder() / "report.html");
    fs::create_symlink(Folder() / "data.csv", Folder() / "report.html");
    try {
        TStagedFiles files(Folder(), {"report.html", "plots"});
        FAIL() << "accepted a link";
    } catch (const EOutputError& error) {
        EXPECT_TRUE(error.Link);
        EXPECT_EQ(error.Path, Folder() / "report.html");
    }
    // The link pointed at data.csv, so a write that followed it would have changed these bytes.
    EXPECT_EQ(ReadFile(Folder() / "data.csv"), "data");
}

}  // namespace
