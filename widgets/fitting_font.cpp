#include "widgets/fitting_font.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QtMath>
#include <algorithm>

#include "widgets/line_edit_geometry.h"

namespace {

// What a line edit shows of a text: control characters other than the tab as blanks.
QString ShownInField(const QString& text) {
    QString shown = text;
    for (QChar& c : shown) {
        if (c.unicode() < 0x20 && c != QLatin1Char('\t')) {
            c = QLatin1Char(' ');
        }
    }
    return shown;
}

// The width of the line a line edit has for its text.
int FieldTextWidth(const QLineEdit& field) {
    const QMargins margins = field.textMargins();
    return LineEditContents(field).width() - margins.left() - margins.right() -
           2 * LineEditTextMargin;
}

}  // namespace

QString ShownPart(const QString& text, const QFont& font, int width) {
    // Far more characters than a box of that width shows; only where even these fit (in
    // the narrowest font) is the whole text measured.
    const qsizetype measured = std::max<qsizetype>(64, 4 * static_cast<qsizetype>(width));
    if (text.size() <= measured) {
        return text;
    }
    QFont narrowest = font;
    if (font.pixelSize() > 0) {
        narrowest.setPixelSize(std::min(font.pixelSize(), SmallestFittingPixelSize));
        narrowest.setStretch(NarrowestFittingStretch);
    }
    const QString start = text.left(measured);
    return QFontMetricsF(narrowest).horizontalAdvance(start) > width ? start : text;
}

QFont FittingFont(const QFont& font, const std::function<bool(const QFont&)>& fits) {
    if (fits(font) || font.pixelSize() <= 0) {
        return font;
    }
    QFont smaller = font;
    for (int size = font.pixelSize() - 1; size >= SmallestFittingPixelSize; --size) {
        smaller.setPixelSize(size);
        if (fits(smaller)) {
            return smaller;
        }
    }
    smaller.setPixelSize(std::min(font.pixelSize(), SmallestFittingPixelSize));
    for (int stretch = 95; stretch >= NarrowestFittingStretch; stretch -= 5) {
        smaller.setStretch(stretch);
        if (fits(smaller)) {
            return smaller;
        }
    }
    return smaller;
}

bool FitsInField(const QLineEdit& field, const QFont& font, const QString& text) {
    // The field scrolls once its text and the one-pixel cursor after it are wider than
    // its line, the text's width rounded to whole pixels.
    const qreal advance = QFontMetricsF(font).horizontalAdvance(ShownInField(text));
    return qRound(advance) + 1 <= FieldTextWidth(field);
}

bool FitsInCell(int width, const QFont& font, const QString& text) {
    return QFontMetricsF(font).horizontalAdvance(text) <= width;
}
