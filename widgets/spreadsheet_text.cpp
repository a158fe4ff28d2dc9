/*
 * Splits pasted text into rows and cells at line breaks and tabs, and joins rows back into text in
 * the same layout.
 */
#include "widgets/spreadsheet_text.h"

#include <QRegularExpression>

TCellRows PastedRows(const QString& pasted) {
    QString text = pasted;
    // "\r\n" is tested first, since dropping only its "\n" would leave a "\r" that splits off an
    // extra empty row. One break goes: "a\n\n" still gives two rows.
    if (text.endsWith(QLatin1String("\r\n"))) {
        text.chop(2);
    } else if (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))) {
        text.chop(1);
    }
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    TCellRows rows;
    for (const QString& line : text.split(lineBreak)) {
        rows.append(line.split(QLatin1Char('\t')));
    }
    return rows;
}

bool IsSingleValue(const TCellRows& rows) {
    return rows.size() == 1 && rows.front().size() == 1;
}

QString PastedIntoField(const QString& pasted) {
    const TCellRows rows = PastedRows(pasted);
    return IsSingleValue(rows) ? rows.front().front() : pasted;
}

QString CopiedRows(const TCellRows& rows) {
    QString copied;
    for (const QStringList& row : rows) {
        copied += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return copied;
}
