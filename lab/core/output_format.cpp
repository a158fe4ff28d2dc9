/*
 * Turns single values into CSV cells and JSON values into one-line texts.
 */
#include "lab/core/output_format.h"

#include <cmath>

#include <fmt/format.h>

std::string CsvNumber(double value) {
    if (std::isnan(value)) {
        return "";
    }
    if (std::isinf(value)) {
        return value > 0 ? "inf" : "-inf";
    }
    return fmt::format("{}", value);
}

std::string CsvInteger(std::int64_t value) {
    return fmt::format("{}", value);
}

std::string CsvText(std::string_view text) {
    // Text with none of these goes out as it is; a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

std::string JsonLine(const TOrderedJson& value) {
    // Indent -1 keeps the dump on one line; the replace handler keeps bad UTF-8 from throwing.
    return value.dump(-1, ' ', false, TOrderedJson::error_handler_t::replace);
}
