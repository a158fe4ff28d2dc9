#include "lab/report/html_text.h"

#include <QCoreApplication>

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
    return QCoreApplication::translate("rucksack-lab", count == 1 ? one : many).arg(Integer(count));
}
