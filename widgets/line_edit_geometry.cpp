/*
 * Rebuilds a line edit's frame option and asks the field's style for the contents rectangle.
 */
#include "widgets/line_edit_geometry.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

QRect LineEditContents(const QLineEdit& field) {
    // The option a line edit draws its frame with.
    QStyleOptionFrame frame;
    frame.initFrom(&field);
    // Must follow initFrom, which sets the full widget rectangle; this one leaves out the field's
    // contents margins.
    frame.rect = field.contentsRect();
    frame.lineWidth = field.hasFrame()
                          ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &field)
                          : 0;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    if (field.isReadOnly()) {
        frame.state |= QStyle::State_ReadOnly;
    }
    frame.features = QStyleOptionFrame::None;
    return field.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &field);
}
