#include "widgets/live_edit_delegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPersistentModelIndex>

#include "widgets/fitting_font.h"
#include "widgets/focus_ring.h"
#include "widgets/long_text.h"
#include "widgets/spreadsheet_paste.h"
#include "widgets/string_grid.h"
#include "widgets/table_history.h"
#include "widgets/undo_keys.h"
#include "widgets/whole_text_field.h"

namespace {

// The editor lives on the grid's viewport, the grid is the viewport's parent.
TStringGrid* GridOf(const QWidget* editor) {
    return editor->parentWidget() != nullptr
               ? qobject_cast<TStringGrid*>(editor->parentWidget()->parentWidget())
               : nullptr;
}

TTableHistory* HistoryOf(const QWidget* grid) {
    return grid != nullptr ? grid->window()->findChild<TTableHistory*>() : nullptr;
}

// Where an arrow key moves the current cell: columns, rows.
bool ArrowMove(const QKeyEvent& key, int& columns, int& rows) {
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    columns = key.key() == Qt::Key_Left ? -1 : key.key() == Qt::Key_Right ? 1 : 0;
    rows = key.key() == Qt::Key_Up ? -1 : key.key() == Qt::Key_Down ? 1 : 0;
    return columns != 0 || rows != 0;
}

}  // namespace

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
    // A text far longer than the cell can show is measured, and handed to the style, only as
    // far as the cell could show it: its start is all that the cell shows of it.
    option->text = ShownPart(option->text, option->font, option->rect.width());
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
    // A cell holds any text: opened, none of it may be cut, and a long one answers at once.
    HoldLongTextInPart(*editor);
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
    // Undo and redo act on the editor's text first, then, once it has none left, on the
    // table's history, the editor closed.
    UndoInField(*editor, [self, editor, grid](TUndoKey key) {
        emit self->commitData(editor);
        emit self->closeEditor(editor, NoHint);
        if (TTableHistory* history = HistoryOf(grid)) {
            key == TUndoKey::Undo ? history->Undo() : history->Redo();
        }
    });
    connect(editor, &QLineEdit::textChanged, self, [self, editor] {
        // An undo in the editor changes its text without an edit: it counts all the same.
        if (editor->isUndoAvailable() || editor->isRedoAvailable()) {
            emit self->commitData(editor);
        }
    });
    return editor;
}

void TLiveEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // Each commit changes the model, and the view then hands the model's text back to the
    // editor; setting an equal text would only move the cursor to the end.
    if (auto* lineEdit = qobject_cast<QLineEdit*>(editor)) {
        const QString text = index.data(Qt::EditRole).toString();
        if (WholeText(*lineEdit) != text) {
            SetWholeText(*lineEdit, text);
        }
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void TLiveEditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const {
    if (auto* lineEdit = qobject_cast<QLineEdit*>(editor)) {
        model->setData(index, WholeText(*lineEdit), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

bool TLiveEditDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor == nullptr || event->type() != QEvent::KeyPress) {
        return QStyledItemDelegate::eventFilter(object, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    TStringGrid* grid = GridOf(editor);
    const bool enterMode = grid != nullptr && grid->InEnterMode();
    int columns = 0;
    int rows = 0;
    if (enterMode && ArrowMove(*key, columns, rows)) {
        // A cell typed over ends on an arrow key, which then moves as it does on the grid.
        emit commitData(editor);
        emit closeEditor(editor, NoHint);
        grid->MoveCurrentCell(columns, rows);
        return true;
    }
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        const int step = key->key() == Qt::Key_Tab ? 1 : -1;
        emit commitData(editor);
        emit closeEditor(editor, NoHint);
        if (grid == nullptr) {
            return true;
        }
        const int next = grid->currentColumn() + step;
        if (enterMode && next >= 0 && next < grid->columnCount()) {
            grid->MoveCurrentCell(step, 0);
        } else {
            // From the last cell of a row typed over, or from any cell opened to edit, Tab
            // leaves the grid as it does on the grid itself.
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
        if (grid != nullptr) {
            grid->MoveCurrentCell(0, 1);
        }
        return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
