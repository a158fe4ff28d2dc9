#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "lab/core/item_list.h"

// A table file holds a table of 1 to 50 items (or, in the published multi-instance form,
// several named ones). Its format is found from its content, in this order:
//   JSON         the first character other than white space is "{":
//                {"weights": [...], "values": [...]} of 1 to 50 elements each, the same number,
//                optionally "capacity"; other keys are left alone.
//   published    the second line is "n N": blocks of a name line, "n N", "c C", "z Z",
//                "time T", N lines "index,profit,weight,x" and a line of dashes (blank lines
//                between blocks), as D. Pisinger's sets of hard instances are published.
//   spreadsheet  a line holds a tab, ";" or ",": the separator is the first of these that the
//                last line holds. Either n lines of weight and value, or two rows (the weights,
//                then the values, as the window pastes them); before them one header line may
//                stand, a first line none of whose cells reads as a number. A 2 x 2 block fits
//                both layouts and is refused.
//   plain        the first line holds two words separated by spaces, the first a whole
//                number: "n c" (items and capacity), then n lines "value weight".
// A UTF-8 byte order mark at the start and empty lines at the end do not count, and "\r\n"
// ends a line like "\n". Every number is read with StrToInt, so a file accepts exactly the
// texts the window accepts: a spreadsheet cell is the text between separators as it stands;
// a JSON element is a string's content, or the JSON text of a number, true, false or null.

// A table of the file; Name is empty unless the file holds named instances.
struct TNamedItems {
    std::string Name;
    TItemList Items;
};

// What is wrong with a table file. Line and Column count from 1; 0 where they do not apply.
class ETableFileError : public std::exception {
  public:
    enum class EKind {
        NoItems,        // no line of items (Count lines in all)
        TooManyItems,   // Count items, more than MaxTableItems
        CellCount,      // Line holds Count cells, Expected expected
        RowLengths,     // two rows of Count and Expected cells (Line: the second)
        Layouts,        // a 2 x 2 block: n lines of weight and value, or two rows
        RefusedText,    // the conversion refused a text at Line (Detail: its message; Key,
                        // Index for JSON)
        NoFormat,       // Line fits no format (Text: the line)
        PlainCount,     // Count item lines where the first line says Expected
        Field,          // published: Line is not "Key N" (Key: n, c, z, time, or "-" for the
                        // line of dashes)
        Ended,          // published: the text ends where Key is expected
        ItemIndex,      // published: Line does not start with its index Expected
        SelectionBit,   // published: x of Line is neither 0 nor 1
        NameTwice,      // published: the instance Text again at Line
        JsonSyntax,     // not JSON at Line, Column
        JsonNotObject,  // the top level is not an object
        JsonMissing,    // the object lacks Key
        JsonDuplicate,  // Key twice, the second at Line
        JsonNotList,    // Key is not a list (at Line)
        JsonNotNumber,  // Key ("capacity") is a list or an object (at Line)
        JsonLength,     // Key holds Count elements, 1 to MaxTableItems expected
        JsonLengths,    // "values" holds Count elements, "weights" Expected
        JsonNested,     // element Index of Key is a list or an object (at Line)
    };

    ETableFileError(EKind kind, int line) : Kind(kind), Line(line) {}

    const char* what() const noexcept override { return "table file refused"; }

    EKind Kind;
    int Line = 0;
    int Column = 0;
    std::size_t Count = 0;
    std::size_t Expected = 0;
    std::string Key;        // "weights", "values", "capacity"; a published field
    std::size_t Index = 0;  // element of Key, from 0
    std::string Text;       // the refused text
    std::string Detail;     // the conversion's own message, "'%s' is not a valid integer value"
};

// Reads the text of a table file; throws ETableFileError for the first fault in reading
// order (line by line, each line's cells from the left).
std::vector<TNamedItems> ReadTableText(std::string_view text);
