#pragma once

#include <cstdint>

#include <QMetaObject>

#include "knapsack/item_table.h"

class QLineEdit;
class TStringGrid;
class TTextOrigins;

// The item table as the window holds it: the texts of the grid's cells and of the capacity
// field, read afresh at every call. Texts pass as UTF-8. Each text read is noted in
// `origins`, where given, so that a refused one can be shown where it stands.
class TWindowItemTable : public TItemTable {
  public:
    TWindowItemTable(TStringGrid& grid, QLineEdit& capacity, TTextOrigins* origins = nullptr);
    ~TWindowItemTable() override;
    TWindowItemTable(const TWindowItemTable&) = delete;
    TWindowItemTable& operator=(const TWindowItemTable&) = delete;

    std::string CellText(int column, int row) const override;
    void SetCellText(int column, int row, const std::string& text) override;
    std::string CapacityText() const override;
    std::uint64_t Revision() const override;

  private:
    TStringGrid& grid_;
    QLineEdit& capacity_;
    TTextOrigins* origins_;
    std::uint64_t capacityRevision_ = 0;
    QMetaObject::Connection capacityChanged_;
};
