// A text of any length is kept whole in a cell or a field, typed, pasted, moved through and
// edited as the user meets it; the line edit holds only a stretch of a long one around its
// cursor, so that a key does not lay out a megabyte. A text cut to a length limit would be
// read as another number: none is cut.
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "widgets/long_text.h"
#include "window_fixture.h"

namespace {

// A text whose every stretch differs from every other: the digits of 0, 1, 2, ... in turn.
QString Counting(qsizetype size) {
    QString text;
    for (int n = 0; text.size() < size; ++n) {
        text += QString::number(n);
    }
    // The last number may overshoot: for a size of 11 the loop appends 10 to the ten digits, and
    // the final 0 is dropped again.
    text.truncate(size);
    return text;
}

// 1048576 characters, built on the first call and then shared by the tests, which take a copy
// before they edit.
const QString& Megabyte() {
    static const QString text = Counting(1 << 20);
    return text;
}

// The key helpers send to whatever has the focus, as a keyboard does. A test therefore focuses a
// field or opens a cell before it types, and after Return or a command the keys may go elsewhere.
class LongText : public WindowTest {
  protected:
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    void Paste(const QString& clipboard) {
        // This replaces what the clipboard held; a test that still needs a copied text reads it
        // before pasting.
        QGuiApplication::clipboard()->setText(clipboard);
        Key(Qt::Key_V, Qt::ControlModifier);
    }
    QString Copied() {
        // The marker tells a copy that did nothing from a good one: without it the text of an
        // earlier Paste would still be there and look like the copied one.
        QGuiApplication::clipboard()->setText(QStringLiteral("<nothing>"));
        Key(Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->text();
    }
    QLineEdit* OpenCell(int column, int row) {
        Grid()->setFocus();
        Grid()->setCurrentCell(row, column);
        Key(Qt::Key_F2);
        // Null if F2 opened no editor on the current cell.
        return qobject_cast<QLineEdit*>(Grid()->indexWidget(Grid()->currentIndex()));
    }
    QLineEdit* Capacity() const { return Edit(QStringLiteral("T_Gewicht")); }
    // Picks the entry of the field's context menu whose text starts with `entry`.
    bool FromTheMenu(QLineEdit* field, const QString& entry) {
        bool picked = false;
        // Set up before the event is sent, because the menu may run an event loop of its own and
        // the code below would then wait for it. The lambda refers to locals of this method; it
        // has run by the time the wait below is over.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                return;
            }
            for (QAction* action : menu->actions()) {
                // The text of an entry carries a mnemonic mark and may end in its shortcut, so the
                // mark is removed and only the beginning compared. `picked` stops at the first
                // match.
                if (!picked && action->text().remove(QLatin1Char('&')).startsWith(entry)) {
                    action->trigger();
                    picked = true;
                }
            }
            // Closed even if no entry matched, or the popup would stay and take the keys that
            // follow.
            menu->close();
        });
        // Asks for the menu as the menu key does; the event wants the point both in the field's
        // coordinates and in those of the screen.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                field->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(field, &event);
        // At most 100 waits of 10 ms, about a second. If no menu or entry turned up, the result is
        // false and the caller's assertion fails.
        for (int wait = 0; wait < 100 && !picked; ++wait) {
            QTest::qWait(10);  // the menu pops up and goes on its own
        }
        QCoreApplication::processEvents();
        return picked;
    }
    void FocusCapacity() {
        Capacity()->setFocus();
        // Whatever the change of focus has posted runs before the first key arrives.
        QCoreApplication::processEvents();
    }
    // The line edit holds a stretch of the text, not the whole.
    static void ExpectHeldInPart(QLineEdit* field) {
        // Work put off to the event loop gets its turn before the length is measured; a text of
        // exactly the limit is still allowed.
        QCoreApplication::processEvents();
        EXPECT_LE(field->text().size(), LongTextHeldWhole);
    }
};

