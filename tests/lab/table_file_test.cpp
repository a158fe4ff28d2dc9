#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lab/core/table_file.h"

namespace {

using EKind = ETableFileError::EKind;

// Ten item lines of the given weights and values, weight i and value i + 1.
std::string Items(const std::string& ending = "\n") {
    std::string text;
    for (int i = 0; i < TableItemCount; ++i) {
        text += std::to_string(i) + "," + std::to_string(i + 1) + ending;
    }
    return text;
}

TTableColumn Sequence(int start) {
    TTableColumn column{};
    for (int i = 0; i < TableItemCount; ++i) {
        column[static_cast<std::size_t>(i)] = start + i;
    }
    return column;
}

struct TAccepted {
    const char* Name;
    std::string Text;
    TTableColumn Weights, Values;
};

TEST(TableFile, ReadsEveryFormTheFileMayTake) {
    TTableColumn mixed = Sequence(0);
    mixed[0] = 255;
    mixed[1] = -3;
    mixed[2] = 7;
    const std::string tenMixed = "$FF,1\n-3,2\n 7,3\n" + Items().substr(Items().find("3,4"));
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
    };
    for (const TAccepted& c : cases) {
        SCOPED_TRACE(c.Name);
        const TTableNumbers numbers = ReadTableText(c.Text);
        EXPECT_EQ(numbers.Weights, c.Weights);
        EXPECT_EQ(numbers.Values, c.Values);
    }
}

TEST(TableFile, ReadsTheWholeNumberRange) {
    std::string text =
        "-2147483648,2147483647\n$80000000,$7FFFFFFF\n" + Items().substr(Items().find("2,3"));
    const TTableNumbers numbers = ReadTableText(text);
    EXPECT_EQ(numbers.Weights[0], INT32_MIN);
    EXPECT_EQ(numbers.Values[0], INT32_MAX);
    EXPECT_EQ(numbers.Weights[1], INT32_MIN);
    EXPECT_EQ(numbers.Values[1], INT32_MAX);
}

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

TEST(TableFile, RefusesEachFaultNamingWhereItIs) {
    const std::vector<TRefused> cases = {
        {"empty", "", EKind::LineCount, 0, 0, ""},
        {"nine lines", Items().substr(Items().find('\n') + 1), EKind::LineCount, 0, 9, ""},
        {"eleven items", "10,11\n" + Items(), EKind::LineCount, 0, 11, ""},
        {"twelve lines", "w,v\nw,v\n" + Items(), EKind::LineCount, 0, 12, ""},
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
         EKind::JsonLength, 2, 9, "", "weights"},
        {"eleven values", "{\"values\": [0,1,2,3,4,5,6,7,8,9,10]}", EKind::JsonLength, 1, 11, "",
         "values"},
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
            ADD_FAILURE() << "accepted";
        } catch (const ETableFileError& error) {
            EXPECT_EQ(error.Kind, c.Kind);
            EXPECT_EQ(error.Line, c.Line);
            if (c.Kind == EKind::LineCount || c.Kind == EKind::CellCount ||
                c.Kind == EKind::JsonLength) {
                EXPECT_EQ(error.Count, c.Count);
            }
            EXPECT_EQ(error.Detail, c.Detail);
            EXPECT_EQ(error.Key, c.Key);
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
        EXPECT_EQ(error.Column, 13);  // the "[" where ":" belongs
    }
}

}  // namespace
