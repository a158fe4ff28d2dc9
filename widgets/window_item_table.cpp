#include "widgets/window_item_table.h"

#include <QLineEdit>

#include "widgets/string_grid.h"

TWindowItemTable::TWindowItemTable(TStringGrid& grid, QLineEdit& capacity)
    : grid_(grid), capacity_(capacity) {
    capacityChanged_ =
        QObject::connect(&capacity_, &QLineEdit::textChanged, [this] { ++capacityRevision_; });
}

TWindowItemTable::~TWindowItemTable() {
    QObject::disconnect(capacityChanged_);
}

std::string TWindowItemTable::CellText(int column, int row) const {
    CheckItemCell(column, row);
    return grid_.Cell(column, row).toStdString();
}

void TWindowItemTable::SetCellText(int column, int row, const std::string& text) {
    CheckItemCell(column, row);
    grid_.SetCell(column, row, QString::fromStdString(text));
}

std::string TWindowItemTable::CapacityText() const {
    return capacity_.text().toStdString();
}

std::uint64_t TWindowItemTable::Revision() const {
    // Both counters only grow, so their sum changes whenever either does.
    return grid_.Revision() + capacityRevision_;
}
