#include "widgets/string_grid.h"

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
