#pragma once

#include <QStyledItemDelegate>

// Edits a cell so that every keystroke is the cell's text at once, while the editor is still
// open: a command started with the editor open reads what the user sees. The editor is not
// rewritten with the text it already shows, so the cursor stays where the user put it. The
// Tab key closes the editor and leaves the grid, as it does on the grid itself.
class TLiveEditDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};
