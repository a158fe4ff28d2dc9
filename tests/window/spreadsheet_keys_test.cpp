// The grid and the fields take keys, clicks and the clipboard as a spreadsheet does: every
// key in the cell the user chose, paste, copy and delete of cells, and pasted values whole.
#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "window_fixture.h"

namespace {

// Indexed by row, then column: weights first, values second. It has to match the table a new
// window starts with, since Expected() takes every unnamed cell from here.
const char* const DefaultCells[2][10] = {{"5", "3", "1", "1", "10", "2", "7", "1", "2", "3"},
                                         {"4", "7", "2", "1", "3", "2", "1", "10", "8", "6"}};

class SpreadsheetKeys : public WindowTest {
  protected:
    // The model's index takes row before column, the reverse of the order used here. visualRect
    // answers in viewport coordinates, which is why the clicks go to viewport() and not to the
    // grid itself.
    QPoint CellCentre(int column, int row) const {
        return Grid()->visualRect(Grid()->model()->index(row, column)).center();
    }
    void Click(int column, int row) {
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          CellCentre(column, row));
    }
    // Keys go where the focus is, as the user's keys do.
    void Type(const QString& text) {
        // The focus is looked up again for each character: the first one may open an editor that
        // takes the focus, and the rest must go there.
        for (const QChar c : text) {
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
        }
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // For a cell being edited, indexWidget gives its editor, and otherwise null, as no other
    // widget is set on the cells. Only the current cell is asked.
    bool EditorOpen() const { return Grid()->indexWidget(Grid()->currentIndex()) != nullptr; }

    // Every cell's text, row by row; the cells named in `changed` as given, the others as at
    // start.
    static QStringList Expected(std::initializer_list<std::tuple<int, int, const char*>> changed) {
        // The list runs through row 0 and then row 1, so cell (column, row) stands at row * 10 +
        // column. Cells() uses the same order, which lets the two be compared directly.
        QStringList cells;
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 10; ++column) {
                QString text = QString::fromLatin1(DefaultCells[row][column]);
                for (const auto& [c, r, t] : changed) {
                    if (c == column && r == row) {
                        text = QString::fromUtf8(t);
                    }
                }
                cells << text;
            }
        }
        return cells;
    }
    QStringList Cells() const {
        QStringList cells;
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 10; ++column) {
                cells << Grid()->Cell(column, row);
            }
        }
        return cells;
    }
    void SetClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }
};

// The wait outlasts the double-click interval, so the second click counts as a single click on a
// cell already selected. All three digits must then arrive: losing the first would leave "20".
TEST_F(SpreadsheetKeys, TypesIntoTheSelectedCellAfterASecondClick) {
    Click(0, 0);
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    Click(0, 0);
    Type(QStringLiteral("420"));
    Key(Qt::Key_Return);
    EXPECT_EQ(Cells(), Expected({{0, 0, "420"}}));
}

// The same pair of separate clicks, but F2 follows at once, with no event loop in between. The key
// must open the editor even then.
TEST_F(SpreadsheetKeys, EditsTheSelectedCellWithF2RightAfterASecondClick) {
    Click(4, 1);
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    Click(4, 1);
    Key(Qt::Key_F2);
    ASSERT_TRUE(EditorOpen()) << "F2 was swallowed";
    Type(QStringLiteral("100"));  // the editor opens with the text selected
    Key(Qt::Key_Return);
    EXPECT_EQ(Cells(), Expected({{4, 1, "100"}}));
}

// Qt's item views normally answer typed keys by jumping to a matching item. The cell below the
// current one holds "4", so such a search would move to row 1.
TEST_F(SpreadsheetKeys, SearchesNoCellForATypedKey) {
    TStringGrid* grid = Grid();
    grid->setFocus();
    grid->setCurrentCell(0, 0);
    grid->keyboardSearch(QStringLiteral("4"));
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->currentColumn(), 0);
}

// Covers both ways to finish an entry: Return, which must close the editor and give the focus back
// within the key event itself, and a click on another cell, which must keep the "12" just typed.
// The first text is the smallest 32-bit integer and must arrive whole, sign included.
TEST_F(SpreadsheetKeys, ClosesTheEditorWithReturnBeforeTheNextEvent) {
    Click(2, 0);
    Type(QStringLiteral("-2147483648"));
    ASSERT_TRUE(EditorOpen());
    Key(Qt::Key_Return);  // no event loop runs in between
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(QApplication::focusWidget(), Grid());
    Click(3, 0);
    Type(QStringLiteral("12"));
    Click(5, 1);  // straight after typing, without Return
    Type(QStringLiteral("34"));
    Key(Qt::Key_Return);
    EXPECT_EQ(Cells(), Expected({{2, 0, "-2147483648"}, {3, 0, "12"}, {5, 1, "34"}}));
}