TEST_F(LongText, TypesOverAMegabyteInAnOpenedCell) {
    Grid()->SetCell(3, 0, Megabyte());
    QLineEdit* editor = OpenCell(3, 0);
    ASSERT_NE(editor, nullptr);
    ExpectHeldInPart(editor);
    // Texts of this size are compared inside EXPECT_TRUE, which prints only the expression.
    // EXPECT_EQ would write both megabytes into the log on a failure.
    EXPECT_TRUE(WholeText(*editor) == Megabyte()) << "opened, none of it is cut";
    Type(QStringLiteral("5"));  // F2 opens the cell with all of its text selected
    EXPECT_TRUE(Grid()->Cell(3, 0) == "5") << "the key counts at once, for the whole text";
    Key(Qt::Key_Return);
    EXPECT_TRUE(Grid()->Cell(3, 0) == "5");
    // Return has closed the editor, so this undo is the table's and not the line edit's. It must
    // bring back all of the characters, including those the editor never held.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Grid()->Cell(3, 0) == Megabyte()) << "undo brings back the whole text";
}

TEST_F(LongText, MovesThroughAMegabyteInACellAndEditsItWhereTheCursorIs) {
    Grid()->SetCell(0, 1, Megabyte());
    QLineEdit* editor = OpenCell(0, 1);
    ASSERT_NE(editor, nullptr);
    // A plain copy that gets the same edits as the cell; after each stretch of keys the two must
    // agree.
    QString expected = Megabyte();
    Key(Qt::Key_Home);
    // From the start, 700 steps put the cursor before the character with index 700, which is where
    // the x goes in.
    for (int i = 0; i < 700; ++i) {  // past the first stretch's end
        Key(Qt::Key_Right);
    }
    Type(QStringLiteral("x"));
    expected.insert(700, QLatin1Char('x'));
    EXPECT_TRUE(Grid()->Cell(0, 1) == expected);
    // The cursor stands at 701 after the x, so 1500 steps are more than enough; the surplus ones
    // must stop at the start and do no harm.
    for (int i = 0; i < 1500; ++i) {
        Key(Qt::Key_Left);
    }
    Key(Qt::Key_Delete);
    expected.remove(0, 1);
    EXPECT_TRUE(Grid()->Cell(0, 1) == expected) << "back at the start, Delete takes the first";
    Key(Qt::Key_End);
    // The last character goes and y takes its place. With the x added and the first character
    // removed the length is 1048576 again.
    Key(Qt::Key_Backspace);
    expected.chop(1);
    Type(QStringLiteral("y"));
    expected += QLatin1Char('y');
    EXPECT_TRUE(Grid()->Cell(0, 1) == expected);
    ExpectHeldInPart(editor);
    Key(Qt::Key_Return);
    EXPECT_TRUE(Grid()->Cell(0, 1) == expected);
    // The grid's text and the item table must agree, since the table is what the commands read.
    EXPECT_TRUE(form->ItemTable().CellText(0, 1) == expected.toStdString());
}

TEST_F(LongText, SelectsCopiesAndCutsTheWholeTextOrItsEnds) {
    Grid()->SetCell(5, 0, Megabyte());
    OpenCell(5, 0);
    // No key has moved the cursor since the cell was opened, so the selection is the one that
    // opening made.
    EXPECT_TRUE(Copied() == Megabyte()) << "opened selected, all of it is copied";
    Key(Qt::Key_Home);
    for (int i = 0; i < 10; ++i) {
        Key(Qt::Key_Right);
    }
    // The selection runs from index 10 to the end, 1048566 characters, far more than the line edit
    // holds at a time. Copying must therefore take the text from the whole and not from the held
    // stretch.
    Key(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_TRUE(Copied() == Megabyte().mid(10)) << "Shift+End selects to the very end";
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->text() == Megabyte().mid(10));
    // The cut leaves the first ten characters, 0123456789, in the cell.
    EXPECT_TRUE(Grid()->Cell(5, 0) == Megabyte().left(10));
    Key(Qt::Key_Z, Qt::ControlModifier);  // the cut's undo, back beyond the editor
    EXPECT_TRUE(Grid()->Cell(5, 0) == Megabyte());

    OpenCell(5, 0);
    Key(Qt::Key_End);
    // Twenty steps back from the end leave twenty characters behind the cursor. Shift+Home selects
    // everything before them, and the 7 takes its place, which makes 21 characters.
    for (int i = 0; i < 20; ++i) {
        Key(Qt::Key_Left);
    }
    Key(Qt::Key_Home, Qt::ShiftModifier);
    Type(QStringLiteral("7"));
    EXPECT_TRUE(Grid()->Cell(5, 0) == QLatin1Char('7') + Megabyte().right(20))
        << "Shift+Home selects to the very start, and a key replaces it";
    // The text is short by now; selecting and copying must work just the same after the change
    // from long to short.
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(Copied() == QLatin1Char('7') + Megabyte().right(20));
}

