#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

// A table file: the weights and values of the ten items, in one of two forms.
//   CSV:  ten lines "weight,value", item 1 first; before them one header line may stand,
//         any line that does not read as two numbers (so a file has ten or eleven lines;
//         empty lines at the end and a UTF-8 byte order mark at the start do not count, and
//         "\r\n" ends a line like "\n").
//   JSON: an object {"weights": [...], "values": [...]} of ten elements each; other keys are
//         left alone. A file whose first character other than white space is "{" is JSON.
// Every cell is read with StrToInt, so a file accepts exactly the texts the window accepts:
// a CSV cell is the text between the commas as it stands; a JSON element is a string's
// content, or the JSON text of a number, true, false or null.

inline constexpr int TableItemCount = 10;
using TTableColumn = std::array<std::int32_t, TableItemCount>;

struct TTableNumbers {
    TTableColumn Weights{};
    TTableColumn Values{};
};

// What is wrong with a table file. Line and Column count from 1; 0 where they do not apply.
class ETableFileError : public std::exception {
  public:
    enum class EKind {
        LineCount,      // Count lines that count, 10 or 11 expected
        CellCount,      // Line holds Count cells, 2 expected
        RefusedText,    // the conversion refused a text at Line (Detail: its message; Key,
                        // Index for JSON)
        JsonSyntax,     // not JSON at Line, Column
        JsonNotObject,  // the top level is not an object
        JsonMissing,    // the object lacks Key
        JsonDuplicate,  // Key twice, the second at Line
        JsonNotList,    // Key is not a list (at Line)
        JsonLength,     // Key holds Count elements, 10 expected
        JsonNested,     // element Index of Key is a list or an object (at Line)
    };

    ETableFileError(EKind kind, int line) : Kind(kind), Line(line) {}

    const char* what() const noexcept override { return "table file refused"; }

    EKind Kind;
    int Line = 0;
    int Column = 0;
    std::size_t Count = 0;
    std::string Key;        // "weights" or "values"
    std::size_t Index = 0;  // element of Key, from 0
    std::string Text;       // the refused text
    std::string Detail;     // the conversion's own message, "'%s' is not a valid integer value"
};

// Reads the text of a table file; throws ETableFileError for the first fault in reading
// order (for CSV: line by line, each line's weight before its value).
TTableNumbers ReadTableText(std::string_view text);
