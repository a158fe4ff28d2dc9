#pragma once

#include <QStyledItemDelegate>

// Edits a cell so that every keystroke is the cell's text at once, while the editor is still
// open: a command started with the editor open reads what the user sees. The editor is not
// rewritten with the text it already shows, so the cursor stays where the user put it. The
// Tab key closes the editor and leaves the grid, as it does on the grid itself.
//
// The editor stays inside its cell, so a click on the next cell lands on that cell, and
// Return closes it at once, before the next key or click is handled: text typed in a burst
// lands whole in its own cell. A number too wide for its cell is drawn smaller, never cut;
// the current cell of the focused grid wears the window's focus ring.
class TLiveEditDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool eventFilter(QObject* object, QEvent* event) override;
};
