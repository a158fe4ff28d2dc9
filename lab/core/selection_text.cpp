/*
 * Converts a selection's bit key to fixed-width hexadecimal and back, and to a list of item
 * numbers.
 */
#include "lab/core/selection_text.h"

#include <fmt/format.h>

namespace {

// Rounds up: 5 items give (5 + 3) / 4 = 2 digits.
std::size_t DigitsOf(int items) {
    return static_cast<std::size_t>(items + 3) / 4;
}

}  // namespace

std::string SelectionKeyText(TSelectionBits key, int items) {
    return fmt::format("{:0{}x}", key, DigitsOf(items));
}

std::optional<TSelectionBits> SelectionKeyOfText(std::string_view text, int items) {
    if (items <= 0 || items > 64 || text.size() != DigitsOf(items)) {
        return std::nullopt;
    }
    TSelectionBits key = 0;
    for (const char c : text) {
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else {
            return std::nullopt;
        }
        key = (key << 4) | static_cast<TSelectionBits>(digit);
    }
    // With 5 items "1f" passes, while "3f" is refused because 63 >> 5 is 1. 64 items are left out
    // because a shift by the full width is undefined.
    if (items < 64 && (key >> items) != 0) {
        return std::nullopt;
    }
    return key;
}

std::string ItemNumbersText(TSelectionBits key, int items) {
    std::string text;
    // The bound of 64 keeps the shift at 63 or less.
    for (int item = 1; item <= items && item <= 64; ++item) {
        if (((key >> (item - 1)) & 1) != 0) {
            if (!text.empty()) {
                text += ' ';
            }
            text += std::to_string(item);
        }
    }
    return text;
}
