// The paint box as a drawing surface: its primitives, its font and what it shows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <climits>
#include <functional>
#include <vector>

#include "chart_area.h"
#include "test_generation.h"

namespace {

// Black exactly on the listed rectangles (x, y, width, height), background elsewhere.
TExpectedPicture BlackOn(const TChartArea& area, const std::vector<QRect>& black) {
    // The true asks for background on each pixel that is not listed, so a stray dot fails the
    // picture just as a missing one does.
    TExpectedPicture want(area, true);
    for (const QRect& rect : black) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            // Row leaves out its end column while QRect::right() is the last column inside, hence
            // the + 1: the rectangle {2, 3, 5, 1} has right() 6 and becomes Row(3, 2, 7), columns
            // 2 to 6.
            want.Row(y, rect.left(), rect.right() + 1);
        }
    }
    return want;
}

// Pixels (k, k) for k from 0 to length - 1.
std::vector<QRect> Diagonal(int length) {
    std::vector<QRect> pixels;
    for (int k = 0; k < length; ++k) {
        pixels.emplace_back(k, k, 1, 1);
    }
    return pixels;
}

// One drawing and its whole result: Black lists what must be black after Draw on a cleared box,
// and an empty list means that no pixel may change. The Clear test runs Draw without reading
// Black, so the cases it adds leave the list empty.
struct TPrimitive {
    const char* Name;
    std::function<void(TCanvas&)> Draw;
    std::vector<QRect> Black;
};

const std::vector<TPrimitive>& Primitives() {
    // Rectangle takes its right and bottom as exclusive: (2, 3, 7, 6) covers columns 2 to 6 and
    // rows 3 to 5, which leaves columns 3 to 5 of row 4 as the interior.
    static const std::vector<TPrimitive> cases{
        {"rectangle 5 x 3: outline only, interior 3 x 1",
         [](TCanvas& c) { c.Rectangle(2, 3, 7, 6); },
         {{2, 3, 5, 1}, {2, 5, 5, 1}, {2, 4, 1, 1}, {6, 4, 1, 1}}},
        {"rectangle 1 x 1 is one pixel",
         [](TCanvas& c) { c.Rectangle(5, 5, 6, 6); },
         {{5, 5, 1, 1}}},
        {"rectangle 2 x 2 has no interior",
         [](TCanvas& c) { c.Rectangle(5, 5, 7, 7); },
         {{5, 5, 2, 2}}},
        {"empty rectangles draw nothing",
         [](TCanvas& c) {
             // No width, no height, and corners in reverse order: the last one must not be swapped
             // into a 4 x 4 rectangle.
             c.Rectangle(5, 5, 5, 9);
             c.Rectangle(5, 5, 9, 5);
             c.Rectangle(9, 9, 5, 5);
         },
         {}},
        {"rectangle over the top-left corner is clipped",
         [](TCanvas& c) { c.Rectangle(-5, -5, 3, 3); },
         {{2, 0, 1, 3}, {0, 2, 3, 1}}},
        {"rectangle around the whole area shows only its interior",
         [](TCanvas& c) { c.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX); },
         {}},
        {"rectangle over the bottom-right corner is clipped",
         [](TCanvas& c) { c.Rectangle(658, 194, 700, 250); },
         {{658, 194, 3, 1}, {658, 194, 1, 3}}},
        {"line to the right leaves out its end",
         [](TCanvas& c) {
             c.MoveTo(3, 4);
             c.LineTo(10, 4);
         },
         {{3, 4, 7, 1}}},
        {"line to the left leaves out its end",
         [](TCanvas& c) {
             // The end is left out by direction, not by side: going left from 10 the last black
             // column is 4, going right from 3 it is 9.
             c.MoveTo(10, 4);
             c.LineTo(3, 4);
         },
         {{4, 4, 7, 1}}},
        {"lines down and up leave out their ends",
         [](TCanvas& c) {
             c.MoveTo(20, 2);
             c.LineTo(20, 8);
             c.MoveTo(30, 8);
             c.LineTo(30, 2);
         },
         {{20, 2, 1, 6}, {30, 3, 1, 6}}},
        {"a line goes on from where the last one ended",
         [](TCanvas& c) {
             // LineTo leaves the pen on the end it did not paint: (10, 4) is still background
             // after the first line and turns black as the start of the second, which covers rows
             // 4 to 8.
             c.MoveTo(3, 4);
             c.LineTo(10, 4);
             c.LineTo(10, 9);
         },
         {{3, 4, 7, 1}, {10, 4, 1, 5}}},
        {"a diagonal leaves out its end",
         [](TCanvas& c) {
             c.MoveTo(0, 0);
             c.LineTo(4, 4);
         },
         Diagonal(4)},
        {"a line of length zero draws nothing",
         [](TCanvas& c) {
             c.MoveTo(7, 7);
             c.LineTo(7, 7);
         },
         {}},
        {"a line across the whole int range fills its row",
         [](TCanvas& c) {
             // The ends lie 4294967295 columns apart, so a length reckoned in int would overflow.
             c.MoveTo(INT_MIN, 7);
             c.LineTo(INT_MAX, 7);
         },
         {{0, 7, 661, 1}}},
        {"a diagonal across the whole int range crosses the area corner to corner",
         [](TCanvas& c) {
             c.MoveTo(INT_MIN, INT_MIN);
             c.LineTo(INT_MAX, INT_MAX);
         },
         Diagonal(197)},
        {"lines and text far outside draw nothing",
         [](TCanvas& c) {
             // The first line stays on row INT_MIN. On the second x + y is -1 throughout, as
             // INT_MAX + INT_MIN is -1: it passes (0, -1) and (-1, 0) and just misses the corner
             // pixel (0, 0), so a slip of one pixel in the clipping would show.
             c.MoveTo(INT_MIN, INT_MIN);
             c.LineTo(INT_MAX, INT_MIN);
             c.MoveTo(INT_MAX, INT_MIN);
             c.LineTo(INT_MIN, INT_MAX);
             // Adding the text's width or height to INT_MAX would overflow an int.
             c.TextOut(INT_MAX, INT_MAX, "123");
             c.TextOut(INT_MIN, INT_MIN, "123");
         },
         {}},
    };
    return cases;
}

