/*
 * Paints the whole group box without the style, the frame first and the caption over its top line.
 */
#include "widgets/group_box.h"

#include <QPainter>

namespace {

constexpr int CaptionLeft = 8;

}  // namespace

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent) {}

void TGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The etched line: a shadow line with a light one just inside it.
    const QRect frame = rect().adjusted(0, metrics.height() / 2, -1, -1);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    // A one-pixel pen reaches one pixel past the width: in a box 100 wide the dark line spans
    // columns 0 to 98, this one 1 to 99.
    painter.drawRect(frame.adjusted(1, 1, 0, 0));

    const QString caption = title();
    const QRect captionCell(CaptionLeft, 0, metrics.horizontalAdvance(caption), metrics.height());
    // Blanks the frame behind the caption, so it comes after both lines and before the text.
    painter.fillRect(captionCell, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(captionCell, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
}
