/*
 * Opens CSV files, reads their header and turns faults in them into messages for the user. A fault
 * arrives as an ECsvInput with its kind and, depending on that, a line, a column or a cell;
 * FailCsv chooses the text for it. The messages all leave through FailFile, which puts the file's
 * name in front and throws EReportInput, while TCsvLine::Fail adds the line number on the way.
 * None of these three functions returns to its caller.
 */
#include "lab/report/csv_reader.h"

#include <QCoreApplication>

#include <string>

#include "lab/report/report_input.h"

namespace {

// A cell as a message shows it: control characters (a NUL byte among them) as \xNN, so that
// they neither end the message nor move the terminal's cursor.
QString Shown(const std::string& cell) {
    std::string shown;
    for (const char c : cell) {
        // Where char is signed, the bytes of an umlaut in UTF-8 are negative and would pass for
        // control characters; as unsigned they are 0x80 or more and stay as they are.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            static constexpr char Digits[] = "0123456789ABCDEF";
            shown += "\\x";
            // The upper four bits give the first digit, the lower four the second: byte 27 becomes
            // \x1B.
            shown += Digits[byte >> 4];
            shown += Digits[byte & 0xF];
        } else {
            shown += c;
        }
    }
    return QString::fromStdString(shown);
}

// Both texts go in with one call: with two calls in a row, a cell that itself contains "%2" would
// have the column's name put into it.
QString Cell(const ECsvInput& error, const QString& text) {
    return text.arg(Shown(error.Text), Shown(error.Column));
}

}  // namespace

void FailFile(const std::filesystem::path& file, const std::string& what) {
    throw EReportInput(QCoreApplication::translate("rucksack-lab", "%1: %2")
                           .arg(QString::fromStdString(file.string()), QString::fromStdString(what))
                           .toStdString());
}

void TCsvLine::Fail(const std::string& what) const {
    // The number goes in first, as it cannot contain a place marker; the free text could.
    FailFile(File, QCoreApplication::translate("rucksack-lab", "Zeile %1: %2")
                       .arg(Line)
                       .arg(QString::fromStdString(what))
                       .toStdString());
}

void FailCsv(const std::filesystem::path& file, const ECsvInput& error) {
    using EKind = ECsvInput::EKind;
    const TCsvLine line{file, error.Line};
    // The cases need no break, because each call in them throws. Only Unreadable leaves the
    // switch, for the message at the end.
    switch (error.Kind) {
        case EKind::NoHeader:
            FailFile(
                file,
                QCoreApplication::translate("rucksack-lab", "die Kopfzeile fehlt").toStdString());
        case EKind::MissingColumn:
            FailFile(file, QCoreApplication::translate("rucksack-lab", "die Spalte „%1“ fehlt")
                               .arg(QString::fromStdString(error.Column))
                               .toStdString());
        case EKind::FieldCount:
            line.Fail(QCoreApplication::translate("rucksack-lab",
                                                  "%1 Felder statt %2 wie in der Kopfzeile")
                          .arg(error.Count)
                          .arg(error.Expected)
                          .toStdString());
        case EKind::OpenQuote:
            FailFile(file, QCoreApplication::translate(
                               "rucksack-lab", "Zeile %1: Anführungszeichen nicht geschlossen")
                               .arg(error.Line)
                               .toStdString());
        case EKind::NotInteger:
            line.Fail(
                Cell(error, QCoreApplication::translate(
                                "rucksack-lab", "„%1“ in der Spalte „%2“ ist keine ganze Zahl"))
                    .toStdString());
        case EKind::NotNumber:
            line.Fail(Cell(error, QCoreApplication::translate(
                                      "rucksack-lab", "„%1“ in der Spalte „%2“ ist keine Zahl"))
                          .toStdString());
        case EKind::NotFlag:
            line.Fail(Cell(error, QCoreApplication::translate(
                                      "rucksack-lab", "„%1“ in der Spalte „%2“ ist weder 0 noch 1"))
                          .toStdString());
        case EKind::Unreadable:
            break;
    }
    FailFile(file,
             QCoreApplication::translate("rucksack-lab", "die Datei lässt sich nicht zu Ende lesen")
                 .toStdString());
}

std::ifstream OpenCsv(const std::filesystem::path& file) {
    // Binary, so that the platform does not translate line ends before the records are split.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        FailFile(file, QCoreApplication::translate("rucksack-lab",
                                                   "die Datei fehlt oder lässt sich nicht lesen")
                           .toStdString());
    }
    return in;
}

std::vector<std::string> ReadCsvHeader(const std::filesystem::path& file) {
    // Outside the try block: a failure to open already carries its finished message.
    std::ifstream in = OpenCsv(file);
    std::vector<std::string> header;
    std::int64_t line = 0;
    try {
        // The header is looked at only after a successful read. A first record of one empty field
        // counts as no header too.
        if (!NextCsvRecord(in, header, line) || (header.size() == 1 && header[0].empty())) {
            // Thrown into the catch below, so that it takes the same way as the reader's own
            // faults; the line is 0 because this message names none.
            throw ECsvInput(ECsvInput::EKind::NoHeader, 0);
        }
    } catch (const ECsvInput& error) {
        // This throws, so the return below is reached only with a header that was read.
        FailCsv(file, error);
    }
    return header;
}
