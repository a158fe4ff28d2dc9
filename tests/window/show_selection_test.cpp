// ShowSelection: the pictures item by item, the total weight, then the selection's value.
#include "ga/individual.h"
#include "test_tables.h"
#include "window_fixture.h"

namespace {

// A selection from a text of gene values, item 1 first ("1101..." or with other digits).
TIndividual Selection(const std::string& genes) {
    // The braces set the genes to 0, so a short text leaves the remaining items out: "1" packs
    // item 1 alone. The text must not be longer than Genes.
    TIndividual selection{};
    for (std::size_t i = 0; i < genes.size(); ++i) {
        selection.Genes[i] = static_cast<std::uint8_t>(genes[i] - '0');
    }
    return selection;
}

// The last three members are what the window must show afterwards: one digit per picture, then the
// two totals as text.
struct TCase {
    const char* Name;
    const char* Genes;
    // Cells to change before: item (1 to 10), row (0 weight, 1 value), text.
    std::vector<std::tuple<int, int, const char*>> Cells;
    const char* Capacity;
    const char* Shown;
    const char* Weight;
    const char* Value;
};

// The table starts with weights 5, 3, 1, 1, 10, 2, 7, 1, 2, 3 (sum 35) and values 4, 7, 2, 1, 3,
// 2, 1, 10, 8, 6 (sum 44). Leaving out items 5 and 7 gives 35 - 17 = 18 and 44 - 4 = 40. A weight
// above the capacity makes the value 0, while one equal to it still counts: 35 at 35 shows 44. The
// sum 60000 would not fit a signed 16-bit integer, and -4 + 10 gives 6.
const TCase Cases[] = {
    {"nothing packed", "0000000000", {}, "20", "0000000000", "0", "0"},
    {"all but the grill and the laptop", "1111010111", {}, "20", "1111010111", "18", "40"},
    {"all ten over the capacity", "1111111111", {}, "20", "1111111111", "35", "0"},
    {"all ten at the capacity", "1111111111", {}, "35", "1111111111", "35", "44"},
    {"a gene value of 2 leaves the item out", "2100000000", {}, "20", "0100000000", "3", "7"},
    {"two heavy items, summed exactly",
     "1100000000",
     {{1, 0, "30000"}, {2, 0, "30000"}},
     "20",
     "1100000000",
     "60000",
     "0"},
    {"a negative weight lowers the total",
     "1000100000",
     {{1, 0, "-4"}},
     "20",
     "1000100000",
     "6",
     "7"},
    {"letters in a left-out item change nothing",
     "0111111111",
     {{1, 0, "abc"}, {1, 1, "x"}},
     "20",
     "0111111111",
     "30",
     "0"},
    {"genes beyond the tenth play no part",
     "00000000001111111111",
     {},
     "20",
     "0000000000",
     "0",
     "0"},
};

void PrintTo(const TCase& c, std::ostream* os) {
    *os << c.Name;
}

class ShowingASelection : public WindowTest, public testing::WithParamInterface<TCase> {};

TEST_P(ShowingASelection, ShowsPicturesAndTotals) {
    const TCase& c = GetParam();
    for (const auto& [item, row, text] : c.Cells) {
        // Items count from 1 in the cases but columns from 0 in the table.
        form->ItemTable().SetCellText(item - 1, row, text);
    }
    Edit(QStringLiteral("T_Gewicht"))->setText(QString::fromLatin1(c.Capacity));

    form->ShowSelection(Selection(c.Genes));

    EXPECT_EQ(PicturesShown(), c.Shown);
    EXPECT_EQ(Edit(QStringLiteral("E_Gesamtgewicht"))->text(), c.Weight);
    EXPECT_EQ(Edit(QStringLiteral("E_Gesamtnutzen"))->text(), c.Value);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShowingASelection, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TCase>& param) {
                             // The case names hold blanks and commas, which googletest refuses in
                             // a test name, so every character but letters and digits becomes '_'.
                             // Names must still differ after that.
                             std::string name;
                             for (const char* p = param.param.Name; *p != '\0'; ++p) {
                                 // The cast matters because isalnum is undefined for a negative
                                 // char.
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

using ShowSelectionFailure = WindowTest;

// Runs ShowSelection, which must fail, and returns the message.
std::string SelectionFailure(TForm1& form, const TIndividual& selection) {
    return FailureOf([&] { form.ShowSelection(selection); });
}

// The window starts with all ten pictures shown and the totals 35 and 44. Items 1 to 4 become
// 0100, item 5 throws, and items 5 to 10 keep their 1, which gives "0100111111". Neither total has
// been written by then.
TEST_F(ShowSelectionFailure, StopsAtARefusedWeightWithTheEarlierItemsUpdated) {
    // Items 2, 5 and 7 packed; the weight of item 5 is refused.
    form->ItemTable().SetCellText(4, 0, "1x");
    EXPECT_EQ(SelectionFailure(*form, Selection("0100101000")),
              "'1x' is not a valid integer value");
    EXPECT_EQ(PicturesShown(), "0100111111");
    EXPECT_EQ(Edit(QStringLiteral("E_Gesamtgewicht"))->text(), "35");
    EXPECT_EQ(Edit(QStringLiteral("E_Gesamtnutzen"))->text(), "44");
}

// The weight 5 + 3 = 8 is written before the capacity is read, so it stays, while the value still
// shows the 44 from the start.
TEST_F(ShowSelectionFailure, StopsAtARefusedCapacityWithPicturesAndWeightUpdated) {
    Edit(QStringLiteral("T_Gewicht"))->setText(QStringLiteral("20 "));
    EXPECT_EQ(SelectionFailure(*form, Selection("1100000000")),
              "'20 ' is not a valid integer value");
    EXPECT_EQ(PicturesShown(), "1100000000");
    EXPECT_EQ(Edit(QStringLiteral("E_Gesamtgewicht"))->text(), "8");
    EXPECT_EQ(Edit(QStringLiteral("E_Gesamtnutzen"))->text(), "44");
}

// An empty selection does not skip the capacity: its empty text is refused after the weight 0 has
// been shown.
TEST_F(ShowSelectionFailure, ReadsTheCapacityEvenWhenNothingIsPacked) {
    Edit(QStringLiteral("T_Gewicht"))->clear();
    EXPECT_EQ(SelectionFailure(*form, Selection("0000000000")), "'' is not a valid integer value");
    EXPECT_EQ(PicturesShown(), "0000000000");
    EXPECT_EQ(Edit(QStringLiteral("E_Gesamtgewicht"))->text(), "0");
    EXPECT_EQ(Edit(QStringLiteral("E_Gesamtnutzen"))->text(), "44");
}

using ShowSelectionDisplay = WindowTest;

TEST_F(ShowSelectionDisplay, ReplacesTextTypedIntoTheTotalFields) {
    Edit(QStringLiteral("E_Gesamtgewicht"))->setText(QStringLiteral("typed"));
    Edit(QStringLiteral("E_Gesamtnutzen"))->setText(QStringLiteral("typed"));
    form->ShowSelection(Selection("1"));
    EXPECT_EQ(Edit(QStringLiteral("E_Gesamtgewicht"))->text(), "5");
    EXPECT_EQ(Edit(QStringLiteral("E_Gesamtnutzen"))->text(), "4");
}

// Shown totals are a snapshot. Worked out anew, item 1 would weigh 9, and over the capacity of 1
// its value would be 0; the fields must keep 5 and 4.
TEST_F(ShowSelectionDisplay, KeepsPicturesAndTotalsWhenTheTableIsEditedAfterwards) {
    form->ShowSelection(Selection("1"));
    form->ItemTable().SetCellText(0, 0, "9");
    Edit(QStringLiteral("T_Gewicht"))->setText(QStringLiteral("1"));
    EXPECT_EQ(PicturesShown(), "1000000000");
    EXPECT_EQ(Edit(QStringLiteral("E_Gesamtgewicht"))->text(), "5");
    EXPECT_EQ(Edit(QStringLiteral("E_Gesamtnutzen"))->text(), "4");
}

}  // namespace
