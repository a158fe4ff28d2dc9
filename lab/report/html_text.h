#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>

#include "lab/report/language.h"

// The small pieces that report.html is written with.

// A text as HTML: "<", "&" and quotes escaped.
QString Html(const QString& text);
QString Html(const std::string& text);

// Data, not words (a name, a version, a time): browsers and readers leave them as they are.
QString Verbatim(const QString& text);

// One <p> per paragraph, each escaped.
QString Paragraphs(const QStringList& paragraphs);

// Exponents as superscripts: "¹⁵", "⁻³", and "10¹⁵".
QString Superscript(int exponent);
QString PowerOfTen(int exponent);

// Numbers of the report in its language.
class TNumbers {
  public:
    explicit TNumbers(TLanguage language) : language_(language) {}
    QString Integer(std::int64_t value) const;
    QString Decimal(double value, int decimals) const;
    QString Shortest(double value, int decimals) const;
    QString Percent(double share, int decimals) const;
    // 2^n, e.g. the count of all selections of n items: in digits up to 2^20 ("1.024",
    // "1.048.576"), beyond as a power of two ("2³⁰"), which a reader takes in at a glance.
    QString PowerOfTwo(int exponent) const;
    static constexpr int DigitsUpToExponent = 20;

    // A count with its noun in singular or plural: Counted(1, "%1 Einstellung",
    // "%1 Einstellungen"), both marked with QT_TRANSLATE_NOOP in the context "rucksack-lab".
    QString Counted(std::int64_t count, const char* one, const char* many) const;

  private:
    TLanguage language_;
};
