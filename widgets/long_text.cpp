#include "widgets/long_text.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// A stretch reaches this far on either side of the cursor, or of a selection it holds, when
// it is placed, and is placed anew once the cursor comes this near one of its ends.
constexpr qsizetype StretchReach = 1024;
constexpr qsizetype StretchMargin = 256;
// A selection longer than this is held in part: its far end lies outside the stretch.
constexpr qsizetype SelectionHeld = 8192;

const QString HolderName = QStringLiteral("LongTextHolder");

class TLongText : public QObject {
  public:
    explicit TLongText(QLineEdit& field) : QObject(&field), field_(field) {
        setObjectName(HolderName);
        field_.setMaxLength(std::numeric_limits<int>::max());
        connect(&field_, &QLineEdit::textChanged, this, &TLongText::TextChanged);
        connect(&field_, &QLineEdit::cursorPositionChanged, this, &TLongText::CursorMoved);
        connect(&field_, &QLineEdit::selectionChanged, this, &TLongText::SelectionChanged);
        field_.installEventFilter(this);
    }

    QString Whole() const { return before_ + field_.text() + after_; }

    void SetWhole(const QString& text) {
        pendingPlace_ = pendingSelectAll_ = false;
        if (text.size() <= LongTextHeldWhole) {
            before_.clear();
            after_.clear();
            hidden_.reset();
            Guarded([&] { field_.setText(text); });
        } else {
            Place(text, text.size(), text.size());
        }
    }

    void Insert(const QString& text) {
        Settle();
        const qsizetype selected = field_.hasSelectedText() ? field_.selectionLength() : 0;
        if (!Held() && field_.text().size() - selected + text.size() <= LongTextHeldWhole) {
            field_.insert(text);
            return;
        }
        const qsizetype from = std::min(Cursor(), Anchor());
        Replace(from, std::max(Cursor(), Anchor()), text);
    }

    void Copy() {
        Settle();
        if (!hidden_) {
            field_.copy();
            return;
        }
        const qsizetype from = std::min(Cursor(), Anchor());
        QGuiApplication::clipboard()->setText(
            Whole().mid(from, std::max(Cursor(), Anchor()) - from));
    }

