#include "widgets/window_item_table.h"

#include <QLineEdit>

#include "widgets/long_text.h"
#include "widgets/string_grid.h"
#include "widgets/text_origins.h"

namespace {

// As QString::toStdString, without the byte array in between for the plain ASCII that
// numbers are written in: the search reads every cell at every press.
std::string Utf8(const QString& text) {
    std::string bytes(static_cast<std::size_t>(text.size()), '\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        if (unit >= 0x80) {
            return text.toStdString();
        }
        bytes[static_cast<std::size_t>(i)] = static_cast<char>(unit);
    }
    return bytes;
}

}  // namespace

TWindowItemTable::TWindowItemTable(TStringGrid& grid, QLineEdit& capacity, TTextOrigins* origins)
    : grid_(grid), capacity_(capacity), origins_(origins) {
    capacityChanged_ =
        QObject::connect(&capacity_, &QLineEdit::textChanged, [this] { ++capacityRevision_; });
}

TWindowItemTable::~TWindowItemTable() {
    QObject::disconnect(capacityChanged_);
}

std::string TWindowItemTable::CellText(int column, int row) const {
    CheckItemCell(column, row);
    if (origins_ != nullptr) {
        origins_->NoteCell(column, row);
    }
    return Utf8(grid_.Cell(column, row));
}

void TWindowItemTable::SetCellText(int column, int row, const std::string& text) {
    CheckItemCell(column, row);
    grid_.SetCell(column, row, QString::fromStdString(text));
}

std::string TWindowItemTable::CapacityText() const {
    if (origins_ != nullptr) {
        origins_->NoteField(capacity_);
    }
    return Utf8(WholeText(capacity_));
}

std::uint64_t TWindowItemTable::Revision() const {
    // Both counters only grow, so their sum changes whenever either does.
    return grid_.Revision() + capacityRevision_;
}