TEST(PaintBox, DrawsExactlyThePixelsOfEachPrimitive) {
    for (const TPrimitive& primitive : Primitives()) {
        SCOPED_TRACE(primitive.Name);
        TChartArea area;
        // The Clear has to come first, since drawing before it leaves the image null. A new area
        // for each case keeps the pen and pixels of one case out of the next.
        area.Box.Clear();
        primitive.Draw(area.Box);
        EXPECT_TRUE(BlackOn(area, primitive.Black).Matches(area.Box.Image()));
    }
}

// Clear restores only what was drawn since the last one: nothing may be left behind, not of
// the primitives, not of text, not of a painter's diagonal, not of drawing past a hundred
// lines of text, and not in a copy of the image taken in between.
TEST(PaintBox, ClearLeavesOnlyBackgroundAfterAnyDrawing) {
    std::vector<TPrimitive> cases = Primitives();
    cases.push_back({"text of every digit and sign, at the area's edges",
                     [](TCanvas& c) {
                         c.TextOut(0, 0, "-0123456789");
                         // A cell is 16 rows high, so from row 185 it runs past the area's last
                         // row, 196; the text after it starts four columns left of the area.
                         c.TextOut(600, 185, "-0123456789");
                         c.TextOut(-4, 100, "jgq|");
                     },
                     {}});
    cases.push_back({"thousands of markers, lines and texts",
                     [](TCanvas& c) {
                         for (int i = 0; i < 3000; ++i) {
                             c.Rectangle(i % 661, i % 197, i % 661 + 4, i % 197 + 4);
                             c.MoveTo(i % 661, 0);
                             c.LineTo(660 - i % 661, 196);
                             c.TextOut(i % 661, i % 197, "7");
                         }
                     },
                     {}});
    for (const TPrimitive& primitive : cases) {
        SCOPED_TRACE(primitive.Name);
        TChartArea area;
        area.Box.Clear();
        primitive.Draw(area.Box);
        // Copying a QImage shares its pixels until one side writes, while copy() duplicates them
        // at once. A Clear that wrote into the shared pixels would change drawn and leave deepCopy
        // as it was.
        const QImage drawn = area.Box.Image();
        const QImage deepCopy = drawn.copy();
        area.Box.Clear();
        EXPECT_TRUE(TExpectedPicture(area, true).Matches(area.Box.Image()));
        EXPECT_EQ(drawn, deepCopy) << "the copy taken before the Clear changed";
        // The second drawing must equal the first, so nothing the box remembers across a Clear may
        // alter what is drawn later.
        primitive.Draw(area.Box);
        EXPECT_EQ(area.Box.Image(), drawn) << "drawn again after the Clear";
    }
}

