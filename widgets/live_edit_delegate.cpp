#include "widgets/live_edit_delegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

QWidget* TLiveEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* lineEdit = qobject_cast<QLineEdit*>(editor)) {
        auto* self = const_cast<TLiveEditDelegate*>(this);
        connect(lineEdit, &QLineEdit::textEdited, self,
                [self, lineEdit] { emit self->commitData(lineEdit); });
    }
    return editor;
}

void TLiveEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // Each commit changes the model, and the view then hands the model's text back to the
    // editor; setting an equal text would only move the cursor to the end.
    if (auto* lineEdit = qobject_cast<QLineEdit*>(editor)) {
        if (lineEdit->text() == index.data(Qt::EditRole).toString()) {
            return;
        }
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

bool TLiveEditDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor != nullptr && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            // The editor lives on the grid's viewport, the grid is the viewport's parent.
            QWidget* grid =
                editor->parentWidget() ? editor->parentWidget()->parentWidget() : nullptr;
            emit commitData(editor);
            emit closeEditor(editor, NoHint);
            if (grid != nullptr) {
                QKeyEvent leave(QEvent::KeyPress, key->key(), key->modifiers());
                QApplication::sendEvent(grid, &leave);
            }
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
