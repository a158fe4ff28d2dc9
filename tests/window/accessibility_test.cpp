// What a screen reader finds in the window, read through Qt's accessibility interfaces: the
// controls' names and roles, the grid's cells, the chart's description, the announcement of
// each new selection and the failure box.
#include <QAccessible>
#include <QHeaderView>
#include <QKeySequence>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <set>

#include "widgets/accessibility.h"
#include "widgets/guarded_handler.h"
#include "window_fixture.h"

namespace {

// Qt caches and owns the interface, so callers must not delete it. Repeated queries for a live
// object give the same pointer, which the comparison of the announcer's parent with the window
// relies on.
QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The texts the window's announcer handed to assistive technology. (Off screen Qt delivers
// no accessibility events; the test under a real accessibility bus hears them.)
class TAnnouncementsHeard {
  public:
    // The spy records only from its construction on, so an instance must exist before the command
    // whose announcement is wanted.
    explicit TAnnouncementsHeard(QWidget& window)
        : spy_(window.findChild<TAnnouncer*>(), &TAnnouncer::Announced) {}

    // What was heard since the last call.
    QStringList Take() {
        QStringList heard;
        for (const QList<QVariant>& call : spy_) {
            heard << call.at(0).toString();
        }
        // Without the clear, the next Take would repeat announcements already checked.
        spy_.clear();
        return heard;
    }

  private:
    QSignalSpy spy_;
};

// Looks controls up by object name but reads them through their accessibility interfaces, so the
// tests see what assistive technology is given and not the widgets' own properties.
class Accessibility : public WindowTest {
  protected:
    QAccessibleInterface* Of(const char* name) const {
        return Accessible(Control(QString::fromLatin1(name)));
    }
    QAccessibleTableInterface* Table() const { return Of("SG")->tableInterface(); }
    QString ChartDescription() const { return Of("PaintBox1")->text(QAccessible::Description); }
    void Press(const char* button) { Button(QString::fromLatin1(button))->click(); }
};

// Indexed by grid column: the cell test builds its expected names from this list, so the order
// must follow the columns.
const char* const ItemName[] = {"Buch",        "Flasche", "Füller", "Geldscheine", "Grill",
                                "Spielkarten", "Laptop",  "Messer", "Schere",      "Telefon"};

struct TSpoken {
    const char* Control;
    QAccessible::Role Role;
    const char* Name;
};

// Control is an object name in plain ASCII, while Name holds UTF-8 text with umlauts, hence the
// two different conversions in the test. Image1 carries the name of item 1 and Image20 that of
// item 10.
const TSpoken Spoken[] = {
    {"Form1", QAccessible::Window, "Rucksackproblem"},
    {"E_Groesse", QAccessible::EditableText, "Größe der Generation"},
    {"E_Mutation", QAccessible::EditableText, "Mutationsrate in Prozent"},
    {"E_Kreuzung", QAccessible::EditableText, "Kreuzungsrate in Prozent"},
    {"B_Start", QAccessible::Button, "Erste Generation"},
    {"B_Naechste", QAccessible::Button, "Nächste Generation"},
    {"SG", QAccessible::Table, "Gewichte und Nutzen der Gegenstände"},
    {"B_Zufall", QAccessible::Button, "Zufallsbelegung"},
    {"T_Gewicht", QAccessible::EditableText, "Maximalgewicht"},
    {"B_BesteBelegung", QAccessible::Button,
     "optimale Auswahl per Backtracking-Algorithmus ermittelt"},
    {"E_Gesamtgewicht", QAccessible::EditableText, "Gesamtgewicht der Auswahl"},
    {"E_Gesamtnutzen", QAccessible::EditableText, "Gesamtnutzen der Auswahl"},
    {"GroupBox1", QAccessible::Grouping, "Parameter für GA"},
    {"GroupBox2", QAccessible::Grouping, "Ausgabe GA"},
    {"PaintBox1", QAccessible::Chart, "Fitness der Generation"},
    {"Image1", QAccessible::Graphic, "Buch"},
    {"Image20", QAccessible::Graphic, "Telefon"},
};

TEST_F(Accessibility, NamesEveryControlInGermanWithItsRole) {
    for (const TSpoken& spoken : Spoken) {
        QAccessibleInterface* control = Of(spoken.Control);
        // A missing interface has to end the test here, because the next lines dereference it.
        ASSERT_NE(control, nullptr) << spoken.Control;
        EXPECT_EQ(control->role(), spoken.Role) << spoken.Control;
        EXPECT_EQ(control->text(QAccessible::Name), QString::fromUtf8(spoken.Name))
            << spoken.Control;
    }
}

TEST_F(Accessibility, LabelsBesideTheFieldsAreTheirBuddiesAndGiveNoShortcut) {
    const std::pair<const char*, const char*> labelled[] = {{"Label3", "E_Groesse"},
                                                            {"Label4", "E_Mutation"},
                                                            {"Label5", "E_Kreuzung"},
                                                            {"Label1", "T_Gewicht"}};
    for (const auto& [labelName, fieldName] : labelled) {
        auto* label = Control<QLabel>(QString::fromLatin1(labelName));
        QWidget* field = Control(QString::fromLatin1(fieldName));
        EXPECT_EQ(label->buddy(), field) << labelName;
        bool related = false;
        // The buddy set on the label must also show up as a label relation of the field, since
        // that relation is what a screen reader follows.
        for (const auto& [other, relation] : Of(fieldName)->relations(QAccessible::Label)) {
            related = related || other->object() == label;
        }
        EXPECT_TRUE(related) << fieldName << " is labelled by " << labelName;
        // An ampersand in the text of a label with a buddy would turn the following letter into a
        // keyboard shortcut for the field.
        EXPECT_TRUE(QKeySequence::mnemonic(label->text()).isEmpty()) << labelName;
    }
    EXPECT_TRUE(form->findChildren<QShortcut*>().isEmpty());
}

// Every control that can take the focus, as a screen reader walks the tree: cells included.
void CollectFocusable(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& found) {
    const QAccessible::State state = node->state();
    // An invisible node is left out, but the walk still goes on to its children.
    if (state.focusable && !state.invisible) {
        found.push_back(node);
    }
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i)) {
            // Clients move through the tree in both directions, so each child must name this node
            // as its parent and be found again at its own index.
            EXPECT_EQ(child->parent(), node) << child->text(QAccessible::Name).toStdString();
            EXPECT_EQ(node->indexOfChild(child), i);
            CollectFocusable(child, found);
        }
    }
}

