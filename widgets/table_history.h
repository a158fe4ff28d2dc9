#pragma once

#include <array>

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <QWidget>

#include "knapsack/item_table.h"

class QLineEdit;
class TStringGrid;

// The history of the item table's changes, the grid's cells and the capacity, for undo and
// redo one step at a time back to the start. A step is what the user did as one: a cell's
// editor from opening to closing, a paste, a delete, a command that writes the table, a
// stretch of typing in the capacity field while it keeps the focus, or any other single
// change of a text. Undo and redo write the texts back and count as edits; they change
// nothing else of the window.
class TTableHistory : public QObject {
    Q_OBJECT

  public:
    // Takes the texts as they are now as the start. A child of `parent`, the window, whose
    // undo keys (widgets/undo_keys.h) it takes wherever no field takes them for its text.
    TTableHistory(TStringGrid& grid, QLineEdit& capacity, QWidget& parent);

    // Every change that `change` makes is one step.
    template <class F>
    void AsOneStep(F&& change) {
        BeginStep();
        try {
            change();
        } catch (...) {
            EndStep();
            throw;
        }
        EndStep();
    }

    void Undo();
    void Redo();
    bool CanUndo() const { return stack_.canUndo(); }
    bool CanRedo() const { return stack_.canRedo(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct TTexts {
        std::array<QString, 2 * ItemCount> Cells;  // row by row
        QString Capacity;
        friend bool operator==(const TTexts&, const TTexts&) = default;
    };
    enum class TSource { Editor, Capacity, Step, Single };
    class TChange;

    void BeginStep();
    void EndStep();
    void Changed(TSource source);
    // The open step, if any, goes onto the stack when it changed anything.
    void Settle();
    TTexts Read() const;
    void Write(const TTexts& texts);

    TStringGrid& grid_;
    QLineEdit& capacity_;
    QWidget& window_;
    QUndoStack stack_;
    TTexts shown_;   // the texts after the last change seen
    TTexts before_;  // the texts before the open step
    bool open_ = false;
    TSource source_ = TSource::Single;
    int depth_ = 0;  // of the steps begun and not ended
    bool writing_ = false;
};
