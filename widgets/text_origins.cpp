/*
 * Remembers the order in which fields and cells were read and moves the focus to the latest one
 * whose present text equals a refused text. Fields and cells are stamped from one shared counter,
 * which is what lets FocusRefused compare them with each other.
 */
#include "widgets/text_origins.h"

#include <QLineEdit>

#include "widgets/long_text.h"
#include "widgets/string_grid.h"

TTextOrigins::TTextOrigins(TStringGrid& grid, QObject* parent) : QObject(parent), grid_(grid) {}

void TTextOrigins::NoteField(QLineEdit& field) {
    for (TFieldRead& read : fieldReads_) {
        if (read.Field == &field) {
            read.Read = ++reads_;
            return;
        }
    }
    fieldReads_.push_back({&field, ++reads_});
}

void TTextOrigins::NoteCell(int column, int row) {
    CheckItemCell(column, row);
    cellReads_[static_cast<std::size_t>(row * ItemCount + column)] = ++reads_;
}

bool TTextOrigins::FocusRefused(const std::string& refused) {
    std::uint64_t latest = 0;
    QLineEdit* field = nullptr;
    int cell = -1;
    // A field destroyed since its note leaves a null pointer and is passed over.
    for (const TFieldRead& read : fieldReads_) {
        if (read.Field != nullptr && read.Read > latest &&
            WholeText(*read.Field).toStdString() == refused) {
            latest = read.Read;
            field = read.Field;
        }
    }
    for (int index = 0; index < static_cast<int>(cellReads_.size()); ++index) {
        const std::uint64_t read = cellReads_[static_cast<std::size_t>(index)];
        // A cell never read has stamp 0 and cannot exceed latest. If a matching field has stamp 4
        // and a matching cell 7, the cell wins and the field is cleared.
        if (read > latest &&
            grid_.Cell(index % ItemCount, index / ItemCount).toStdString() == refused) {
            latest = read;
            field = nullptr;
            cell = index;
        }
    }
    if (field != nullptr) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
        return true;
    }
    if (cell >= 0) {
        grid_.setFocus(Qt::OtherFocusReason);
        grid_.setCurrentCell(cell / ItemCount, cell % ItemCount,
                             QItemSelectionModel::ClearAndSelect);
        return true;
    }
    return false;
}
