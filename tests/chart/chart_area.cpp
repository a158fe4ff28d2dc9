/*
 * Builds the picture a chart test expects and compares it with a painted one. Marker, Row and
 * Label must be called in the chart's drawing order, because later ones overwrite earlier ones;
 * only Marker's ring gives way to what is there. Alpha 0 in want_ marks a pixel as unchecked, and
 * Matches skips it.
 */
#include "chart_area.h"

#include <QPainter>

namespace {

constexpr int CellHeight = 16;

}  // namespace

QFont ArialThirteenPixels() {
    QFont font("Arial");
    font.setPixelSize(13);
    return font;
}

TChartArea::TChartArea() {
    Parent.resize(665, 217);
    // Leaves 2 pixels of the parent free on the left, right and bottom, and 18 on top.
    Box.setGeometry(2, 18, 661, 197);
    Box.setFont(ArialThirteenPixels());
}

QColor TChartArea::Background() const {
    return Box.palette().color(QPalette::Window);
}

QColor TChartArea::TextColour() const {
    return Box.palette().color(QPalette::WindowText);
}

TExpectedPicture::TExpectedPicture(const TChartArea& area, bool allBackground)
    : background_(area.Background()),
      text_(area.TextColour()),
      want_(area.Box.size(), QImage::Format_ARGB32) {
    want_.fill(allBackground ? background_ : QColor(Qt::transparent));
}

void TExpectedPicture::Set(int x, int y, QColor colour) {
    // Shapes may reach over the edge; the part outside is dropped.
    if (want_.rect().contains(x, y)) {
        want_.setPixelColor(x, y, colour);
    }
}

// Right and bottom are exclusive. Marker(10, 10, 15, 15) has its outline on 10 and 14, its
// interior on 11 to 13 and its ring on 9 and 15.
void TExpectedPicture::Marker(int left, int top, int right, int bottom) {
    for (int y = top - 1; y <= bottom; ++y) {
        for (int x = left - 1; x <= right; ++x) {
            const bool ring = x < left || x >= right || y < top || y >= bottom;
            const bool outline = x == left || x == right - 1 || y == top || y == bottom - 1;
            if (ring) {
                // The bounds test must come first, since pixelColor needs a valid position. When
                // all started as background, no alpha is 0 and the ring changes nothing.
                if (want_.rect().contains(x, y) && want_.pixelColor(x, y).alpha() == 0) {
                    Set(x, y, background_);
                }
            } else {
                Set(x, y, outline ? QColor(Qt::black) : background_);
            }
        }
    }
}

void TExpectedPicture::Row(int y, int from, int to) {
    for (int x = from; x < to; ++x) {
        Set(x, y, Qt::black);
    }
}

QRect TExpectedPicture::Label(int x, int y, const QString& text) {
    QFont font = ArialThirteenPixels();
    // Without smoothing there are no blended shades at the glyph edges to compare.
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    const QRect cell(x, y, metrics.horizontalAdvance(text), CellHeight);

    QImage glyphs(cell.size(), QImage::Format_RGB32);
    glyphs.fill(background_);
    QPainter painter(&glyphs);
    painter.setFont(font);
    painter.setPen(text_);
    // Drawing at a point sets the baseline, so the ascent brings the top of the text to row 0.
    painter.drawText(QPoint(0, metrics.ascent()), text);
    painter.end();

    for (int row = 0; row < cell.height(); ++row) {
        for (int column = 0; column < cell.width(); ++column) {
            // Background pixels are copied too, so a label hides whatever was drawn earlier in its
            // cell.
            Set(x + column, y + row, glyphs.pixelColor(column, row));
        }
    }
    return cell;
}

testing::AssertionResult TExpectedPicture::Matches(const QImage& image) const {
    // Checked first, because the loops below use the expected size to read both images.
    if (image.size() != want_.size()) {
        return testing::AssertionFailure()
               << "image is " << image.width() << " x " << image.height() << ", want "
               << want_.width() << " x " << want_.height();
    }
    int wrong = 0;
    auto failure = testing::AssertionFailure();
    for (int y = 0; y < want_.height(); ++y) {
        for (int x = 0; x < want_.width(); ++x) {
            const QColor want = want_.pixelColor(x, y);
            const QColor got = image.pixelColor(x, y);
            // QColor's rgb() ignores alpha, so an image without an alpha channel compares equally
            // well.
            if (want.alpha() == 0 || want.rgb() == got.rgb()) {
                continue;
            }
            // Only the first 8 are listed, but all are counted for the closing total.
            if (++wrong <= 8) {
                failure << "(" << x << ", " << y << ") is " << got.name().toStdString() << ", want "
                        << want.name().toStdString() << "\n";
            }
        }
    }
    if (wrong == 0) {
        return testing::AssertionSuccess();
    }
    return failure << wrong << " pixels differ";
}
