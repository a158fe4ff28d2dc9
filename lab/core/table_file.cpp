#include "lab/core/table_file.h"

#include <iterator>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/convert.h"
#include "runtime/failure.h"

namespace {

using EKind = ETableFileError::EKind;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::int32_t Cell(std::string_view text, int line) {
    try {
        return StrToInt(text);
    } catch (const EConvertError& refused) {
        ETableFileError error(EKind::RefusedText, line);
        error.Text = refused.Text();
        error.Detail = refused.what();
        throw error;
    }
}

// ---- CSV ----------------------------------------------------------------------------------

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

// The two cells of an item line, or none when it does not hold exactly one comma.
std::optional<std::pair<std::string_view, std::string_view>> ItemCells(std::string_view line) {
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos || line.find(',', comma + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    return std::pair{line.substr(0, comma), line.substr(comma + 1)};
}

bool ReadsAsItem(std::string_view line) {
    const auto cells = ItemCells(line);
    if (!cells) {
        return false;
    }
    try {
        StrToInt(cells->first);
        StrToInt(cells->second);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

TTableNumbers ReadCsv(std::string_view text) {
    const std::vector<std::string_view> lines = Lines(text);
    // Of eleven lines the first is a header, and must not read as numbers, so that an
    // eleventh item is never taken for one and the first item silently dropped.
    const bool header = lines.size() == TableItemCount + 1 && !ReadsAsItem(lines.front());
    if (lines.size() != TableItemCount && !header) {
        ETableFileError error(EKind::LineCount, 0);
        error.Count = lines.size();
        throw error;
    }
    const std::size_t first = header ? 1 : 0;
    TTableNumbers numbers;
    for (std::size_t item = 0; item < TableItemCount; ++item) {
        const std::string_view line = lines[first + item];
        const int number = static_cast<int>(first + item + 1);
        const auto cells = ItemCells(line);
        if (!cells) {
            ETableFileError error(EKind::CellCount, number);
            error.Count = 1;
            for (char c : line) {
                error.Count += c == ',' ? 1 : 0;
            }
            throw error;
        }
        numbers.Weights[item] = Cell(cells->first, number);
        numbers.Values[item] = Cell(cells->second, number);
    }
    return numbers;
}

// ---- JSON ---------------------------------------------------------------------------------

// Where the parser stands: the line of the last character read that is not white space, so
// that an element's line is known when the parser reports the element (a number is reported
// after one character beyond it, which is white space or punctuation on the same line).
struct TPlace {
    int Line = 1;
    int TokenLine = 1;
};

// A character iterator that keeps TPlace up to date as the parser reads.
class TPlacedIterator {
  public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TPlacedIterator(const char* at, TPlace* place) : at_(at), place_(place) {}

    reference operator*() const { return *at_; }
    TPlacedIterator& operator++() {
        if (*at_ == '\n') {
            ++place_->Line;
        } else if (!IsJsonSpace(*at_)) {
            place_->TokenLine = place_->Line;
        }
        ++at_;
        return *this;
    }
    TPlacedIterator operator++(int) {
        TPlacedIterator before = *this;
        ++*this;
        return before;
    }
    friend bool operator==(const TPlacedIterator& a, const TPlacedIterator& b) {
        return a.at_ == b.at_;
    }

  private:
    const char* at_;
    TPlace* place_;
};

class TTableSax : public nlohmann::json_sax<nlohmann::json> {
  public:
    TTableSax(std::string_view text, const TPlace& place) : text_(text), place_(place) {}

    bool null() override { return Scalar("null"); }
    bool boolean(bool value) override { return Scalar(value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return Scalar(IntToStr(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Scalar(std::to_string(value)); }
    bool number_float(number_float_t, const string_t& text) override { return Scalar(text); }
    bool string(string_t& value) override { return Scalar(value); }
    bool binary(binary_t&) override { return Scalar(""); }  // JSON text has no binary values

    bool start_object(std::size_t) override { return Open(); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        if (depth_ != 1) {
            return true;
        }
        column_ = nullptr;
        if (name == "weights" || name == "values") {
            std::optional<std::size_t>& seen = name == "weights" ? weightCount_ : valueCount_;
            if (seen) {
                ETableFileError error(EKind::JsonDuplicate, place_.TokenLine);
                error.Key = name;
                throw error;
            }
            key_ = name;
            keyLine_ = place_.TokenLine;
            column_ = name == "weights" ? &numbers_.Weights : &numbers_.Values;
            count_ = &seen;
        }
        return true;
    }

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception&) override {
        // position counts the characters read, the offending one included.
        const std::size_t end = std::min(position == 0 ? 0 : position - 1, text_.size());
        ETableFileError error(EKind::JsonSyntax, 1);
        error.Column = 1;
        for (std::size_t i = 0; i < end; ++i) {
            if (text_[i] == '\n') {
                ++error.Line;
                error.Column = 1;
            } else {
                ++error.Column;
            }
        }
        throw error;
    }

    TTableNumbers Result() const {
        for (const auto& [name, count] :
             {std::pair{"weights", &weightCount_}, std::pair{"values", &valueCount_}}) {
            if (!*count) {
                ETableFileError error(EKind::JsonMissing, 0);
                error.Key = name;
                throw error;
            }
        }
        return numbers_;
    }

  private:
    // A value at the top level, as the value of a key of ours, or as an element of its list.
    bool Scalar(const std::string& text) {
        if (depth_ == 0) {
            throw ETableFileError(EKind::JsonNotObject, 0);
        }
        if (column_ != nullptr && depth_ == 1) {
            NotAList();
        }
        if (column_ != nullptr && depth_ == 2) {
            Element(text);
        }
        return true;
    }

    bool Open(bool list = false) {
        if (depth_ == 0 && list) {
            throw ETableFileError(EKind::JsonNotObject, 0);
        }
        if (column_ != nullptr && depth_ == 1) {
            if (!list) {
                NotAList();
            }
            index_ = 0;
        } else if (column_ != nullptr && depth_ == 2) {
            ETableFileError error(EKind::JsonNested, place_.TokenLine);
            error.Key = key_;
            error.Index = index_;
            throw error;
        }
        ++depth_;
        return true;
    }

    bool Close() {
        --depth_;
        if (column_ != nullptr && depth_ == 1) {
            if (index_ != TableItemCount) {
                ETableFileError error(EKind::JsonLength, place_.TokenLine);
                error.Key = key_;
                error.Count = index_;
                throw error;
            }
            *count_ = index_;
            column_ = nullptr;
        }
        return true;
    }

    void Element(const std::string& text) {
        const std::int32_t number = CellOf(text);
        if (index_ < TableItemCount) {
            (*column_)[index_] = number;
        }
        ++index_;
    }

    std::int32_t CellOf(const std::string& text) const {
        try {
            return Cell(text, place_.TokenLine);
        } catch (ETableFileError& error) {
            error.Key = key_;
            error.Index = index_;
            throw;
        }
    }

    [[noreturn]] void NotAList() const {
        ETableFileError error(EKind::JsonNotList, keyLine_);
        error.Key = key_;
        throw error;
    }

    std::string_view text_;
    const TPlace& place_;
    int depth_ = 0;
    TTableNumbers numbers_;
    TTableColumn* column_ = nullptr;  // the list being read, at depth 1 after its key
    std::optional<std::size_t>* count_ = nullptr;
    std::optional<std::size_t> weightCount_;
    std::optional<std::size_t> valueCount_;
    std::string key_;
    int keyLine_ = 0;
    std::size_t index_ = 0;
};

TTableNumbers ReadJson(std::string_view text) {
    TPlace place;
    TTableSax sax(text, place);
    nlohmann::json::sax_parse(TPlacedIterator(text.data(), &place),
                              TPlacedIterator(text.data() + text.size(), &place), &sax);
    return sax.Result();
}

}  // namespace

TTableNumbers ReadTableText(std::string_view text) {
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
        text.remove_prefix(ByteOrderMark.size());
    }
    std::size_t first = 0;
    while (first < text.size() && IsJsonSpace(text[first])) {
        ++first;
    }
    if (first < text.size() && text[first] == '{') {
        return ReadJson(text);
    }
    return ReadCsv(text);
}
