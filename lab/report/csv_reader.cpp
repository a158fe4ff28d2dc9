#include "lab/report/csv_reader.h"

#include <QCoreApplication>

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <stdexcept>

#include "lab/report/report_input.h"

namespace {

// Splits one record, which may run over several lines when a quoted field holds a line break.
// False at the end of the file.
bool NextRecord(std::istream& in, std::vector<std::string>& fields, std::int64_t& line,
                const std::filesystem::path& file) {
    fields.clear();
    std::string text;
    if (!std::getline(in, text)) {
        return false;
    }
    ++line;
    const std::int64_t firstLine = line;
    std::string field;
    bool quoted = false;
    bool wasQuoted = false;
    for (std::size_t i = 0;; ++i) {
        if (i == text.size()) {
            if (!quoted) {
                break;
            }
            // A line break inside quotes belongs to the field.
            std::string more;
            if (!std::getline(in, more)) {
                FailFile(file, QCoreApplication::translate(
                                   "rucksack-lab", "Zeile %1: Anführungszeichen nicht geschlossen")
                                   .arg(firstLine)
                                   .toStdString());
            }
            ++line;
            field += '\n';
            text = std::move(more);
            i = static_cast<std::size_t>(-1);
            continue;
        }
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && field.empty() && !wasQuoted) {
            quoted = true;
            wasQuoted = true;
        } else if (c == ',') {
            fields.push_back(std::move(field));
            field.clear();
            wasQuoted = false;
        } else if (c == '\r' && i + 1 == text.size()) {
            // A Windows line end.
        } else {
            field += c;
        }
    }
    fields.push_back(std::move(field));
    return true;
}

std::vector<std::string> Header(std::istream& in, std::int64_t& line,
                                const std::filesystem::path& file) {
    if (!in) {
        FailFile(file, QCoreApplication::translate("rucksack-lab",
                                                   "die Datei fehlt oder lässt sich nicht lesen")
                           .toStdString());
    }
    std::vector<std::string> header;
    if (!NextRecord(in, header, line, file) || (header.size() == 1 && header[0].empty())) {
        FailFile(file,
                 QCoreApplication::translate("rucksack-lab", "die Kopfzeile fehlt").toStdString());
    }
    return header;
}

}  // namespace

void FailFile(const std::filesystem::path& file, const std::string& what) {
    throw EReportInput(QCoreApplication::translate("rucksack-lab", "%1: %2")
                           .arg(QString::fromStdString(file.string()), QString::fromStdString(what))
                           .toStdString());
}

TCsvRecord::TCsvRecord(const std::filesystem::path& file, const std::vector<std::string>& header)
    : file_(file), header_(header) {}

std::size_t TCsvRecord::Column(std::string_view name) const {
    for (std::size_t i = 0; i < header_.size(); ++i) {
        if (header_[i] == name) {
            return i;
        }
    }
    FailFile(file_, QCoreApplication::translate("rucksack-lab", "die Spalte „%1“ fehlt")
                        .arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())))
                        .toStdString());
}

bool TCsvRecord::HasColumn(std::string_view name) const {
    for (const std::string& column : header_) {
        if (column == name) {
            return true;
        }
    }
    return false;
}

void TCsvRecord::Fail(const std::string& what) const {
    FailFile(file_, QCoreApplication::translate("rucksack-lab", "Zeile %1: %2")
                        .arg(line_)
                        .arg(QString::fromStdString(what))
                        .toStdString());
}

std::optional<std::int64_t> TCsvRecord::OptionalInteger(std::size_t column) const {
    const std::string& text = Text(column);
    if (text.empty()) {
        return std::nullopt;
    }
    return Integer(column);
}

std::int64_t TCsvRecord::Integer(std::size_t column) const {
    const std::string& text = Text(column);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        Fail(QCoreApplication::translate("rucksack-lab",
                                         "„%1“ in der Spalte „%2“ ist keine ganze Zahl")
                 .arg(QString::fromStdString(text), QString::fromStdString(header_[column]))
                 .toStdString());
    }
    return value;
}

double TCsvRecord::Number(std::size_t column) const {
    const std::string& text = Text(column);
    if (text.empty()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        Fail(QCoreApplication::translate("rucksack-lab", "„%1“ in der Spalte „%2“ ist keine Zahl")
                 .arg(QString::fromStdString(text), QString::fromStdString(header_[column]))
                 .toStdString());
    }
    return value;
}

std::vector<std::string> ReadCsvHeader(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::int64_t line = 0;
    return Header(in, line, file);
}

void ReadCsv(const std::filesystem::path& file,
             const std::function<void(const TCsvRecord&)>& onHeader,
             const std::function<void(const TCsvRecord&)>& onRecord) {
    std::ifstream in(file, std::ios::binary);
    std::int64_t line = 0;
    const std::vector<std::string> header = Header(in, line, file);
    TCsvRecord record(file, header);
    record.line_ = line;
    onHeader(record);
    while (NextRecord(in, record.fields_, line, file)) {
        record.line_ = line;
        if (record.fields_.size() == 1 && record.fields_[0].empty()) {
            continue;  // an empty line, as at the end of a file
        }
        if (record.fields_.size() != header.size()) {
            record.Fail(QCoreApplication::translate("rucksack-lab",
                                                    "%1 Felder statt %2 wie in der Kopfzeile")
                            .arg(record.fields_.size())
                            .arg(header.size())
                            .toStdString());
        }
        onRecord(record);
    }
    if (in.bad()) {
        FailFile(file, QCoreApplication::translate("rucksack-lab",
                                                   "die Datei lässt sich nicht zu Ende lesen")
                           .toStdString());
    }
}
