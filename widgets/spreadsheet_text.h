#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Texts as spreadsheets put them on the clipboard: cells separated by tabs, each row ended
// by a line break ("\n", "\r\n" or "\r").
using TCellRows = QList<QStringList>;

// The rows and cells of a pasted text, the line break after its last row dropped. Every
// cell's text is kept exactly as it stands, blanks included. One line without a tab is one
// cell: a single value.
TCellRows PastedRows(const QString& pasted);
bool IsSingleValue(const TCellRows& rows);

// What a one-line field takes of a pasted text: a single value without its trailing line
// break; any other text exactly as it is.
QString PastedIntoField(const QString& pasted);

// Rows of cells as a spreadsheet copies them, every row ended by "\n".
QString CopiedRows(const TCellRows& rows);
