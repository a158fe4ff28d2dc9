// The grid edits as a spreadsheet does: a cell typed over ends on the arrow keys and Tab and
// the next cell follows, a cell opened with F2 keeps them for its cursor; a pasted block is
// written whole or not at all; undo and redo walk the table's changes.
#include <QClipboard>
#include <QTest>

#include "widgets/on_screen.h"
#include "window_fixture.h"

namespace {

// Drives the grid with simulated clicks, keys and clipboard texts and then compares cells, current
// cell, focus and editor with what a user would expect. TableEditing supplies the helpers, and two
// classes derived from it run tables of cases for moving and for pasting. Expected tables start
// from the default cells, flattened row by row so that a cell sits at row * 10 + column, and
// change only the cells the test touches. Tests click a cell before they type, because keys go to
// the widget with the focus. The last test checks the placing of the window by plain calculation,
// without opening one.
const char* const DefaultCells[2][10] = {{"5", "3", "1", "1", "10", "2", "7", "1", "2", "3"},
                                         {"4", "7", "2", "1", "3", "2", "1", "10", "8", "6"}};

class TableEditing : public WindowTest {
  protected:
    void Click(int column, int row) {
        // The helpers take the column first, while the model's index() takes the row first.
        const QPoint centre = Grid()->visualRect(Grid()->model()->index(row, column)).center();
        // In an item view it is the viewport that receives the mouse, and visualRect is in its
        // coordinates.
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }
    // Keys go where the focus is, as the user's keys do.
    void Type(const QString& text) {
        for (const QChar c : text) {
            // The focus is asked for anew at each character, because the first one can open an
            // editor that takes the focus. Of "12" the grid gets the 1 and the editor the 2.
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
        }
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // indexWidget also returns an open editor. Only the current cell is looked at, so an editor
    // left open on some other cell would not show.
    bool EditorOpen() const { return Grid()->indexWidget(Grid()->currentIndex()) != nullptr; }
    // A cell as a point: x is the column, y is the row.
    QPoint Current() const { return {Grid()->currentColumn(), Grid()->currentRow()}; }

    // The weights come first, at 0 to 9, then the values, at 10 to 19. Cells() uses the same
    // order, so the two lists can be compared directly.
    static QStringList Defaults() {
        QStringList cells;
        for (const auto& row : DefaultCells) {
            for (const char* cell : row) {
                cells << QString::fromLatin1(cell);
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
    QString Capacity() const { return Edit(QStringLiteral("T_Gewicht"))->text(); }
    // Ctrl+V goes to the widget with the focus, which is either the grid or an editor open in it.
    // The text stays on the clipboard afterwards.
    void Paste(const QString& clipboard) {
        QGuiApplication::clipboard()->setText(clipboard);
        Key(Qt::Key_V, Qt::ControlModifier);
    }
};

TEST_F(TableEditing, TypesARowOfNumbersWithTheArrowKeysBetweenTheCells) {
    Click(0, 0);
    const QStringList weights = {"12", "4", "1", "2", "3", "4", "5", "6", "7", "8"};
    for (const QString& weight : weights) {
        Type(weight);
        // Right has to close the editor as well as move on; if it stayed in the editor, the next
        // number would be added to the same cell. The tenth Right finds no further column.
        Key(Qt::Key_Right);
        EXPECT_FALSE(EditorOpen()) << "after " << weight.toStdString();
    }
    QStringList expected = Defaults();
    // Only the first ten entries change, so the comparison also shows that the values row was left
    // alone.
    for (int column = 0; column < 10; ++column) {
        expected[column] = weights[column];
    }
    EXPECT_EQ(Cells(), expected);
    EXPECT_EQ(Current(), QPoint(9, 0)) << "Right stays at the last column";
}

// Where ToColumn and ToRow equal Column and Row, the key ends the editing but has nowhere to go.
struct TMoveCase {
    const char* Name;
    int Column, Row;  // the cell typed over
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    int ToColumn, ToRow;  // where the current cell then is
};

// GoogleTest finds this function by the argument's type and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const TMoveCase& c, std::ostream* os) {
    *os << c.Name;
}

// Adds only the parameter interface. TestWithParam would bring in a second testing::Test beside
// the one the window fixture already has.
class EnterMode : public TableEditing, public testing::WithParamInterface<TMoveCase> {};

TEST_P(EnterMode, EndsTheCellTypedOverAndMovesOneCell) {
    const TMoveCase& c = GetParam();
    Click(c.Column, c.Row);
    Type(QStringLiteral("93"));
    Key(c.Key, c.Modifiers);
    EXPECT_FALSE(EditorOpen());
    // The grid needs the focus back, otherwise the 7 typed below would not open a new editor.
    EXPECT_EQ(QApplication::focusWidget(), Grid());
    EXPECT_EQ(Current(), QPoint(c.ToColumn, c.ToRow));
    // The typed text replaces the old one: a cell holding 1 becomes 93 and not 193.
    EXPECT_EQ(Grid()->Cell(c.Column, c.Row), "93");
    EXPECT_EQ(Grid()->selectedItems().size(), 1) << "only the new current cell is selected";
    // The next number goes into the cell moved to.
    Type(QStringLiteral("7"));
    Key(Qt::Key_Return);
    // In the cases that stay, this is the cell that has just received 93, and the 7 replaces that
    // too.
    EXPECT_EQ(Grid()->Cell(c.ToColumn, c.ToRow), "7");
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores. Shift+Tab is sent as Key_Backtab with the Shift modifier, the form in which Qt
// delivers it.
INSTANTIATE_TEST_SUITE_P(
    Keys, EnterMode,
    testing::Values(
        TMoveCase{"right", 3, 0, Qt::Key_Right, Qt::NoModifier, 4, 0},
        TMoveCase{"left", 3, 1, Qt::Key_Left, Qt::NoModifier, 2, 1},
        TMoveCase{"down", 5, 0, Qt::Key_Down, Qt::NoModifier, 5, 1},
        TMoveCase{"up", 5, 1, Qt::Key_Up, Qt::NoModifier, 5, 0},
        TMoveCase{"up_at_the_top_stays", 2, 0, Qt::Key_Up, Qt::NoModifier, 2, 0},
        TMoveCase{"left_at_the_first_column_stays", 0, 1, Qt::Key_Left, Qt::NoModifier, 0, 1},
        TMoveCase{"tab", 6, 1, Qt::Key_Tab, Qt::NoModifier, 7, 1},
        TMoveCase{"shift_tab", 6, 0, Qt::Key_Backtab, Qt::ShiftModifier, 5, 0},
        TMoveCase{"return", 8, 0, Qt::Key_Return, Qt::NoModifier, 8, 1},
        TMoveCase{"return_on_the_values_row_stays", 8, 1, Qt::Key_Return, Qt::NoModifier, 8, 1}),
    [](const testing::TestParamInfo<TMoveCase>& param) { return std::string(param.param.Name); });

TEST_F(TableEditing, LeavesTheGridWithTabFromTheLastColumnTypedOver) {
    Click(9, 0);
    Type(QStringLiteral("11"));
    Key(Qt::Key_Tab);
    // Tab does not wrap to the next row at the last column; it enters the typed number and goes on
    // to the next control.
    EXPECT_EQ(QApplication::focusWidget(), Button(QStringLiteral("B_Zufall")));
    EXPECT_EQ(Grid()->Cell(9, 0), "11");
    Click(0, 1);
    Type(QStringLiteral("22"));
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    // The same at the other end: from the first column, Shift+Tab goes back to the control before
    // the grid.
    EXPECT_EQ(QApplication::focusWidget(), Button(QStringLiteral("B_Start")));
    EXPECT_EQ(Grid()->Cell(0, 1), "22");
}

TEST_F(TableEditing, KeepsTheArrowKeysForTheCursorInACellOpenedWithF2OrADoubleClick) {
    Click(4, 0);
    Key(Qt::Key_F2);
    ASSERT_TRUE(EditorOpen());
    Type(QStringLiteral("9"));  // over the selected text
    // Puts the cursor before the 9, so the 8 makes "89". Had Left moved to the next cell, the 8
    // would have landed in column 3.
    Key(Qt::Key_Left);
    Type(QStringLiteral("8"));
    Key(Qt::Key_Right);
    Key(Qt::Key_Up);
    EXPECT_TRUE(EditorOpen());
    EXPECT_EQ(Grid()->Cell(4, 0), "89") << "counted at once";
    Key(Qt::Key_Return);
    EXPECT_EQ(Current(), QPoint(4, 1));

    const QPoint centre = Grid()->visualRect(Grid()->model()->index(1, 6)).center();
    // A single click comes before the double click, as it does from a real mouse.
    QTest::mousePress(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    ASSERT_TRUE(EditorOpen());
    // Drops any selection, so that the typing adds to the default 1: End and 5 give "15", two
    // steps left and 4 give "415".
    Key(Qt::Key_End);
    Type(QStringLiteral("5"));
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    Type(QStringLiteral("4"));
    EXPECT_TRUE(EditorOpen());
    EXPECT_EQ(Grid()->Cell(6, 1), "415");
    // Tab leaves the grid from a cell opened to edit, as from the grid.
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Button(QStringLiteral("B_Zufall")));
}

// Changed lists column, row and new text of the cells the paste writes; the other cells must keep
// their defaults. A null Refusal means the block is accepted and no box appears.
struct TShapeCase {
    const char* Name;
    const char* Clipboard;
    int Column, Row;  // the current cell
    std::vector<std::tuple<int, int, const char*>> Changed;
    const char* Refusal;  // the failure box's text, or none
};

void PrintTo(const TShapeCase& c, std::ostream* os) {
    *os << c.Name;
}

class PasteShapes : public TableEditing, public testing::WithParamInterface<TShapeCase> {};

TEST_P(PasteShapes, WritesABlockThatFitsAsItIsTheItemLinesTurnedAndNothingElse) {
    const TShapeCase& c = GetParam();
    Click(c.Column, c.Row);
    const std::uint64_t revision = form->ItemTable().Revision();
    // The paste runs inside the call, so that a box it opens is noticed and its text and icon can
    // be checked afterwards.
    const TFailureBoxSeen seen = FailureBoxDuring([&] { Paste(QString::fromUtf8(c.Clipboard)); });
    QStringList expected = Defaults();
    for (const auto& [column, row, text] : c.Changed) {
        // {1, 1, "22"} goes to 1 * 10 + 1 = 11, the second value.
        expected[row * 10 + column] = QString::fromUtf8(text);
    }
    // Checked for refused blocks too: their Changed is empty, so not even the part that would have
    // fitted may be written.
    EXPECT_EQ(Cells(), expected);
    EXPECT_FALSE(EditorOpen());
    if (c.Refusal != nullptr) {
        EXPECT_TRUE(seen.Shown);
        EXPECT_EQ(seen.Text, QString::fromUtf8(c.Refusal));
        EXPECT_EQ(seen.Icon, QMessageBox::Critical);
        EXPECT_EQ(form->ItemTable().Revision(), revision) << "a refused block writes nothing";
    } else {
        EXPECT_FALSE(seen.Shown) << seen.Text.toStdString();
    }
}

// The lab's table layout, one line "weight<TAB>value" per item.
constexpr const char* TenItemLines =
    "11\t21\n12\t22\n13\t23\n14\t24\n15\t25\n"
    "16\t26\n17\t27\n18\t28\n19\t29\n20\t30\n";

// The accepted cases show two ways in. A block that fits from the current cell is written as it
// is, so two lines of two cells are not turned. Three or ten lines of two cells do not fit and are
// turned, the first cell of each line going to the weights and the second to the values, but only
// from column 0 and row 0. Eleven lines, another start cell or three cells per line are refused.
// The message counts columns and rows from 1, uses the singular for one, and takes no extra row
// for the final line end.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasteShapes,
    testing::Values(
        TShapeCase{"both_rows_from_a_spreadsheet",
                   "9\t8\t7\t6\t5\t4\t3\t2\t1\t0\n1\t2\t3\t4\t5\t6\t7\t8\t9\t10\n",
                   0,
                   0,
                   {{0, 0, "9"}, {1, 0, "8"}, {2, 0, "7"}, {3, 0, "6"}, {4, 0, "5"},
                    {5, 0, "4"}, {6, 0, "3"}, {7, 0, "2"}, {8, 0, "1"}, {9, 0, "0"},
                    {0, 1, "1"}, {1, 1, "2"}, {2, 1, "3"}, {3, 1, "4"}, {4, 1, "5"},
                    {5, 1, "6"}, {6, 1, "7"}, {7, 1, "8"}, {8, 1, "9"}, {9, 1, "10"}},
                   nullptr},
        TShapeCase{"a_block_that_just_fits",
                   "7\t8\n1\t2\n",
                   8,
                   0,
                   {{8, 0, "7"}, {9, 0, "8"}, {8, 1, "1"}, {9, 1, "2"}},
                   nullptr},
        TShapeCase{"two_item_lines_fit_as_they_are",
                   "7\t8\n1\t2\n",
                   0,
                   0,
                   {{0, 0, "7"}, {1, 0, "8"}, {0, 1, "1"}, {1, 1, "2"}},
                   nullptr},
        TShapeCase{"ten_item_lines_turned",
                   TenItemLines,
                   0,
                   0,
                   {{0, 0, "11"}, {1, 0, "12"}, {2, 0, "13"}, {3, 0, "14"}, {4, 0, "15"},
                    {5, 0, "16"}, {6, 0, "17"}, {7, 0, "18"}, {8, 0, "19"}, {9, 0, "20"},
                    {0, 1, "21"}, {1, 1, "22"}, {2, 1, "23"}, {3, 1, "24"}, {4, 1, "25"},
                    {5, 1, "26"}, {6, 1, "27"}, {7, 1, "28"}, {8, 1, "29"}, {9, 1, "30"}},
                   nullptr},
        TShapeCase{"three_item_lines_turned",
                   "1\t4\r\n2\t5\r\n3\t6\r\n",
                   0,
                   0,
                   {{0, 0, "1"}, {1, 0, "2"}, {2, 0, "3"}, {0, 1, "4"}, {1, 1, "5"}, {2, 1, "6"}},
                   nullptr},
        TShapeCase{"eleven_item_lines_refused",
                   "1\t1\n1\t1\n1\t1\n1\t1\n1\t1\n1\t1\n1\t1\n1\t1\n1\t1\n1\t1\n1\t1\n",
                   0,
                   0,
                   {},
                   "Der eingefügte Block passt nicht in die Tabelle: 11 Zeilen × 2 Spalten "
                   "ab Spalte 1, Zeile 1."},
        TShapeCase{"item_lines_not_at_the_first_column",
                   TenItemLines,
                   1,
                   0,
                   {},
                   "Der eingefügte Block passt nicht in die Tabelle: 10 Zeilen × 2 Spalten ab "
                   "Spalte 2, Zeile 1."},
        TShapeCase{"item_lines_on_the_values_row",
                   "1\t2\n3\t4\n5\t6\n",
                   0,
                   1,
                   {},
                   "Der eingefügte Block passt nicht in die Tabelle: 3 Zeilen × 2 Spalten ab "
                   "Spalte 1, Zeile 2."},
        TShapeCase{"a_block_over_the_right_edge",
                   "7\t8\t9\n1\t2\t3\n",
                   8,
                   0,
                   {},
                   "Der eingefügte Block passt nicht in die Tabelle: 2 Zeilen × 3 Spalten ab "
                   "Spalte 9, Zeile 1."},
        TShapeCase{"a_row_too_long",
                   "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11",
                   0,
                   1,
                   {},
                   "Der eingefügte Block passt nicht in die Tabelle: 1 Zeile × 11 Spalten ab "
                   "Spalte 1, Zeile 2."},
        TShapeCase{"a_column_too_long",
                   "1\n2\n3\n",
                   4,
                   0,
                   {},
                   "Der eingefügte Block passt nicht in die Tabelle: 3 Zeilen × 1 Spalte ab "
                   "Spalte 5, Zeile 1."},
        TShapeCase{"item_lines_of_three_cells",
                   "1\t2\t3\n4\t5\t6\n7\t8\t9\n",
                   0,
                   0,
                   {},
                   "Der eingefügte Block passt nicht in die Tabelle: 3 Zeilen × 3 Spalten ab "
                   "Spalte 1, Zeile 1."}),
    [](const testing::TestParamInfo<TShapeCase>& param) { return std::string(param.param.Name); });

TEST_F(TableEditing, RefusesABlockPastedIntoAnOpenEditorWithoutWritingTheEditorsCell) {
    Click(3, 1);
    Key(Qt::Key_F2);
    ASSERT_TRUE(EditorOpen());
    // The block starts in the last row, so its second line has no room. The paste goes to the
    // editor here, which has the focus, and must be refused in the same words as in the grid.
    const TFailureBoxSeen seen = FailureBoxDuring([&] { Paste(QStringLiteral("1\t2\n3\t4\n")); });
    EXPECT_TRUE(seen.Shown);
    EXPECT_EQ(seen.Text,
              "Der eingefügte Block passt nicht in die Tabelle: 2 Zeilen × 2 Spalten "
              "ab Spalte 4, Zeile 2.");
    EXPECT_EQ(Cells(), Defaults());
}

TEST_F(TableEditing, UndoesAndRedoesADeleteOfTheWholeTable) {
    Click(0, 0);
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Delete);
    // Twenty empty texts; the cells are emptied, not removed.
    ASSERT_EQ(Cells(), QStringList(20, QString()));
    const std::uint64_t revision = form->ItemTable().Revision();
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Cells(), Defaults()) << "one step brings all twenty back";
    EXPECT_NE(form->ItemTable().Revision(), revision) << "an undo is an edit";
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Cells(), QStringList(20, QString()));
    Key(Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z is a second key for redo and must do the same as Ctrl+Y above.
    Key(Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(Cells(), QStringList(20, QString()));
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);  // nothing before the start
    EXPECT_EQ(Cells(), Defaults());
    EXPECT_EQ(Capacity(), "20");
}

TEST_F(TableEditing, UndoesEachCommandOnItsOwnBackToTheStart) {
    Click(0, 0);
    Type(QStringLiteral("12"));
    Key(Qt::Key_Right);
    Type(QStringLiteral("34"));
    Key(Qt::Key_Return);
    QLineEdit* capacity = Edit(QStringLiteral("T_Gewicht"));
    capacity->setFocus();
    // Selects the old 20, so that typing replaces it instead of adding to it.
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(QStringLiteral("99"));
    Click(5, 1);
    Paste(QStringLiteral("8\t9\n"));
    Button(QStringLiteral("B_Zufall"))->click();
    // The random table cannot be predicted, so it is read here and compared again after the last
    // redo.
    const QStringList randomTable = Cells();

    QStringList typed = Defaults();
    typed[0] = QStringLiteral("12");
    typed[1] = QStringLiteral("34");
    QStringList pasted = typed;
    // The paste began at column 5 of row 1, which is entry 15 of the flat list.
    pasted[15] = QStringLiteral("8");
    pasted[16] = QStringLiteral("9");
    QStringList first = Defaults();
    first[0] = QStringLiteral("12");

    // Undo and redo are sent to the widget with the focus, and the table's own steps are wanted
    // here.
    Grid()->setFocus();
    // The states after each undo, newest first: the random table goes, then the paste, then the
    // capacity of 99, then the 34, then the 12. The two digits of 99 form one step, as do the two
    // pasted cells.
    const std::vector<std::pair<QStringList, QString>> back = {
        {pasted, "99"}, {typed, "99"}, {typed, "20"}, {first, "20"}, {Defaults(), "20"}};
    for (std::size_t step = 0; step < back.size(); ++step) {
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Cells(), back[step].first) << "undo " << step + 1;
        EXPECT_EQ(Capacity(), back[step].second) << "undo " << step + 1;
    }
    // Four redos climb from the defaults back to the pasted table, back[3] up to back[0]. The
    // fifth, after the loop, brings the random table.
    for (std::size_t step = back.size() - 1; step > 0; --step) {
        Key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(Cells(), back[step - 1].first) << "redo to " << step;
    }
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Cells(), randomTable) << "the random table is a step too";
    EXPECT_EQ(PicturesShown(), "1111111111") << "undo shows no selection";
}

