/*
 * Both functions set single pixels of a square picture: DrawFrame changes the one it is given,
 * CrossedOut paints on a copy.
 */
#include "crossed_out.h"

namespace {

constexpr int StrokeWidth = 6;

// Left column of the falling stroke on a row, rounded to nearest with halves upward.
int StrokeLeft(int row, int size) {
    // Adding half the divisor rounds without floating point; size must be above 1.
    return (2 * row * (size - StrokeWidth) + (size - 1)) / (2 * (size - 1));
}

}  // namespace

void DrawFrame(QImage& picture) {
    const QRgb black = qRgb(0, 0, 0);
    const int last = picture.width() - 1;
    for (int i = 0; i <= last; ++i) {
        picture.setPixel(i, 0, black);
        picture.setPixel(i, last, black);
        picture.setPixel(0, i, black);
        picture.setPixel(last, i, black);
    }
}

QImage CrossedOut(const QImage& plain) {
    QImage crossed = plain.copy();
    const QRgb red = qRgb(255, 0, 0);
    const int size = crossed.width();
    for (int row = 0; row < size; ++row) {
        const int falling = StrokeLeft(row, size);
        // On row 38 of 77 the falling stroke starts at 36 and this one at 35, so together they
        // cover columns 35 to 41.
        const int rising = size - StrokeWidth - falling;
        for (int offset = 0; offset < StrokeWidth; ++offset) {
            crossed.setPixel(falling + offset, row, red);
            crossed.setPixel(rising + offset, row, red);
        }
    }
    return crossed;
}