// Global because Qt takes a plain function as message handler, which cannot capture a local
// counter.
int qtWarnings = 0;

void CountWarnings(QtMsgType type, const QMessageLogContext&, const QString&) {
    qtWarnings += type == QtDebugMsg || type == QtInfoMsg ? 0 : 1;
}

TEST(PaintBox, DrawingBeforeTheFirstClearTouchesNothing) {
    TChartArea area;
    qtWarnings = 0;
    // The earlier handler goes back in before the checks, so that only messages from the four
    // drawing calls are counted.
    const QtMessageHandler previous = qInstallMessageHandler(CountWarnings);
    area.Box.Rectangle(-5, -5, 30, 30);
    area.Box.MoveTo(-5, -5);
    area.Box.LineTo(20, 30);
    area.Box.TextOut(-3, -5, "30");
    qInstallMessageHandler(previous);
    EXPECT_TRUE(area.Box.Image().isNull());
    EXPECT_EQ(qtWarnings, 0) << "Qt complained about painting on no image";
}

// The cell is one row higher than ascent plus descent, 12 + 3. The chart sets its label half a
// cell above the line, for instance at 21 - 8 = 13 for a line on row 21, so another cell height
// would move each label.
TEST(PaintBox, ResolvesArialToTheArialMetricFaceWithCellHeightSixteen) {
    TChartArea area;
    const QFontInfo resolved(area.Box.font());
    ASSERT_EQ(resolved.family().toStdString(), "Liberation Sans")
        << "\"Arial\" must resolve to Liberation Sans (Debian package fonts-liberation2), "
           "or the chart's label positions do not hold";
    const QFontMetrics metrics(area.Box.font());
    EXPECT_EQ(metrics.ascent(), 12);
    EXPECT_EQ(metrics.descent(), 3);
    EXPECT_EQ(area.Box.TextHeight("X"), 16);
}

TEST(PaintBox, TextFillsItsCellAndNothingElse) {
    // Everything black first, so the cell's background shows.
    TChartArea area;
    area.Box.Clear();
    for (int y = 0; y < 197; ++y) {
        area.Box.MoveTo(0, y);
        area.Box.LineTo(661, y);
    }
    area.Box.TextOut(20, 30, "-1230");
    area.Box.TextOut(-3, -5, "30");

    // The expected picture starts black like the area, and each Label lays its cell over it. The
    // second cell begins at row -5, so 11 of its 16 rows are visible, and the pixels around both
    // cells must stay black.
    TExpectedPicture want = BlackOn(area, {{0, 0, 661, 197}});
    const QRect cell = want.Label(20, 30, "-1230");
    want.Label(-3, -5, "30");
    EXPECT_EQ(cell.height(), 16);
    EXPECT_TRUE(want.Matches(area.Box.Image()));
}

// A chart that leaves background, black and glyphs on the area.
void DrawSomeChart(TPaintBox& box) {
    auto generation = TTestGeneration::WithFitness({5, 14});
    generation->BestFitness = 14;
    generation->Draw(box);
}

