#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Reads a whole number as the user typed it: leading blanks, an optional sign, then decimal
// digits or "$" and hexadecimal digits, and nothing after. Decimal numbers must lie in the
// 32-bit signed range; hexadecimal ones may use all 32 bits and read as two's complement.
// Anything else raises EConvertError naming the text unchanged.
std::int32_t StrToInt(std::string_view text);

// Decimal digits, a leading "-" for negative numbers, no leading zeros, no blanks.
std::string IntToStr(std::int64_t value);
