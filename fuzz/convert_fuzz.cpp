// Feeds every input to StrToInt as a text, and its first eight bytes to IntToStr as a number,
// and checks the conversions against a plain reader written from the rules:
//   leading blanks, an optional "+" or "-", then decimal digits within the 32-bit signed
//   range, or "$" and hexadecimal digits within 32 bits read as two's complement; nothing
//   may follow. Every other text is refused with EConvertError naming it unchanged, in a
//   message that holds the whole text, whatever bytes it has.
// Any disagreement aborts, which libFuzzer reports with the input that caused it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/convert.h"
#include "runtime/failure.h"

namespace {

[[noreturn]] void Fault(const char* what, std::string_view text) {
    std::fprintf(stderr, "convert_fuzz: %s for the text '%.*s' (%zu bytes)\n", what,
                 static_cast<int>(text.size()), text.data(), text.size());
    std::abort();
}

bool IsDecimal(char c) {
    return c >= '0' && c <= '9';
}

bool IsHex(char c) {
    return IsDecimal(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::int64_t HexValue(char c) {
    if (IsDecimal(c)) {
        return c - '0';
    }
    return (c >= 'a' ? c - 'a' : c - 'A') + 10;
}

// What the reader found in an accepted text.
struct Reading {
    std::int32_t value;
    bool hex;
    bool negative;
    std::string_view digits;  // without leading zeros; empty for zero
};

// The reader of the rules. It never accumulates more digits than fit: the range is judged by
// the number of significant digits and, at the longest length, by comparing with the limit.
std::optional<Reading> Reference(std::string_view text) {
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string_view::npos) {
        return std::nullopt;
    }
    bool negative = false;
    if (text[pos] == '+' || text[pos] == '-') {
        negative = text[pos] == '-';
        ++pos;
    }
    const bool hex = pos < text.size() && text[pos] == '$';
    if (hex) {
        ++pos;
    }
    std::string_view digits = text.substr(pos);
    if (digits.empty()) {
        return std::nullopt;
    }
    for (char c : digits) {
        if (!(hex ? IsHex(c) : IsDecimal(c))) {
            return std::nullopt;
        }
    }
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));

    std::int64_t magnitude = 0;
    if (hex) {
        if (digits.size() > 8) {
            return std::nullopt;
        }
        for (char c : digits) {
            magnitude = magnitude * 16 + HexValue(c);
        }
        // All 32 bits, two's complement; a sign negates in 32 bits as well.
        std::int64_t bits = negative ? (4294967296 - magnitude) % 4294967296 : magnitude;
        if (bits >= 2147483648) {
            bits -= 4294967296;
        }
        return Reading{static_cast<std::int32_t>(bits), hex, negative, digits};
    }
    const std::string_view limit = negative ? "2147483648" : "2147483647";
    if (digits.size() > limit.size() || (digits.size() == limit.size() && digits > limit)) {
        return std::nullopt;
    }
    for (char c : digits) {
        magnitude = magnitude * 10 + (c - '0');
    }
    return Reading{static_cast<std::int32_t>(negative ? -magnitude : magnitude), hex, negative,
                   digits};
}

void CheckText(std::string_view text) {
    const std::optional<Reading> expected = Reference(text);
    std::int32_t value = 0;
    try {
        value = StrToInt(text);
    } catch (const EConvertError& e) {
        if (expected) {
            Fault("refused, though the rules accept it", text);
        }
        // The whole message, every byte of the text included (NUL and control characters).
        const std::string quoted = "'" + std::string(text) + "' is not a valid integer value";
        if (e.Message() != quoted) {
            Fault("refused with the wrong message", text);
        }
        // what() is a C string: it is the message up to the first NUL byte.
        if (std::string_view(e.what()) != std::string_view(quoted).substr(0, quoted.find('\0'))) {
            Fault("refused with a what() that is not the message up to its first NUL", text);
        }
        if (e.Text() != text) {
            Fault("refused naming a changed text", text);
        }
        return;
    }
    if (!expected) {
        Fault("accepted, though the rules refuse it", text);
    }
    if (value != expected->value) {
        Fault("read as the wrong number", text);
    }

    // The number printed back reads as the same number.
    const std::string printed = IntToStr(value);
    const std::optional<Reading> reread = Reference(printed);
    if (!reread || reread->value != value || StrToInt(printed) != value) {
        Fault("printed back as a text that does not read as the same number", text);
    }
    // A decimal text without its blanks, its "+" and its leading zeros is the printed text.
    if (!expected->hex) {
        std::string plain = expected->digits.empty() ? "0" : std::string(expected->digits);
        if (expected->negative && !expected->digits.empty()) {
            plain.insert(0, "-");
        }
        if (plain != printed) {
            Fault("printed back differently from its plain form", text);
        }
    }
}

// IntToStr of any 64-bit number: a "-" only before a negative number, digits without leading
// zeros, and the digits read back exactly.
void CheckNumber(std::int64_t number) {
    const std::string printed = IntToStr(number);
    std::string_view digits = printed;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) {
        digits.remove_prefix(1);
    }
    bool wellFormed = !digits.empty() && negative == (number < 0) &&
                      (digits.front() != '0' || digits.size() == 1) &&
                      digits.find_first_not_of("0123456789") == std::string_view::npos;
    std::uint64_t magnitude = 0;
    for (char c : digits) {
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    }
    const std::uint64_t expected =
        negative ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    wellFormed = wellFormed && digits.size() <= 19 && magnitude == expected;
    if (!wellFormed) {
        Fault("IntToStr wrote a malformed text", printed);
    }
    if (number >= INT32_MIN && number <= INT32_MAX && StrToInt(printed) != number) {
        Fault("IntToStr's text does not read back", printed);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The text lies exactly in the input's bytes, so a read past its end is caught.
    CheckText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (size >= sizeof(std::int64_t)) {
        std::int64_t number = 0;
        std::memcpy(&number, data, sizeof number);
        CheckNumber(number);
    }
    return 0;
}
