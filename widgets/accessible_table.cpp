/*
 * Presents a table view to assistive technology as a grid of parts: a corner, column headers, row
 * headers and cells. The table interface numbers the parts row by row, makes each one when first
 * asked for, and registers it with QAccessible, keeping only the id under its child index. Parts
 * hold a row and a column and read the model afresh on each call, so changed data needs no update
 * here. A change of shape, or the end of the table interface, deletes the registered parts.
 * Selection requests all go through one checked method, and an event filter names cell editors as
 * they open.
 */
#include "widgets/accessible_table.h"

#include <QChildEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

namespace {

// The corner, a header or a cell of a table view: row and column -1 stand for the headers.
class TTablePart : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    TTablePart(QTableView* view, int row, int column) : view_(view), row_(row), column_(column) {}

    bool IsCell() const { return row_ >= 0 && column_ >= 0; }
    QTableView* View() const { return view_; }
    int Row() const { return row_; }
    int Column() const { return column_; }

    bool isValid() const override {
        // Only the upper bounds are tested: -1 is below any count, so headers pass as long as
        // their other coordinate exists. A part still held after its row or column has gone
        // becomes invalid here, and a deleted view leaves view_ null.
        return view_ != nullptr && view_->model() != nullptr &&
               row_ < view_->model()->rowCount(view_->rootIndex()) &&
               column_ < view_->model()->columnCount(view_->rootIndex());
    }
    // Parts have no QObject behind them, so QAccessible knows them by registered id alone and the
    // table has to delete them itself.
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return view_ != nullptr ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) {
            return {};
        }
        if (IsCell()) {
            if (t == QAccessible::Name) {
                return CellName(*view_, Index());
            }
            if (t == QAccessible::Description) {
                return Index().data(Qt::AccessibleDescriptionRole).toString();
            }
            return {};
        }
        // The corner has no name, and headers answer to Name alone.
        if (t != QAccessible::Name || (row_ < 0 && column_ < 0)) {
            return {};
        }
        return row_ < 0 ? view_->model()->headerData(column_, Qt::Horizontal).toString()
                        : view_->model()->headerData(row_, Qt::Vertical).toString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid() || !IsCell()) {
            return {};  // the headers and the corner are not on screen
        }
        // visualRect is in viewport coordinates, while accessibility expects screen coordinates;
        // the size needs no mapping.
        const QRect cell = view_->visualRect(Index());
        return QRect(view_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::Role role() const override {
        if (IsCell()) {
            return QAccessible::Cell;
        }
        if (row_ < 0 && column_ < 0) {
            return QAccessible::Pane;
        }
        return row_ < 0 ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invisible = true;
            return state;
        }
        if (!IsCell()) {
            const bool columnsHidden = Hidden(view_->horizontalHeader());
            const bool rowsHidden = Hidden(view_->verticalHeader());
            // The corner lies where both headers meet, so hiding either one hides it.
            state.invisible = row_ < 0 && column_ < 0 ? columnsHidden || rowsHidden
                              : row_ < 0              ? columnsHidden
                                                      : rowsHidden;
            return state;
        }
        const QModelIndex index = Index();
        const QRect shown = view_->viewport()->rect();
        // A cell scrolled out of the viewport counts as invisible although its index is still
        // valid.
        state.invisible = !view_->isVisible() || !shown.intersects(view_->visualRect(index));
        state.focusable = view_->focusPolicy() != Qt::NoFocus;
        state.focused = view_->hasFocus() && view_->currentIndex() == index;
        const auto mode = view_->selectionMode();
        state.selectable = mode != QAbstractItemView::NoSelection;
        state.multiSelectable = mode == QAbstractItemView::MultiSelection;
        state.extSelectable = mode == QAbstractItemView::ExtendedSelection ||
                              mode == QAbstractItemView::ContiguousSelection;
        state.selected =
            view_->selectionModel() != nullptr && view_->selectionModel()->isSelected(index);
        // Both must allow it: the item through its flags and the view through its edit triggers.
        state.editable = (index.flags() & Qt::ItemIsEditable) != 0 &&
                         view_->editTriggers() != QAbstractItemView::NoEditTriggers;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface && IsCell()) {
            // The cast picks the second base class, whose address differs from that of this; a
            // bare void pointer to the object would be read as the wrong type.
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        return nullptr;  // no actions: a cell is edited by typing, not by an action
    }

    bool isSelected() const override {
        // isValid comes first because Index() goes through the view and its model without checking
        // either.
        return isValid() && view_->selectionModel() != nullptr &&
               view_->selectionModel()->isSelected(Index());
    }
    // The cell's name already says its column and row.
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

  private:
    static bool Hidden(const QHeaderView* header) {
        return header == nullptr || header->isHidden();
    }
    QModelIndex Index() const { return view_->model()->index(row_, column_, view_->rootIndex()); }

    QPointer<QTableView> view_;
    int row_;
    int column_;
};

