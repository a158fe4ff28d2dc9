/*
 * Lets an action that opens failure boxes run to its end without a user. For as long as the action
 * runs, a filter on the whole application watches for such boxes, notes what each one shows and
 * queues the click that closes it. The notes gather in the filter and are handed back once it is
 * removed.
 */
#include "failure_boxes.h"

#include <QAbstractButton>
#include <QEvent>
#include <QMessageBox>

#include "widgets/guarded_handler.h"

namespace {

// Sees every widget shown in the application; a failure box is noted and its OK button
// clicked from the box's own event loop, once that runs.
class TBoxCloser : public QObject {
  public:
    TFailureBoxesSeen Seen;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        // The box is known by its object name, so other message boxes are neither counted nor
        // closed.
        if (event->type() != QEvent::Show || box == nullptr ||
            box->objectName() != QLatin1String(FailureBoxName)) {
            return false;
        }
        ++Seen.Count;
        TFailureBoxSeen& last = Seen.Last;
        last.Shown = true;
        last.Caption = box->windowTitle();
        last.Text = box->text();
        last.Icon = box->icon();
        last.Buttons = static_cast<int>(box->buttons().size());
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        last.OkButton = ok != nullptr;
        // With the box as context, the queued call is dropped if the box is destroyed before it
        // runs.
        QMetaObject::invokeMethod(
            box,
            [box, ok] {
                if (ok != nullptr) {
                    ok->click();
                } else {
                    box->reject();
                }
            },
            Qt::QueuedConnection);
        // The event is only observed: false lets it go on to the box, which still has to show.
        return false;
    }
};

}  // namespace

TFailureBoxesSeen FailureBoxesClosedDuring(const std::function<void()>& action) {
    TBoxCloser closer;
    QApplication::instance()->installEventFilter(&closer);
    action();
    QApplication::instance()->removeEventFilter(&closer);
    return closer.Seen;
}
