// The keyboard focus shows: a focused field and the current cell of the focused grid wear a
// ring two pixels wide whose every pixel differs at least 3 : 1 from how it looks without
// the focus; without the focus nothing looks other than the toolkit draws it.
#include <QStyledItemDelegate>
#include <QTest>
#include <cmath>

#include "widgets/line_edit_geometry.h"
#include "window_fixture.h"

namespace {

// Relative luminance by the WCAG formula, from 0 for black to 1 for white; the three weights add
// up to 1, and green counts most.
double Luminance(QRgb rgb) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        // Near black the curve is a straight line, above it a power. A channel of 10 is 0.0392 and
        // takes the line, giving about 0.003; 11 is 0.0431 and already takes the power.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The larger luminance goes on top, so the order of the arguments does not matter. White on
    // black gives 1.05 / 0.05 = 21, two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The two-pixel ring just inside `box`.
std::vector<QPoint> Ring(const QRect& box) {
    std::vector<QPoint> ring;
    // A QRect's bottom and right belong to it, hence the <= in the loops. A box of 10 by 6 has an
    // inner part of 6 by 2, which leaves 60 - 12 = 48 ring points.
    const QRect inner = box.adjusted(2, 2, -2, -2);
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!inner.contains(x, y)) {
                ring.emplace_back(x, y);
            }
        }
    }
    return ring;
}

// The least contrast between the focused and the unfocused look of the ring's pixels.
double LeastChange(const QImage& focused, const QImage& unfocused, const QRect& box) {
    // No two colours contrast more than 21, so the first ring pixel can only lower it. As the
    // minimum counts, one pixel that looks alike in both pictures brings the result down to 1.
    double least = 21;
    for (const QPoint& p : Ring(box)) {
        least = std::min(least, Contrast(focused.pixel(p), unfocused.pixel(p)));
    }
    return least;
}

QImage Shot(QWidget& widget) {
    // One format for both pictures, so that pixel values can be compared directly.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

constexpr std::array<const char*, 6> Fields{"T_Gewicht",  "E_Groesse",       "E_Mutation",
                                            "E_Kreuzung", "E_Gesamtgewicht", "E_Gesamtnutzen"};

using FocusRing = WindowTest;

TEST_F(FocusRing, RingsAFocusedFieldAtLeastThreeToOne) {
    for (const char* name : Fields) {
        QLineEdit* field = Edit(QString::fromLatin1(name));
        // Each pass first takes the focus away, because the pass before left it on another field.
        Button(QStringLiteral("B_Start"))->setFocus();
        const QImage unfocused = Shot(*field);
        field->setFocus();
        // Without the focus both pictures would be alike and the contrast would fail for a reason
        // that has nothing to do with the ring.
        ASSERT_TRUE(field->hasFocus()) << name;
        const QImage focused = Shot(*field);
        EXPECT_GE(LeastChange(focused, unfocused, LineEditContents(*field)), 3.0) << name;
    }
}

TEST_F(FocusRing, LeavesAFieldWithoutTheFocusAsTheToolkitDrawsIt) {
    for (const char* name : Fields) {
        QLineEdit* field = Edit(QString::fromLatin1(name));
        field->setText(QStringLiteral("42"));
        // A bare line edit under the same parent, with the same geometry, style sheet, font and
        // text: what still differs is the field's own drawing.
        QLineEdit plain(field->parentWidget());
        plain.setGeometry(field->geometry());
        plain.setStyleSheet(field->styleSheet());
        plain.setFont(field->font());
        plain.setText(field->text());
        EXPECT_EQ(Shot(*field), Shot(plain)) << name;
    }
}

class FocusRingInTheGrid : public WindowTest {
  protected:
    QRect CellRect(int column, int row) const {
        // Column comes first here, as in the item table, but the model wants the row first. The
        // rectangle is in viewport coordinates, which is why Viewport() pictures the viewport and
        // not the grid.
        return Grid()->visualRect(Grid()->model()->index(row, column));
    }
    QImage Viewport() const { return Shot(*Grid()->viewport()); }
};

TEST_F(FocusRingInTheGrid, RingsTheCurrentCellSelectedOrNot) {
    TStringGrid* grid = Grid();
    for (const bool selected : {false, true}) {
        grid->clearSelection();
        // NoUpdate moves the current cell without selecting it, ClearAndSelect does both, so the
        // ring is measured on either background.
        grid->selectionModel()->setCurrentIndex(
            grid->model()->index(1, 6),
            selected ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate);
        Button(QStringLiteral("B_Zufall"))->setFocus();
        const QImage unfocused = Viewport();
        grid->setFocus();
        const QImage focused = Viewport();
        EXPECT_GE(LeastChange(focused, unfocused, CellRect(6, 1)), 3.0) << "selected " << selected;
        // The other cells stay as they were.
        for (int column = 0; column < 10; ++column) {
            const QRect other = CellRect(column, 0);
            EXPECT_EQ(focused.copy(other), unfocused.copy(other)) << column;
        }
    }
}

TEST_F(FocusRingInTheGrid, DrawsTheGridWithoutTheFocusAsTheToolkitDoes) {
    TStringGrid* grid = Grid();
    grid->setCurrentCell(0, 3);
    Button(QStringLiteral("B_Start"))->setFocus();
    const QImage ours = Viewport();
    // A view does not own its delegate: the grid's own one survives the exchange and has to be put
    // back before `toolkit` is destroyed at the end of the test.
    QAbstractItemDelegate* own = grid->itemDelegate();
    QStyledItemDelegate toolkit;
    grid->setItemDelegate(&toolkit);
    const QImage plain = Viewport();
    grid->setItemDelegate(own);
    EXPECT_EQ(ours, plain);
}

TEST_F(FocusRingInTheGrid, RingsTheOpenEditor) {
    TStringGrid* grid = Grid();
    grid->setCurrentCell(0, 2);
    Button(QStringLiteral("B_Start"))->setFocus();
    const QImage before = Viewport();
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // The line edit gives its contents in its own coordinates; adding its position moves them to
    // those of the viewport's picture.
    const QRect box = LineEditContents(*editor).translated(editor->pos());
    EXPECT_GE(LeastChange(Viewport(), before, box), 3.0);
}

}  // namespace