// Paints the widget as the screen would show it. The conversion matters because QImage counts two
// images of different formats as unequal, even with the same colours.
QImage Shown(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(PaintBox, ShowsOnlyBackgroundBeforeTheFirstChart) {
    TChartArea area;
    area.Parent.show();
    EXPECT_TRUE(area.Box.Image().isNull());
    EXPECT_TRUE(TExpectedPicture(area, true).Matches(Shown(area.Box)));
}

TEST(PaintBox, KeepsShowingTheChartThroughRepaints) {
    TChartArea area;
    area.Parent.show();
    DrawSomeChart(area.Box);
    const QImage chart = area.Box.Image();
    // Each grab paints the widget anew, so the second comparison fails if the first painting used
    // up or altered the kept image.
    EXPECT_EQ(Shown(area.Box), chart);
    EXPECT_EQ(Shown(area.Box), chart) << "the second repaint";

    area.Parent.hide();
    QApplication::processEvents();
    area.Parent.show();
    area.Box.repaint();
    QApplication::processEvents();
    EXPECT_EQ(Shown(area.Box), chart) << "after hiding and showing";
    EXPECT_EQ(area.Box.Image(), chart);
}

TEST(PaintBox, ScalesTheImageAsAWholeOnDenserScreens) {
    TChartArea area;
    DrawSomeChart(area.Box);
    const QImage& chart = area.Box.Image();

    // Twice the pixels at a ratio of 2 keep the logical size, so each chart pixel must fill a
    // block of 2 x 2: device columns 440 and 441 both map back to chart column 220. Smooth scaling
    // would blend colours at the edges and fail.
    QImage dense(chart.size() * 2, QImage::Format_RGB32);
    dense.setDevicePixelRatio(2);
    area.Box.render(&dense);

    int wrong = 0;
    for (int y = 0; y < dense.height(); ++y) {
        for (int x = 0; x < dense.width(); ++x) {
            wrong += dense.pixel(x, y) == chart.pixel(x / 2, y / 2) ? 0 : 1;
        }
    }
    EXPECT_EQ(wrong, 0) << "device pixels that are not their logical pixel's colour";
}

TEST(PaintBox, TakesANewBackgroundForTheWholeAreaAtTheNextChart) {
    TChartArea area;
    DrawSomeChart(area.Box);
    // A Clear that restored just the places drawn on would leave the old colour elsewhere, so a
    // changed palette calls for filling the whole area. The second chart is the same as the first
    // to make that show.
    QPalette palette = area.Box.palette();
    palette.setColor(QPalette::Window, QColor(10, 120, 200));
    area.Box.setPalette(palette);
    DrawSomeChart(area.Box);

    TChartArea fresh;
    fresh.Box.setPalette(palette);
    DrawSomeChart(fresh.Box);
    // Pixel (5, 5) lies above the label, which starts at row 13, and away from the markers and the
    // line, so it shows the plain background.
    EXPECT_EQ(fresh.Box.Image().pixelColor(5, 5), QColor(10, 120, 200));
    EXPECT_EQ(area.Box.Image(), fresh.Box.Image());
}

TEST(PaintBox, ShowsBackgroundWhereItHasGrownBeyondItsChart) {
    TChartArea area;
    area.Parent.resize(900, 400);
    area.Parent.show();
    DrawSomeChart(area.Box);
    const QImage chart = area.Box.Image();
    // No chart is drawn after the resize, so the image keeps its 661 x 197 pixels and the widget
    // has 39 columns and 53 rows beyond it to fill by itself.
    area.Box.resize(700, 250);
    const QImage shown = Shown(area.Box);
    ASSERT_EQ(shown.size(), QSize(700, 250));
    EXPECT_EQ(shown.copy(chart.rect()), chart);
    int wrong = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const bool beyond = !chart.rect().contains(x, y);
            wrong += beyond && shown.pixelColor(x, y) != area.Background() ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0) << "pixels beyond the chart that are not background";
}

}  // namespace
