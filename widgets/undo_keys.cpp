/*
 * Recognises the undo and redo keys and lets a field act on them itself. UndoInField attaches a
 * filter that claims such a key at its ShortcutOverride event and handles it at the KeyPress: on
 * the field's own text while that has a step left, otherwise through the caller's function.
 */
#include "widgets/undo_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

TUndoKey UndoKeyOf(const QKeyEvent& key) {
    // Modifiers are compared exactly, so Ctrl+Alt+Z gives None; only the keypad flag is
    // disregarded.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_Z && modifiers == Qt::ControlModifier) {
        return TUndoKey::Undo;
    }
    if ((key.key() == Qt::Key_Y && modifiers == Qt::ControlModifier) ||
        (key.key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier))) {
        return TUndoKey::Redo;
    }
    return TUndoKey::None;
}

namespace {

class TFieldUndo : public QObject {
  public:
    TFieldUndo(QLineEdit& field, std::function<void(TUndoKey)> beyond)
        : QObject(&field), field_(field), beyond_(std::move(beyond)) {
        field_.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &field_ ||
            (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        const TUndoKey undoKey = UndoKeyOf(*key);
        if (undoKey == TUndoKey::None) {
            return false;
        }
        if (event->type() == QEvent::ShortcutOverride) {
            key->accept();  // the key comes to the field, not to a shortcut
            return true;
        }
        const bool own =
            undoKey == TUndoKey::Undo ? field_.isUndoAvailable() : field_.isRedoAvailable();
        // A read-only field passes the key on even if it has steps left. Without a `beyond` the
        // key is still consumed.
        if (own && !field_.isReadOnly()) {
            undoKey == TUndoKey::Undo ? field_.undo() : field_.redo();
        } else if (beyond_) {
            beyond_(undoKey);
        }
        return true;
    }

  private:
    QLineEdit& field_;
    std::function<void(TUndoKey)> beyond_;
};

}  // namespace

void UndoInField(QLineEdit& field, std::function<void(TUndoKey)> beyond) {
    // The field is the filter's parent and deletes it.
    new TFieldUndo(field, std::move(beyond));
}
