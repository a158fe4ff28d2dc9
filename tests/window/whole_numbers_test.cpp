// Every number in the fields and the grid reads whole: a text that fits is drawn exactly as
// the toolkit draws it, one that does not is drawn smaller instead of being scrolled or cut.
#include <QStyledItemDelegate>
#include <QTest>
#include <random>

#include "widgets/fitting_font.h"
#include "window_fixture.h"

namespace {

// Checks that long texts shrink instead of being cut, using the toolkit itself as the measure: the
// same text is drawn by a plain Qt field or delegate, and only where that one scrolls or elides
// may the program's own differ. Whether a text is whole is judged from grabbed pictures, by
// comparing two views of it that are equal only if nothing is hidden. The field tests and the cell
// tests share the list of numbers and the sample texts.
constexpr std::array<const char*, 6> NumberFields{
    "T_Gewicht", "E_Groesse", "E_Mutation", "E_Kreuzung", "E_Gesamtgewicht", "E_Gesamtnutzen"};

// Every 32-bit number must read whole; the totals hold 16-bit sums.
const char* const Numbers[] = {"-2147483648", "2147483647", "$FFFFFFFF", "-$80000000",
                               "1000000000",  "99999",      "12880",     "10000",
                               "-32768",      "  4711",     "0"};

// Whether a line edit scrolls its text: shown from its start and from its end, it differs.
bool Scrolled(QLineEdit& field) {
    // The field gets its text back but is left with the cursor at the end. It should not have the
    // focus, since a drawn cursor would make the two pictures differ as well.
    const QString text = field.text();
    field.setText(QString());
    field.grab();  // forgets the last scroll position
    field.setText(text);
    field.setCursorPosition(0);
    const QImage start = field.grab().toImage();
    field.setCursorPosition(static_cast<int>(text.size()));
    return field.grab().toImage() != start;
}

// Texts around the widths where a field or cell runs full, in many faces of width.
std::vector<QString> SampleTexts() {
    std::vector<QString> texts;
    for (int length = 1; length <= 12; ++length) {
        texts.push_back(QString(length, QLatin1Char('8')));
        texts.push_back(QString(length, QLatin1Char('1')));
    }
    // The literal with \x01 is split in two because a hex escape takes in every hex digit after
    // it; "\x012" would be a single character.
    for (const char* text : {"W", "WWW", "WWWW", "Größe", " 12", "12 ", "-100", "-1000", "$FFFF",
                             "iiiiiiiiiiii", "mmm",
                             "1\x01"
                             "2",
                             "20 kg"}) {
        texts.push_back(QString::fromUtf8(text));
    }
    // The length is given because the text contains a null character, at which a plain C string
    // would end. The octal escape stops after three digits, so the bytes are 1, null and 2.
    texts.push_back(QString::fromUtf8("1\0002", 3));
    // With a fixed seed the generator yields the same numbers on each run and platform, so a
    // failing text can be had again.
    std::mt19937 rng(11);
    const QString alphabet = QStringLiteral("0123456789-+$ ilI1.,:;jfrtWMmabcdeghknopqsuvwxyzÄöü");
    for (int i = 0; i < 150; ++i) {
        QString text;
        // Lengths from 1 to 12, as the remainder lies between 0 and 11.
        for (auto n = 1 + rng() % 12; n > 0; --n) {
            text +=
                alphabet[static_cast<qsizetype>(rng() % static_cast<unsigned>(alphabet.size()))];
        }
        texts.push_back(text);
    }
    return texts;
}

using WholeNumbers = WindowTest;

TEST_F(WholeNumbers, KeepsTheFieldsFontForEveryTextTheFieldShowsUnscrolled) {
    const std::vector<QString> texts = SampleTexts();
    for (const char* name : NumberFields) {
        QLineEdit* field = Edit(QString::fromLatin1(name));
        // Read before the loop sets a text, as the field's font changes with its text from then
        // on.
        const QFont own = field->font();
        // The same field as the toolkit alone makes it.
        QLineEdit plain(field->parentWidget());
        plain.setGeometry(field->geometry());
        plain.setStyleSheet(field->styleSheet());
        plain.setFrame(field->hasFrame());
        plain.setFont(own);
        int shrunk = 0;
        for (const QString& text : texts) {
            plain.setText(text);
            field->setText(text);
            const bool fitsToday = !Scrolled(plain);
            // Checks both directions: a text that fits must keep the font, and one that does not
            // must change it.
            EXPECT_EQ(field->font() == own, fitsToday) << name << " '" << text.toStdString() << "'";
            shrunk += fitsToday ? 0 : 1;
        }
        // Of the 188 texts more than 10 must shrink and more than 10 must fit, otherwise one half
        // of the comparison above would hardly be tested.
        EXPECT_GT(shrunk, 10) << name << ": the sample runs past the field";
        EXPECT_LT(shrunk, static_cast<int>(texts.size()) - 10) << name;
    }
}

TEST_F(WholeNumbers, ShowsEveryNumberWholeInEveryField) {
    for (const char* name : NumberFields) {
        QLineEdit* field = Edit(QString::fromLatin1(name));
        const QFont own = field->font();
        for (const char* number : Numbers) {
            field->setText(QString::fromLatin1(number));
            EXPECT_FALSE(Scrolled(*field)) << name << " " << number;
            const QFont shown = field->font();
            EXPECT_EQ(shown.family(), own.family()) << name << " " << number;
            EXPECT_EQ(shown.bold(), own.bold()) << name << " " << number;
            EXPECT_GE(shown.pixelSize(), SmallestFittingPixelSize) << name << " " << number;
            // A stretch of 0 means that none was set, which counts as the normal width of 100.
            EXPECT_GE(shown.stretch() == 0 ? 100 : shown.stretch(), NarrowestFittingStretch)
                << name << " " << number;
        }
        field->setText(QStringLiteral("20"));
        EXPECT_EQ(field->font(), own) << name << ": a text that fits again has the field's font";
    }
}

TEST_F(WholeNumbers, ShowsAFiveDigitCapacityLargerThanFourDigits) {
    QLineEdit* capacity = Edit(QStringLiteral("T_Gewicht"));
    capacity->setText(QStringLiteral("9999"));
    const int fourDigits = capacity->font().pixelSize();
    capacity->setText(QStringLiteral("10000"));
    // Digits are equally wide in Arial's metrics, so five of them need a quarter more room than
    // four at the same size.
    const int fiveDigits = capacity->font().pixelSize();
    EXPECT_EQ(fourDigits, 32) << "four digits fit the display font";
    EXPECT_LT(fiveDigits, 32);
    EXPECT_GE(fiveDigits, 24) << "only as much smaller as needed";
}

class WholeCells : public WindowTest {
  protected:
    // The cell as the grid draws it, with our delegate or with the toolkit's plain one.
    QImage DrawnCell(int column, int row, bool plain, Qt::TextElideMode elide) {
        TStringGrid* grid = Grid();
        // The view does not own its delegate, and toolkit ends with this function, so the grid's
        // own one must be put back before the return.
        QAbstractItemDelegate* own = grid->itemDelegate();
        QStyledItemDelegate toolkit;
        if (plain) {
            grid->setItemDelegate(&toolkit);
        }
        grid->setTextElideMode(elide);
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        // grab() draws at once, while the chosen delegate and elide mode are still set.
        const QImage image = grid->viewport()->grab(cell).toImage();
        grid->setTextElideMode(Qt::ElideRight);
        grid->setItemDelegate(own);
        return image;
    }
    bool Elided(int column, int row, bool plain) {
        // Draws the cell once with an ellipsis allowed and once without; the pictures differ only
        // if the text was shortened.
        return DrawnCell(column, row, plain, Qt::ElideRight) !=
               DrawnCell(column, row, plain, Qt::ElideNone);
    }
};

TEST_F(WholeCells, DrawsEveryCellThatFitsExactlyAsTheToolkitDoesAndNoneCut) {
    int shrunk = 0;
    for (const QString& text : SampleTexts()) {
        Grid()->SetCell(3, 1, text);
        const bool fitsToday = !Elided(3, 1, true);
        EXPECT_FALSE(Elided(3, 1, false)) << "'" << text.toStdString() << "' is cut";
        if (fitsToday) {
            // Compared pixel by pixel, so even a slight shift of a text that fits would fail.
            EXPECT_EQ(DrawnCell(3, 1, false, Qt::ElideRight), DrawnCell(3, 1, true, Qt::ElideRight))
                << "'" << text.toStdString() << "' fits and must look as it always did";
        }
        shrunk += fitsToday ? 0 : 1;
    }
    EXPECT_GT(shrunk, 10);
}

TEST_F(WholeCells, ShowsEveryNumberWholeInACellAndInItsEditor) {
    TStringGrid* grid = Grid();
    for (const char* number : Numbers) {
        grid->SetCell(0, 0, QString::fromLatin1(number));
        EXPECT_FALSE(Elided(0, 0, false)) << number;
    }
    grid->setFocus();
    grid->setCurrentCell(0, 4);
    const QRect cell = grid->visualRect(grid->model()->index(0, 4));
    // The minus sign goes to the grid and opens the editor, which gets the digits.
    for (const QChar c : QStringLiteral("-2147483648")) {
        QTest::keyClicks(QApplication::focusWidget(), QString(c));  // where a typed key goes
    }
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->model()->index(0, 4)));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "-2147483648");
    EXPECT_EQ(editor->geometry(), cell) << "the editor stays inside its cell";
    // Takes the text cursor out of the picture, so that Scrolled compares the text alone.
    editor->clearFocus();
    EXPECT_FALSE(Scrolled(*editor));
    EXPECT_GE(editor->font().pixelSize(), SmallestFittingPixelSize);
}

}  // namespace