// Shift extends the selection from (8, 0) to (9, 1), a block of two by two. Each row ends with a
// line break, the last one too, so a single cell is copied as "10\n".
TEST_F(SpreadsheetKeys, CopiesTheSelectedCellsAsTabSeparatedRows) {
    Click(8, 0);
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::ShiftModifier, CellCentre(9, 1));
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "2\t3\n8\t6\n");
    Click(4, 0);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "10\n");
}

// Changed lists only the cells that the paste should alter; every other cell must keep its
// starting text.
struct TPasteCase {
    const char* Name;
    const char* Clipboard;
    int Column, Row;  // the current cell
    std::vector<std::tuple<int, int, const char*>> Changed;
};

void PrintTo(const TPasteCase& c, std::ostream* os) {
    *os << c.Name;
}

class PasteIntoTheGrid : public SpreadsheetKeys, public testing::WithParamInterface<TPasteCase> {};

TEST_P(PasteIntoTheGrid, FillsTheCellsFromTheCurrentOneWithoutOpeningTheEditor) {
    const TPasteCase& c = GetParam();
    SetClipboard(QString::fromUtf8(c.Clipboard));
    Click(c.Column, c.Row);
    // Read after the click, so that the difference below can come only from the paste.
    const std::uint64_t revision = form->ItemTable().Revision();
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(EditorOpen());
    QStringList expected = Expected({});
    for (const auto& [column, row, text] : c.Changed) {
        // The same row-by-row position as in Expected(): cell (3, 1) is entry 13.
        expected[row * 10 + column] = QString::fromUtf8(text);
    }
    EXPECT_EQ(Cells(), expected);
    EXPECT_NE(form->ItemTable().Revision(), revision) << "a paste is an edit";
}

// Tabs separate columns, and "\n" or "\r\n" ends a row. A break at the very end adds no further
// row, so "12\n" changes one cell and leaves the one below alone. Blanks stay part of the text,
// and nothing between two tabs empties the cell instead of skipping it: "1\t\t3\n" at (0, 1)
// clears (1, 1).
INSTANTIATE_TEST_SUITE_P(
    Cases, PasteIntoTheGrid,
    testing::Values(
        TPasteCase{"one_cell_from_a_spreadsheet", "12\n", 0, 0, {{0, 0, "12"}}},
        TPasteCase{"one_cell_with_a_windows_line_break", "12\r\n", 3, 1, {{3, 1, "12"}}},
        TPasteCase{"blanks_kept", " 7 ", 1, 0, {{1, 0, " 7 "}}},
        TPasteCase{"a_row", "7\t8\t9", 2, 1, {{2, 1, "7"}, {3, 1, "8"}, {4, 1, "9"}}},
        TPasteCase{"a_block_up_to_the_edge",
                   "7\t8\n1\t2\n",
                   8,
                   0,
                   {{8, 0, "7"}, {9, 0, "8"}, {8, 1, "1"}, {9, 1, "2"}}},
        TPasteCase{
            "an_empty_cell_in_a_block", "1\t\t3\n", 0, 1, {{0, 1, "1"}, {1, 1, ""}, {2, 1, "3"}}},
        TPasteCase{"a_column", "5\r\n6\r\n", 6, 0, {{6, 0, "5"}, {6, 1, "6"}}}),
    [](const testing::TestParamInfo<TPasteCase>& param) { return std::string(param.param.Name); });

// Delete acts on the whole selection, here columns 0 to 2 of row 1, and Backspace on a single
// cell. Neither opens the editor, and the cells are left empty, not set to 0.
TEST_F(SpreadsheetKeys, ClearsTheSelectedCellsWithDeleteAndBackspace) {
    Click(0, 1);
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::ShiftModifier, CellCentre(2, 1));
    const std::uint64_t revision = form->ItemTable().Revision();
    Key(Qt::Key_Delete);
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(Cells(), Expected({{0, 1, ""}, {1, 1, ""}, {2, 1, ""}}));
    EXPECT_NE(form->ItemTable().Revision(), revision);
    Click(9, 0);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Cells(), Expected({{0, 1, ""}, {1, 1, ""}, {2, 1, ""}, {9, 0, ""}}));
}

