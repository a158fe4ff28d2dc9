#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "lab/core/table_file.h"

// What the readers of table files share: lines, cells and the number rule.

// The lines of a text, "\r\n" or "\n" ended, without the empty lines at its end.
std::vector<std::string_view> TextLines(std::string_view text);

// A cell read with StrToInt; a refused text throws RefusedText naming the line.
std::int32_t CellNumber(std::string_view text, int line);
bool ReadsAsNumber(std::string_view text);

// The pieces of a line between separators (a line without one is one piece).
std::vector<std::string_view> SplitCells(std::string_view line, char separator);

// The words of a line separated by runs of spaces, leading and trailing spaces left out.
std::vector<std::string_view> SpaceWords(std::string_view line);

// Throws TooManyItems beyond MaxTableItems, NoItems for none.
void CheckItemCount(std::size_t items, std::size_t lines);

// The four formats, each given the text without a byte order mark.
TItemList ReadJsonTable(std::string_view text);
std::vector<TNamedItems> ReadPublishedTables(std::string_view text);
TItemList ReadSpreadsheetTable(std::string_view text);
TItemList ReadPlainTable(std::string_view text);
