#include "lab/report/number_format.h"

#include <fmt/format.h>

#include <cmath>

namespace {

constexpr const char* Minus = "\u2212";

// Digits with a dot as decimal point (fmt never reads the locale without an 'L') turned into
// the language's form: thousands grouped, the decimal mark replaced.
std::string Localise(const std::string& plain, TLanguage language) {
    const bool german = language == TLanguage::German;
    std::string_view digits = plain;
    bool negative = false;
    if (!digits.empty() && digits.front() == '-') {
        negative = true;
        digits.remove_prefix(1);
    }
    const std::size_t point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    std::string result;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) {
            result += german ? '.' : ',';
        }
        result += whole[i];
    }
    if (point != std::string_view::npos) {
        result += german ? ',' : '.';
        result += digits.substr(point + 1);
    }
    // A value that rounds to zero shows no sign.
    if (negative && result.find_first_not_of("0.,") != std::string::npos) {
        result.insert(0, Minus);
    }
    return result;
}

std::string NonFinite(double value) {
    if (std::isnan(value)) {
        return "\u2013";
    }
    return value > 0 ? "\u221e" : std::string(Minus) + "\u221e";
}

}  // namespace

std::string FormatInteger(std::int64_t value, TLanguage language) {
    return Localise(fmt::format("{}", value), language);
}

std::string FormatDecimal(double value, int decimals, TLanguage language) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    return Localise(fmt::format("{:.{}f}", value, decimals < 0 ? 0 : decimals), language);
}

std::string FormatShortest(double value, int maxDecimals, TLanguage language) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    std::string plain = fmt::format("{:.{}f}", value, maxDecimals < 0 ? 0 : maxDecimals);
    if (plain.find('.') != std::string::npos) {
        plain.erase(plain.find_last_not_of('0') + 1);
        if (plain.back() == '.') {
            plain.pop_back();
        }
    }
    return Localise(plain, language);
}

std::string FormatPercent(double share, int decimals, TLanguage language) {
    // A missing share is a dash alone: "– %" would claim a unit for nothing.
    if (std::isnan(share)) {
        return NonFinite(share);
    }
    const std::string number = FormatDecimal(share * 100.0, decimals, language);
    // German sets a no-break space before the sign, English none.
    return language == TLanguage::German ? number + "\u00a0%" : number + "%";
}
