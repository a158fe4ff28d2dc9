#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <istream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "lab/core/output_format.h"

// Rows of a file declared once, as a list of columns: each column's name and the row's field
// it holds. The same list writes the header, each row's cells (CSV) or keys (JSON Lines), and
// reads rows back by looking every column up in the header by name: a file may carry other
// columns and any order. Cells are written as output_format.h says.

// A column's field: a member of the row, or an element of an array member.
template <class Row, class Array>
struct TElement {
    Array Row::*Member;
    std::size_t Index;
};

// A row's list of optional whole numbers, one column each (a run's generation at each target);
// the row holds as many as its columns may name.
using TRowIntegers = std::vector<std::optional<std::int64_t>>;

template <class Row>
using TField = std::variant<std::string Row::*, std::int64_t Row::*,
                            std::optional<std::int64_t> Row::*, double Row::*, bool Row::*,
                            TElement<Row, std::array<double, 5>>, TElement<Row, TRowIntegers>>;

template <class Row>
struct TColumn {
    std::string Name;
    TField<Row> Field;
    // Not in the files written before the column was added: reading such a file leaves the
    // field as the row starts.
    bool AddedLater = false;
};

template <class Row>
using TColumns = std::vector<TColumn<Row>>;

// The field of a row (const or not) a column names.
template <class Object, class Row, class Value>
auto& FieldOf(Object& row, Value Row::*member) {
    return row.*member;
}

template <class Object, class Row, class Array>
auto& FieldOf(Object& row, const TElement<Row, Array>& element) {
    return (row.*element.Member)[element.Index];
}

// What a file does not hold as its columns say; Line 0 for the whole file.
class ECsvInput : public std::exception {
  public:
    enum class EKind {
        NoHeader,       // the file is empty
        MissingColumn,  // Column is not in the header
        FieldCount,     // Count fields instead of Expected as in the header
        OpenQuote,      // a quoted field runs to the end of the file
        NotInteger,     // Text in Column is no whole number
        NotNumber,      // Text in Column is no number
        NotFlag,        // Text in Column is neither 0 nor 1
        Unreadable,     // the file cannot be read to its end
    };
    ECsvInput(EKind kind, std::int64_t line) : Kind(kind), Line(line) {}
    const char* what() const noexcept override { return "file not as its columns say"; }

    EKind Kind;
    std::int64_t Line;
    std::string Column, Text;
    std::size_t Count = 0, Expected = 0;
};

// One cell of a field, and the field of a cell (throwing ECsvInput at line).
std::string CsvCell(const std::string& text);
std::string CsvCell(std::int64_t number);
std::string CsvCell(const std::optional<std::int64_t>& number);
std::string CsvCell(double number);
std::string CsvCell(bool flag);
void ReadCell(const std::string& cell, std::string& field, std::int64_t line);
void ReadCell(const std::string& cell, std::int64_t& field, std::int64_t line);
void ReadCell(const std::string& cell, std::optional<std::int64_t>& field, std::int64_t line);
void ReadCell(const std::string& cell, double& field, std::int64_t line);
void ReadCell(const std::string& cell, bool& field, std::int64_t line);

template <class Row>
std::string CsvHeader(const TColumns<Row>& columns) {
    std::string header;
    for (const TColumn<Row>& column : columns) {
        if (!header.empty()) {
            header += ',';
        }
        header += column.Name;
    }
    return header + "\n";
}

// Appends the row's line to text.
template <class Row>
void AppendCsvRow(std::string& text, const TColumns<Row>& columns, const Row& row) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (c > 0) {
            text += ',';
        }
        std::visit([&](const auto& field) { text += CsvCell(FieldOf(row, field)); },
                   columns[c].Field);
    }
    text += '\n';
}

template <class Row>
std::string CsvRow(const TColumns<Row>& columns, const Row& row) {
    std::string text;
    AppendCsvRow(text, columns, row);
    return text;
}

// The row as one JSON object, its keys in the columns' order; an empty optional is null.
template <class Row>
TOrderedJson JsonRow(const TColumns<Row>& columns, const Row& row) {
    TOrderedJson object = TOrderedJson::object();
    for (const TColumn<Row>& column : columns) {
        std::visit(
            [&](const auto& field) {
                const auto& value = FieldOf(row, field);
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>,
                                             std::optional<std::int64_t>>) {
                    object[column.Name] = value ? TOrderedJson(*value) : TOrderedJson(nullptr);
                } else {
                    object[column.Name] = value;
                }
            },
            column.Field);
    }
    return object;
}

