#pragma once

#include <functional>

#include <QFont>
#include <QString>

class QLineEdit;

// Where a number does not fit its box in the box's own font, it is drawn in the same face at
// smaller pixel sizes down to a floor that still reads, and below that narrower down to a
// floor of its own, so that it is never scrolled or cut into another number.
inline constexpr int SmallestFittingPixelSize = 9;
inline constexpr int NarrowestFittingStretch = 60;  // percent of the face's own width

// The first font of that row, starting with `font` itself, in which `fits` holds; the last
// one where none does. A text that fits its box keeps the box's own font, pixel for pixel.
QFont FittingFont(const QFont& font, const std::function<bool(const QFont&)>& fits);

// The start of `text` that a box `width` pixels wide can show of it in `font` or any smaller
// font of that row: a text far too long for the box is measured and drawn only this far,
// so that a text of any length costs no more than one that just does not fit. A text that
// might fit is returned whole.
QString ShownPart(const QString& text, const QFont& font, int width);

// Whether `text` stands whole in `field` in `font`: the field shows it without scrolling.
bool FitsInField(const QLineEdit& field, const QFont& font, const QString& text);

// Whether `text` stands whole, not elided, in a grid cell's text area `width` pixels wide.
bool FitsInCell(int width, const QFont& font, const QString& text);
