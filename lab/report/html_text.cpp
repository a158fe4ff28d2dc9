/*
 * Turns plain text and numbers into fragments for the report page. Verbatim and Paragraphs escape
 * through Html, so they take plain text: markup handed to them would show as text. TNumbers adds
 * its language to each formatting call and returns plain text, not HTML.
 */
#include "lab/report/html_text.h"

#include <QCoreApplication>

#include <cmath>

#include "lab/report/number_format.h"

QString Html(const QString& text) {
    return text.toHtmlEscaped();
}

QString Html(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

QString Verbatim(const QString& text) {
    return QStringLiteral("<span translate=\"no\">") + Html(text) + QStringLiteral("</span>");
}

QString Paragraphs(const QStringList& paragraphs) {
    QString html;
    for (const QString& paragraph : paragraphs) {
        html += QStringLiteral("<p>") + Html(paragraph) + QStringLiteral("</p>\n");
    }
    return html;
}

QString Superscript(int exponent) {
    // Each superscript is one UTF-16 unit, so a digit's value is its index: -12 gives the sign,
    // then entries 1 and 2, "⁻¹²".
    static const char16_t digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text = exponent < 0 ? QStringLiteral("⁻") : QString();
    for (QChar c : QString::number(std::abs(exponent))) {
        text += QChar(digits[c.digitValue()]);
    }
    return text;
}

QString PowerOfTen(int exponent) {
    return QStringLiteral("10") + Superscript(exponent);
}

QString TNumbers::Integer(std::int64_t value) const {
    return QString::fromStdString(FormatInteger(value, language_));
}

QString TNumbers::Decimal(double value, int decimals) const {
    return QString::fromStdString(FormatDecimal(value, decimals, language_));
}

QString TNumbers::Shortest(double value, int decimals) const {
    return QString::fromStdString(FormatShortest(value, decimals, language_));
}

QString TNumbers::Percent(double share, int decimals) const {
    return QString::fromStdString(FormatPercent(share, decimals, language_));
}

QString TNumbers::Counted(std::int64_t count, const char* one, const char* many) const {
    // 0 takes the plural. The noun follows the installed translator but the digits follow
    // language_, so the two must agree.
    return QCoreApplication::translate("rucksack-lab", count == 1 ? one : many).arg(Integer(count));
}

QString TNumbers::PowerOfTwo(int exponent) const {
    // 20 gives 1048576 in digits, 21 gives "2²¹". The exponent is a shift count here and must not
    // be negative.
    if (exponent <= DigitsUpToExponent) {
        return Integer(std::int64_t{1} << exponent);
    }
    return QStringLiteral("2") + Superscript(exponent);
}
