// Typing into the grid: the item table reads the typed text at once, the editor open or not.
#include <QTest>

#include "window_fixture.h"

namespace {

class GridEditing : public WindowTest {
  protected:
    // Opens the editor of a cell with F2, as the user does, and returns it.
    QLineEdit* OpenEditor(int column, int row) {
        TStringGrid* grid = Grid();
        // The grid needs the focus before F2, and setCurrentCell takes the row first, the other
        // way round from this method's parameters.
        grid->setFocus();
        grid->setCurrentCell(row, column);
        QTest::keyClick(grid, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        // An ASSERT cannot stand in a function that returns a value, so this only records the
        // failure and each test asserts the pointer again before it uses it.
        EXPECT_NE(editor, nullptr) << "no cell editor opened";
        return editor;
    }
    // The view gives the widget lying on the current cell, which is the editor while one is open
    // and null otherwise.
    bool EditorOpen() const { return Grid()->indexWidget(Grid()->currentIndex()) != nullptr; }
};

TEST_F(GridEditing, CountsTypedTextBeforeTheEditorCloses) {
    QLineEdit* editor = OpenEditor(4, 0);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("123"));
    // No Return was pressed: the two checks below are worth something only while the editor is
    // still open.
    ASSERT_TRUE(EditorOpen());
    EXPECT_EQ(form->ItemTable().CellText(4, 0), "123");
    EXPECT_EQ(form->ItemTable().CellNumber(4, 0), 123);
}

TEST_F(GridEditing, KeepsTheCursorWhereTheUserPutsIt) {
    QLineEdit* editor = OpenEditor(0, 1);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("123"));
    // Had the table's update set the editor's text anew after each key, the cursor would have
    // jumped to the end: 9 typed at the start gives 9123, and the 8 would then make 91238 instead
    // of 98123.
    QTest::keyClick(editor, Qt::Key_Home);
    QTest::keyClicks(editor, QStringLiteral("98"));
    EXPECT_EQ(editor->text(), "98123");
    EXPECT_EQ(editor->cursorPosition(), 2);
    EXPECT_EQ(form->ItemTable().CellText(0, 1), "98123");
    // The cursor stands behind the 8, so Backspace takes that digit and moves the cursor from 2 to
    // 1.
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(form->ItemTable().CellText(0, 1), "9123");
    EXPECT_EQ(editor->cursorPosition(), 1);
}

TEST_F(GridEditing, StartsEditingWithTheFirstKeyTyped) {
    TStringGrid* grid = Grid();
    grid->setFocus();
    grid->setCurrentCell(1, 2);
    // The key goes to the grid, as no editor exists yet. It must both open one and arrive in it,
    // replacing what the cell held.
    QTest::keyClicks(grid, QStringLiteral("7"));
    ASSERT_TRUE(EditorOpen());
    EXPECT_EQ(form->ItemTable().CellText(2, 1), "7");
}

TEST_F(GridEditing, ChangesTheRevisionWithEveryKeystrokeAndCapacityChange) {
    QLineEdit* editor = OpenEditor(3, 0);
    ASSERT_NE(editor, nullptr);
    std::uint64_t revision = form->ItemTable().Revision();
    // The selected text becomes 4, then 42, then 4 again, then 4 with a blank. The text changes
    // with each key, even where it returns to an earlier one.
    for (const Qt::Key key : {Qt::Key_4, Qt::Key_2, Qt::Key_Backspace, Qt::Key_Space}) {
        QTest::keyClick(editor, key);
        EXPECT_NE(form->ItemTable().Revision(), revision) << "after key " << key;
        // Each key is measured against the revision just before it, not against the first one.
        revision = form->ItemTable().Revision();
    }
    QLineEdit* capacity = Edit(QStringLiteral("T_Gewicht"));
    capacity->setFocus();
    QTest::keyClicks(capacity, QStringLiteral("5"));
    EXPECT_NE(form->ItemTable().Revision(), revision);
    // The field held 20 and the 5 was typed behind it.
    EXPECT_EQ(form->ItemTable().CapacityText(), "205");
    revision = form->ItemTable().Revision();
    // The third way to change the table: a cell written by code, with no key and no editor.
    form->ItemTable().SetCellText(9, 1, "11");
    EXPECT_NE(form->ItemTable().Revision(), revision);
}

TEST_F(GridEditing, APressedButtonEvaluatesTheTextOfAnOpenEditor) {
    // A button pressed without taking the focus leaves the editor open.
    QLineEdit* editor = OpenEditor(0, 0);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("5x"));
    // click() presses the button without moving the focus, so the message can quote 5x only if the
    // command reads the text still being typed.
    const TFailureBoxSeen seen =
        FailureBoxDuring([this] { Button(QStringLiteral("B_BesteBelegung"))->click(); });
    EXPECT_TRUE(seen.Shown);
    EXPECT_EQ(seen.Text, "'5x' is not a valid integer value.");
}

TEST_F(GridEditing, LeavesTheGridWithTabFromAnOpenEditor) {
    QLineEdit* editor = OpenEditor(2, 0);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("6"));
    QTest::keyClick(editor, Qt::Key_Tab);
    // Tab closes the editor, keeps the typed 6 and goes on to the next control; the current column
    // stays 2 instead of moving on to the next cell.
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(QApplication::focusWidget(), Button(QStringLiteral("B_Zufall")));
    EXPECT_EQ(form->ItemTable().CellText(2, 0), "6");
    EXPECT_EQ(Grid()->currentColumn(), 2);
}

TEST_F(GridEditing, LeavesTheGridBackwardsWithShiftTabFromAnOpenEditor) {
    QLineEdit* editor = OpenEditor(2, 0);
    ASSERT_NE(editor, nullptr);
    // Qt reports Tab with Shift held as the key Backtab, so the test sends that key together with
    // the modifier.
    QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(QApplication::focusWidget(), Button(QStringLiteral("B_Start")));
}

TEST_F(GridEditing, SelectsARangeOfCells) {
    TStringGrid* grid = Grid();
    grid->setFocus();
    grid->setCurrentCell(0, 1);
    QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    // From column 1 of row 0 the selection grows to columns 1 and 2, then to rows 0 and 1: two by
    // two cells.
    EXPECT_EQ(grid->selectedItems().size(), 4);
}

}  // namespace
