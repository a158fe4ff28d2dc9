/*
 * An event filter takes over a line edit's paste keys, middle-button paste and context menu, and
 * leads their pastes into one method. That method splits the clipboard text into cells and offers
 * a block to the field's block taker. A single value, or a block that no taker accepts, goes into
 * the field as text. Menu copy and cut use the whole-text functions, because the field may hold
 * only a stretch of its text.
 */
#include "widgets/spreadsheet_paste.h"

#include <initializer_list>
#include <utility>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include "widgets/long_text.h"

namespace {

class TSpreadsheetPaste : public QObject {
  public:
    TSpreadsheetPaste(QLineEdit& field, TBlockTaker takeBlock)
        : QObject(&field), field_(field), takeBlock_(std::move(takeBlock)) {
        field_.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A read-only field keeps its own handling of these events, menu included.
        if (watched != &field_ || field_.isReadOnly()) {
            return false;
        }
        switch (event->type()) {
            case QEvent::KeyPress:
                if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
                    Paste(QClipboard::Clipboard);
                    // Returning true keeps the event from the line edit, which would otherwise
                    // paste a second time.
                    return true;
                }
                return false;
            case QEvent::MouseButtonRelease: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                if (mouse->button() != Qt::MiddleButton ||
                    !QGuiApplication::clipboard()->supportsSelection()) {
                    return false;
                }
                // The insertion replaces a selection, so the selection is dropped first and the
                // text goes in where the button was released.
                field_.deselect();
                field_.setCursorPosition(field_.cursorPositionAt(mouse->position().toPoint()));
                Paste(QClipboard::Selection);
                return true;
            }
            case QEvent::ContextMenu:
                ShowContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
                return true;
            default:
                return false;
        }
    }

  private:
    void Paste(QClipboard::Mode mode) {
        const QString pasted = QGuiApplication::clipboard()->text(mode);
        // Inserting an empty text would still remove the selection.
        if (pasted.isEmpty()) {
            return;
        }
        const TCellRows rows = PastedRows(pasted);
        // The order matters: a single value never reaches the taker, and an unset taker is not
        // called. When the taker returns false, the block falls through to the field.
        if (!IsSingleValue(rows) && takeBlock_ && takeBlock_(rows)) {
            return;
        }
        InsertIntoWholeText(field_, PastedIntoField(pasted));
    }

    // The field's own menu, its "Paste" (the entry named with the paste keys) pasting as the
    // keys do, its "Copy" and "Cut" taking the whole text's selection as the keys do. It
    // pops up and goes on its own, as the field's menu does.
    void ShowContextMenu(const QPoint& where) {
        QMenu* menu = field_.createStandardContextMenu();
        const auto keys = [](QKeySequence::StandardKey key) {
            return QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
        };
        const std::initializer_list<std::pair<QKeySequence::StandardKey, const char*>> entries = {
            {QKeySequence::Paste, "edit-paste"},
            {QKeySequence::Copy, "edit-copy"},
            {QKeySequence::Cut, "edit-cut"}};
        for (QAction* action : menu->actions()) {
            for (const auto& [key, name] : entries) {
                // An entry is recognised by its object name or by the shortcut after the tab in
                // its text, such as a tab and "Ctrl+V".
                if (action->objectName() != QLatin1String(name) &&
                    !action->text().endsWith(keys(key))) {
                    continue;
                }
                action->setObjectName(QLatin1String(name));
                // Without this, the line edit's own slot would run beside the new one and act
                // twice, on the held stretch too.
                disconnect(action, &QAction::triggered, nullptr, nullptr);
                connect(action, &QAction::triggered, this, [this, key = key] {
                    if (key == QKeySequence::Paste) {
                        Paste(QClipboard::Clipboard);
                    } else if (key == QKeySequence::Copy) {
                        CopyWholeSelection(field_);
                    } else {
                        CutWholeSelection(field_);
                    }
                });
            }
        }
        // popup returns at once, so the menu has to delete itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(where);
    }

    QLineEdit& field_;
    TBlockTaker takeBlock_;
};

}  // namespace

void PasteLikeASpreadsheet(QLineEdit& field, TBlockTaker takeBlock) {
    // The field is the filter's parent and deletes it, so nothing else has to keep the pointer.
    new TSpreadsheetPaste(field, std::move(takeBlock));
}
