/*
 * Draws random field texts, from ordinary small numbers to malformed ones. The methods for single
 * fields split a draw from 0 to 99 into bands: the low bands give plain numbers in a range suited
 * to the field, and the rest falls through to AnyText, which puts blanks and signs around a Body.
 * Every draw goes through Between on the shared generator, so the same generator state gives the
 * same texts, and adding, dropping or reordering a draw can change all texts after it.
 */
#include "text_grammar.h"

#include <array>

namespace {

// Numbers at the edges of the 16- and 32-bit ranges, and texts with letters in them.
constexpr std::array<const char*, 14> EdgeNumbers{
    "2147483647", "2147483648", "-2147483648", "-2147483649", "2147483649",
    "4294967295", "4294967296", "32767",       "32768",       "65535",
    "65536",      "0",          "00",          "99999999999"};
constexpr std::array<const char*, 12> HexNumbers{
    "$FFFFFFFF", "$ffffffff", "$80000000", "$7FFFFFFF", "$100000000",   "$0",
    "$",         "$$1",       "$G",        "$1F",       "$000000000FF", "$-1"};
constexpr std::array<const char*, 12> Words{"abc",  "zehn",  "e",   "1e3", "12a",   "0x1F",
                                            "fünf", "Größe", "1.5", "1,5", "20 kg", "++1"};

}  // namespace

int TTextGrammar::Between(int low, int high) {
    // Both bounds can come up, and low must not exceed high. The distribution is built anew for
    // each call, so the sequence depends on rng_ alone.
    return std::uniform_int_distribution<int>(low, high)(rng_);
}

std::string TTextGrammar::Digits(int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) {
        digits += static_cast<char>('0' + Between(0, 9));
    }
    return digits;
}

std::string TTextGrammar::Body() {
    // Eight equally likely outcomes: 0 and 1 share the small numbers, and 6 and 7 reach the
    // default, so a quarter of the bodies are empty and AnyText may return a bare sign or nothing.
    switch (Between(0, 7)) {
        case 0:
        case 1:
            return std::to_string(Between(0, 99));
        case 2:
            return Pick(EdgeNumbers);
        case 3: {
            if (Chance(50)) {
                return Pick(HexNumbers);
            }
            std::string hex = "$";
            for (int i = Between(1, 8); i > 0; --i) {
                // The literal holds 22 digits, so the index runs from 0 to 21 and never reaches
                // the terminating null.
                hex += "0123456789abcdefABCDEF"[Between(0, 21)];
            }
            return hex;
        }
        case 4:
            // Very long: leading zeros that keep a small number, or far too many digits.
            return Chance(30) ? std::string(static_cast<std::size_t>(Between(10, 60)), '0') +
                                    std::to_string(Between(0, 30))
                              : Digits(Between(11, 300));
        case 5:
            return Pick(Words);
        default:
            return "";
    }
}

std::string TTextGrammar::AnyText() {
    std::string text(static_cast<std::size_t>(Chance(30) ? Between(1, 3) : 0), ' ');
    if (Chance(3)) {
        text += '\t';
    }
    switch (Between(0, 9)) {
        case 0:
        case 1:
            text += '-';
            break;
        case 2:
            text += '+';
            break;
        case 3:
            // One text in ten comes here and 30 percent of those get a double sign, about 3 in
            // 100.
            if (Chance(30)) {
                text += Chance(50) ? "+-" : "--";
            }
            break;
        default:
            break;
    }
    text += Body();
    if (Chance(12)) {
        text += Chance(70) ? " " : "x";
    }
    return text;
}

std::string TTextGrammar::CellText() {
    const int kind = Between(0, 99);
    if (kind < 60) {
        return std::to_string(Between(0, 15));
    }
    if (kind < 68) {
        return " " + std::to_string(Between(0, 15));
    }
    if (kind < 76) {
        return std::to_string(Between(-10, -1));
    }
    return AnyText();
}

std::string TTextGrammar::CapacityText() {
    return Chance(70) ? std::to_string(Between(0, 40)) : AnyText();
}

std::string TTextGrammar::PopulationSizeText() {
    const int kind = Between(0, 99);
    if (kind < 60) {
        return std::to_string(Between(0, 12));
    }
    if (kind < 67) {
        return "200";
    }
    if (kind < 72) {
        return std::to_string(Between(-5, 205));
    }
    if (kind < 80) {
        // Just outside the sizes a generation can hold.
        return std::to_string(Chance(50) ? Between(-5, -1) : Between(201, 205));
    }
    return AnyText();
}

std::string TTextGrammar::RateText() {
    const int kind = Between(0, 99);
    if (kind < 50) {
        return std::to_string(Between(0, 100));
    }
    if (kind < 80) {
        return std::to_string(Between(-5, 500));
    }
    return AnyText();
}