// Names each cell editor after the cell it edits, once the editor is complete: the editor
// says its text itself.
class TEditorNamer : public QObject {
  public:
    explicit TEditorNamer(QTableView& view) : QObject(&view), view_(view) {
        // Cell editors are children of the viewport, not of the view, so the filter has to sit
        // there.
        view.viewport()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // ChildAdded would come too early, when the child may not be fully constructed and the
        // cast to QLineEdit could fail. ChildPolished comes later, with the editor's type known.
        if (event->type() == QEvent::ChildPolished) {
            auto* editor = qobject_cast<QLineEdit*>(static_cast<QChildEvent*>(event)->child());
            if (editor != nullptr && view_.currentIndex().isValid()) {
                // The editor is taken to belong to the current cell, so the name comes from the
                // current index and not from the editor's position.
                editor->setAccessibleName(CellPlace(view_, view_.currentIndex()));
            }
        }
        // The base class lets the event through, so the viewport still handles it.
        return QObject::eventFilter(watched, event);
    }

  private:
    QTableView& view_;
};

}  // namespace

// Needs a view with a model, as the header texts are read from it directly.
QString CellPlace(const QTableView& view, const QModelIndex& index) {
    const QString column = view.model()->headerData(index.column(), Qt::Horizontal).toString();
    const QString row = view.model()->headerData(index.row(), Qt::Vertical).toString();
    if (column.isEmpty() || row.isEmpty()) {
        // With at most one text present, joining them gives that text alone, or nothing, without a
        // stray comma.
        return column + row;
    }
    return column + QStringLiteral(", ") + row;
}

QString CellName(const QTableView& view, const QModelIndex& index) {
    // A model can give a spoken text that differs from the displayed one; the displayed text is
    // used only when that is empty.
    QString text = index.data(Qt::AccessibleTextRole).toString();
    if (text.isEmpty()) {
        text = index.data(Qt::DisplayRole).toString();
    }
    const QString place = CellPlace(view, index);
    // An empty cell still gets its place, as in "Buch, Gewicht: ", so that it can be told from its
    // neighbours.
    return place.isEmpty() ? text : place + QStringLiteral(": ") + text;
}

TAccessibleTable::TAccessibleTable(QTableView* view) : QAccessibleWidget(view, QAccessible::Table) {
    // The view owns the filter as its QObject parent, so the destructor here leaves it alone.
    new TEditorNamer(*view);
}

TAccessibleTable::~TAccessibleTable() {
    ForgetParts();
}

QTableView* TAccessibleTable::View() const {
    // The cast holds because the constructor accepts nothing but a QTableView.
    return static_cast<QTableView*>(widget());
}

int TAccessibleTable::rowCount() const {
    return View()->model() != nullptr ? View()->model()->rowCount(View()->rootIndex()) : 0;
}

int TAccessibleTable::columnCount() const {
    return View()->model() != nullptr ? View()->model()->columnCount(View()->rootIndex()) : 0;
}

int TAccessibleTable::childCount() const {
    // The extra row and column are the headers. 2 rows by 3 columns give 3 * 4 = 12 children, and
    // an empty table still has its corner.
    return (rowCount() + 1) * (columnCount() + 1);
}

