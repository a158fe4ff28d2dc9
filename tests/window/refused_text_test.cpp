// A refused text is named whole in the failure box, whatever it holds, up to a length far
// beyond any number, a longer one by its start; after the box the field or cell it came from
// has the focus with its text selected.
#include <optional>

#include <QTest>
#include <QTimer>

#include "window_fixture.h"

namespace {

// Where a text stands: a field by name, or a grid cell.
struct TOrigin {
    const char* Field;  // nullptr for a cell
    int Column = 0;
    int Row = 0;
};
// Column and Row keep their 0 here and carry no meaning: the test reads them only when Field is
// null.
TOrigin Field(const char* name) {
    return {name};
}
// Column comes before row, as in SetCell. Columns count items from 0, so Cell(4, 0) is the weight
// of item 5 and Cell(0, 1) the value of item 1.
TOrigin Cell(int column, int row) {
    return {nullptr, column, row};
}

struct TRefusedCase {
    const char* Name;
    std::string Text;              // the refused text
    std::vector<TOrigin> Holders;  // every place that holds it
    const char* Button;
    TOrigin Refused;                     // where the command meets it first
    std::optional<std::string> Named{};  // what the box names, when not the whole text
};

// googletest finds this overload through its argument's type, so it has to stay in the namespace
// of TRefusedCase. A failing case is then reported by its name instead of the raw bytes of the
// struct.
void PrintTo(const TRefusedCase& c, std::ostream* os) {
    *os << c.Name;
}

class RefusedText : public WindowTest, public testing::WithParamInterface<TRefusedCase> {
  protected:
    void Put(const TOrigin& origin, const std::string& text) {
        if (origin.Field != nullptr) {
            Edit(QString::fromLatin1(origin.Field))->setText(QString::fromStdString(text));
        } else {
            Grid()->SetCell(origin.Column, origin.Row, QString::fromStdString(text));
        }
    }
    // One string for the pictures and both totals, so that a single comparison before and after
    // the click notices a change in any of them.
    std::string Shown() const {
        return PicturesShown() + " " +
               Edit(QStringLiteral("E_Gesamtgewicht"))->text().toStdString() + "/" +
               Edit(QStringLiteral("E_Gesamtnutzen"))->text().toStdString();
    }
};

// Where a case has several holders, Refused is the one the command is expected to read first; the
// same text in the other places must draw neither the focus nor the selection.
TEST_P(RefusedText, NamesTheWholeTextAndFocusesWhereItStands) {
    const TRefusedCase& c = GetParam();
    for (const TOrigin& holder : c.Holders) {
        Put(holder, c.Text);
    }
    // The focus starts on a button, so finding it on the field or the grid afterwards shows that
    // the refusal moved it there.
    Button(QStringLiteral("B_Start"))->setFocus();
    // The comparison needs a std::string: two const char* would compare addresses. The case with
    // B_Zufall expects its refusal after a new table, when the display may already differ, so it
    // skips the check further down.
    const bool changesDisplay = std::string(c.Button) == "B_Zufall";
    const std::string before = Shown();

    const TFailureBoxSeen seen =
        FailureBoxDuring([&] { Button(QString::fromLatin1(c.Button))->click(); });
    // Delivers what is still queued after the click, so that a focus change or selection posted
    // for later has happened before the checks.
    QCoreApplication::processEvents();

    ASSERT_TRUE(seen.Shown);
    // Both sides are std::string, which compares by length, so a NUL inside the text does not end
    // the comparison early.
    EXPECT_EQ(seen.Text.toStdString(),
              "'" + c.Named.value_or(c.Text) + "' is not a valid integer value.");
    if (!changesDisplay) {
        EXPECT_EQ(Shown(), before) << "the command leaves the display as it was";
    }
    if (c.Refused.Field != nullptr) {
        QLineEdit* field = Edit(QString::fromLatin1(c.Refused.Field));
        EXPECT_EQ(QApplication::focusWidget(), field);
        EXPECT_EQ(field->selectedText().toStdString(), c.Text);
        EXPECT_EQ(field->text().toStdString(), c.Text) << "the text stays as it was";
    } else {
        TStringGrid* grid = Grid();
        EXPECT_EQ(QApplication::focusWidget(), grid);
        EXPECT_EQ(grid->currentColumn(), c.Refused.Column);
        EXPECT_EQ(grid->currentRow(), c.Refused.Row);
        // The size is asserted, not just expected, because front() on an empty list is undefined.
        const QList<QTableWidgetItem*> selected = grid->selectedItems();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected.front()->column(), c.Refused.Column);
        EXPECT_EQ(selected.front()->row(), c.Refused.Row);
        EXPECT_EQ(grid->Cell(c.Refused.Column, c.Refused.Row).toStdString(), c.Text);
    }
}

