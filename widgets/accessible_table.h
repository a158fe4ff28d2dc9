#pragma once

#include <map>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QItemSelectionModel>
#include <QPointer>

class QTableView;

// A table view as assistive technology sees it: every cell is named after its place and its
// text, "Buch, Gewicht: 5" from the column's and the row's header texts (which the view may
// keep hidden), and offers no action of its own. The children are laid out as Qt's own table
// lays them out, the corner, the column headers and then each row's header and cells, so the
// view's focus and selection events point at the right child.
class TAccessibleTable : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit TAccessibleTable(QTableView* view);
    ~TAccessibleTable() override;
    TAccessibleTable(const TAccessibleTable&) = delete;
    TAccessibleTable& operator=(const TAccessibleTable&) = delete;

    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

  private:
    QTableView* View() const;
    // Row and column -1 stand for the header row and the header column.
    QAccessibleInterface* Part(int row, int column) const;
    bool Select(int firstRow, int firstColumn, int lastRow, int lastColumn,
                QItemSelectionModel::SelectionFlags how);
    void ForgetParts();

    mutable std::map<int, QAccessible::Id> parts_;  // by child index
};

// What a cell of the view is called without its text ("Buch, Gewicht"), and with it.
QString CellPlace(const QTableView& view, const QModelIndex& index);
QString CellName(const QTableView& view, const QModelIndex& index);
