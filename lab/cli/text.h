#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <QCoreApplication>
#include <QString>

// Every sentence of rucksack-lab is German source text passed through
// QCoreApplication::translate("rucksack-lab", ...), so that lupdate finds it; these turn the
// results into the UTF-8 the terminal and the files get.

inline std::string Utf8(const QString& text) {
    return text.toStdString();
}

inline QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text from outside (a file's cell, a path, an argument) as shown in a message: control
// characters written as \xNN, so that they cannot move the cursor or recolour the terminal.
QString Shown(std::string_view text);

// A bad command line or bad input: its message, already in the user's words. Exit code 2.
class EUsage : public std::runtime_error {
  public:
    explicit EUsage(const QString& message) : std::runtime_error(Utf8(message)) {}
};
