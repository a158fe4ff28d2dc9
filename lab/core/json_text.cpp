#include "lab/core/json_text.h"

#include <algorithm>
#include <string>

namespace {

// Line and column, from 1, of the byte at offset.
EJsonText At(const std::string& text, std::size_t offset) {
    offset = std::min(offset, text.size());
    const auto begin = text.begin();
    const auto end = begin + static_cast<std::ptrdiff_t>(offset);
    const std::int64_t line = std::count(begin, end, '\n') + 1;
    const std::size_t lineStart = offset == 0 ? std::string::npos : text.rfind('\n', offset - 1);
    const auto column =
        static_cast<std::int64_t>(lineStart == std::string::npos ? offset + 1 : offset - lineStart);
    return EJsonText(line, column);
}

}  // namespace

nlohmann::json ParseJsonText(const std::string& text,
                             const nlohmann::json::parser_callback_t& callback) {
    // The parser takes a NUL byte for the end of its input: it would ignore what follows.
    if (const std::size_t nul = text.find('\0'); nul != std::string::npos) {
        throw At(text, nul);
    }
    try {
        return nlohmann::json::parse(text.begin(), text.end(), callback);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser counts the byte it stopped at from 1.
        throw At(text, error.byte == 0 ? 0 : error.byte - 1);
    } catch (const nlohmann::json::out_of_range& error) {
        // A number beyond a double ("1e999"): the message quotes it, which shows where it is.
        const std::string what = error.what();
        const std::size_t open = what.find('\'');
        const std::size_t close = what.rfind('\'');
        const std::size_t at =
            open < close ? text.find(what.substr(open + 1, close - open - 1)) : std::string::npos;
        throw At(text, at == std::string::npos ? 0 : at);
    }
}