TEST_F(Accessibility, GivesEveryFocusableControlANameOfItsOwn) {
    std::vector<QAccessibleInterface*> focusable;
    CollectFocusable(Accessible(form.get()), focusable);
    // Spoken lists six edit fields, four buttons and the grid, which makes eleven; the cells are
    // two rows of ten. The hidden headers report themselves invisible and so are not counted.
    EXPECT_EQ(focusable.size(), 11u + 20u) << "eleven controls and the twenty cells";
    std::set<QString> names;
    for (QAccessibleInterface* control : focusable) {
        const QString name = control->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << control->role();
        // insert reports false in second when the name is already in the set, which catches two
        // controls that sound the same.
        EXPECT_TRUE(names.insert(name).second) << name.toStdString() << " twice";
    }
}

TEST_F(Accessibility, ReadsEachCellWithItsItemAndRowAndOffersNoAction) {
    QAccessibleTableInterface* table = Table();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 2);
    ASSERT_EQ(table->columnCount(), 10);
    for (int column = 0; column < 10; ++column) {
        for (int row = 0; row < 2; ++row) {
            // The accessible table takes the row first, while CellText of the item table takes the
            // column first.
            QAccessibleInterface* cell = table->cellAt(row, column);
            ASSERT_NE(cell, nullptr);
            const QString expected =
                QStringLiteral("%1, %2: %3")
                    .arg(QString::fromUtf8(ItemName[column]),
                         row == 0 ? QStringLiteral("Gewicht") : QStringLiteral("Nutzen"),
                         QString::fromStdString(form->ItemTable().CellText(column, row)));
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            EXPECT_EQ(cell->text(QAccessible::Name), expected);
            EXPECT_EQ(cell->actionInterface(), nullptr) << expected.toStdString();
            EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row);
            EXPECT_EQ(cell->tableCellInterface()->columnIndex(), column);
        }
    }
    // Two names written out in full, from opposite corners of the grid, check the result without
    // the format string used above.
    EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), "Buch, Gewicht: 5");
    EXPECT_EQ(table->cellAt(1, 9)->text(QAccessible::Name), "Telefon, Nutzen: 6");
    EXPECT_EQ(table->columnDescription(2), "Füller");
    EXPECT_EQ(table->rowDescription(1), "Nutzen");

    // The text changes after the cell has been read, so the name has to be made from the table at
    // each query and not kept from the first one. A hexadecimal text is read out as typed.
    form->ItemTable().SetCellText(2, 1, "$A");
    EXPECT_EQ(table->cellAt(1, 2)->text(QAccessible::Name), "Füller, Nutzen: $A");

    // The header texts are for assistive technology only.
    EXPECT_TRUE(Grid()->horizontalHeader()->isHidden());
    EXPECT_TRUE(Grid()->verticalHeader()->isHidden());
    // With the headers counted in, child 0 is the corner and child 1 the header of the first
    // column. It has to report itself invisible so that a screen reader passes over it.
    EXPECT_TRUE(Table()->cellAt(0, 0)->parent()->child(1)->state().invisible);
}

