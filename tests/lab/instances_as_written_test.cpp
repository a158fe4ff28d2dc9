/*
 * Holds two readers of the instances JSON against each other: a quick one for the layout
 * InstancesJson writes, which answers other texts with an empty optional, and the full one, which
 * throws on what it refuses. The tests write the three solved instances as text, change a spot in
 * it, and check what both readers make of the result. An empty optional is no verdict on the text:
 * it may still be valid for the full reader.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lab/core/instance.h"
#include "lab/core/instances_as_written.h"
#include "lab/core/json_text.h"
#include "lab/core/study_instances.h"
#include "lab/core/tables.h"

namespace {

// The default table at two capacities and a table of 20 items, whose selections are not listed.
std::vector<TLabInstance> Instances() {
    // The order counts: the tests look up the ten-item table at index 0 and the 20-item one at
    // index 2, and a replaced text is the first match from the front.
    return {SolveInstance(LoadTable("default"), 20), SolveInstance(LoadTable("default"), 7),
            SolveInstance(LoadTable("gen:uncorrelated:20:100:3"), 300)};
}

std::vector<TStudyInstance> FullyRead(const std::string& text) {
    return ReadInstancesJson(ParseJsonText(text));
}

// An ASSERT leaves only this function, so after a size mismatch nothing is indexed out of range,
// but the calling test goes on.
void ExpectSame(const std::vector<TStudyInstance>& a, const std::vector<TStudyInstance>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].Table, b[i].Table);
        EXPECT_EQ(a[i].Capacity, b[i].Capacity);
        EXPECT_EQ(a[i].Weights, b[i].Weights);
        EXPECT_EQ(a[i].Values, b[i].Values);
        EXPECT_EQ(a[i].Optimum, b[i].Optimum);
        EXPECT_EQ(a[i].BacktrackingSelection, b[i].BacktrackingSelection);
        EXPECT_EQ(a[i].OptimalSelections, b[i].OptimalSelections);
        ASSERT_EQ(a[i].Selections.size(), b[i].Selections.size());
        for (std::size_t key = 0; key < a[i].Selections.size(); ++key) {
            const TStudySelection& x = a[i].Selections[key];
            const TStudySelection& y = b[i].Selections[key];
            // ASSERT stops at the first differing selection and prints its key; EXPECT could
            // report up to 1024 of them.
            ASSERT_EQ(x.Items, y.Items) << key;
            ASSERT_EQ(x.Weight, y.Weight) << key;
            ASSERT_EQ(x.Value, y.Value) << key;
            ASSERT_EQ(x.Fitness, y.Fitness) << key;
        }
    }
}

// Changes the first occurrence only. A pattern that is not found fails the test by EXPECT, as
// ASSERT cannot be used in a function that returns a value, and the text comes back unchanged.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(InstancesAsWritten, ReadsWhatTheLabWritesAsTheFullReaderDoes) {
    const std::string text = InstancesJson(Instances());
    const auto quick = ReadInstancesAsWritten(text);
    ASSERT_TRUE(quick.has_value());
    ExpectSame(*quick, FullyRead(text));
    EXPECT_EQ((*quick)[0].Selections.size(), 1024u);
    EXPECT_TRUE((*quick)[2].Selections.empty());
    // The key's bits choose the items: 5 is binary 101, bits 0 and 2, so items 1 and 3. Ten items
    // give the 1024 keys from 0 to 1023.
    EXPECT_EQ((*quick)[0].Selections[5].Items, (std::vector<int>{1, 3}));
    // No instances at all.
    const auto none = ReadInstancesAsWritten("{\"instances\": []}\n");
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
}

// Valid files of another layout are left to the full reader, which reads them.
TEST(InstancesAsWritten, LeavesOtherLayoutsToTheFullReader) {
    const std::string text = InstancesJson(Instances());
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"keys in another order", ParseJsonText(text).dump(1)},
        {"no fitness (an older file)",
         Replaced(text, "\"value\":0,\"fitness\":0}", "\"value\":0}")},
        {"a weight written as a fraction", Replaced(text, "\"weight\":5,", "\"weight\":5.0,")},
        {"no backtracking selection",
         Replaced(text, "\"backtracking_selection\": [1,2,3,4,6,8,9,10],\n   ", "")},
    };
    for (const auto& [name, changed] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ReadInstancesAsWritten(changed).has_value());
        // Shows that the changed text is still valid, so the quick reader declined it for its
        // layout alone.
        EXPECT_NO_THROW(FullyRead(changed));
    }
}

// Whatever the full reader refuses, this does not read either.
TEST(InstancesAsWritten, ReadsNothingTheFullReaderRefuses) {
    const std::string text = InstancesJson(Instances());
    // Writing key 1023 as 1022 keeps the number of selections but leaves one key twice and one
    // out. The NUL byte is added as a std::string of length 1, since in a plain literal it would
    // end the text early.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"a selection missing", Replaced(text, "{\"key\":1023,", "{\"key\":1022,")},
        {"an item outside the table", Replaced(text, "\"items\":[1],", "\"items\":[11],")},
        {"a weight not its items'",
         Replaced(text, "\"items\":[1],\"weight\":5,", "\"items\":[1],\"weight\":6,")},
        {"another optimum", Replaced(text, "\"optimum\": 40,", "\"optimum\": 41,")},
        {"a backtracking item outside the table",
         Replaced(text, "\"backtracking_selection\": [1,", "\"backtracking_selection\": [0,")},
        {"a text after the document", text + "x"},
        {"a NUL byte after the document", text + std::string(1, '\0') + "x"},
        {"cut short", text.substr(0, text.size() / 2)},
        {"an instance that is no object",
         Replaced(text, "{\"instances\": [", "{\"instances\": [7, ")},
        {"a selection that is no object", Replaced(text, "{\"key\":0,", "7, {\"key\":0,")},
    };
    for (const auto& [name, changed] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ReadInstancesAsWritten(changed).has_value());
        EXPECT_ANY_THROW(FullyRead(changed));
    }
}

// Where the full reader's own rules decide (a key given twice keeps its last value; a number
// beyond an item's range is converted, and wraps): left to it, never taken here.
TEST(InstancesAsWritten, LeavesTheFullReadersOwnRulesToIt) {
    const std::string text = InstancesJson(Instances());
    // 4294967297 is 2^32 + 1 and becomes 1 when cut to 32 bits, the very item it replaces, so a
    // wrapped number could pass unnoticed. 18446744073709551615 is 2^64 - 1, the largest unsigned
    // 64-bit number.
    for (const std::string& changed :
         {Replaced(text, "\n]}\n", "\n], \"instances\": []}\n"),
          Replaced(text, "{\"key\":1,", "{\"key\":1,\"key\":1,"),
          Replaced(text, "\"items\":[1],", "\"items\":[4294967297],"),
          Replaced(text, "\"weight\":5,", "\"weight\":18446744073709551615,")}) {
        EXPECT_FALSE(ReadInstancesAsWritten(changed).has_value());
    }
}

}  // namespace
