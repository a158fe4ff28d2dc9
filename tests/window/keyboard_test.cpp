// The keyboard: the Tab order, buttons pressed with Space and Enter, and nothing else.
#include <QTest>

#include "window_fixture.h"

namespace {

class Keyboard : public WindowTest {
  protected:
    // The names of the controls that Tab (or Shift+Tab) visits, starting after the current.
    QStringList Visit(int steps, bool forward = true) {
        QStringList visited;
        for (int i = 0; i < steps; ++i) {
            // The focus is looked up anew for each step, so the walk follows where the keys really
            // lead.
            QWidget* current = QApplication::focusWidget();
            if (current == nullptr) {
                visited << QStringLiteral("<none>");
                // With no focus there is nothing to send a key to. The walk ends early, and the
                // mark shows in the failed comparison where it got lost.
                break;
            }
            if (forward) {
                QTest::keyClick(current, Qt::Key_Tab);
            } else {
                QTest::keyClick(current, Qt::Key_Backtab, Qt::ShiftModifier);
            }
            // The name is read after the key, so the control where the walk starts is not listed
            // unless the walk comes round to it.
            visited << QApplication::focusWidget()->objectName();
        }
        return visited;
    }
    // Totals found after a command then come from that command and not from an earlier one.
    void ClearTotals() {
        Edit(QStringLiteral("E_Gesamtgewicht"))->clear();
        Edit(QStringLiteral("E_Gesamtnutzen"))->clear();
    }
    QString Totals() const {
        // Both totals in one string: 18 and 40 read 18/40, and two empty fields read as a lone
        // slash.
        return Edit(QStringLiteral("E_Gesamtgewicht"))->text() + QLatin1Char('/') +
               Edit(QStringLiteral("E_Gesamtnutzen"))->text();
    }
};

TEST_F(Keyboard, TabVisitsTheControlsInTheirOrderSkippingTheDisabledButton) {
    // The walk starts on B_Start. Ten controls take the focus, and the eleventh step comes back to
    // SG, which shows that the chain is closed.
    EXPECT_EQ(Visit(11), QStringList({"SG", "B_Zufall", "T_Gewicht", "B_BesteBelegung",
                                      "E_Gesamtgewicht", "E_Gesamtnutzen", "E_Groesse",
                                      "E_Mutation", "E_Kreuzung", "B_Start", "SG"}));
}

TEST_F(Keyboard, TabVisitsNaechsteGenerationOnceItIsEnabled) {
    // Enabled by hand, without a generation, since only the order matters here. With eleven
    // controls in the chain the twelfth step is back at the first.
    Button(QStringLiteral("B_Naechste"))->setEnabled(true);
    EXPECT_EQ(Visit(12),
              QStringList({"B_Naechste", "SG", "B_Zufall", "T_Gewicht", "B_BesteBelegung",
                           "E_Gesamtgewicht", "E_Gesamtnutzen", "E_Groesse", "E_Mutation",
                           "E_Kreuzung", "B_Start", "B_Naechste"}));
}

TEST_F(Keyboard, ShiftTabVisitsTheControlsBackwards) {
    // Backwards from B_Start: the end of the list above, read from right to left.
    EXPECT_EQ(Visit(4, false),
              QStringList({"E_Kreuzung", "E_Mutation", "E_Groesse", "E_Gesamtnutzen"}));
}

TEST_F(Keyboard, TabLeavesTheGridInsteadOfMovingBetweenCells) {
    TStringGrid* grid = Grid();
    grid->setFocus();
    grid->setCurrentCell(0, 3);
    // Here Tab reaches the grid itself with no editor open; the current column must stay where it
    // was.
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Button(QStringLiteral("B_Zufall")));
    EXPECT_EQ(grid->currentColumn(), 3);
}

TEST_F(Keyboard, PressesTheFocusedButtonWithSpaceReturnAndEnter) {
    QPushButton* optimum = Button(QStringLiteral("B_BesteBelegung"));
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        // Cleared for each key, otherwise the result of Space would let Return and Enter pass
        // without doing anything.
        ClearTotals();
        optimum->setFocus();
        QTest::keyClick(optimum, key);
        EXPECT_EQ(Totals(), "18/40") << "key " << key;
        EXPECT_EQ(PicturesShown(), "1111010111") << "key " << key;
    }
}

TEST_F(Keyboard, StartsErsteGenerationWithReturnAndFocusesNaechsteGeneration) {
    QTest::keyClick(Button(QStringLiteral("B_Start")), Qt::Key_Return);
    // Asserted first, because without a generation the checks on the button below say nothing.
    ASSERT_NE(form->Generation(), nullptr);
    EXPECT_TRUE(Button(QStringLiteral("B_Naechste"))->isEnabled());
    // A disabled widget cannot take the focus, so the command has to enable the button before it
    // moves the focus there.
    EXPECT_EQ(QApplication::focusWidget(), Button(QStringLiteral("B_Naechste")));
}

TEST_F(Keyboard, StartsNoCommandWithReturnInAField) {
    // A parameter, the capacity and a total, one field of each kind. Empty totals show that the
    // best packing was not computed, the null generation that no first one was started.
    for (const char* name : {"E_Groesse", "T_Gewicht", "E_Gesamtgewicht"}) {
        ClearTotals();
        QLineEdit* field = Edit(QString::fromLatin1(name));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(Totals(), "/") << name;
        EXPECT_EQ(form->Generation(), nullptr) << name;
    }
}

TEST_F(Keyboard, ShowsARefusedParameterInTheFailureBoxAndGoesOn) {
    // The umlaut is there on purpose: the message must quote the text unchanged, also outside
    // ASCII.
    Edit(QStringLiteral("E_Groesse"))->setText(QStringLiteral("fünfzig"));
    // The key press runs inside the helper because the box appears while the command is still at
    // work.
    const TFailureBoxSeen seen = FailureBoxDuring(
        [this] { QTest::keyClick(Button(QStringLiteral("B_Start")), Qt::Key_Return); });
    ASSERT_TRUE(seen.Shown);
    EXPECT_EQ(seen.Text, "'fünfzig' is not a valid integer value.");
    EXPECT_EQ(seen.Caption, QGuiApplication::applicationDisplayName());
    EXPECT_EQ(seen.Icon, QMessageBox::Critical);
    EXPECT_EQ(seen.Buttons, 1);
    EXPECT_TRUE(seen.OkButton);
    // The program goes on: the next command works.
    QTest::keyClick(Button(QStringLiteral("B_BesteBelegung")), Qt::Key_Space);
    EXPECT_EQ(Totals(), "18/40");
}

}  // namespace
