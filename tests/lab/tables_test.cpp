#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "knapsack/item_table.h"
#include "lab/core/tables.h"
#include "tests/lab/lab_test_support.h"

namespace {

using EKind = ETableError::EKind;

TEST(LabTables, DefaultIsTheWindowsStartTable) {
    const TLabTable table = LoadTable("default");
    EXPECT_EQ(table.Name, "default");
    for (std::size_t i = 0; i < TableItemCount; ++i) {
        EXPECT_EQ(table.Numbers.Weights[i], DefaultWeights[i]);
        EXPECT_EQ(table.Numbers.Values[i], DefaultValues[i]);
    }
}

TEST(LabTables, RandomIsTheWindowsRandomTableFromThatState) {
    // The window's first "Zufallsbelegung" after start-up.
    const TLabTable first = LoadTable("random:0");
    EXPECT_EQ(first.Name, "random:0");
    EXPECT_EQ(first.Numbers.Weights, (TTableColumn{0, 12, 4, 4, 5, 1, 1, 0, 13, 11}));
    EXPECT_EQ(first.Numbers.Values, (TTableColumn{0, 3, 10, 2, 6, 7, 12, 4, 5, 4}));
    // From state 1 the same sequence one draw later: weight 1 is value 1 of state 0, and so on.
    const TLabTable shifted = LoadTable("random:1");
    EXPECT_EQ(shifted.Numbers.Weights[0], 0);
    EXPECT_EQ(shifted.Numbers.Values[0], 12);
    EXPECT_EQ(shifted.Numbers.Weights[1], 3);
    EXPECT_EQ(LoadTable("random:0001").Numbers.Weights, shifted.Numbers.Weights);
    const TLabTable last = LoadTable("random:4294967295");
    for (std::size_t i = 0; i < TableItemCount; ++i) {
        EXPECT_GE(last.Numbers.Weights[i], 0);
        EXPECT_LE(last.Numbers.Values[i], 14);
    }
}

TEST(LabTables, ReadsATableFileNamedByItsPath) {
    TScratchFolder folder;
    const auto path =
        folder.Write("t.csv", "weight,value\n5,4\n3,7\n1,2\n1,1\n10,3\n2,2\n7,1\n1,10\n2,8\n3,6\n");
    const TLabTable table = LoadTable("file:" + path.string());
    EXPECT_EQ(table.Name, path.string());
    EXPECT_EQ(table.Numbers.Values, (TTableColumn{4, 7, 2, 1, 3, 2, 1, 10, 8, 6}));
}

struct TRefusedSpec {
    std::string Spec;
    EKind Kind;
};

TEST(LabTables, RefusesWhatIsNoTable) {
    TScratchFolder folder;
    const std::string bad = folder.Write("bad.csv", "1,2\n").string();
    const std::string huge =
        folder.Write("huge.csv", std::string(MaxTableFileBytes + 1, '1')).string();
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
        {"file:" + folder.Path().string(), EKind::Unreadable},
        {"file:" + huge, EKind::TooLarge},
        {"file:" + bad, EKind::File},
    };
    for (const TRefusedSpec& c : cases) {
        SCOPED_TRACE(c.Spec);
        try {
            LoadTable(c.Spec);
            ADD_FAILURE() << "accepted";
        } catch (const ETableError& error) {
            EXPECT_EQ(error.Kind, c.Kind);
            EXPECT_EQ(error.Argument, c.Spec);
            if (c.Kind == EKind::File) {
                EXPECT_EQ(error.Path, bad);
                EXPECT_EQ(error.FileError.Kind, ETableFileError::EKind::LineCount);
                EXPECT_EQ(error.FileError.Count, 1u);
            }
            if (c.Kind == EKind::Unreadable) {
                EXPECT_FALSE(error.Detail.empty());
            }
        }
    }
}

}  // namespace
