/*
 * Runs ReadTableText on texts held in memory and checks the items it returns or the
 * ETableFileError it throws. The accepting tests go through One, which unwraps the single unnamed
 * table of a text; only the multi-instance test looks at the whole vector. The refusing tests walk
 * tables of cases, call the reader inside a try block and compare the fields of the error with
 * those of the case. Items, Sequence, ReplaceLine and Ones build the texts and the expected
 * columns, so that a case differs from a good table in a single place. Line numbers in the
 * expected errors count from 1, and 0 stands for a fault that is not tied to one line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lab/core/table_file.h"

namespace {

using EKind = ETableFileError::EKind;
using TColumn = std::vector<std::int32_t>;
// Items and Sequence share this count, so Items() always matches Sequence(0) as weights and
// Sequence(1) as values. Changing it breaks the literal JSON lists and the line numbers in the
// cases below.
constexpr int TableItemCount = 10;

// The one table of a file that holds one.
TItemList One(std::string_view text) {
    // A text with one unnamed table must still come back as a list of length one with an empty
    // name, so each caller of One checks that as well. The items are returned by value and outlive
    // this local vector.
    const std::vector<TNamedItems> tables = ReadTableText(text);
    EXPECT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables.front().Name, "");
    return tables.front().Items;
}

// Ten item lines of the given weights and values, weight i and value i + 1.
std::string Items(const std::string& ending = "\n") {
    // The ending is a parameter so that the same ten items can be written with CR LF. It also
    // follows the last line, which the case without a final line end has to cut off again.
    std::string text;
    for (int i = 0; i < TableItemCount; ++i) {
        text += std::to_string(i) + "," + std::to_string(i + 1) + ending;
    }
    return text;
}

// Counts upwards from start, so Sequence(2, 9) is 2 to 10, the values left when the first of the
// ten item lines is dropped.
TColumn Sequence(int start, int count = TableItemCount) {
    TColumn column;
    for (int i = 0; i < count; ++i) {
        column.push_back(start + i);
    }
    return column;
}

// One text and the two columns it must give. Name only labels a failure through SCOPED_TRACE.
struct TAccepted {
    const char* Name;
    std::string Text;
    TColumn Weights, Values;
};

TEST(TableFile, ReadsEveryFormTheFileMayTake) {
    // Starts from the weights 0 to 9 and changes the first three to what the unusual spellings
    // below must give: $FF is 255, -3 stays negative, and " 7" is 7 despite its leading blank.
    TColumn mixed = Sequence(0);
    mixed[0] = 255;
    mixed[1] = -3;
    mixed[2] = 7;
    // Three special lines replace the first three of Items(). The tail begins at "3,4", the fourth
    // line, so the text still has ten items and the values still run from 1 to 10.
    const std::string tenMixed = "$FF,1\n-3,2\n 7,3\n" + Items().substr(Items().find("3,4"));
    // Each case varies one thing against the plain table: line ends, header, byte order mark,
    // number spelling, JSON key order or item count. Blank lines are accepted only at the end
    // here; one between items is a refused case further down.
    const std::vector<TAccepted> cases = {
        {"plain", Items(), Sequence(0), Sequence(1)},
        {"no final line end", Items().substr(0, Items().size() - 1), Sequence(0), Sequence(1)},
        {"CR LF", Items("\r\n"), Sequence(0), Sequence(1)},
        {"header", "weight,value\n" + Items(), Sequence(0), Sequence(1)},
        {"quoted header", "\"Gewicht\";\"Nutzen\"\r\n" + Items("\r\n"), Sequence(0), Sequence(1)},
        {"byte order mark",
         "\xEF\xBB\xBF"
         "weight,value\n" +
             Items(),
         Sequence(0), Sequence(1)},
        {"empty lines at the end", Items() + "\n\n\r\n", Sequence(0), Sequence(1)},
        {"hexadecimal, negative, leading blank", tenMixed, mixed, Sequence(1)},
        {"JSON numbers", R"({"weights": [0,1,2,3,4,5,6,7,8,9], "values": [1,2,3,4,5,6,7,8,9,10]})",
         Sequence(0), Sequence(1)},
        {"JSON texts, values first, other keys",
         "\xEF\xBB\xBF\n {\"name\": {\"a\": [1, {}]}, \"values\": [\"1\",2,3,4,5,6,7,8,9,\" 10\"],"
         "\"weights\": [\"$0\",1,2,3,4,5,6,7,8,\"+9\"], \"note\": null}\n",
         Sequence(0), Sequence(1)},
        {"nine items", Items().substr(Items().find('\n') + 1), Sequence(1, 9), Sequence(2, 9)},
        {"eleven items", "10,11\n" + Items(),
         [] {
             // The extra line "10,11" stands first in the text, so 10 goes before 0 to 9. This
             // shows that the order of the file is kept and that ten is no fixed length.
             TColumn w = Sequence(0);
             w.insert(w.begin(), 10);
             return w;
         }(),
         [] {
             TColumn v = Sequence(1);
             v.insert(v.begin(), 11);
             return v;
         }()},
        {"one item", "7,8", {7}, {8}},
    };
    for (const TAccepted& c : cases) {
        SCOPED_TRACE(c.Name);
        const TItemList numbers = One(c.Text);
        EXPECT_EQ(numbers.Weights, c.Weights);
        EXPECT_EQ(numbers.Values, c.Values);
    }
}

// The two ends of the 32-bit range, in decimal and in hexadecimal. $80000000 is read as a bit
// pattern and gives INT32_MIN, whereas the same magnitude in decimal, 2147483648, is refused in a
// later test. The tail from "2,3" on fills the table up to ten items.
TEST(TableFile, ReadsTheWholeNumberRange) {
    std::string text =
        "-2147483648,2147483647\n$80000000,$7FFFFFFF\n" + Items().substr(Items().find("2,3"));
    const TItemList numbers = One(text);
    EXPECT_EQ(numbers.Weights[0], INT32_MIN);
    EXPECT_EQ(numbers.Values[0], INT32_MAX);
    EXPECT_EQ(numbers.Weights[1], INT32_MIN);
    EXPECT_EQ(numbers.Values[1], INT32_MAX);
}

// A text and the error it must raise. Count and Index are compared only for the kinds that use
// them, so a 0 in other rows claims nothing. Line, Detail and Key are compared in each row, so an
// empty Detail or Key there means that the error must leave it empty.
struct TRefused {
    const char* Name;
    std::string Text;
    EKind Kind;
    int Line;
    std::size_t Count;   // lines, cells or elements where they count
    std::string Detail;  // the conversion's message where a text is refused
    std::string Key = "";
    std::size_t Index = 0;
};

std::string ReplaceLine(std::string text, int line, const std::string& with) {
    std::size_t start = 0;
    for (int i = 1; i < line; ++i) {
        start = text.find('\n', start) + 1;
    }
    return text.replace(start, text.find('\n', start) - start, with);
}

const std::string Numbers10 = "[0,1,2,3,4,5,6,7,8,9]";

// A JSON list of `count` ones.
std::string Ones(int count) {
    // The first element is written before the loop, so the count must be at least 1. Ones(51)
    // supplies a list that is refused for its length.
    std::string list = "[1";
    for (int i = 1; i < count; ++i) {
        list += ",1";
    }
    return list + "]";
}

TEST(TableFile, RefusesEachFaultNamingWhereItIs) {
    const std::vector<TRefused> cases = {
        {"empty", "", EKind::NoItems, 0, 0, ""},
        {"a header only", "weight,value\n", EKind::NoItems, 0, 1, ""},
        {"fifty-one items", Items() + Items() + Items() + Items() + Items() + "1,1\n",
         EKind::TooManyItems, 0, 51, ""},
        {"two headers", "w,v\nw,v\n" + Items(), EKind::RefusedText, 2, 0,
         "'w' is not a valid integer value"},
        {"semicolon", ReplaceLine(Items(), 3, "2;3"), EKind::CellCount, 3, 1, ""},
        {"three cells", ReplaceLine(Items(), 10, "9,10,11"), EKind::CellCount, 10, 3, ""},
        {"empty line inside", ReplaceLine(Items(), 5, ""), EKind::CellCount, 5, 1, ""},
        {"trailing blank", ReplaceLine(Items(), 2, "1 ,2"), EKind::RefusedText, 2, 0,
         "'1 ' is not a valid integer value"},
        {"weight before value", ReplaceLine(Items(), 4, "x,y"), EKind::RefusedText, 4, 0,
         "'x' is not a valid integer value"},
        {"empty value", ReplaceLine(Items(), 1, "5,"), EKind::RefusedText, 1, 0,
         "'' is not a valid integer value"},
        {"out of range after a header", "w,v\n" + ReplaceLine(Items(), 3, "2,2147483648"),
         EKind::RefusedText, 4, 0, "'2147483648' is not a valid integer value"},
        {"CR kept inside a line", ReplaceLine(Items(), 6, "5\r,6"), EKind::RefusedText, 6, 0,
         "'5\r' is not a valid integer value"},
        {"no values", "{\"weights\": " + Numbers10 + "}", EKind::JsonMissing, 0, 0, "", "values"},
        {"nine weights", "{\"values\": " + Numbers10 + ",\n\"weights\": [1,2,3,4,5,6,7,8,9]}",
         EKind::JsonLengths, 0, 10, "", ""},
        {"fifty-one values", "{\"values\": " + Ones(51) + "}", EKind::JsonLength, 1, 51, "",
         "values"},
        {"no elements", "{\"values\": []}", EKind::JsonLength, 1, 0, "", "values"},
        {"capacity as a list", "{\"capacity\": [20]}", EKind::JsonNotNumber, 1, 0, "", "capacity"},
        {"capacity as a fraction", "{\"capacity\": 2.5}", EKind::RefusedText, 1, 0,
         "'2.5' is not a valid integer value", "capacity", 0},
        {"blank after the digits",
         "{\"weights\": " + Numbers10 + ",\n\"values\": [\n1,\n2,\n\"3 \"]}", EKind::RefusedText, 5,
         0, "'3 ' is not a valid integer value", "values", 2},
        {"fraction", "{\"weights\": [1, 5.0]}", EKind::RefusedText, 1, 0,
         "'5.0' is not a valid integer value", "weights", 1},
        {"exponent", "{\"weights\": [1e2\n]}", EKind::RefusedText, 1, 0,
         "'1e2' is not a valid integer value", "weights", 0},
        {"literal", "{\"weights\": [\ntrue]}", EKind::RefusedText, 2, 0,
         "'true' is not a valid integer value", "weights", 0},
        {"too large", "{\"weights\": [3000000000]}", EKind::RefusedText, 1, 0,
         "'3000000000' is not a valid integer value", "weights", 0},
        {"nested", "{\"weights\": [1, 2,\n [3]]}", EKind::JsonNested, 2, 0, "", "weights", 2},
        {"not a list", "{\n\"values\": 5}", EKind::JsonNotList, 2, 0, "", "values"},
        {"twice", "{\"weights\": " + Numbers10 + ",\n\n \"weights\": []}", EKind::JsonDuplicate, 3,
         0, "", "weights"},
        {"syntax", "{\"weights\": " + Numbers10 + ",\n  \"values\" [1]}", EKind::JsonSyntax, 2, 0,
         ""},
        {"text after the object", "{}\n x", EKind::JsonSyntax, 2, 0, ""},
        {"cut short", "{\"weights\": [1,", EKind::JsonSyntax, 1, 0, ""},
    };
    for (const TRefused& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            ReadTableText(c.Text);
            // Reached only when nothing was thrown. ADD_FAILURE does not end the test, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const ETableFileError& error) {
            EXPECT_EQ(error.Kind, c.Kind);
            EXPECT_EQ(error.Line, c.Line);
            // Count has a meaning only for faults about a number of lines, cells or elements, so
            // it is left unchecked for the other kinds.
            if (c.Kind == EKind::NoItems || c.Kind == EKind::TooManyItems ||
                c.Kind == EKind::CellCount || c.Kind == EKind::JsonLength ||
                c.Kind == EKind::JsonLengths) {
                EXPECT_EQ(error.Count, c.Count);
            }
            EXPECT_EQ(error.Detail, c.Detail);
            EXPECT_EQ(error.Key, c.Key);
            // Only these two kinds point at a single element of a JSON list. For text lines that
            // are refused the expected index is the default 0.
            if (c.Kind == EKind::RefusedText || c.Kind == EKind::JsonNested) {
                EXPECT_EQ(error.Index, c.Index);
            }
        }
    }
}

TEST(TableFile, NamesTheColumnOfAJsonSyntaxError) {
    try {
        ReadTableText("{\n  \"weights\" [1]}");
        ADD_FAILURE() << "accepted";
    } catch (const ETableFileError& error) {
        EXPECT_EQ(error.Kind, EKind::JsonSyntax);
        EXPECT_EQ(error.Line, 2);
        // Columns count from 1: two blanks, the nine characters of the quoted key and one more
        // blank put the bracket in column 13.
        EXPECT_EQ(error.Column, 13);  // the "[" where ":" belongs
    }
}

// A block of the published multi-instance files: x marks the published optimal selection.
const std::string PublishedBlocks =
    "knapPI_1_3_1000_1\nn 3\nc 5\nz 9\ntime 0.00\n1,4,3,0\n2,5,2,1\n3,4,3,1\n-----\n\n"
    "knapPI_1_3_1000_2\r\nn 3\r\nc 6\r\nz 13\r\ntime 0.01\r\n1,4,3,1\r\n2,5,2,1\r\n3,4,3,0\r\n"
    "-----\r\n\r\n\r\n";

// All forms hold the items 4/2, 5/7 and 1/3 as weight/value. With three items the shape decides
// the layout: three lines of two cells are one item a line, two lines of three cells are a row of
// weights above a row of values. The plain form starts with item count and capacity and puts the
// value first, so its line "2 4" is value 2, weight 4.
TEST(TableFile, ReadsTheSameTableFromEveryLayoutAndSeparator) {
    const std::vector<std::pair<const char*, std::string>> forms = {
        {"comma lines", "4,2\n5,7\n1,3\n"},
        {"semicolon lines with a header, CR LF, byte order mark",
         "\xEF\xBB\xBF\"Gewicht\";\"Nutzen\"\r\n4;2\r\n5;7\r\n1;3\r\n"},
        {"tab lines", "4\t2\n5\t7\n1\t3"},
        {"semicolon rows, as the window pastes them", "4;5;1\n2;7;3\n"},
        {"tab rows with a header", "Gegenstand 1\tGegenstand 2\tGegenstand 3\n4\t5\t1\n2\t7\t3\n"},
        {"comma rows, cells read like the window's", "$4, 5,+1\r\n2,7,$3\r\n"},
        {"JSON", "{\"weights\": [4, 5, 1], \"values\": [\"2\", 7, 3]}"},
        {"plain, value before weight", "3 20\n2 4\n7   5\n 3 1 \n"},
    };
    for (const auto& [name, text] : forms) {
        SCOPED_TRACE(name);
        const TItemList items = One(text);
        EXPECT_EQ(items.Weights, (TColumn{4, 5, 1}));
        EXPECT_EQ(items.Values, (TColumn{2, 7, 3}));
        // Among these forms only the plain one states a capacity, so the prefix of the case name
        // tells whether one is expected.
        EXPECT_EQ(items.Capacity.has_value(), std::string_view(name).starts_with("plain"));
    }
    EXPECT_EQ(One("3 20\n2 4\n7 5\n3 1\n").Capacity, 20);
    // The JSON capacity goes through the same number reading as the cells: "$10" is hexadecimal
    // and gives 16.
    EXPECT_EQ(One("{\"capacity\": \"$10\", \"weights\": [1], \"values\": [2]}").Capacity, 16);
}

TEST(TableFile, ReadsEveryInstanceOfAPublishedFileWithItsOptimum) {
    // The first block ends its lines with LF and the second with CR LF, and blank lines follow
    // both, so one text covers mixed line ends and the gaps between blocks.
    const std::vector<TNamedItems> tables = ReadTableText(PublishedBlocks);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].Name, "knapPI_1_3_1000_1");
    EXPECT_EQ(tables[0].Items.Values, (TColumn{4, 5, 4}));  // profit before weight
    EXPECT_EQ(tables[0].Items.Weights, (TColumn{3, 2, 3}));
    EXPECT_EQ(tables[0].Items.Capacity, 5);
    // Stops the test if the optimum is absent, because the next lines dereference the optional.
    ASSERT_TRUE(tables[0].Items.Published);
    EXPECT_EQ(tables[0].Items.Published->Value, 9);
    // The first item is bit 0. The x column reads 0, 1, 1 from the top, which sets bits 1 and 2
    // and gives 0b110.
    EXPECT_EQ(tables[0].Items.Published->Selection, 0b110u);
    EXPECT_EQ(tables[1].Name, "knapPI_1_3_1000_2");
    EXPECT_EQ(tables[1].Items.Capacity, 6);
    EXPECT_EQ(tables[1].Items.Published->Selection, 0b011u);
}

// Unlike TRefused, Count and Expected are compared in each row, so the default 0 also demands that
// the error leaves them at 0.
struct TRefusedForm {
    const char* Name;
    std::string Text;
    EKind Kind;
    int Line;
    std::size_t Count = 0;
    std::size_t Expected = 0;
};

TEST(TableFile, RefusesWhatFitsNoFormatOrTwoLayouts) {
    // The first line announces 51 items and 51 lines follow, so the two counts agree and the only
    // fault left is the size of the table.
    std::string fiftyOne = "51 100\n";
    for (int i = 0; i < 51; ++i) {
        fiftyOne += "1 1\n";
    }
    const std::vector<TRefusedForm> cases = {
        {"two by two", "1;2\n3;4\n", EKind::Layouts, 1},
        {"two by two after a header", "a,b\n1,2\n3,4\n", EKind::Layouts, 2},
        {"rows of different lengths", "1;2;3\n4;5\n", EKind::RowLengths, 2, 2, 3},
        {"words", "Gewichte und Nutzen\n", EKind::NoFormat, 1},
        {"plain with one number a line", "5\n3\n", EKind::NoFormat, 1},
        {"plain, a line short", "3 10\n1 1\n2 2\n", EKind::PlainCount, 0, 2, 3},
        {"plain, a line over", "1 10\n1 1\n2 2\n", EKind::PlainCount, 3, 2, 1},
        {"plain, three numbers", "2 10\n1 1 1\n2 2\n", EKind::CellCount, 2, 3, 2},
        {"plain, fifty-one items", fiftyOne, EKind::TooManyItems, 0, 51},
        {"plain, no items", "0 10\n", EKind::NoItems, 0, 1},
        {"published, no capacity", "a\nn 1\nz 1\n", EKind::Field, 3},
        {"published, no dashes", "a\nn 1\nc 1\nz 1\ntime 0\n1,1,1,1\nb\n", EKind::Field, 7},
        {"published, a wrong index", "a\nn 2\nc 1\nz 1\ntime 0\n1,1,1,1\n3,1,1,0\n",
         EKind::ItemIndex, 7, 0, 2},
        {"published, x of 2", "a\nn 1\nc 1\nz 1\ntime 0\n1,1,1,2\n", EKind::SelectionBit, 6},
        {"published, a line short", "a\nn 2\nc 1\nz 1\ntime 0\n1,1,1,1\n", EKind::Ended, 0},
        {"published, cut after n", "a\nn 2", EKind::Ended, 0},
        {"published, three cells", "a\nn 1\nc 1\nz 1\ntime 0\n1,1,1\n", EKind::CellCount, 6, 3, 4},
        {"published, fifty-one items", "a\nn 51\n", EKind::TooManyItems, 2, 51},
        {"published, a name twice",
         "a\nn 1\nc 1\nz 1\ntime 0\n1,1,1,1\n-\na\nn 1\nc 1\nz 1\n"
         "time 0\n1,1,1,1\n",
         EKind::NameTwice, 0},
    };
    for (const TRefusedForm& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            ReadTableText(c.Text);
            ADD_FAILURE() << "accepted";
        } catch (const ETableFileError& error) {
            EXPECT_EQ(error.Kind, c.Kind);
            EXPECT_EQ(error.Line, c.Line);
            EXPECT_EQ(error.Count, c.Count);
            EXPECT_EQ(error.Expected, c.Expected);
        }
    }
}

TEST(TableFile, RefusesDecimalsOfAPublishedSetNamingTheLine) {
    try {
        // Two items are announced and two follow, so the decimal capacity is the only fault. The
        // message must quote the whole cell, not just the part after the digits that could be
        // read.
        ReadTableText("2 10.5\n1 1\n2 2\n");
        ADD_FAILURE() << "accepted";
    } catch (const ETableFileError& error) {
        EXPECT_EQ(error.Kind, EKind::RefusedText);
        EXPECT_EQ(error.Line, 1);
        EXPECT_EQ(error.Detail, "'10.5' is not a valid integer value");
    }
}

}  // namespace
