/*
 * Checks how a table argument such as "default", "random:0", "press:3" or "file:" with a path
 * becomes a TLabTable, and how CheckPlan refuses a study that lists something twice. LoadTable
 * must yield exactly one table, while LoadTables may return several from one file. A loaded table
 * carries a Name, which repeats what the caller asked for, and a Key, which is equal for two
 * arguments that lead to the same table; CheckPlan relies on that to find repeats. Files are
 * written to a TScratchFolder, and refusals are checked through the fields of ETableError and
 * EStudyError.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/stat.h>

#include "ga/random.h"
#include "knapsack/item_table.h"
#include "lab/core/study_plan.h"
#include "lab/core/tables.h"
#include "tests/lab/lab_test_support.h"

namespace {

using EKind = ETableError::EKind;

TEST(LabTables, DefaultIsTheWindowsStartTable) {
    const TLabTable table = LoadTable("default");
    EXPECT_EQ(table.Name, "default");
    for (std::size_t i = 0; i < TableItemCount; ++i) {
        EXPECT_EQ(NumbersOf(table).Weights[i], DefaultWeights[i]);
        EXPECT_EQ(NumbersOf(table).Values[i], DefaultValues[i]);
    }
}

TEST(LabTables, RandomIsTheWindowsRandomTableFromThatState) {
    // The window's first "Zufallsbelegung" after start-up.
    const TLabTable first = LoadTable("random:0");
    EXPECT_EQ(first.Name, "random:0");
    // Each item takes two draws, first its weight and then its value, so the sequence from state 0
    // begins 0, 0, 12, 3.
    EXPECT_EQ(NumbersOf(first).Weights, (TTableColumn{0, 12, 4, 4, 5, 1, 1, 0, 13, 11}));
    EXPECT_EQ(NumbersOf(first).Values, (TTableColumn{0, 3, 10, 2, 6, 7, 12, 4, 5, 4}));
    // From state 1 the same sequence one draw later: weight 1 is value 1 of state 0, and so on.
    const TLabTable shifted = LoadTable("random:1");
    // Without its first draw the sequence 0, 0, 12, 3 becomes 0, 12, 3: weight 0, value 12, then
    // weight 3.
    EXPECT_EQ(NumbersOf(shifted).Weights[0], 0);
    EXPECT_EQ(NumbersOf(shifted).Values[0], 12);
    EXPECT_EQ(NumbersOf(shifted).Weights[1], 3);
    // The state is read as a number, so leading zeros do not change the table.
    EXPECT_EQ(NumbersOf(LoadTable("random:0001")).Weights, NumbersOf(shifted).Weights);
    // The largest state that 32 bits hold must still load and stay within the range of the draws,
    // whose upper end is 14.
    const TLabTable last = LoadTable("random:4294967295");
    for (std::size_t i = 0; i < TableItemCount; ++i) {
        EXPECT_GE(NumbersOf(last).Weights[i], 0);
        EXPECT_LE(NumbersOf(last).Values[i], 14);
    }
}

TEST(LabTables, ReadsATableFileNamedByItsPath) {
    TScratchFolder folder;
    const auto path =
        folder.Write("t.csv", "weight,value\n5,4\n3,7\n1,2\n1,1\n10,3\n2,2\n7,1\n1,10\n2,8\n3,6\n");
    const TLabTable table = LoadTable("file:" + path.string());
    EXPECT_EQ(table.Name, "file:" + path.string());
    EXPECT_EQ(NumbersOf(table).Values, (TTableColumn{4, 7, 2, 1, 3, 2, 1, 10, 8, 6}));
}

struct TRefusedSpec {
    std::string Argument;
    EKind Kind;
};

TEST(LabTables, RefusesWhatIsNoTable) {
    TScratchFolder folder;
    // A single row of three cells is neither an item line nor a pair of rows, so the reader
    // reports a cell count of 3.
    const std::string bad = folder.Write("bad.csv", "1,2,3\n").string();
    // One byte more than the limit, which is the smallest size that has to be refused.
    const std::string huge =
        folder.Write("huge.csv", std::string(MaxTableFileBytes + 1, '1')).string();
    // Keywords are matched with their case and colon, so "random" is unknown while "random:" is a
    // known form with a bad state. The state takes digits only: signs, blanks and trailing letters
    // are refused, and 4294967296 is the first number past 32 bits.
    const std::vector<TRefusedSpec> cases = {
        {"", EKind::Unknown},
        {"Default", EKind::Unknown},
        {"random", EKind::Unknown},
        {"random:", EKind::RandomState},
        {"random:-1", EKind::RandomState},
        {"random:+1", EKind::RandomState},
        {"random: 1", EKind::RandomState},
        {"random:4294967296", EKind::RandomState},
        {"random:99999999999", EKind::RandomState},
        {"random:1x", EKind::RandomState},
        {"file:", EKind::EmptyPath},
        {"file:" + (folder.Path() / "none.csv").string(), EKind::Missing},
        {"file:" + folder.Path().string(), EKind::NotRegular},
        {"file:" + huge, EKind::TooLarge},
        {"file:" + bad, EKind::File},
    };
    for (const TRefusedSpec& c : cases) {
        SCOPED_TRACE(c.Argument);
        try {
            LoadTable(c.Argument);
            ADD_FAILURE() << "accepted";
        } catch (const ETableError& error) {
            EXPECT_EQ(error.Kind, c.Kind);
            EXPECT_EQ(error.Argument, c.Argument);
            // A fault in the content keeps the reader's own error inside the outer one, so the
            // path and the exact cause both reach the caller.
            if (c.Kind == EKind::File) {
                EXPECT_EQ(error.Path, bad);
                EXPECT_EQ(error.FileError.Kind, ETableFileError::EKind::CellCount);
                EXPECT_EQ(error.FileError.Count, 3u);
            }
            if (c.Kind == EKind::NotRegular) {
                EXPECT_EQ(error.Detail, "directory");
            }
        }
    }
}

TEST(LabTables, PressIsTheWindowAfterThatManyPresses) {
    // The first press draws from state 0, so press N is the table drawn after N - 1 earlier
    // presses. The key is written in the "random:" form, which lets the two spellings be
    // recognised as one table.
    EXPECT_EQ(LoadTable("press:1").Items.Weights, LoadTable("random:0").Items.Weights);
    EXPECT_EQ(LoadTable("press:1").Key, "random:0");
    EXPECT_EQ(LoadTable("press:1").DrawsBefore, 20u);
    TRandomSource random{0};
    random.Advance(40);  // two presses of twenty draws
    const TLabTable third = LoadTable("press:3");
    // The state after forty draws is put into a "random:" argument, so the third press is checked
    // against an independent way to the same table.
    EXPECT_EQ(third.Items.Values,
              LoadTable("random:" + std::to_string(random.RandomSeed)).Items.Values);
    // The count includes the draws of the table itself: three presses of twenty make 60, as one
    // press made 20 above.
    EXPECT_EQ(third.DrawsBefore, 60u);
    EXPECT_EQ(third.Name, "press:3");
    // Presses count from 1, so 0 is refused along with text that is no number and a number beyond
    // 32 bits.
    for (const std::string argument : {"press:0", "press:", "press:x", "press:4294967296"}) {
        try {
            LoadTable(argument);
            ADD_FAILURE() << argument;
        } catch (const ETableError& error) {
            EXPECT_EQ(error.Kind, EKind::Press) << argument;
        }
    }
}

TEST(LabTables, APublishedFileIsEveryInstanceOrTheOneNamed) {
    TScratchFolder folder;
    const std::string path = folder
                                 .Write("set.csv",
                                        "first\nn 1\nc 5\nz 3\ntime 0\n1,3,4,1\n-----\n\n"
                                        "second\nn 2\nc 1\nz 0\ntime 0\n1,3,4,0\n2,1,2,0\n-----\n")
                                 .string();
    const std::vector<TLabTable> all = LoadTables("file:" + path);
    // Must hold before the elements are indexed, hence an ASSERT.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].Name, "file:" + path + "#first");
    EXPECT_EQ(all[1].Name, "file:" + path + "#second");
    EXPECT_EQ(all[1].Items.Capacity, 1);
    const TLabTable one = LoadTable("file:" + path + "#second");
    EXPECT_EQ(one.Name, "file:" + path + "#second");
    // Picking an instance by name gives the same key as finding it among all tables of the file,
    // so the two routes count as one table.
    EXPECT_EQ(one.Key, all[1].Key);
    EXPECT_EQ(one.Items.Weights, (std::vector<std::int32_t>{4, 2}));
    // A path without an instance name is ambiguous for LoadTable once the file holds two tables.
    // It refuses and reports how many there are instead of taking the first.
    try {
        LoadTable("file:" + path);
        ADD_FAILURE() << "two tables taken for one";
    } catch (const ETableError& error) {
        EXPECT_EQ(error.Kind, EKind::Several);
        EXPECT_EQ(error.Count, 2u);
    }
    try {
        LoadTables("file:" + path + "#third");
        ADD_FAILURE() << "a missing instance accepted";
    } catch (const ETableError& error) {
        EXPECT_EQ(error.Kind, EKind::NoInstance);
        // The error splits the argument at the "#": the bare path on one side, the instance name
        // that was not found on the other.
        EXPECT_EQ(error.Path, path);
        EXPECT_EQ(error.Detail, "third");
    }
}

TEST(LabTables, AFileNamedTwoWaysIsOneTableAndNamedAsGiven) {
    TScratchFolder folder;
    folder.Write("t.csv", "1,2\n3,4\n5,6\n");
    const std::string dir = folder.Path().string();
    const TLabTable plain = LoadTable("file:" + dir + "/t.csv");
    const TLabTable dotted = LoadTable("file:" + dir + "/./t.csv");
    EXPECT_EQ(plain.Key, dotted.Key);
    EXPECT_EQ(dotted.Name, "file:" + dir + "/./t.csv");
    TStudyPlan plan;
    // The default table stands between the two spellings, so the repeat has to be found even when
    // the entries are not neighbours.
    plan.Tables = {plain, LoadTable("default"), dotted};
    try {
        CheckPlan(plan);
        ADD_FAILURE() << "the same file twice accepted";
    } catch (const EStudyError& error) {
        EXPECT_EQ(error.Kind, EStudyError::EKind::Repeated);
        // Text names the later entry and First the earlier one, both spelled as the user gave
        // them, so the message can show which two arguments clash.
        EXPECT_EQ(error.Text, dotted.Name);
        EXPECT_EQ(error.First, plain.Name);
    }
}

TEST(LabTables, ARepeatedValueOfAnyListIsRefusedBeforeAnythingRuns) {
    // The plan is taken by value, so each call checks its own copy. List says which list of the
    // plan was at fault, and Text is the repeated value as text.
    const auto refused = [](TStudyPlan plan, const std::string& list, const std::string& text) {
        try {
            CheckPlan(plan);
            ADD_FAILURE() << list << " accepted";
        } catch (const EStudyError& error) {
            EXPECT_EQ(error.Kind, EStudyError::EKind::Repeated);
            EXPECT_EQ(error.List, list);
            EXPECT_EQ(error.Text, text);
        }
    };
    TStudyPlan plan;
    plan.Tables = {LoadTable("default")};
    // The base plan has to pass without throwing. Otherwise the refusals below could come from
    // something other than the one list each of them changes.
    CheckPlan(plan);
    TStudyPlan twice = plan;
    twice.Capacities = {20, 7, 20};
    refused(twice, "capacity", "20");
    twice = plan;
    twice.Populations = {4, 4};
    refused(twice, "population", "4");
    twice = plan;
    twice.Mutations = {1, 2, 3, 2};
    refused(twice, "mutation", "2");
    twice = plan;
    twice.Crossovers = {0, 0};
    refused(twice, "crossover", "0");
    twice = plan;
    // Different arguments but the same key, as the first press draws from state 0. The later one
    // is reported.
    twice.Tables = {LoadTable("random:0"), LoadTable("press:1")};
    refused(twice, "table", "press:1");
}

TEST(LabTables, AFifoIsRefusedAtOnceNotWaitedOn) {
    TScratchFolder folder;
    const std::string fifo = (folder.Path() / "pipe").string();
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
    // The loader therefore has to look at the file type first; if it simply opened the path, this
    // test would hang instead of failing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    try {
        LoadTable("file:" + fifo);
        ADD_FAILURE() << "a FIFO read";
    } catch (const ETableError& error) {
        EXPECT_EQ(error.Kind, EKind::NotRegular);
        EXPECT_EQ(error.Detail, "FIFO");
    }
}

}  // namespace
