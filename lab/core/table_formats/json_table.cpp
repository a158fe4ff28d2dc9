/*
 * Reads a table from JSON in one pass, without building a document tree. The parser pulls
 * characters through an iterator that counts lines, and reports values and brackets to a handler
 * that follows the nesting depth and stores the numbers. Both share one TPlace, which lets the
 * handler name the line of what it was just given. Faults leave as ETableFileError exceptions, and
 * the handler's result may be taken only after parsing has ended.
 */
#include <iterator>
#include <optional>

#include <nlohmann/json.hpp>

#include "lab/core/table_formats/table_text.h"
#include "runtime/convert.h"

// The JSON form: {"weights": [...], "values": [...]}, optionally "capacity", read through the
// parser's events so that every fault is named by its line.

namespace {

using EKind = ETableFileError::EKind;

bool IsJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::int32_t Cell(std::string_view text, int line) {
    return CellNumber(text, line);
}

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

    // Copies of the iterator share one TPlace, so the count goes on whichever copy the parser
    // advances.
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

// depth_ is 0 outside the top-level object, 1 inside it and 2 inside a list of ours. column_ is
// set from the key "weights" or "values" until its list closes, so with depth 1 it means the list
// is still to open, and with depth 2 that elements are arriving. Under other keys column_ is null
// and capacityNext_ false, so their values pass unread at whatever depth. The events return true
// to go on; a fault throws instead.
class TTableSax : public nlohmann::json_sax<nlohmann::json> {
  public:
    TTableSax(std::string_view text, const TPlace& place) : text_(text), place_(place) {}

    bool null() override { return Scalar("null"); }
    bool boolean(bool value) override { return Scalar(value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return Scalar(IntToStr(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Scalar(std::to_string(value)); }
    // Passes on the number as written, so 1e1 is converted as the text "1e1" and not as 10.
    bool number_float(number_float_t, const string_t& text) override { return Scalar(text); }
    bool string(string_t& value) override { return Scalar(value); }
    bool binary(binary_t&) override { return Scalar(""); }  // JSON text has no binary values

    bool start_object(std::size_t) override { return Open(); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        // Keys of nested objects are skipped, so a "weights" inside another key's object neither
        // counts as ours nor as a duplicate.
        if (depth_ != 1) {
            return true;
        }
        column_ = nullptr;
        capacityNext_ = false;
        if (name == "capacity") {
            if (items_.Capacity) {
                ETableFileError error(EKind::JsonDuplicate, place_.TokenLine);
                error.Key = name;
                throw error;
            }
            key_ = name;
            capacityNext_ = true;
        }
        if (name == "weights" || name == "values") {
            std::optional<std::size_t>& seen = name == "weights" ? weightCount_ : valueCount_;
            if (seen) {
                ETableFileError error(EKind::JsonDuplicate, place_.TokenLine);
                error.Key = name;
                throw error;
            }
            key_ = name;
            keyLine_ = place_.TokenLine;
            column_ = name == "weights" ? &items_.Weights : &items_.Values;
            // Close fills this count when the list ends, which is what marks the key as seen for
            // the duplicate test above.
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

    // Missing lists are reported before unequal ones, as the comparison reads both counts. Three
    // weights and two values give Count 2 and Expected 3.
    TItemList Result() const {
        for (const auto& [name, count] :
             {std::pair{"weights", &weightCount_}, std::pair{"values", &valueCount_}}) {
            if (!*count) {
                ETableFileError error(EKind::JsonMissing, 0);
                error.Key = name;
                throw error;
            }
        }
        if (*valueCount_ != *weightCount_) {
            ETableFileError error(EKind::JsonLengths, 0);
            error.Count = *valueCount_;
            error.Expected = *weightCount_;
            throw error;
        }
        return items_;
    }

  private:
    // A value at the top level, as the value of a key of ours, or as an element of its list.
    bool Scalar(const std::string& text) {
        if (depth_ == 0) {
            throw ETableFileError(EKind::JsonNotObject, 0);
        }
        // A single value stands where the list should open, as in "weights": 5.
        if (column_ != nullptr && depth_ == 1) {
            NotAList();
        }
        if (capacityNext_ && depth_ == 1) {
            items_.Capacity = CellOf(text);
            capacityNext_ = false;
        }
        if (column_ != nullptr && depth_ == 2) {
            Element(text);
        }
        return true;
    }

    // The checks see the depth of the enclosing level, so depth_ is raised only after them. An
    // object is accepted at the top level, a list is not.
    bool Open(bool list = false) {
        if (depth_ == 0 && list) {
            throw ETableFileError(EKind::JsonNotObject, 0);
        }
        if (capacityNext_ && depth_ == 1) {
            ETableFileError error(EKind::JsonNotNumber, place_.TokenLine);
            error.Key = key_;
            throw error;
        }
        if (column_ != nullptr && depth_ == 1) {
            if (!list) {
                NotAList();
            }
            // Both lists share index_, so it starts again with each.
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
        // Lowered first, so that depth 1 with column_ set means one of our lists has just ended.
        // The end of the top-level object arrives as depth 0 and passes.
        --depth_;
        if (column_ != nullptr && depth_ == 1) {
            if (index_ < 1 || index_ > static_cast<std::size_t>(MaxTableItems)) {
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
        // Elements past the limit are converted and counted but not stored. A list of 53 thus
        // keeps MaxTableItems numbers, and Close can still report Count 53.
        if (index_ < static_cast<std::size_t>(MaxTableItems)) {
            column_->push_back(number);
        }
        // Raised after the conversion, so that a refused element is reported under its own index,
        // from 0.
        ++index_;
    }

    std::int32_t CellOf(const std::string& text) const {
        try {
            return Cell(text, place_.TokenLine);
        } catch (ETableFileError& error) {
            // The error is caught by reference and rethrown as the same object, so the key and
            // index are added to what the conversion already filled in.
            error.Key = key_;
            error.Index = index_;
            throw;
        }
    }

    [[noreturn]] void NotAList() const {
        // Names the line of the key, even when its value starts on a later one.
        ETableFileError error(EKind::JsonNotList, keyLine_);
        error.Key = key_;
        throw error;
    }

    std::string_view text_;
    // Refers to the TPlace that the iterators update, so it moves on while the parser reads.
    const TPlace& place_;
    int depth_ = 0;
    TItemList items_;
    std::vector<std::int32_t>* column_ = nullptr;  // the list being read, at depth 1 after its key
    bool capacityNext_ = false;                    // the value of "capacity" comes next
    std::optional<std::size_t>* count_ = nullptr;
    std::optional<std::size_t> weightCount_;
    std::optional<std::size_t> valueCount_;
    std::string key_;
    int keyLine_ = 0;
    std::size_t index_ = 0;
};

}  // namespace

TItemList ReadJsonTable(std::string_view text) {
    TPlace place;
    TTableSax sax(text, place);
    // The returned flag is not needed, since faults throw. The end iterator bounds the reading, so
    // the text need not end in a null character, and anything but white space after the object is
    // a syntax error.
    nlohmann::json::sax_parse(TPlacedIterator(text.data(), &place),
                              TPlacedIterator(text.data() + text.size(), &place), &sax);
    return sax.Result();
}
