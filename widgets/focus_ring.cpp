/*
 * Puts a focus ring on a line edit by filtering its events. A focus change requests a repaint;
 * when a focused field is to paint, the filter runs that painting itself and then draws the ring
 * on top. DrawFocusRing keeps no state and works on whatever box it is given.
 */
#include "widgets/focus_ring.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>

#include "widgets/line_edit_geometry.h"

namespace {

constexpr int RingWidth = 2;

class TFocusRing : public QObject {
  public:
    explicit TFocusRing(QLineEdit& field) : QObject(&field), field_(field) {
        field_.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &field_) {
            return false;
        }
        switch (event->type()) {
            case QEvent::FocusIn:
            case QEvent::FocusOut:
                field_.update();
                return false;
            case QEvent::Paint:
                if (!field_.hasFocus()) {
                    return false;
                }
                // The field paints itself first, then the ring goes over its edge.
                static_cast<QObject&>(field_).event(event);
                {
                    QPainter painter(&field_);
                    DrawFocusRing(painter, LineEditContents(field_), field_.palette());
                }
                // The field has already painted; passing the event on would paint it again, over
                // the ring.
                return true;
            default:
                return false;
        }
    }

  private:
    QLineEdit& field_;
};

}  // namespace

void DrawFocusRing(QPainter& painter, const QRect& box, const QPalette& palette) {
    const QColor colour = palette.color(QPalette::Text);
    const int w = box.width();
    const int h = box.height();
    painter.fillRect(QRect(box.left(), box.top(), w, RingWidth), colour);
    // QRect's bottom() is the last row inside: a box 20 high from top 0 has bottom 19, so this bar
    // starts at 18.
    painter.fillRect(QRect(box.left(), box.bottom() - RingWidth + 1, w, RingWidth), colour);
    painter.fillRect(QRect(box.left(), box.top(), RingWidth, h), colour);
    painter.fillRect(QRect(box.right() - RingWidth + 1, box.top(), RingWidth, h), colour);
}

void ShowFocusRing(QLineEdit& field) {
    // The field, as QObject parent, deletes it.
    new TFocusRing(field);
}
