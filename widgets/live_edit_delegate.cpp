#include "widgets/live_edit_delegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPersistentModelIndex>

#include "widgets/fitting_font.h"
#include "widgets/focus_ring.h"
#include "widgets/spreadsheet_paste.h"
#include "widgets/string_grid.h"
#include "widgets/whole_text_field.h"

void TLiveEditDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    cell.state &= ~QStyle::State_HasFocus;  // the style's own mark is too faint to see
    QStyledItemDelegate::paint(painter, cell, index);
    if (option.state & QStyle::State_HasFocus) {
        DrawFocusRing(*painter, option.rect, option.palette);
    }
}

void TLiveEditDelegate::initStyleOption(QStyleOptionViewItem* option,
                                        const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->rect.isEmpty()) {
        return;
    }
    // The style elides a text wider than the cell's text area, the cell less a margin on
    // either side; such a text is drawn smaller instead.
    const QStyle* style =
        option->widget != nullptr ? option->widget->style() : QApplication::style();
    const int margin =
        style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option->widget) + 1;
    const int width =
        style->subElementRect(QStyle::SE_ItemViewItemText, option, option->widget).width() -
        2 * margin;
    const QString text = option->text;
    const QFont fitting =
        FittingFont(option->font, [&](const QFont& font) { return FitsInCell(width, font, text); });
    if (fitting != option->font) {
        option->font = fitting;
        option->fontMetrics = QFontMetrics(fitting);
    }
}

QWidget* TLiveEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                         const QModelIndex& index) const {
    // A plain line edit: the toolkit's own editor widens itself over the next cells as the
    // text grows, and a click meant for the next cell would land in it.
    auto* editor = new QLineEdit(parent);
    editor->setFrame(
        editor->style()->styleHint(QStyle::SH_ItemView_DrawDelegateFrame, nullptr, editor));
    auto* self = const_cast<TLiveEditDelegate*>(this);
    connect(editor, &QLineEdit::textEdited, self,
            [self, editor] { emit self->commitData(editor); });
    KeepTextWhole(*editor);
    ShowFocusRing(*editor);
    // A block of cells pasted into the editor fills the grid from the editor's cell.
    auto* grid = qobject_cast<TStringGrid*>(parent->parentWidget());
    const QPersistentModelIndex cell(index);
    PasteLikeASpreadsheet(*editor, [self, editor, grid, cell](const TCellRows& rows) {
        if (grid == nullptr || !cell.isValid()) {
            return false;
        }
        emit self->closeEditor(editor, NoHint);
        grid->PasteCells(cell.column(), cell.row(), rows);
        return true;
    });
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
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // At once: closed later, the editor would still take the keys and clicks that
            // follow in the same burst.
            emit commitData(editor);
            emit closeEditor(editor, SubmitModelCache);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