    void Cut() {
        Settle();
        if (!hidden_) {
            field_.cut();
            return;
        }
        Copy();
        Replace(std::min(Cursor(), Anchor()), std::max(Cursor(), Anchor()), QString());
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &field_) {
            return false;
        }
        switch (event->type()) {
            case QEvent::KeyPress:
                Settle();
                return Held() && Key(*static_cast<QKeyEvent*>(event));
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::ContextMenu:
            case QEvent::InputMethod:
            case QEvent::Drop:
                Settle();
                return false;
            case QEvent::MouseButtonRelease:
                if (placeOnRelease_) {
                    placeOnRelease_ = false;
                    Queue();
                }
                return false;
            default:
                return false;
        }
    }

  private:
    // The part of a selection that lies outside the stretch: the last Count characters
    // before it, or the first Count after it.
    struct THidden {
        bool Before;
        qsizetype Count;
    };

    bool Held() const { return !before_.isEmpty() || !after_.isEmpty(); }

    // The cursor and the other end of the selection, in the whole text.
    qsizetype Cursor() const { return before_.size() + field_.cursorPosition(); }
    qsizetype Anchor() const {
        if (hidden_) {
            return hidden_->Before ? before_.size() - hidden_->Count
                                   : before_.size() + field_.text().size() + hidden_->Count;
        }
        if (!field_.hasSelectedText()) {
            return Cursor();
        }
        const qsizetype start = field_.selectionStart();
        const qsizetype end = start + field_.selectionLength();
        return before_.size() + (field_.cursorPosition() == start ? end : start);
    }

    // Shows `whole` with the cursor and the selection's other end where given, holding
    // only a stretch of it where it is long.
    void Place(const QString& whole, qsizetype cursor, qsizetype anchor) {
        const qsizetype size = whole.size();
        qsizetype from = 0;
        qsizetype to = size;
        hidden_.reset();
        if (size > LongTextHeldWhole) {
            const bool selectionHeld = std::abs(cursor - anchor) <= SelectionHeld;
            from = std::max<qsizetype>(
                0, (selectionHeld ? std::min(cursor, anchor) : cursor) - StretchReach);
            to = std::min(size, (selectionHeld ? std::max(cursor, anchor) : cursor) + StretchReach);
            if (!selectionHeld) {
                hidden_ =
                    anchor < cursor ? THidden{true, from - anchor} : THidden{false, anchor - to};
            }
        }
        before_ = whole.left(from);
        after_ = whole.mid(to);
        const int shownCursor = static_cast<int>(cursor - from);
        const int shownAnchor = hidden_ ? (hidden_->Before ? 0 : static_cast<int>(to - from))
                                        : static_cast<int>(anchor - from);
        Guarded([&] {
            field_.setText(whole.mid(from, to - from));
            if (shownAnchor == shownCursor) {
                field_.setCursorPosition(shownCursor);
            } else {
                field_.setSelection(shownAnchor, shownCursor - shownAnchor);
            }
        });
    }

    // `text` in place of the whole text's characters from `from` to `to`, as the user's edit.
    void Replace(qsizetype from, qsizetype to, const QString& text) {
        QString whole = Whole();
        whole.replace(from, to - from, text);
        const qsizetype cursor = from + text.size();
        Place(whole, cursor, cursor);
        emit field_.textEdited(field_.text());  // announced as the field's own edits are
    }

    template <class F>
    void Guarded(F&& change) {
        placing_ = true;
        change();
        placing_ = false;
    }

    // Before the field handles any input: what was put off is done, and a hidden part of a
    // selection counts only while the selection still reaches the stretch's end on its side.
    void Settle() {
        if (pendingSelectAll_ || pendingPlace_) {
            Placed();
        }
        if (hidden_ && !(field_.hasSelectedText() &&
                         (hidden_->Before ? field_.selectionStart() == 0
                                          : field_.selectionStart() + field_.selectionLength() ==
                                                field_.text().size()))) {
            hidden_.reset();
        }
    }

    void TextChanged() {
        if (placing_) {
            return;
        }
        if (!field_.isUndoAvailable() && !field_.isRedoAvailable()) {
            // Set as a whole, not edited: the text is new.
            before_.clear();
            after_.clear();
            hidden_.reset();
        } else if (hidden_) {
            // The edit replaced the selection, and with it the selection's hidden part; the
            // field's own undo could bring back only the stretch, so it starts anew.
            if (hidden_->Before) {
                before_.chop(hidden_->Count);
            } else {
                after_.remove(0, hidden_->Count);
            }
            hidden_.reset();
            Schedule(pendingPlace_);
            return;
        }
        if (field_.text().size() > LongTextHeldWhole) {
            Schedule(pendingPlace_);
        }
    }

    void CursorMoved() {
        if (placing_ || !Held()) {
            return;
        }
        const qsizetype cursor = field_.cursorPosition();
        if ((cursor < StretchMargin && !before_.isEmpty()) ||
            (field_.text().size() - cursor < StretchMargin && !after_.isEmpty())) {
            Schedule(pendingPlace_);
        }
    }

    // Selecting all of the stretch, as the grid does on opening a cell and the context
    // menu's "Select All" do, selects the whole text.
    void SelectionChanged() {
        if (!placing_ && Held() && !hidden_ && field_.hasSelectedText() &&
            field_.selectionStart() == 0 && field_.selectionLength() == field_.text().size()) {
            Schedule(pendingSelectAll_);
        }
    }

    // Placed once control is back in the event loop, or before the next input: the field
    // is not given a new text in the middle of handling one.
    void Schedule(bool& pending) {
        pending = true;
        Queue();
    }
    void Queue() {
        if (!queued_) {
            queued_ = true;
            QMetaObject::invokeMethod(this, &TLongText::Placed, Qt::QueuedConnection);
        }
    }

    void Placed() {
        queued_ = false;
        if (!pendingPlace_ && !pendingSelectAll_) {
            return;
        }
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            // Not under a dragging mouse: once it is released.
            placeOnRelease_ = true;
            return;
        }
        const bool selectAll = pendingSelectAll_ && field_.hasSelectedText() &&
                               field_.selectionLength() == field_.text().size();
        pendingPlace_ = pendingSelectAll_ = false;
        const QString whole = Whole();
        if (selectAll) {
            Place(whole, whole.size(), 0);
        } else {
            Place(whole, Cursor(), Anchor());
        }
    }

    // Home and End, with Shift too, select all, copy and cut reach beyond the stretch.
    bool Key(const QKeyEvent& key) {
        const qsizetype size = before_.size() + field_.text().size() + after_.size();
        if (key.matches(QKeySequence::SelectAll)) {
            Place(Whole(), size, 0);
        } else if (key.matches(QKeySequence::MoveToStartOfLine) ||
                   key.matches(QKeySequence::MoveToStartOfDocument)) {
            Place(Whole(), 0, 0);
        } else if (key.matches(QKeySequence::MoveToEndOfLine) ||
                   key.matches(QKeySequence::MoveToEndOfDocument)) {
            Place(Whole(), size, size);
        } else if (key.matches(QKeySequence::SelectStartOfLine) ||
                   key.matches(QKeySequence::SelectStartOfDocument)) {
            Place(Whole(), 0, Anchor());
        } else if (key.matches(QKeySequence::SelectEndOfLine) ||
                   key.matches(QKeySequence::SelectEndOfDocument)) {
            Place(Whole(), size, Anchor());
        } else if (key.matches(QKeySequence::Copy) && hidden_) {
            Copy();
        } else if (key.matches(QKeySequence::Cut) && hidden_ && !field_.isReadOnly()) {
            Cut();
        } else {
            return false;
        }
        return true;
    }

    QLineEdit& field_;
    QString before_;  // the whole text before the stretch
    QString after_;   // and after it
    std::optional<THidden> hidden_;
    bool placing_ = false;
    bool pendingPlace_ = false;
    bool pendingSelectAll_ = false;
    bool placeOnRelease_ = false;
    bool queued_ = false;
};

TLongText* HolderOf(const QLineEdit& field) {
    return static_cast<TLongText*>(
        field.findChild<QObject*>(HolderName, Qt::FindDirectChildrenOnly));
}

}  // namespace

void HoldLongTextInPart(QLineEdit& field) {
    if (HolderOf(field) == nullptr) {
        new TLongText(field);
    }
}

QString WholeText(const QLineEdit& field) {
    const TLongText* holder = HolderOf(field);
    return holder != nullptr ? holder->Whole() : field.text();
}

void SetWholeText(QLineEdit& field, const QString& text) {
    if (TLongText* holder = HolderOf(field)) {
        holder->SetWhole(text);
    } else {
        field.setText(text);
    }
}

void InsertIntoWholeText(QLineEdit& field, const QString& text) {
    if (TLongText* holder = HolderOf(field)) {
        holder->Insert(text);
    } else {
        field.insert(text);
    }
}

void CopyWholeSelection(QLineEdit& field) {
    if (TLongText* holder = HolderOf(field)) {
        holder->Copy();
    } else {
        field.copy();
    }
}

void CutWholeSelection(QLineEdit& field) {
    if (TLongText* holder = HolderOf(field)) {
        holder->Cut();
    } else {
        field.cut();
    }
}