// Returns the same interface for the same place as long as it stays registered, so that clients
// can compare and keep it. Places outside the table give null.
QAccessibleInterface* TAccessibleTable::Part(int row, int column) const {
    if (row < -1 || column < -1 || row >= rowCount() || column >= columnCount()) {
        return nullptr;
    }
    // With 3 columns a line is 4 wide: the corner is 0, column header 2 is 3, cell (0, 0) is 5 and
    // row header 1 is 8. child and indexOfChild rely on the same formula.
    const int index = (row + 1) * (columnCount() + 1) + column + 1;
    const auto known = parts_.find(index);
    if (known != parts_.end()) {
        // An id whose interface is no longer registered gives null; a new part is then made and
        // its id replaces the old one.
        if (QAccessibleInterface* part = QAccessible::accessibleInterface(known->second)) {
            return part;
        }
    }
    auto* part = new TTablePart(View(), row, column);
    // Registering hands the part to QAccessible, so from here on it is deleted by id and not
    // through the pointer.
    parts_[index] = QAccessible::registerAccessibleInterface(part);
    return part;
}

QAccessibleInterface* TAccessibleTable::child(int index) const {
    const int width = columnCount() + 1;
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    // The reverse of the formula in Part: with 3 columns, index 5 gives 5 / 4 - 1 = 0 and 5 % 4 -
    // 1 = 0, the first cell. The width is at least 1, so the division is defined even for an empty
    // table.
    return Part(index / width - 1, index % width - 1);
}

int TAccessibleTable::indexOfChild(const QAccessibleInterface* child) const {
    const auto* part = dynamic_cast<const TTablePart*>(child);
    // Null, an interface of another kind such as a cell editor's, and a part of another table all
    // give -1.
    if (part == nullptr || part->View() != View()) {
        return -1;
    }
    return (part->Row() + 1) * (columnCount() + 1) + part->Column() + 1;
}

QAccessibleInterface* TAccessibleTable::childAt(int x, int y) const {
    const QPoint point = View()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = View()->indexAt(point);
    // indexAt finds cells only, so a point beside them gives null and headers are never returned.
    return index.isValid() ? Part(index.row(), index.column()) : nullptr;
}

QAccessibleInterface* TAccessibleTable::focusChild() const {
    const QModelIndex current = View()->currentIndex();
    // While the view itself has the focus, the current cell stands in for it, since cells are not
    // widgets and cannot hold focus.
    if (View()->hasFocus() && current.isValid()) {
        return Part(current.row(), current.column());
    }
    return QAccessibleWidget::focusChild();  // an open cell editor
}

void* TAccessibleTable::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* TAccessibleTable::cellAt(int row, int column) const {
    // Part would take -1 as a header, so negative positions are turned away first.
    return row >= 0 && column >= 0 ? Part(row, column) : nullptr;
}

int TAccessibleTable::selectedCellCount() const {
    return View()->selectionModel() != nullptr
               ? static_cast<int>(View()->selectionModel()->selectedIndexes().size())
               : 0;
}

QList<QAccessibleInterface*> TAccessibleTable::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    if (View()->selectionModel() != nullptr) {
        for (const QModelIndex& index : View()->selectionModel()->selectedIndexes()) {
            cells << Part(index.row(), index.column());
        }
    }
    return cells;
}

QString TAccessibleTable::columnDescription(int column) const {
    return View()->model() != nullptr
               ? View()->model()->headerData(column, Qt::Horizontal).toString()
               : QString();
}

QString TAccessibleTable::rowDescription(int row) const {
    return View()->model() != nullptr ? View()->model()->headerData(row, Qt::Vertical).toString()
                                      : QString();
}

QList<int> TAccessibleTable::selectedColumns() const {
    QList<int> columns;
    if (View()->selectionModel() != nullptr) {
        // Counts a column only when all its rows are selected; a few selected cells show up in
        // selectedCells but not here. selectedRows works the same way for rows.
        for (const QModelIndex& index : View()->selectionModel()->selectedColumns(0)) {
            columns << index.column();
        }
    }
    return columns;
}