TEST_F(TableEditing, UndoesInAnOpenEditorItsTextFirstThenTheTable) {
    Click(7, 0);
    Key(Qt::Key_Delete);
    Click(2, 1);
    Key(Qt::Key_F2);
    ASSERT_TRUE(EditorOpen());
    Type(QStringLiteral("66"));
    ASSERT_EQ(Grid()->Cell(2, 1), "66");
    // The editor still has text of its own to take back, so both digits go at once and the table's
    // history is not touched yet.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(EditorOpen());
    EXPECT_EQ(Grid()->Cell(2, 1), "2") << "the editor's own undo counts at once";
    // With nothing left to undo in the editor, the same key closes it and takes back the delete in
    // column 7.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(Cells(), Defaults()) << "then the delete before it";
}

TEST_F(TableEditing, NewChangesAfterAnUndoLeaveNothingToRedo) {
    Click(1, 0);
    Type(QStringLiteral("5"));
    Key(Qt::Key_Return);
    Key(Qt::Key_Z, Qt::ControlModifier);
    Click(2, 0);
    Type(QStringLiteral("6"));
    Key(Qt::Key_Return);
    // The 5 was undone, but the 6 typed since then has ended its redo, so column 1 keeps its
    // default 3.
    Key(Qt::Key_Y, Qt::ControlModifier);
    QStringList expected = Defaults();
    expected[2] = QStringLiteral("6");
    EXPECT_EQ(Cells(), expected);
}

