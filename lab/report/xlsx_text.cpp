/*
 * Turns texts, numbers and 0-based places into the characters that go into the workbook's XML,
 * mostly by appending to the caller's string. Numbers take a short path for whole values and a
 * general one for the rest, and the width measured for a column follows the same split. Nothing is
 * kept between calls.
 */
#include "lab/report/xlsx_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

std::size_t Characters(std::string_view text) {
    // "é" is the bytes C3 A9: C3 is counted, A9 has the top bits 10 and is not.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

namespace {

// Whole numbers below 10^15 read the same in both precisions, and most cells hold one: their
// digits without the general formatting. Not -0, which keeps its sign.
bool SmallWhole(double number) {
    // The limit also keeps the cast to a 64-bit integer in range. NaN and infinity fail the first
    // comparison and take the general path.
    return std::abs(number) < 1e15 && number == std::trunc(number) &&
           !(number == 0 && std::signbit(number));
}

}  // namespace

void AppendNumber(std::string& xml, double number) {
    std::array<char, 32> digits{};
    std::to_chars_result written{};
    if (SmallWhole(number)) {
        written = std::to_chars(digits.data(), digits.data() + digits.size(),
                                static_cast<std::int64_t>(number));
    } else {
        // The longest result, with sign, 16 digits, point and exponent, stays below 32 characters,
        // so the error code needs no check.
        written = std::to_chars(digits.data(), digits.data() + digits.size(), number,
                                std::chars_format::general, 16);
        std::replace(digits.data(), written.ptr, 'e', 'E');
    }
    xml.append(digits.data(), written.ptr);
}

// One digit less than AppendNumber writes: 0.5050000000000001 counts as "0.505", 5 characters
// instead of 18.
std::size_t NumberWidth(double number) {
    std::array<char, 32> digits{};
    const auto written = SmallWhole(number)
                             ? std::to_chars(digits.data(), digits.data() + digits.size(),
                                             static_cast<std::int64_t>(number))
                             : std::to_chars(digits.data(), digits.data() + digits.size(), number,
                                             std::chars_format::general, 15);
    return static_cast<std::size_t>(written.ptr - digits.data());
}

void AppendCellText(std::string& xml, std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::size_t plain = 0;  // the start of the characters not yet appended
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, since bytes of UTF-8 above 0x7F would be negative in a signed char and pass
        // for control characters.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '&' && c != '<' && c != '>') {
            continue;
        }
        if (c == '\t' || c == '\n') {
            continue;
        }
        // Copies the run before the special character in one go: for "ab<c", "ab" goes out here,
        // then the entity, and "c" after the loop.
        xml.append(text.substr(plain, i - plain));
        plain = i + 1;
        switch (c) {
            case '&':
                xml.append("&amp;");
                break;
            case '<':
                xml.append("&lt;");
                break;
            case '>':
                xml.append("&gt;");
                break;
            default:
                // Just control characters below 0x20 get here, so two hex digits vary: a carriage
                // return becomes _x000D_.
                xml.append("_x00");
                xml.push_back(hex[c >> 4]);
                xml.push_back(hex[c & 15]);
                xml.push_back('_');
        }
    }
    xml.append(text.substr(plain));
}

bool KeepsSpace(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    return !text.empty() && (space(text.front()) || space(text.back()));
}

void AppendEscaped(std::string& xml, std::string_view text, bool attribute) {
    for (const char c : text) {
        switch (c) {
            case '&':
                xml.append("&amp;");
                break;
            case '<':
                xml.append("&lt;");
                break;
            case '>':
                xml.append("&gt;");
                break;
            case '"':
                attribute ? xml.append("&quot;") : xml.append(1, c);
                break;
            default:
                xml.push_back(c);
        }
    }
}

std::string ColumnLetters(int column) {
    std::string letters;
    // Letters count from 1 with no zero digit, hence the - 1 in both steps. Column 27: rest 28
    // gives B and leaves 1, which gives A, so "AB".
    for (int rest = column + 1; rest > 0; rest = (rest - 1) / 26) {
        letters.insert(letters.begin(), static_cast<char>('A' + (rest - 1) % 26));
    }
    return letters;
}

void AppendCellReference(std::string& xml, std::int64_t row, int column) {
    xml.append(ColumnLetters(column));
    AppendRowNumber(xml, row);
}

void AppendRowNumber(std::string& xml, std::int64_t row) {
    std::array<char, 24> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), row + 1);
    xml.append(digits.data(), written.ptr);
}
