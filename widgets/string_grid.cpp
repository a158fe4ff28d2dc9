#include "widgets/string_grid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include "widgets/live_edit_delegate.h"

TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(parent) {
    setItemDelegate(new TLiveEditDelegate(this));
    connect(this, &QTableWidget::itemChanged, this, [this] { ++revision_; });
}

QString TStringGrid::Cell(int column, int row) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell != nullptr ? cell->text() : QString();
}

void TStringGrid::SetCell(int column, int row, const QString& text) {
    if (QTableWidgetItem* cell = item(row, column)) {
        cell->setText(text);
    } else {
        setItem(row, column, new QTableWidgetItem(text));
    }
}

void TStringGrid::PasteCells(int column, int row, const TCellRows& rows) {
    for (int r = 0; r < rows.size() && row + r < rowCount(); ++r) {
        const QStringList& cells = rows[r];
        for (int c = 0; c < cells.size() && column + c < columnCount(); ++c) {
            SetCell(column + c, row + r, cells[c]);
        }
    }
}

QString TStringGrid::CopiedText() const {
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty() && !currentIndex().isValid()) {
        return QString();
    }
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

void TStringGrid::keyboardSearch(const QString& /*search*/) {
    // A typed key that did not start editing goes nowhere else: no other cell is sought.
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(CopiedText());
    } else if (event->matches(QKeySequence::Paste)) {
        const QString pasted = QGuiApplication::clipboard()->text();
        if (!pasted.isEmpty() && currentIndex().isValid()) {
            PasteCells(currentColumn(), currentRow(), PastedRows(pasted));
        }
    } else if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) &&
               (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        ClearSelectedCells();
    } else {
        QTableWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TStringGrid::ClearSelectedCells() {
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
}
