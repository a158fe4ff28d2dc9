#pragma once

#include <cstdint>

#include <QString>
#include <QTableWidget>

#include "widgets/spreadsheet_text.h"

// A grid of text cells addressed by column and row, edited in place. Its layout (cell
// sizes, lines, headers) comes from the window description.
//
// Every key lands in the cell the user clicked or moved to: typing or F2 edits the current
// cell at once, and nothing searches the grid for typed text. As in a spreadsheet, a cell
// typed over ("enter mode") ends on an arrow key, Tab or Shift+Tab and the current cell
// moves one cell that way; a cell opened with F2 or a double click ("edit mode") keeps the
// arrow keys for its cursor. Return ends either and moves one row down. Ctrl+C copies the
// selected cells, Ctrl+V pastes into the current cell or, for a block of cells, from it
// rightwards and downwards (see widgets/paste_shape.h), and Delete or Backspace empties the
// selected cells.
class TStringGrid : public QTableWidget {
    Q_OBJECT

  public:
    explicit TStringGrid(QWidget* parent = nullptr);

    // A cell that was never written reads as empty text.
    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString& text);

    // Changes with every change of a cell's text, each keystroke in an open editor included.
    std::uint64_t Revision() const { return revision_; }

    // Writes a block of cells pasted at (column, row) as widgets/paste_shape.h plans it, each
    // cell whose text changes counting as an edit; a block that does not fit is refused in
    // the failure box and nothing is written. False when refused.
    bool PasteCells(int column, int row, const TCellRows& rows);
    // The selected cells, or the current one when none is selected, as copied text.
    QString CopiedText() const;

    // Whether the open editor was opened by typing over its cell.
    bool InEnterMode() const { return enterMode_; }
    // Whether a cell's editor is open.
    bool Editing() const { return state() == EditingState; }
    // After an editor closed: the current cell moves by one column or row where the grid
    // goes on; it stays at the edge.
    void MoveCurrentCell(int columns, int rows);

    void keyboardSearch(const QString& search) override;

  signals:
    // Around a change of several cells that counts as one, and after an editor closed: the
    // window's history of changes takes what lies between as one step.
    void StepBegins();
    void StepEnds();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

  private:
    void ClearSelectedCells();

    std::uint64_t revision_ = 0;
    bool enterMode_ = false;
};
