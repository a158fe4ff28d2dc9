/*
 * StrToInt walks the text once, from blanks over sign and "$" to the digits, collects an unsigned
 * magnitude and applies the sign last. Every refusal carries the whole text, not the rest from
 * where reading stopped.
 */
#include "runtime/convert.h"

#include <charconv>
#include <utility>

#include "runtime/failure.h"

// The base is initialised before the member, so the message is made before text is moved from.
EConvertError::EConvertError(std::string text)
    : EFailure(MessageNaming(text)), text_(std::move(text)) {}

std::string EConvertError::MessageNaming(const std::string& shown) {
    return "'" + shown + "' is not a valid integer value";
}

namespace {

// Gives -1 for whatever is no digit in this base, so "12 ", "1-2" and "A" without "$" are refused.
int DigitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9') {
        value = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    }
    return value;
}

}  // namespace

std::int32_t StrToInt(std::string_view text) {
    const auto refuse = [&] { return EConvertError(std::string(text)); };

    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    int base = 10;
    if (pos < text.size() && text[pos] == '$') {
        base = 16;
        ++pos;
    }
    // Refuses "", blanks alone, "-" and "$", which would otherwise read as 0.
    if (pos == text.size()) {
        throw refuse();
    }

    // Hexadecimal may fill all 32 bits; decimal may reach 2^31 only as a negative number.
    const std::uint64_t limit = base == 16 ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
    std::uint64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const int digit = DigitValue(text[pos], base);
        if (digit < 0) {
            throw refuse();
        }
        magnitude =
            magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        // Tested after each digit, so the next multiplication starts from at most 32 bits and
        // cannot overflow 64, however long the text.
        if (magnitude > limit) {
            throw refuse();
        }
    }

    // Two's complement in 32 bits: "$FFFFFFFF" is -1, "-$FFFFFFFF" is 1, "-2147483648" fits.
    auto bits = static_cast<std::uint32_t>(magnitude);
    if (negative) {
        bits = ~bits + 1u;
    }
    return static_cast<std::int32_t>(bits);
}

std::string IntToStr(std::int64_t value) {
    // The longest value has a sign and 19 digits, so the conversion always fits. It writes no NUL;
    // result.ptr marks the end.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