TEST_F(TableEditing, KeepsAMegabyteInACellWhenItsEditorOpens) {
    // 1048576 characters, far above the 32767 a QLineEdit takes by default; with that limit,
    // opening the editor would cut the cell.
    const QString long_(1 << 20, QLatin1Char('7'));
    Grid()->SetCell(3, 0, long_);
    Click(3, 0);
    Key(Qt::Key_F2);
    ASSERT_TRUE(EditorOpen());
    Key(Qt::Key_End);
    // The added digit proves that the editor's text was written back whole, and not that the cell
    // was simply left untouched.
    Type(QStringLiteral("1"));
    Key(Qt::Key_Return);
    EXPECT_EQ(Grid()->Cell(3, 0), long_ + QLatin1Char('1'));
    EXPECT_EQ(form->ItemTable().CellText(3, 0), (long_ + QLatin1Char('1')).toStdString());
}

// Area is the part of the desktop a window may use, and Expected is the window's top left corner
// in the same coordinates.
struct TPlaceCase {
    QRect Area;
    QPoint Expected;
};

TEST(OnScreen, OpensAtTheDesignedPlaceWhereItFitsElseJustFarEnoughToLieOnTheScreen) {
    const QSize window(1013, 542);
    const QPoint designed(200, 107);
    // The place moves only as far as needed. The designed one needs 200 + 1013 = 1213 by 107 + 542
    // = 649 pixels. At a width of 1024 the left edge moves to 1024 - 1013 = 11, and at a height of
    // 600 the top moves to 600 - 542 = 58. An area smaller than the window gives its own top left
    // corner, and one that starts at 1280 gives 1280 as the left edge.
    for (const TPlaceCase& c : {
             TPlaceCase{QRect(0, 0, 1280, 1024), designed},
             TPlaceCase{QRect(0, 0, 1213, 649), designed},  // just fits
             TPlaceCase{QRect(0, 0, 1024, 768), QPoint(11, 107)},
             TPlaceCase{QRect(0, 0, 1024, 600), QPoint(11, 58)},
             TPlaceCase{QRect(0, 32, 1024, 736), QPoint(11, 107)},  // a panel at the top
             TPlaceCase{QRect(0, 0, 800, 500), QPoint(0, 0)},       // smaller than the window
             TPlaceCase{QRect(1280, 0, 1024, 768), QPoint(1280, 107)},
         }) {
        EXPECT_EQ(OnScreen(c.Area, window, designed), c.Expected)
            << c.Area.width() << "x" << c.Area.height() << "+" << c.Area.x() << "+" << c.Area.y();
    }
}

}  // namespace