TEST_F(LongText, TheContextMenuSelectsCopiesAndDeletesTheWholeText) {
    FocusCapacity();
    Key(Qt::Key_A, Qt::ControlModifier);
    Paste(Megabyte());
    // Home drops any selection, so the menu's Select All has to make it anew.
    Key(Qt::Key_Home);
    ASSERT_TRUE(FromTheMenu(Capacity(), QStringLiteral("Select All")));
    // The same marker as in Copied(), which cannot be used here because it copies with the key and
    // not through the menu.
    QGuiApplication::clipboard()->setText(QStringLiteral("<nothing>"));
    ASSERT_TRUE(FromTheMenu(Capacity(), QStringLiteral("Copy")));
    EXPECT_TRUE(QGuiApplication::clipboard()->text() == Megabyte());
    ASSERT_TRUE(FromTheMenu(Capacity(), QStringLiteral("Delete")));
    // On a failure the number of characters left says enough; the text itself could be a megabyte.
    EXPECT_TRUE(WholeText(*Capacity()).isEmpty()) << WholeText(*Capacity()).size();
}

TEST_F(LongText, KeepsAPastedMegabyteInTheCapacityAndRefusesItAsANumber) {
    FocusCapacity();
    Key(Qt::Key_A, Qt::ControlModifier);
    Paste(Megabyte());
    EXPECT_TRUE(WholeText(*Capacity()) == Megabyte());
    ExpectHeldInPart(Capacity());
    // The focus is moved to the button first, so that finding it in the field after the box shows
    // that the refusal put it there.
    Button(QStringLiteral("B_BesteBelegung"))->setFocus();
    const TFailureBoxSeen seen =
        FailureBoxDuring([&] { Button(QStringLiteral("B_BesteBelegung"))->click(); });
    QCoreApplication::processEvents();
    ASSERT_TRUE(seen.Shown);
    // The message quotes the first 80 characters and an ellipsis in place of the rest, which keeps
    // the box readable.
    EXPECT_EQ(seen.Text,
              "'" + Megabyte().left(80) + QChar(0x2026) + "' is not a valid integer value.");
    EXPECT_EQ(QApplication::focusWidget(), Capacity());
    EXPECT_TRUE(Copied() == Megabyte()) << "after the box, all of it is selected";
    Type(QStringLiteral("20"));
    EXPECT_TRUE(WholeText(*Capacity()) == "20");
    // A short text is held whole again: the line edit's own text and the whole text are the same.
    EXPECT_TRUE(Capacity()->text() == "20");
    EXPECT_FALSE(
        FailureBoxDuring([&] { Button(QStringLiteral("B_BesteBelegung"))->click(); }).Shown);
}

// Beyond 32767 characters a field used to keep only the first ones: these texts were then
// read as another number, or as one where none was typed.
struct TLongNumberCase {
    const char* Name;
    const char* Field;
    QString Text;
    const char* Button;
    const char* Shown;  // the total weight after the press; nullptr: refused
};

