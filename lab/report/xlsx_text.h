#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The texts inside the workbook's XML, as a spreadsheet reads them back.

// Characters, not bytes: UTF-8 continuation bytes do not count.
std::size_t Characters(std::string_view text);

// A number cell's value: 16 significant digits in the shorter of fixed and exponent notation,
// trailing zeros dropped ("0.5050000000000001", "1E+20"; printf's "%.16G" in the C locale).
void AppendNumber(std::string& xml, double number);
// The characters a spreadsheet shows for the number at most: 15 significant digits.
std::size_t NumberWidth(double number);

// A cell's text: markup characters as entities, control characters but tab and line feed as
// _xHHHH_ escapes.
void AppendCellText(std::string& xml, std::string_view text);
// Whether a cell's text needs xml:space="preserve": white space at either end.
bool KeepsSpace(std::string_view text);
// Markup characters as entities, for an element's text (quotes too for an attribute's).
void AppendEscaped(std::string& xml, std::string_view text, bool attribute = false);

// A column's letters (0: "A", 26: "AA"), a row's number (0: "1") and a cell's reference
// ("B2"), from 0-based places.
std::string ColumnLetters(int column);
void AppendRowNumber(std::string& xml, std::int64_t row);
void AppendCellReference(std::string& xml, std::int64_t row, int column);
