// Feeds every input to ReadTableText as the text of a table file and checks the reader
// against a plain one written from the rules of the two forms:
//   CSV:  lines end at "\n" (a "\r" before it is dropped); empty lines at the end and a
//         UTF-8 byte order mark at the start do not count; ten lines "weight,value", or
//         eleven whose first does not read as such a line; each cell read by StrToInt.
//   JSON: when the first character that is not white space is "{": an object with the keys
//         "weights" and "values" once each, lists of ten strings, numbers or literals.
// A text the reader accepts must be accepted by the plain reader with the same numbers, and
// the other way round; what it refuses must be refused with a fault that names a place
// inside the text. The numbers written back in either form read back the same.
// Any disagreement aborts, which libFuzzer reports with the input that caused it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "lab/core/table_file.h"
#include "runtime/convert.h"
#include "runtime/failure.h"

namespace {

[[noreturn]] void Fault(const char* what, std::string_view text) {
    std::fprintf(stderr, "table_file_fuzz: %s for a text of %zu bytes:\n%.*s\n", what, text.size(),
                 static_cast<int>(text.size()), text.data());
    std::abort();
}

std::optional<std::int32_t> Number(std::string_view text) {
    try {
        return StrToInt(text);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

std::optional<std::pair<std::int32_t, std::int32_t>> ItemLine(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == ',') {
            cells.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    if (cells.size() != 2) {
        return std::nullopt;
    }
    const auto weight = Number(cells[0]);
    const auto value = Number(cells[1]);
    if (!weight || !value) {
        return std::nullopt;
    }
    return std::pair{*weight, *value};
}

std::optional<TTableNumbers> PlainCsv(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) {
        if (line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    std::size_t first = 0;
    if (lines.size() == 11 && !ItemLine(lines[0])) {
        first = 1;
    } else if (lines.size() != 10) {
        return std::nullopt;
    }
    TTableNumbers numbers;
    for (std::size_t i = 0; i < 10; ++i) {
        const auto item = ItemLine(lines[first + i]);
        if (!item) {
            return std::nullopt;
        }
        numbers.Weights[i] = item->first;
        numbers.Values[i] = item->second;
    }
    return numbers;
}

std::optional<TTableColumn> PlainList(const nlohmann::json& list) {
    if (!list.is_array() || list.size() != 10) {
        return std::nullopt;
    }
    TTableColumn column{};
    for (std::size_t i = 0; i < 10; ++i) {
        const nlohmann::json& element = list[i];
        std::optional<std::int32_t> number;
        if (element.is_string()) {
            number = Number(element.get<std::string>());
        } else if (element.is_number_integer()) {
            number = Number(element.dump());
        } else if (!element.is_primitive()) {
            return std::nullopt;
        }  // a fraction, an exponent, true, false or null is never a whole number
        if (!number) {
            return std::nullopt;
        }
        column[i] = *number;
    }
    return column;
}

std::optional<TTableNumbers> PlainJson(std::string_view text) {
    int weightKeys = 0;
    int valueKeys = 0;
    const auto countKeys = [&](int depth, nlohmann::json::parse_event_t event,
                               nlohmann::json& parsed) {
        if (depth == 1 && event == nlohmann::json::parse_event_t::key) {
            weightKeys += parsed == "weights" ? 1 : 0;
            valueKeys += parsed == "values" ? 1 : 0;
        }
        return true;
    };
    const nlohmann::json document = nlohmann::json::parse(text, countKeys, false);
    if (document.is_discarded() || !document.is_object() || weightKeys != 1 || valueKeys != 1) {
        return std::nullopt;
    }
    const auto weights = PlainList(document["weights"]);
    const auto values = PlainList(document["values"]);
    if (!weights || !values) {
        return std::nullopt;
    }
    return TTableNumbers{*weights, *values};
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

bool IsJson(std::string_view text) {
    text = WithoutByteOrderMark(text);
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] == '{';
}

std::optional<TTableNumbers> Plain(std::string_view text) {
    return IsJson(text) ? PlainJson(WithoutByteOrderMark(text))
                        : PlainCsv(WithoutByteOrderMark(text));
}

bool Same(const TTableNumbers& a, const TTableNumbers& b) {
    return a.Weights == b.Weights && a.Values == b.Values;
}

void CheckRoundTrip(const TTableNumbers& numbers, std::string_view text) {
    std::string csv = "weight,value\n";
    nlohmann::json json{{"weights", nlohmann::json::array()}, {"values", nlohmann::json::array()}};
    for (std::size_t i = 0; i < 10; ++i) {
        csv += IntToStr(numbers.Weights[i]) + "," + IntToStr(numbers.Values[i]) + "\n";
        json["weights"].push_back(numbers.Weights[i]);
        json["values"].push_back(IntToStr(numbers.Values[i]));
    }
    for (const std::string& form : {csv, csv.substr(csv.find('\n') + 1), json.dump(1)}) {
        try {
            if (!Same(ReadTableText(form), numbers)) {
                Fault("numbers written back read back differently", text);
            }
        } catch (const ETableFileError&) {
            Fault("numbers written back are refused", text);
        }
    }
}

void CheckRefusal(const ETableFileError& error, std::string_view text) {
    std::size_t lines = 1;
    for (char c : text) {
        lines += c == '\n' ? 1 : 0;
    }
    if (error.Line < 0 || static_cast<std::size_t>(error.Line) > lines) {
        Fault("refused naming a line outside the text", text);
    }
    if (error.Kind == ETableFileError::EKind::RefusedText) {
        if (error.Detail != EConvertError(error.Text).what()) {
            Fault("refused a text without the conversion's message", text);
        }
        if (Number(error.Text)) {
            Fault("refused a text that the conversion accepts", text);
        }
        // A CSV cell stands in the file as it is read (a JSON string may hold escapes).
        if (!IsJson(text) && text.find(error.Text) == std::string_view::npos) {
            Fault("refused a text that is not in the file", text);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The text lies exactly in the input's bytes, so a read past its end is caught.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<TTableNumbers> expected = Plain(text);
    try {
        const TTableNumbers numbers = ReadTableText(text);
        if (!expected) {
            Fault("accepted, though the rules refuse it", text);
        }
        if (!Same(numbers, *expected)) {
            Fault("read as the wrong numbers", text);
        }
        CheckRoundTrip(numbers, text);
    } catch (const ETableFileError& error) {
        if (expected) {
            Fault("refused, though the rules accept it", text);
        }
        CheckRefusal(error, text);
    }
    return 0;
}
