// Feeds every input to ReadTableText as the text of a table file and checks the reader
// against a plain one written from the rules of two of its forms:
//   CSV with commas (no ";", no tab, not the published blocks): lines end at "\n" (a "\r"
//         before it is dropped); empty lines at the end and a UTF-8 byte order mark at the
//         start do not count; 1 to 50 lines "weight,value", after a first line none of whose
//         cells reads as a number; each cell read by StrToInt. Two lines of other than two
//         cells (the two-row layout) and a 2 x 2 block are left to the other checks.
//   JSON: when the first character that is not white space is "{": an object with the keys
//         "weights" and "values" once each, lists of 1 to 50 strings, numbers or literals of
//         the same length, and "capacity" at most once, a string, number or literal.
// A text of these forms the reader accepts must be accepted by the plain reader with the same
// numbers, and the other way round; whatever it refuses (of any form) must be refused with a
// fault that names a place inside the text. The numbers written back read back the same.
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

struct TNumbers {
    std::vector<std::int32_t> Weights;
    std::vector<std::int32_t> Values;
    std::optional<std::int32_t> Capacity;
};

// What the plain reader says: accepted with these numbers, refused, or not its form.
enum class EVerdict { Accepted, Refused, NotJudged };
struct TJudged {
    EVerdict Verdict = EVerdict::NotJudged;
    TNumbers Numbers;
};

TJudged Accepted(TNumbers numbers) {
    return {EVerdict::Accepted, std::move(numbers)};
}
TJudged Refused() {
    return {EVerdict::Refused, {}};
}

std::vector<std::string> PlainLines(std::string_view text) {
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
    return lines;
}

std::vector<std::string_view> CommaCells(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == ',') {
            cells.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    return cells;
}

TJudged PlainCsv(std::string_view text) {
    if (text.find_first_of(";\t") != std::string_view::npos ||
        text.find(',') == std::string_view::npos) {
        return {};
    }
    const std::vector<std::string> lines = PlainLines(text);
    if (lines.size() >= 2 && lines[1].starts_with("n ")) {
        return {};  // perhaps the published blocks
    }
    bool header = true;
    for (std::string_view cell : CommaCells(lines.front())) {
        header = header && !Number(cell);
    }
    const std::size_t first = header ? 1 : 0;
    const std::size_t items = lines.size() - first;
    if (items == 2) {
        return {};  // the two-row layout or a 2 x 2 block
    }
    if (items < 1 || items > 50) {
        return Refused();
    }
    TNumbers numbers;
    for (std::size_t i = first; i < lines.size(); ++i) {
        const std::vector<std::string_view> cells = CommaCells(lines[i]);
        const auto weight = cells.size() == 2 ? Number(cells[0]) : std::nullopt;
        const auto value = cells.size() == 2 ? Number(cells[1]) : std::nullopt;
        if (!weight || !value) {
            return Refused();
        }
        numbers.Weights.push_back(*weight);
        numbers.Values.push_back(*value);
    }
    return Accepted(numbers);
}

std::optional<std::int32_t> PlainElement(const nlohmann::json& element) {
    if (element.is_string()) {
        return Number(element.get<std::string>());
    }
    if (element.is_number_integer()) {
        return Number(element.dump());
    }
    return std::nullopt;  // a fraction, an exponent, true, false, null, a list or an object
}

std::optional<std::vector<std::int32_t>> PlainList(const nlohmann::json& list) {
    if (!list.is_array() || list.empty() || list.size() > 50) {
        return std::nullopt;
    }
    std::vector<std::int32_t> column;
    for (const nlohmann::json& element : list) {
        const auto number = PlainElement(element);
        if (!number) {
            return std::nullopt;
        }
        column.push_back(*number);
    }
    return column;
}