TEST_F(Accessibility, FindsTheCellThatHasTheFocusOrLiesUnderAPoint) {
    QAccessibleInterface* grid = Of("SG");
    // The grid needs the keyboard focus first; a current cell in an unfocused grid would not count
    // as focused.
    Grid()->setFocus();
    Grid()->setCurrentCell(1, 3);
    QAccessibleInterface* cell = Table()->cellAt(1, 3);
    EXPECT_EQ(grid->focusChild(), cell);
    EXPECT_TRUE(cell->state().focused);
    EXPECT_FALSE(Table()->cellAt(0, 3)->state().focused);
    // The view's own focus and selection events count the hidden headers in: row 1, column 3
    // is child (1 + 1) * 11 + 3 + 1.
    EXPECT_EQ(grid->child(26), cell);
    // Both rect and childAt work in screen coordinates, so the centre of the cell needs no
    // mapping.
    EXPECT_EQ(grid->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);

    // The editor that opens on the cell is named after it; it says its text itself.
    QTest::keyClick(Grid(), Qt::Key_F2);
    // The cast gives null when the key opened no line edit or the editor did not take the focus.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->accessibleName(), "Geldscheine, Nutzen");
}

TEST_F(Accessibility, DescribesTheChartAfterEveryGenerationCommand) {
    EXPECT_EQ(ChartDescription(), "Das Diagramm ist leer: noch keine Generation.");
    Press("B_Start");
    // The figures follow from the draws of the random source, so a change in the number or order
    // of draws changes them. The best fitness 28, and 35 after the next step, are the total values
    // that the command tests expect on screen.
    EXPECT_EQ(ChartDescription(),
              "Generation mit 50 Individuen. Fitness: beste 28, Median 11, schlechteste 0. Beste "
              "Fitness seit „Erste Generation“: 28. 17 Individuen über dem Maximalgewicht.");
    Press("B_Naechste");
    const QString next =
        "Generation mit 50 Individuen. Fitness: beste 35, Median 21, schlechteste 0. Beste "
        "Fitness seit „Erste Generation“: 35. 2 Individuen über dem Maximalgewicht.";
    EXPECT_EQ(ChartDescription(), next);
    // The other commands leave the chart, and so its description.
    Press("B_Zufall");
    Press("B_BesteBelegung");
    EXPECT_EQ(ChartDescription(), next);
}

TEST_F(Accessibility, AnnouncesEachNewSelectionOnce) {
    TAnnouncementsHeard heard(*form);
    Press("B_Start");
    EXPECT_EQ(heard.Take(), QStringList{"Ausgewählt: Füller, Geldscheine, Laptop, Messer, Schere, "
                                        "Telefon. Gesamtgewicht 15, Gesamtnutzen 28."});
    Press("B_BesteBelegung");
    // Items 5 and 7, Grill and Laptop, are left out, which is the pattern 1111010111 that the
    // command tests expect for a capacity of 20.
    EXPECT_EQ(heard.Take(), QStringList{"Ausgewählt: Buch, Flasche, Füller, Geldscheine, "
                                        "Spielkarten, Messer, Schere, Telefon. Gesamtgewicht 18, "
                                        "Gesamtnutzen 40."});
    Press("B_Zufall");
    // Here only the count matters: one command that shows a new selection gives one announcement.
    EXPECT_EQ(heard.Take().size(), 1);

    // A refused text shows nothing new, so nothing is announced; the failure box speaks.
    Edit(QStringLiteral("E_Groesse"))->setText(QStringLiteral("viele"));
    EXPECT_TRUE(FailureBoxDuring([this] { Press("B_Start"); }).Shown);
    // Take has emptied the spy before, so an empty list means that the refused command itself
    // announced nothing.
    EXPECT_EQ(heard.Take(), QStringList());

    // The announcer is the window's last child in the accessible tree.
    QAccessibleInterface* window = Accessible(form.get());
    QAccessibleInterface* announcer = window->child(window->childCount() - 1);
    ASSERT_NE(announcer, nullptr);
    EXPECT_EQ(announcer->role(), QAccessible::Notification);
    EXPECT_EQ(announcer->parent(), window);
    EXPECT_FALSE(announcer->state().focusable);
    // The announcer's name is an announced text. The random table shows all ten items as packed,
    // so its list starts with the first two.
    EXPECT_TRUE(announcer->text(QAccessible::Name).startsWith("Ausgewählt: Buch, Flasche"));
}

TEST_F(Accessibility, ShowsTheFailureBoxAsAnAlertThatSaysItsText) {
    Edit(QStringLiteral("T_Gewicht"))->setText(QStringLiteral("20 kg"));
    // NoRole makes the role check below fail if no box ever appeared, since the result of
    // FailureBoxDuring is not looked at here.
    QAccessible::Role role = QAccessible::NoRole;
    QStringList texts;
    FailureBoxDuring([this] { Press("B_BesteBelegung"); },
                     [&](QMessageBox* box) {
                         // Role and texts are copied out while the box is open, because its
                         // interfaces do not outlive it.
                         QAccessibleInterface* alert = Accessible(box);
                         role = alert->role();
                         for (int i = 0; i < alert->childCount(); ++i) {
                             texts << alert->child(i)->text(QAccessible::Name);
                         }
                     });
    EXPECT_EQ(role, QAccessible::AlertMessage);
    EXPECT_TRUE(texts.contains("'20 kg' is not a valid integer value."))
        << texts.join('|').toStdString();
}

}  // namespace
