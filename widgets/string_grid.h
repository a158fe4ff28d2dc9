#pragma once

#include <cstdint>

#include <QString>
#include <QTableWidget>

#include "widgets/spreadsheet_text.h"

// A grid of text cells addressed by column and row, edited in place. Its layout (cell
// sizes, lines, headers) comes from the window description.
//
// Every key lands in the cell the user clicked or moved to: typing or F2 edits the current
// cell at once, and nothing searches the grid for typed text. Like a spreadsheet, Ctrl+C
// copies the selected cells, Ctrl+V pastes into the current cell or, for a block of cells,
// from it rightwards and downwards, and Delete or Backspace empties the selected cells.
class TStringGrid : public QTableWidget {
    Q_OBJECT

  public:
    explicit TStringGrid(QWidget* parent = nullptr);

    // A cell that was never written reads as empty text.
    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString& text);

    // Changes with every change of a cell's text, each keystroke in an open editor included.
    std::uint64_t Revision() const { return revision_; }

    // Writes the rows of cells from (column, row) rightwards and downwards, as far as the
    // grid reaches; each cell whose text changes counts as an edit.
    void PasteCells(int column, int row, const TCellRows& rows);
    // The selected cells, or the current one when none is selected, as copied text.
    QString CopiedText() const;

    void keyboardSearch(const QString& search) override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void ClearSelectedCells();

    std::uint64_t revision_ = 0;
};
