#pragma once

class QLineEdit;
class QPainter;
class QPalette;
class QRect;

// The window's focus indicator: a ring two pixels wide just inside a box, in the palette's
// text colour, so that it stands out at least 3 : 1 against the white of a field or cell and
// against the highlight of a selected cell (the focus appearance rule of WCAG 2.2).
void DrawFocusRing(QPainter& painter, const QRect& box, const QPalette& palette);

// Draws the ring inside the field's frame while the field has the keyboard focus; without
// the focus the field looks as it always did.
void ShowFocusRing(QLineEdit& field);
