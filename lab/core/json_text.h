#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

// A JSON document that a file of the lab holds whole: one value and nothing after it but
// white space (a NUL byte or any other trailing byte is refused, not ignored).
class EJsonText : public std::exception {
  public:
    EJsonText(std::int64_t line, std::int64_t column) : Line(line), Column(column) {}
    const char* what() const noexcept override { return "no valid JSON"; }

    std::int64_t Line;    // where the text stops being JSON, from 1
    std::int64_t Column;  // in bytes, from 1
};

// Throws EJsonText at the first byte that makes the text no (single) JSON document; the
// callback, if any, as nlohmann::json::parse takes it.
nlohmann::json ParseJsonText(const std::string& text,
                             const nlohmann::json::parser_callback_t& callback = nullptr);
