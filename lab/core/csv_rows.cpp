/*
 * Converts single cells to and from field types and splits CSV text into records. The templates of
 * the header pick the CsvCell or ReadCell overload by the type of the field a column names. When
 * reading, NextCsvRecord supplies the cells and the line number, ReadCell converts them, and a
 * refusal travels up as ECsvInput.
 */
#include "lab/core/csv_rows.h"

#include <charconv>
#include <limits>

std::string CsvCell(const std::string& text) {
    return CsvText(text);
}

std::string CsvCell(std::int64_t number) {
    return CsvInteger(number);
}

// No value becomes an empty cell, which stays distinct from 0 and reads back as no value.
std::string CsvCell(const std::optional<std::int64_t>& number) {
    return number ? CsvInteger(*number) : std::string();
}

std::string CsvCell(double number) {
    return CsvNumber(number);
}

std::string CsvCell(bool flag) {
    return flag ? "1" : "0";
}

namespace {

// The column is unknown at this level; TCsvRows::Read adds it as the exception passes.
[[noreturn]] void Refuse(ECsvInput::EKind kind, const std::string& cell, std::int64_t line) {
    ECsvInput error(kind, line);
    error.Text = cell;
    throw error;
}

}  // namespace

void ReadCell(const std::string& cell, std::string& field, std::int64_t) {
    field = cell;
}

void ReadCell(const std::string& cell, std::int64_t& field, std::int64_t line) {
    const char* end = cell.data() + cell.size();
    const auto [next, error] = std::from_chars(cell.data(), end, field);
    // The number must fill the whole cell: 12x stops at x and is refused, as are a leading space,
    // a plus sign and a value beyond 64 bits.
    if (cell.empty() || error != std::errc() || next != end) {
        Refuse(ECsvInput::EKind::NotInteger, cell, line);
    }
}

void ReadCell(const std::string& cell, std::optional<std::int64_t>& field, std::int64_t line) {
    if (cell.empty()) {
        field.reset();
        return;
    }
    std::int64_t number = 0;
    // Parsed into a local first, so a refused cell leaves field as it was.
    ReadCell(cell, number, line);
    field = number;
}

void ReadCell(const std::string& cell, double& field, std::int64_t line) {
    if (cell.empty()) {
        // An empty cell is a missing number, not an error.
        field = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    const char* end = cell.data() + cell.size();
    const auto [next, error] = std::from_chars(cell.data(), end, field);
    if (error != std::errc() || next != end) {
        Refuse(ECsvInput::EKind::NotNumber, cell, line);
    }
}

void ReadCell(const std::string& cell, bool& field, std::int64_t line) {
    if (cell == "1" || cell == "true") {
        field = true;
    } else if (cell == "0" || cell == "false") {
        field = false;
    } else {
        Refuse(ECsvInput::EKind::NotFlag, cell, line);
    }
}

bool NextCsvRecord(std::istream& in, std::vector<std::string>& fields, std::int64_t& line) {
    fields.clear();
    std::string text;
    if (!std::getline(in, text)) {
        return false;
    }
    ++line;
    // An open quote is reported where its record starts, not at the end of the file.
    const std::int64_t firstLine = line;
    std::string field;
    bool quoted = false;
    bool wasQuoted = false;
    // Ends only at a line's end outside quotes. An empty line thus gives one empty field, which
    // TCsvRows skips.
    for (std::size_t i = 0;; ++i) {
        if (i == text.size()) {
            if (!quoted) {
                break;
            }
            // A line break inside quotes belongs to the field.
            std::string more;
            if (!std::getline(in, more)) {
                throw ECsvInput(ECsvInput::EKind::OpenQuote, firstLine);
            }
            ++line;
            field += '\n';
            text = std::move(more);
            // The loop's ++i wraps this to 0, the start of the new line.
            i = static_cast<std::size_t>(-1);
            continue;
        }
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                // A doubled quote stands for one: "a""b" reads as a"b.
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && field.empty() && !wasQuoted) {
            // Only a quote at the start of a field opens it; in 5" the quote is plain text.
            quoted = true;
            wasQuoted = true;
        } else if (c == ',') {
            fields.push_back(std::move(field));
            // A moved-from string has no guaranteed content, so it is emptied explicitly.
            field.clear();
            wasQuoted = false;
        } else if (c == '\r' && i + 1 == text.size()) {
            // A Windows line end.
        } else {
            field += c;
        }
    }
    // No comma follows the last field: a, gives two fields, the second empty.
    fields.push_back(std::move(field));
    return true;
}