TJudged PlainJson(std::string_view text) {
    int weightKeys = 0;
    int valueKeys = 0;
    int capacityKeys = 0;
    const auto countKeys = [&](int depth, nlohmann::json::parse_event_t event,
                               nlohmann::json& parsed) {
        if (depth == 1 && event == nlohmann::json::parse_event_t::key) {
            weightKeys += parsed == "weights" ? 1 : 0;
            valueKeys += parsed == "values" ? 1 : 0;
            capacityKeys += parsed == "capacity" ? 1 : 0;
        }
        return true;
    };
    const nlohmann::json document = nlohmann::json::parse(text, countKeys, false);
    if (document.is_discarded() || !document.is_object() || weightKeys != 1 || valueKeys != 1 ||
        capacityKeys > 1) {
        return Refused();
    }
    TNumbers numbers;
    if (capacityKeys == 1) {
        numbers.Capacity = PlainElement(document["capacity"]);
        if (!numbers.Capacity) {
            return Refused();
        }
    }
    const auto weights = PlainList(document["weights"]);
    const auto values = PlainList(document["values"]);
    if (!weights || !values || weights->size() != values->size()) {
        return Refused();
    }
    numbers.Weights = *weights;
    numbers.Values = *values;
    return Accepted(numbers);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

bool IsJson(std::string_view text) {
    text = WithoutByteOrderMark(text);
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] == '{';
}

TJudged Plain(std::string_view text) {
    return IsJson(text) ? PlainJson(WithoutByteOrderMark(text))
                        : PlainCsv(WithoutByteOrderMark(text));
}

bool Same(const TItemList& a, const TNumbers& b) {
    return a.Weights == b.Weights && a.Values == b.Values && a.Capacity == b.Capacity;
}

void CheckRoundTrip(const TItemList& items, std::string_view text) {
    std::string csv = "weight,value\n";
    nlohmann::json json{{"weights", nlohmann::json::array()}, {"values", nlohmann::json::array()}};
    std::string rows[2];
    for (std::size_t i = 0; i < items.Weights.size(); ++i) {
        csv += IntToStr(items.Weights[i]) + "," + IntToStr(items.Values[i]) + "\n";
        json["weights"].push_back(items.Weights[i]);
        json["values"].push_back(IntToStr(items.Values[i]));
        rows[0] += (i == 0 ? "" : "\t") + IntToStr(items.Weights[i]);
        rows[1] += (i == 0 ? "" : "\t") + IntToStr(items.Values[i]);
    }
    // Two items in lines or rows are a 2 x 2 block, which is refused; one item in rows holds
    // no separator.
    std::vector<std::string> forms = {json.dump(1)};
    if (items.Weights.size() != 2) {
        forms.insert(forms.end(), {csv, csv.substr(csv.find('\n') + 1)});
    }
    if (items.Weights.size() > 2) {
        forms.push_back(rows[0] + "\n" + rows[1]);
    }
    const TNumbers numbers{items.Weights, items.Values, std::nullopt};
    for (const std::string& form : forms) {
        try {
            const std::vector<TNamedItems> read = ReadTableText(form);
            if (read.size() != 1 || !Same(read.front().Items, numbers)) {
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
    const TJudged expected = Plain(text);
    try {
        const std::vector<TNamedItems> tables = ReadTableText(text);
        if (tables.empty()) {
            Fault("accepted without a table", text);
        }
        for (const TNamedItems& table : tables) {
            const std::size_t n = table.Items.Weights.size();
            if (n < 1 || n > 50 || table.Items.Values.size() != n) {
                Fault("accepted a table of the wrong size", text);
            }
        }
        if (expected.Verdict == EVerdict::Refused) {
            Fault("accepted, though the rules refuse it", text);
        }
        if (expected.Verdict == EVerdict::Accepted &&
            (tables.size() != 1 || !Same(tables.front().Items, expected.Numbers))) {
            Fault("read as the wrong numbers", text);
        }
        CheckRoundTrip(tables.front().Items, text);
    } catch (const ETableFileError& error) {
        if (expected.Verdict == EVerdict::Accepted) {
            Fault("refused, though the rules accept it", text);
        }
        CheckRefusal(error, text);
    }
    return 0;
}
