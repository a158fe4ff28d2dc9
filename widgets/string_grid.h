#pragma once

#include <cstdint>

#include <QString>
#include <QTableWidget>

// A grid of text cells addressed by column and row, edited in place. Its layout (cell
// sizes, lines, headers) comes from the window description.
class TStringGrid : public QTableWidget {
    Q_OBJECT

  public:
    explicit TStringGrid(QWidget* parent = nullptr);

    // A cell that was never written reads as empty text.
    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString& text);

    // Changes with every change of a cell's text, each keystroke in an open editor included.
    std::uint64_t Revision() const { return revision_; }

  private:
    std::uint64_t revision_ = 0;
};