// GoogleTest finds this function by the type of its argument and prints the name instead of tens
// of thousands of characters.
void PrintTo(const TLongNumberCase& c, std::ostream* os) {
    *os << c.Name;
}

class LongNumber : public LongText, public testing::WithParamInterface<TLongNumberCase> {};

TEST_P(LongNumber, IsReadWhole) {
    const TLongNumberCase& c = GetParam();
    QLineEdit* field = Edit(QString::fromLatin1(c.Field));
    field->setFocus();
    Key(Qt::Key_A, Qt::ControlModifier);
    Paste(c.Text);
    // If pasting had already lost characters, the outcome of the press would say nothing about how
    // the number is read.
    ASSERT_TRUE(WholeText(*field) == c.Text);
    const TFailureBoxSeen seen =
        FailureBoxDuring([&] { Button(QString::fromLatin1(c.Button))->click(); });
    // A failure box is expected exactly when no total is given.
    EXPECT_EQ(seen.Shown, c.Shown == nullptr) << seen.Text.toStdString();
    if (c.Shown != nullptr) {
        EXPECT_EQ(Edit(QStringLiteral("E_Gesamtgewicht"))->text(), c.Shown);
    }
    EXPECT_TRUE(WholeText(*field) == c.Text) << "the text stays as it was typed";
}

// What decides each case stands behind at least 40000 zeros or blanks. With 12 behind the zeros
// the capacity is 12 and the total weight comes out as 12; with 1x in the same place the text must
// be refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, LongNumber,
    testing::Values(
        TLongNumberCase{"leading_zeros_of_a_capacity", "T_Gewicht",
                        QString(40000, QLatin1Char('0')) + "12", "B_BesteBelegung", "12"},
        TLongNumberCase{"leading_blanks_of_a_capacity", "T_Gewicht",
                        QString(40000, QLatin1Char(' ')) + "16", "B_BesteBelegung", "16"},
        TLongNumberCase{"a_mark_after_the_cut", "T_Gewicht",
                        QString(40000, QLatin1Char('0')) + "1x", "B_BesteBelegung", nullptr},
        TLongNumberCase{"a_population_size_after_zeros", "E_Groesse",
                        QString(50000, QLatin1Char('0')) + "201", "B_Start", nullptr}),
    [](const testing::TestParamInfo<TLongNumberCase>& param) {
        // Test names take only letters, digits and underscores and must differ from each other, so
        // a new case needs a Name of that kind.
        return std::string(param.param.Name);
    });

TEST_F(LongText, ATextUpToTheLengthHeldWholeIsTheLineEditsOwn) {
    // Exactly at the limit the line edit still holds all of the text. One more character takes it
    // over the limit, and Backspace brings it back; both changes must keep every character.
    const QString text = Counting(LongTextHeldWhole);
    FocusCapacity();
    Key(Qt::Key_A, Qt::ControlModifier);
    Paste(text);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Capacity()->text() == text);
    Type(QStringLiteral("9"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(WholeText(*Capacity()) == text + QLatin1Char('9'));
    ExpectHeldInPart(Capacity());
    Key(Qt::Key_Backspace);
    QCoreApplication::processEvents();
    EXPECT_TRUE(WholeText(*Capacity()) == text);
}

TEST_F(LongText, ANewTextSetFromOutsideReplacesAllOfAHeldOne) {
    FocusCapacity();
    Key(Qt::Key_A, Qt::ControlModifier);
    Paste(Megabyte());
    // With the focus in the grid the Ctrl+Z further down goes to the table's history and not to
    // the capacity's line edit.
    Grid()->setFocus();  // the paste is one step of the table's history
    Capacity()->setText(QStringLiteral("20"));
    // The parts kept outside the line edit must go with the old text; if they stayed, 20 would
    // stand in the middle of a megabyte.
    EXPECT_TRUE(WholeText(*Capacity()) == "20");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(WholeText(*Capacity()) == Megabyte()) << "the table's undo writes it back whole";
    ExpectHeldInPart(Capacity());
}

}  // namespace