using namespace std::string_literals;

// toStdString() gives UTF-8, so the expected texts must be UTF-8 as well; the ellipsis is one
// character there but three bytes.
const std::string Ellipsis = "\u2026";
// 1 << 20 makes 1048576 digits, far beyond the 80 characters that a message names.
const std::string Megabyte(1 << 20, '7');

// The limit counts characters of the text. 79 ones and an "x" make 80 and are named whole; with 80
// ones the "x" gives way to the ellipsis. U+1F600 takes two UTF-16 units, the 80th and 81st after
// 79 ones, so it is dropped whole instead of being split, and 79 ones remain. A line break counts
// too: "1\n" leaves room for 78 sevens. In "1\0002" the octal escape ends after three digits,
// giving '1', NUL, '2', and the s suffix keeps all three.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedText,
    testing::Values(
        TRefusedCase{"population_size", "50 ", {Field("E_Groesse")}, "B_Start", Field("E_Groesse")},
        TRefusedCase{
            "mutation_rate", "fünf", {Field("E_Mutation")}, "B_Start", Field("E_Mutation")},
        TRefusedCase{
            "empty_crossover_rate", "", {Field("E_Kreuzung")}, "B_Start", Field("E_Kreuzung")},
        TRefusedCase{"capacity_in_the_search",
                     "20 kg",
                     {Field("T_Gewicht")},
                     "B_BesteBelegung",
                     Field("T_Gewicht")},
        TRefusedCase{"capacity_after_a_random_table",
                     "x",
                     {Field("T_Gewicht")},
                     "B_Zufall",
                     Field("T_Gewicht")},
        TRefusedCase{"value_of_item_1", "vier", {Cell(0, 1)}, "B_BesteBelegung", Cell(0, 1)},
        TRefusedCase{"weight_of_item_5", "10 ", {Cell(4, 0)}, "B_BesteBelegung", Cell(4, 0)},
        TRefusedCase{"in_a_cell_of_a_new_generation", "$G", {Cell(9, 1)}, "B_Start", Cell(9, 1)},
        // The same text in two places: the one the command reads first is named.
        TRefusedCase{"rate_before_capacity",
                     "x",
                     {Field("T_Gewicht"), Field("E_Mutation")},
                     "B_Start",
                     Field("E_Mutation")},
        TRefusedCase{"capacity_before_cell",
                     "x",
                     {Cell(2, 0), Field("T_Gewicht")},
                     "B_BesteBelegung",
                     Field("T_Gewicht")},
        TRefusedCase{"first_cell_in_reading_order",
                     "?",
                     {Cell(3, 0), Cell(1, 1)},
                     "B_BesteBelegung",
                     Cell(1, 1)},
        // Whatever the text holds, the message names all of it.
        TRefusedCase{"nul_inside", "1\0002"s, {Field("E_Groesse")}, "B_Start", Field("E_Groesse")},
        TRefusedCase{
            "control_characters", "1\t2\n3\r\x01"s, {Cell(0, 0)}, "B_BesteBelegung", Cell(0, 0)},
        TRefusedCase{"markup", "<b>5</b>", {Cell(5, 1)}, "B_BesteBelegung", Cell(5, 1)},
        TRefusedCase{"escaped_markup",
                     "&lt;5&gt;",
                     {Field("T_Gewicht")},
                     "B_BesteBelegung",
                     Field("T_Gewicht")},
        // Up to 80 characters are named whole; a longer text by its first 80 and "…".
        TRefusedCase{"eighty_characters",
                     std::string(79, '1') + "x",
                     {Cell(2, 1)},
                     "B_BesteBelegung",
                     Cell(2, 1)},
        TRefusedCase{"eighty_one_characters",
                     std::string(80, '1') + "x",
                     {Cell(2, 1)},
                     "B_BesteBelegung",
                     Cell(2, 1),
                     std::string(80, '1') + Ellipsis},
        TRefusedCase{"eighty_one_umlauts",
                     std::string(80, 'x') + "\u00e4",
                     {Cell(7, 0)},
                     "B_BesteBelegung",
                     Cell(7, 0),
                     std::string(80, 'x') + Ellipsis},
        TRefusedCase{"a_character_across_the_cut",
                     std::string(79, '1') + "\U0001F600" + "2",
                     {Cell(0, 0)},
                     "B_BesteBelegung",
                     Cell(0, 0),
                     std::string(79, '1') + Ellipsis},
        TRefusedCase{"a_megabyte_in_a_cell",
                     Megabyte,
                     {Cell(4, 1)},
                     "B_BesteBelegung",
                     Cell(4, 1),
                     std::string(80, '7') + Ellipsis},
        TRefusedCase{"a_line_break_within_the_start",
                     "1\n" + Megabyte,
                     {Cell(1, 0)},
                     "B_BesteBelegung",
                     Cell(1, 0),
                     "1\n" + std::string(78, '7') + Ellipsis}),
    [](const testing::TestParamInfo<TRefusedCase>& param) {
        // googletest accepts letters, digits and underscores in a test name and wants each name
        // once, so Name has to keep to that.
        return std::string(param.param.Name);
    });