// What is pasted decides where it goes. A single value stays in the open editor and replaces its
// selected text. A block closes the editor and fills the grid from the edited cell on, so the "48"
// at (5, 0) gives way to "1".
TEST_F(SpreadsheetKeys, PastesIntoAnOpenEditorAValueWithoutItsLineBreakAndABlockIntoTheGrid) {
    Click(5, 0);
    Key(Qt::Key_F2);
    ASSERT_TRUE(EditorOpen());
    SetClipboard(QStringLiteral("48\n"));
    Key(Qt::Key_V, Qt::ControlModifier);  // replaces the selected text
    EXPECT_TRUE(EditorOpen());
    EXPECT_EQ(Grid()->Cell(5, 0), "48") << "counted at once, as typing is";
    SetClipboard(QStringLiteral("1\t2\n3\t4\n"));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(Cells(), Expected({{5, 0, "1"}, {6, 0, "2"}, {5, 1, "3"}, {6, 1, "4"}}));
}

struct TFieldPasteCase {
    const char* Clipboard;
    const char* Field;  // holds "ab" with the cursor between a and b
    const char* Expected;
};

void PrintTo(const TFieldPasteCase& c, std::ostream* os) {
    *os << c.Field << " <- '" << c.Clipboard << "'";
}

class PasteIntoAField : public SpreadsheetKeys,
                        public testing::WithParamInterface<TFieldPasteCase> {};

// The cursor between the two letters shows exactly what was inserted and that nothing around it
// was lost.
TEST_P(PasteIntoAField, DropsOnlyTheLineBreakAfterASingleValue) {
    const TFieldPasteCase& c = GetParam();
    QLineEdit* field = Edit(QString::fromLatin1(c.Field));
    field->setText(QStringLiteral("ab"));
    field->setFocus();
    field->setCursorPosition(1);
    SetClipboard(QString::fromUtf8(c.Clipboard));
    // textEdited reports edits by the user but not setText, so only the paste is counted; it must
    // be reported once, not once per step.
    QSignalSpy edited(field, &QLineEdit::textEdited);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QString::fromUtf8(c.Expected));
    EXPECT_EQ(edited.count(), 1) << "a paste is an edit";
    // Shift+Insert pastes the same way.
    field->setText(QStringLiteral("ab"));
    // setText moves the cursor to the end, so it has to be put back between the letters for the
    // second paste.
    field->setCursorPosition(1);
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(field->text(), QString::fromUtf8(c.Expected));
}

// One break of any kind is dropped after a single value: "12\r\n" gives "a12b". The rest stays
// untouched: blanks around the value, a second break, and the final break of a text with a tab in
// it, so "7\t8\n" goes in whole.
INSTANTIATE_TEST_SUITE_P(Cases, PasteIntoAField,
                         testing::Values(TFieldPasteCase{"12\n", "T_Gewicht", "a12b"},
                                         TFieldPasteCase{"12\r\n", "E_Groesse", "a12b"},
                                         TFieldPasteCase{"12\r", "E_Mutation", "a12b"},
                                         TFieldPasteCase{" 12 \n", "E_Kreuzung", "a 12 b"},
                                         TFieldPasteCase{"12\n\n", "T_Gewicht", "a12\n\nb"},
                                         TFieldPasteCase{"7\t8\n", "T_Gewicht", "a7\t8\nb"},
                                         TFieldPasteCase{"1\n2", "E_Gesamtgewicht", "a1\n2b"}));

// The timer is set before the menu exists and runs once events are processed, when the menu is the
// active popup. Selecting all first makes the paste replace the old text, so the field must hold
// exactly "35".
TEST_F(SpreadsheetKeys, PastesFromTheContextMenuAsFromTheKeys) {
    QLineEdit* field = Edit(QStringLiteral("T_Gewicht"));
    field->setFocus();
    field->selectAll();
    SetClipboard(QStringLiteral("35\n"));
    bool pasted = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no context menu";
        for (QAction* action : menu->actions()) {
            // The action is found by its object name, as its label may depend on the language and
            // carry a shortcut.
            if (action->objectName() == QLatin1String("edit-paste")) {
                action->trigger();
                pasted = true;
            }
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &event);
    // Waits up to 100 times 10 ms, about a second, and stops as soon as the action has been
    // triggered. The assertion inside the timer ends only the timer's function, so without a menu
    // the loop runs out and the check below fails.
    for (int wait = 0; wait < 100 && !pasted; ++wait) {
        QTest::qWait(10);  // the menu pops up and goes on its own
    }
    EXPECT_TRUE(pasted) << "no \"Paste\" in the menu";
    EXPECT_EQ(field->text(), "35");
}

}  // namespace
