/*
 * Turns changes of the grid's cells and the capacity field into undo steps, each holding the
 * complete texts before and after. Change signals lead to Changed, which compares a fresh Read
 * with shown_ and opens, extends or ends a step; Settle pushes the open step onto the stack. Undo
 * and Redo settle first, then the stack calls back into Write, whose own change signals are
 * ignored while writing_ is set.
 */
#include "widgets/table_history.h"

#include <QTableWidgetItem>

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QUndoCommand>

#include "widgets/long_text.h"
#include "widgets/string_grid.h"
#include "widgets/undo_keys.h"

class TTableHistory::TChange : public QUndoCommand {
  public:
    TChange(TTableHistory& history, TTexts before, TTexts after)
        : history_(history), before_(std::move(before)), after_(std::move(after)) {}

    void undo() override { history_.Write(before_); }
    void redo() override {
        // Pushed once it happened: only a redo writes it again.
        if (done_) {
            history_.Write(after_);
        }
        // QUndoStack::push calls redo() itself, so the first call only sets this flag.
        done_ = true;
    }

  private:
    TTableHistory& history_;
    const TTexts before_;
    const TTexts after_;
    bool done_ = false;
};

TTableHistory::TTableHistory(TStringGrid& grid, QLineEdit& capacity, QWidget& parent)
    : QObject(&parent), grid_(grid), capacity_(capacity), window_(parent), shown_(Read()) {
    connect(&grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* cell) {
        // Only the open editor's own cell continues the editor's step.
        Changed(grid_.Editing() && cell->row() == grid_.currentRow() &&
                        cell->column() == grid_.currentColumn()
                    ? TSource::Editor
                    : TSource::Single);
    });
    connect(&capacity_, &QLineEdit::textChanged, this,
            [this] { Changed(capacity_.hasFocus() ? TSource::Capacity : TSource::Single); });
    connect(&grid_, &TStringGrid::StepBegins, this, &TTableHistory::BeginStep);
    connect(&grid_, &TStringGrid::StepEnds, this, &TTableHistory::EndStep);
    capacity_.installEventFilter(this);
    // The field hands a key over once its own undo or redo has nothing left; from there the
    // history goes on.
    UndoInField(capacity_, [this](TUndoKey key) { key == TUndoKey::Undo ? Undo() : Redo(); });
    // The keys that no control took come up to the window: no shortcut, no accelerator.
    window_.installEventFilter(this);
}

bool TTableHistory::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::KeyPress) {
        const TUndoKey key = UndoKeyOf(*static_cast<QKeyEvent*>(event));
        if (key != TUndoKey::None) {
            key == TUndoKey::Undo ? Undo() : Redo();
            return true;
        }
    }
    // Typing in the capacity field is one step until the field loses the focus.
    if (watched == &capacity_ && event->type() == QEvent::FocusOut &&
        source_ == TSource::Capacity) {
        Settle();
    }
    return QObject::eventFilter(watched, event);
}

TTableHistory::TTexts TTableHistory::Read() const {
    TTexts texts;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < ItemCount; ++column) {
            texts.Cells[static_cast<std::size_t>(row * ItemCount + column)] =
                grid_.Cell(column, row);
        }
    }
    texts.Capacity = WholeText(capacity_);
    return texts;
}

void TTableHistory::Write(const TTexts& texts) {
    writing_ = true;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < ItemCount; ++column) {
            const QString& text = texts.Cells[static_cast<std::size_t>(row * ItemCount + column)];
            // Cells that already hold their text are left alone, so they raise no itemChanged.
            if (grid_.Cell(column, row) != text) {
                grid_.SetCell(column, row, text);
            }
        }
    }
    if (WholeText(capacity_) != texts.Capacity) {
        SetWholeText(capacity_, texts.Capacity);
    }
    writing_ = false;
    // Changed returned early during the writes, so shown_ is brought up to date here; otherwise
    // the next change would be compared with old texts.
    shown_ = Read();
}

void TTableHistory::BeginStep() {
    // Only the outermost begin settles, which makes an earlier open change a step of its own. A
    // paste inside AsOneStep takes depth_ from 1 to 2 and back, and nothing is pushed until it
    // reaches 0.
    if (depth_++ == 0) {
        Settle();
    }
}

void TTableHistory::EndStep() {
    // A closing editor ends a step it never began. depth_ then stays at 0, and Settle below still
    // ends the editor's step.
    if (depth_ > 0) {
        --depth_;
    }
    if (depth_ == 0) {
        Settle();
    }
}

void TTableHistory::Changed(TSource source) {
    if (writing_) {
        return;
    }
    const TTexts now = Read();
    if (now == shown_) {
        return;
    }
    // Between begin and end every change gets the same source, so that cells and capacity join in
    // one step.
    if (depth_ > 0) {
        source = TSource::Step;
    }
    // Typing "1" and then "2" into the focused capacity field gives the same source twice and
    // stays one step. A Single change next settles that step first, then opens and settles its
    // own.
    if (open_ && (source != source_ || source == TSource::Single)) {
        Settle();
    }
    if (!open_) {
        open_ = true;
        // shown_ still holds the texts before this change, so it must be saved before it is
        // overwritten below.
        before_ = shown_;
        source_ = source;
    }
    shown_ = now;
    if (source == TSource::Single) {
        Settle();
    }
}

void TTableHistory::Settle() {
    if (!open_) {
        return;
    }
    open_ = false;
    // A step that ends where it started, such as "5" to "57" and back to "5", is not pushed.
    if (shown_ != before_) {
        stack_.push(new TChange(*this, before_, shown_));
    }
}

void TTableHistory::Undo() {
    // Without this, typing not yet on the stack would be passed over and an older step undone.
    Settle();
    stack_.undo();
}

void TTableHistory::Redo() {
    // If a change is still open, settling pushes it, and the push drops the steps that could have
    // been redone.
    Settle();
    stack_.redo();
}