QList<int> TAccessibleTable::selectedRows() const {
    QList<int> rows;
    if (View()->selectionModel() != nullptr) {
        for (const QModelIndex& index : View()->selectionModel()->selectedRows(0)) {
            rows << index.row();
        }
    }
    return rows;
}

int TAccessibleTable::selectedColumnCount() const {
    // Counted from the list itself, so the number and the list cannot disagree.
    return static_cast<int>(selectedColumns().size());
}

int TAccessibleTable::selectedRowCount() const {
    return static_cast<int>(selectedRows().size());
}

bool TAccessibleTable::isColumnSelected(int column) const {
    return View()->selectionModel() != nullptr &&
           View()->selectionModel()->isColumnSelected(column, View()->rootIndex());
}

bool TAccessibleTable::isRowSelected(int row) const {
    return View()->selectionModel() != nullptr &&
           View()->selectionModel()->isRowSelected(row, View()->rootIndex());
}

// The common path of the four row and column methods. It selects or deselects the rectangle
// between two corner cells and returns false, leaving the selection as it was, when the view
// allows no selection or a corner does not exist.
bool TAccessibleTable::Select(int firstRow, int firstColumn, int lastRow, int lastColumn,
                              QItemSelectionModel::SelectionFlags how) {
    QAbstractItemModel* model = View()->model();
    QItemSelectionModel* selection = View()->selectionModel();
    const auto mode = View()->selectionMode();
    if (model == nullptr || selection == nullptr || mode == QAbstractItemView::NoSelection) {
        return false;
    }
    const QModelIndex first = model->index(firstRow, firstColumn, View()->rootIndex());
    const QModelIndex last = model->index(lastRow, lastColumn, View()->rootIndex());
    // This also catches a table without columns or rows, where the last position passed in is 0 -
    // 1 = -1.
    if (!first.isValid() || !last.isValid()) {
        return false;
    }
    if (how.testFlag(QItemSelectionModel::Select)) {
        // Selecting row 2 of a 3-column table spans (2, 0) to (2, 2) and is refused in this mode;
        // with a single column both corners are the same cell and it goes ahead.
        if (mode == QAbstractItemView::SingleSelection && first != last) {
            return false;
        }
        // A contiguous selection holds one range: the new one replaces the old.
        if (mode == QAbstractItemView::ContiguousSelection) {
            // Added only when selecting, so a deselect never clears cells outside its own range.
            how |= QItemSelectionModel::Clear;
        }
    }
    selection->select(QItemSelection(first, last), how);
    return true;
}

bool TAccessibleTable::selectRow(int row) {
    return Select(row, 0, row, columnCount() - 1, QItemSelectionModel::Select);
}

bool TAccessibleTable::selectColumn(int column) {
    return Select(0, column, rowCount() - 1, column, QItemSelectionModel::Select);
}

bool TAccessibleTable::unselectRow(int row) {
    // Deselect skips the mode checks in Select that apply to new ranges, so this also works under
    // single selection.
    return Select(row, 0, row, columnCount() - 1, QItemSelectionModel::Deselect);
}

bool TAccessibleTable::unselectColumn(int column) {
    return Select(0, column, rowCount() - 1, column, QItemSelectionModel::Deselect);
}

void TAccessibleTable::modelChange(QAccessibleTableModelChangeEvent* event) {
    // Names are read afresh each time; only a change of shape moves the parts.
    if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged) {
        // Child indexes depend on the column count: cell (1, 0) is 9 with 3 columns but 11 with 4,
        // where 9 means cell (0, 3). Parts kept under old indexes would answer for the wrong
        // place.
        ForgetParts();
    }
}

void TAccessibleTable::ForgetParts() {
    for (const auto& [index, id] : parts_) {
        // Deletes the interface along with its registration, so a pointer obtained earlier from
        // Part must not be used afterwards.
        QAccessible::deleteAccessibleInterface(id);
    }
    // Clearing the ids makes the next request build new parts for the current shape.
    parts_.clear();
}