// A whole number of a JSON document within 64 bits; anything else (a fraction, 1e300, a
// number beyond 2^63, whose conversion would be undefined) throws nlohmann::json::exception.
inline std::int64_t JsonWhole(const nlohmann::json& value) {
    if (!value.is_number_integer() ||
        (value.is_number_unsigned() &&
         value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))) {
        throw nlohmann::json::type_error::create(302, "not a whole number of 64 bits", &value);
    }
    return value.get<std::int64_t>();
}

// A row from a JSON object by the columns' keys; throws nlohmann::json::exception.
template <class Row>
Row ReadJsonRow(const TColumns<Row>& columns, const nlohmann::json& object) {
    Row row{};
    for (const TColumn<Row>& column : columns) {
        const nlohmann::json& value = object.at(column.Name);
        std::visit(
            [&](const auto& member) {
                auto& field = FieldOf(row, member);
                using TValue = std::decay_t<decltype(field)>;
                if constexpr (std::is_same_v<TValue, std::optional<std::int64_t>>) {
                    field = value.is_null() ? std::nullopt : std::optional(JsonWhole(value));
                } else if constexpr (std::is_same_v<TValue, std::int64_t>) {
                    field = JsonWhole(value);
                } else {
                    field = value.get<TValue>();
                }
            },
            column.Field);
    }
    return row;
}

// Splits the next record of a CSV text (RFC 4180: a quoted field may hold commas, doubled
// quotes and line breaks; a line may end in CR LF). False at the end; line counts the lines
// read. Throws ECsvInput (OpenQuote).
bool NextCsvRecord(std::istream& in, std::vector<std::string>& fields, std::int64_t& line);

// Reads rows of a CSV file after its header, skipping empty lines.
template <class Row>
class TCsvRows {
  public:
    // Reads the header and looks every column up; throws ECsvInput.
    TCsvRows(std::istream& in, const TColumns<Row>& columns) : in_(in), columns_(columns) {
        if (!NextCsvRecord(in_, header_, line_) || (header_.size() == 1 && header_[0].empty())) {
            throw ECsvInput(ECsvInput::EKind::NoHeader, 0);
        }
        for (const TColumn<Row>& column : columns_) {
            places_.push_back(Place(column));
        }
    }

    // The next row; false at the end. Throws ECsvInput.
    bool Next(Row& row) {
        do {
            if (!NextCsvRecord(in_, cells_, line_)) {
                if (in_.bad()) {
                    throw ECsvInput(ECsvInput::EKind::Unreadable, 0);
                }
                return false;
            }
        } while (cells_.size() == 1 && cells_[0].empty());
        if (cells_.size() != header_.size()) {
            ECsvInput error(ECsvInput::EKind::FieldCount, line_);
            error.Count = cells_.size();
            error.Expected = header_.size();
            throw error;
        }
        for (std::size_t c = 0; c < columns_.size(); ++c) {
            if (places_[c] != Absent) {
                std::visit([&](const auto& field) { Read(c, FieldOf(row, field)); },
                           columns_[c].Field);
            }
        }
        return true;
    }

    const std::vector<std::string>& Header() const { return header_; }
    std::int64_t Line() const { return line_; }

  private:
    static constexpr std::size_t Absent = static_cast<std::size_t>(-1);

    std::size_t Place(const TColumn<Row>& column) const {
        const std::string& name = column.Name;
        for (std::size_t i = 0; i < header_.size(); ++i) {
            if (header_[i] == name) {
                return i;
            }
        }
        if (column.AddedLater) {
            return Absent;
        }
        ECsvInput error(ECsvInput::EKind::MissingColumn, 0);
        error.Column = name;
        throw error;
    }

    template <class TValue>
    void Read(std::size_t c, TValue& field) {
        try {
            ReadCell(cells_[places_[c]], field, line_);
        } catch (ECsvInput& error) {
            error.Column = columns_[c].Name;
            throw;
        }
    }

    std::istream& in_;
    const TColumns<Row>& columns_;
    std::vector<std::string> header_, cells_;
    std::vector<std::size_t> places_;
    std::int64_t line_ = 0;
};
