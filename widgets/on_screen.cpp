/*
 * Clamps a window's position into an area, one axis at a time.
 */
#include "widgets/on_screen.h"

#include <algorithm>

namespace {

int Along(int designed, int extent, int first, int length) {
    // An oversized extent yields first: max(0, min(20, 100 - 150)) = 0.
    return std::max(first, std::min(designed, first + length - extent));
}

}  // namespace

QPoint OnScreen(const QRect& area, const QSize& size, const QPoint& designed) {
    return {Along(designed.x(), size.width(), area.left(), area.width()),
            Along(designed.y(), size.height(), area.top(), area.height())};
}
