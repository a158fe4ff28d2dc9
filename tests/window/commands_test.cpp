// The four commands through the real window's buttons: what each shows, and what each
// leaves on screen when a text is refused.
#include <QTest>

#include "ga/random.h"
#include "widgets/guarded_handler.h"
#include "widgets/paint_box.h"
#include "window_fixture.h"

namespace {

class Commands : public WindowTest {
  protected:
    // click() does nothing on a disabled button, so a test cannot force a command that the window
    // has switched off.
    void Press(const char* button) { Button(QString::fromLatin1(button))->click(); }

    // Presses a button that must fail and returns the failure box's text.
    QString PressFailing(const char* button) {
        const TFailureBoxSeen seen = FailureBoxDuring([&] { Press(button); });
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        EXPECT_TRUE(seen.Shown) << button;
        EXPECT_EQ(seen.Icon, QMessageBox::Critical);
        EXPECT_EQ(seen.Caption, QGuiApplication::applicationDisplayName());
        EXPECT_TRUE(seen.OkButton);
        return seen.Text;
    }

    void SetText(const char* field, const char* text) {
        Edit(QString::fromLatin1(field))->setText(QString::fromUtf8(text));
    }
    void SetCell(int column, int row, const char* text) {
        form->ItemTable().SetCellText(column, row, text);
    }

