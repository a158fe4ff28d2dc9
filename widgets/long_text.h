#pragma once

#include <QString>

class QLineEdit;

// A line edit lays out and draws the whole of its text at every key, click and blink of its
// cursor: a megabyte costs a few hundred milliseconds each time. A field that holds long
// texts in part keeps, of a text longer than LongTextHeldWhole characters, only a stretch
// around the cursor in the line edit and the rest beside it. The stretch moves along as the
// cursor nears one of its ends; Home and End (with Shift too), select all, copy, cut and
// every edit act on the whole text. A text up to LongTextHeldWhole characters is the line
// edit's own, exactly as before.
inline constexpr qsizetype LongTextHeldWhole = 4096;

// Lets `field` take texts of any length, held in part where they are long. Called before
// anything else connects to the field's signals, so that the whole text is in place when
// they see a change.
void HoldLongTextInPart(QLineEdit& field);

// The field's whole text: the stretch it holds with what lies before and after it.
QString WholeText(const QLineEdit& field);

// Gives the field a whole new text, the cursor at its end, as QLineEdit::setText does.
void SetWholeText(QLineEdit& field, const QString& text);

// As QLineEdit::insert: `text` replaces the selection of the whole text, or goes in at the
// cursor, and counts as the user's edit.
void InsertIntoWholeText(QLineEdit& field, const QString& text);

// The selection of the whole text onto the clipboard; cut removes it too, as the user's edit.
void CopyWholeSelection(QLineEdit& field);
void CutWholeSelection(QLineEdit& field);
