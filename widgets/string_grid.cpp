/*
 * Reads, writes, copies, pastes and clears the grid's cells as text and decides what its keys do.
 * Pasting and clearing write through SetCell, and the itemChanged signals that follow advance the
 * revision. Both emit StepBegins before their writes and StepEnds after them, so that a listener
 * can take the whole as one change; a closing editor emits StepEnds alone. The enter mode is
 * settled when an editor opens and reset when it closes.
 */
#include "widgets/string_grid.h"

#include <algorithm>

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include "widgets/guarded_handler.h"
#include "widgets/live_edit_delegate.h"
#include "widgets/paste_shape.h"
#include "widgets/undo_keys.h"

TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(parent) {
    setItemDelegate(new TLiveEditDelegate(this));
    connect(this, &QTableWidget::itemChanged, this, [this] { ++revision_; });
}

QString TStringGrid::Cell(int column, int row) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell != nullptr ? cell->text() : QString();
}

void TStringGrid::SetCell(int column, int row, const QString& text) {
    // An existing item is kept and only its text changes, so its other properties survive. Only a
    // cell without an item gets a new one, which the table then owns.
    if (QTableWidgetItem* cell = item(row, column)) {
        cell->setText(text);
    } else {
        setItem(row, column, new QTableWidgetItem(text));
    }
}

bool TStringGrid::PasteCells(int column, int row, const TCellRows& rows) {
    const TPastePlan plan = PlanPaste(rows, column, row, columnCount(), rowCount());
    if (plan.Refusal) {
        ShowFailure(window(), *plan.Refusal);
        return false;
    }
    emit StepBegins();
    for (int r = 0; r < plan.Rows.size(); ++r) {
        const QStringList& cells = plan.Rows[r];
        // Each row runs to its own length. In a paste at column 2, row 0, the text plan.Rows[1][3]
        // lands in column 5, row 1.
        for (int c = 0; c < cells.size(); ++c) {
            SetCell(column + c, row + r, cells[c]);
        }
    }
    emit StepEnds();
    return true;
}

QString TStringGrid::CopiedText() const {
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty() && !currentIndex().isValid()) {
        return QString();
    }
    // One rectangle is copied: the current cell when nothing is selected, otherwise the first
    // selected range.
    const QTableWidgetSelectionRange range =
        ranges.isEmpty() ? QTableWidgetSelectionRange(currentRow(), currentColumn(), currentRow(),
                                                      currentColumn())
                         : ranges.front();
    TCellRows rows;
    for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
        QStringList cells;
        for (int column = range.leftColumn(); column <= range.rightColumn(); ++column) {
            cells.append(Cell(column, row));
        }
        rows.append(cells);
    }
    return CopiedRows(rows);
}

void TStringGrid::MoveCurrentCell(int columns, int rows) {
    if (!currentIndex().isValid()) {
        return;
    }
    // In a grid of 5 columns, a move by 1 from column 4 gives clamp(5, 0, 4) = 4, so the cell
    // stays. The valid current index checked above means there is at least one column and one row,
    // which keeps clamp's upper bound from falling below 0.
    const int column = std::clamp(currentColumn() + columns, 0, columnCount() - 1);
    const int row = std::clamp(currentRow() + rows, 0, rowCount() - 1);
    setCurrentCell(row, column, QItemSelectionModel::ClearAndSelect);
}

void TStringGrid::keyboardSearch(const QString& /*search*/) {
    // A typed key that did not start editing goes nowhere else: no other cell is sought.
}

bool TStringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // Read before the base call, which itself changes the state when it opens an editor.
    const bool opening = state() != EditingState;
    const bool enterMode = enterMode_;
    if (opening) {
        // Set ahead of the base call, so that code running while the editor opens already sees the
        // new mode.
        enterMode_ = trigger == AnyKeyPressed;
    }
    const bool edited = QTableWidget::edit(index, trigger, event);
    // No editor opened, so the mode goes back to what it was before the attempt.
    if (opening && !edited) {
        enterMode_ = enterMode;
    }
    return edited;
}

void TStringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    QTableWidget::closeEditor(editor, hint);
    enterMode_ = false;
    // Comes without a StepBegins: TTableHistory takes it as the end of the step that the editor's
    // changes opened.
    emit StepEnds();
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
    // Tested before the other keys. An ignored key event travels on to the parent widget, where an
    // accepted one would stop here.
    if (UndoKeyOf(*event) != TUndoKey::None) {
        event->ignore();  // for the window's history of the table
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(CopiedText());
    } else if (event->matches(QKeySequence::Paste)) {
        const QString pasted = QGuiApplication::clipboard()->text();
        if (!pasted.isEmpty() && currentIndex().isValid()) {
            PasteCells(currentColumn(), currentRow(), PastedRows(pasted));
        }
    } else if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) &&
               (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // The keypad's Delete counts as well, because its modifier is masked out; with Shift, Ctrl
        // or Alt held the key goes to the base class.
        ClearSelectedCells();
    } else {
        // The base class decides whether the event is accepted, so the accept() below is skipped.
        QTableWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

// Clearing a cell that was never written gives it an empty item. TTableHistory compares texts, so
// clearing cells that are already empty adds no step there.
void TStringGrid::ClearSelectedCells() {
    emit StepBegins();
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty() && currentIndex().isValid()) {
        SetCell(currentColumn(), currentRow(), QString());
    }
    for (const QTableWidgetSelectionRange& range : ranges) {
        for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
            for (int column = range.leftColumn(); column <= range.rightColumn(); ++column) {
                SetCell(column, row, QString());
            }
        }
    }
    emit StepEnds();
}