// click() does not return while the modal box is open. The timer therefore has to be set
// beforehand; it fires inside the box's own event loop, reads the format and closes the box.
TEST_F(WindowTest, ShowsTheFailureBoxAsPlainText) {
    Grid()->SetCell(0, 0, QStringLiteral("<i>x</i>"));
    QMessageBox* shown = nullptr;
    // Starts as a value other than the expected one, so the last check cannot pass unless the
    // format was really read.
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (shown != nullptr) {
            format = shown->textFormat();
            shown->accept();
        }
    });
    Button(QStringLiteral("B_BesteBelegung"))->click();
    // The box may be gone by now, so the pointer is only compared with null and not followed.
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(format, Qt::PlainText);
}

// "201" is a valid integer one above the limit, so this refusal concerns the range and has its own
// message, yet it must lead to the field in the same way.
TEST_F(WindowTest, LeadsToThePopulationSizeWithItsTextSelectedAfterItsRefusal) {
    QLineEdit* size = Edit(QStringLiteral("E_Groesse"));
    size->setText(QStringLiteral("201"));
    QPushButton* start = Button(QStringLiteral("B_Start"));
    start->setFocus();
    const TFailureBoxSeen seen = FailureBoxDuring([&] { start->click(); });
    QCoreApplication::processEvents();
    ASSERT_TRUE(seen.Shown);
    EXPECT_EQ(seen.Text, "Die Größe der Generation muss zwischen 0 und 200 liegen.");
    EXPECT_EQ(QApplication::focusWidget(), size);
    EXPECT_EQ(size->selectedText(), "201");
    EXPECT_EQ(size->text(), "201");
    // The refusal comes before any generation is made.
    EXPECT_EQ(form->Generation(), nullptr);
}

}  // namespace
