#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <QObject>
#include <QPointer>

#include "knapsack/item_table.h"

class QLineEdit;
class TStringGrid;

// Where the texts that the commands read come from: the window notes each field or cell
// as its text is handed out. A refused text is converted right after it was read, so the
// latest origin that still holds the refused text is where the mistake stands.
class TTextOrigins : public QObject {
    Q_OBJECT

  public:
    TTextOrigins(TStringGrid& grid, QObject* parent);

    void NoteField(QLineEdit& field);
    void NoteCell(int column, int row);

    // Gives the focus to the field, with its text selected, or to the grid with the cell
    // current and selected, whose text is `refused`; false when no noted origin holds it.
    bool FocusRefused(const std::string& refused);

  private:
    TStringGrid& grid_;
    std::uint64_t reads_ = 0;  // stamps the notes in the order they come
    std::array<std::uint64_t, 2 * ItemCount> cellReads_{};  // per cell, row by row; 0: never
    struct TFieldRead {
        QPointer<QLineEdit> Field;
        std::uint64_t Read;
    };
    std::vector<TFieldRead> fieldReads_;
};