    // Joins the item pattern, item 1 first, with the raw texts of the two total fields, as in
    // "0011001111 15/28". Nothing is parsed, so a field left untouched by a failed command shows
    // up too.
    std::string Shown() const {
        return PicturesShown() + " " +
               Edit(QStringLiteral("E_Gesamtgewicht"))->text().toStdString() + "/" +
               Edit(QStringLiteral("E_Gesamtnutzen"))->text().toStdString();
    }
    QImage Chart() const { return Control<TPaintBox>(QStringLiteral("PaintBox1"))->Image(); }
    bool NextEnabled() const { return Button(QStringLiteral("B_Naechste"))->isEnabled(); }
};

TEST_F(Commands, FollowTheWorkedSequenceOfGenerations) {
    Press("B_Start");
    EXPECT_EQ(Shown(), "0011001111 15/28");
    EXPECT_TRUE(NextEnabled());
    EXPECT_EQ(QApplication::focusWidget(), Button(QStringLiteral("B_Naechste")));
    const QImage first = Chart();
    EXPECT_EQ(first.pixelColor(300, 16), Qt::black) << "the line at best fitness 28";

    Press("B_Naechste");
    EXPECT_EQ(Shown(), "0111001111 18/35");
    EXPECT_EQ(Chart().pixelColor(300, 14), Qt::black) << "the line at best fitness 35";
    Press("B_Naechste");
    EXPECT_EQ(Shown(), "0111001111 18/35");
    Press("B_Naechste");
    // The best of a generation can fall, here to 34 after 35, while the line stays at row 14.
    EXPECT_EQ(Shown(), "0110001111 17/34");
    EXPECT_EQ(Chart().pixelColor(300, 14), Qt::black) << "the line keeps the best ever";
}

TEST_F(Commands, ContinueTheRandomSequenceWithASecondFirstGeneration) {
    Press("B_Start");
    Press("B_Start");
    // The second start goes on from where the first left the random source, so it shows 12/35 and
    // not 15/28 again.
    EXPECT_EQ(Shown(), "0110010111 12/35");
}

TEST_F(Commands, GiveTheSameScreensAfterEveryStart) {
    const auto session = [this] {
        Press("B_Zufall");
        Press("B_Start");
        Press("B_Naechste");
        return std::make_pair(Shown(), Chart());
    };
    const auto once = session();
    // A new window alone would continue the old sequence; resetting the source puts it back to its
    // beginning.
    random = TRandomSource{};
    form = std::make_unique<TForm1>(random);
    form->show();
    const auto again = session();
    EXPECT_EQ(once.first, again.first);
    EXPECT_EQ(once.second, again.second);
}

TEST_F(Commands, FillTheTableAtRandomAndShowAllItemsPacked) {
    Press("B_Zufall");
    const char* weights[] = {"0", "12", "4", "4", "5", "1", "1", "0", "13", "11"};
    const char* values[] = {"0", "3", "10", "2", "6", "7", "12", "4", "5", "4"};
    for (int column = 0; column < 10; ++column) {
        EXPECT_EQ(form->ItemTable().CellText(column, 0), weights[column]);
        EXPECT_EQ(form->ItemTable().CellText(column, 1), values[column]);
    }
    // The new weights add up to 51 and the values to 53. The value field shows 0 and not that sum,
    // as the selection is over the capacity.
    EXPECT_EQ(Shown(), "1111111111 51/0");
    EXPECT_FALSE(NextEnabled());
}

struct OptimumCase {
    const char* capacity;
    bool randomTable;
    const char* shown;
};

// GoogleTest finds this function through the namespace of its argument and uses it to describe a
// failing case.
void PrintTo(const OptimumCase& c, std::ostream* os) {
    *os << "capacity " << c.capacity << (c.randomTable ? " random table" : "");
}

class Optimum : public Commands, public testing::WithParamInterface<OptimumCase> {};

TEST_P(Optimum, ShowsTheFirstBestSelectionAndTouchesNoGeneration) {
    if (GetParam().randomTable) {
        Press("B_Zufall");
    }
    SetText("T_Gewicht", GetParam().capacity);
    Press("B_BesteBelegung");
    EXPECT_EQ(Shown(), GetParam().shown);
    EXPECT_FALSE(NextEnabled());
    EXPECT_EQ(form->Generation(), nullptr);
}

// All items weigh 35, so a capacity of 35 takes everything. At 34 the Laptop, weight 7 and value
// 1, is the cheapest to leave out, giving 28/43. The last case uses the random table: items 1 and
// 3 to 8 weigh 0+4+4+5+1+1+0 = 15 and are worth 0+10+2+6+7+12+4 = 41. Item 1 has weight and value
// 0 there, so it only decides between equal selections.
INSTANTIATE_TEST_SUITE_P(Commands, Optimum,
                         testing::Values(OptimumCase{"20", false, "1111010111 18/40"},
                                         OptimumCase{"35", false, "1111111111 35/44"},
                                         OptimumCase{"34", false, "1111110111 28/43"},
                                         OptimumCase{"1", false, "0000000100 1/10"},
                                         OptimumCase{"0", false, "0000000000 0/0"},
                                         OptimumCase{"20", true, "1011111100 15/41"}));

TEST_F(Commands, RefuseAPopulationSizeWithATrailingBlankAndLoseNothing) {
    SetText("E_Groesse", "50 ");
    EXPECT_EQ(PressFailing("B_Start"), "'50 ' is not a valid integer value.");
    EXPECT_EQ(form->Generation(), nullptr);
    EXPECT_FALSE(NextEnabled());
    EXPECT_EQ(Shown(), "1111111111 35/44");

    SetText("E_Groesse", " 50");
    Press("B_Start");
    EXPECT_EQ(Shown(), "0011001111 15/28") << "a leading blank is accepted";
}

TEST_F(Commands, KeepTheCurrentGenerationWhenTheNextFirstGenerationFails) {
    Press("B_Start");
    const TRucksackGeneration* current = form->Generation();
    const QImage chart = Chart();
    // The nearest sizes on either side of the accepted range 0 to 200.
    for (const char* size : {"201", "-1"}) {
        SetText("E_Groesse", size);
        EXPECT_EQ(PressFailing("B_Start"),
                  "Die Größe der Generation muss zwischen 0 und 200 liegen.");
        EXPECT_EQ(form->Generation(), current);
        EXPECT_TRUE(NextEnabled());
        EXPECT_EQ(Chart(), chart);
        EXPECT_EQ(Shown(), "0011001111 15/28");
    }
    // The size is valid again, so the failure below can only come from the crossover rate.
    SetText("E_Groesse", "50");
    SetText("E_Kreuzung", "siebzig");
    EXPECT_EQ(PressFailing("B_Start"), "'siebzig' is not a valid integer value.");
    EXPECT_EQ(form->Generation(), current);

    // The kept generation still steps.
    Press("B_Naechste");
    // The same result as the second step of the worked sequence, so the refused starts have not
    // shifted the random sequence.
    EXPECT_EQ(Shown(), "0111001111 18/35");
}

TEST_F(Commands, RefuseACellDuringNextGenerationAndKeepTheScreen) {
    Press("B_Start");
    const QImage chart = Chart();
    // Row 1 holds the values. The cell changes after the first generation, so the failure shows
    // that the next step reads the table again.
    SetCell(3, 1, "eins");
    EXPECT_EQ(PressFailing("B_Naechste"), "'eins' is not a valid integer value.");
    EXPECT_EQ(Shown(), "0011001111 15/28");
    EXPECT_EQ(Chart(), chart);
    EXPECT_TRUE(NextEnabled());
}

TEST_F(Commands, RefuseTheCapacityDuringRandomTableAfterWritingIt) {
    SetText("T_Gewicht", "20 kg");
    // A marker text that would disappear if the command wrote the total value.
    Edit(QStringLiteral("E_Gesamtnutzen"))->setText(QStringLiteral("alt"));
    EXPECT_EQ(PressFailing("B_Zufall"), "'20 kg' is not a valid integer value.");
    EXPECT_EQ(form->ItemTable().CellText(8, 0), "13");
    // The command stops halfway: table, pictures and total weight 51 are already new, while the
    // total value still shows the marker.
    EXPECT_EQ(Shown(), "1111111111 51/alt");
}

TEST_F(Commands, RefuseACellDuringTheOptimumBeforeShowingAnything) {
    Press("B_Start");
    SetCell(6, 0, "");
    EXPECT_EQ(PressFailing("B_BesteBelegung"), "'' is not a valid integer value.");
    EXPECT_EQ(Shown(), "0011001111 15/28");
}

TEST_F(Commands, IgnoreNaechsteGenerationWhileItIsDisabled) {
    // Sends real mouse events instead of calling click(), so the way from the user's press to the
    // button is tested as well.
    QTest::mouseClick(Button(QStringLiteral("B_Naechste")), Qt::LeftButton);
    EXPECT_EQ(form->Generation(), nullptr);
    EXPECT_EQ(Shown(), "1111111111 35/44");
}

TEST(HandlerEdge, ShowsFailuresOfEveryKindAndGoesOn) {
    struct Case {
        std::function<void()> handler;
        QString text;
    };
    // The text of a standard exception is shown with a full stop added. A thrown int carries no
    // message, so a general text stands in.
    const Case cases[] = {
        {[] { throw std::logic_error("intern"); }, QStringLiteral("intern.")},
        {[] { throw 42; }, QStringLiteral("Unbekannter Fehler.")},
    };
    for (const Case& c : cases) {
        const TFailureBoxSeen seen = FailureBoxDuring([&] { RunGuarded(nullptr, c.handler); });
        EXPECT_TRUE(seen.Shown);
        EXPECT_EQ(seen.Text, c.text);
        EXPECT_EQ(seen.Icon, QMessageBox::Critical);
    }
}

}  // namespace
