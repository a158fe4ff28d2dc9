#include "widgets/window_item_table.h"

#include <stdexcept>

#include <QLineEdit>

#include "widgets/string_grid.h"

namespace {

void CheckCell(int column, int row) {
    if (column < 0 || column >= ItemCount || row < 0 || row > 1) {
        throw std::out_of_range("item table cell outside 10 columns and 2 rows");
    }
}

}  // namespace

TWindowItemTable::TWindowItemTable(TStringGrid& grid, QLineEdit& capacity)
    : grid_(grid), capacity_(capacity) {
    capacityChanged_ =
        QObject::connect(&capacity_, &QLineEdit::textChanged, [this] { ++capacityRevision_; });
}

TWindowItemTable::~TWindowItemTable() {
    QObject::disconnect(capacityChanged_);
}

std::string TWindowItemTable::CellText(int column, int row) const {
    CheckCell(column, row);
    return grid_.Cell(column, row).toStdString();
}

void TWindowItemTable::SetCellText(int column, int row, const std::string& text) {
    CheckCell(column, row);
    grid_.SetCell(column, row, QString::fromStdString(text));
}

std::string TWindowItemTable::CapacityText() const {
    return capacity_.text().toStdString();
}

std::uint64_t TWindowItemTable::Revision() const {
    // Both counters only grow, so their sum changes whenever either does.
    return grid_.Revision() + capacityRevision_;
}
