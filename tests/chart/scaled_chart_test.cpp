// The chart on a screen with more device pixels than logical ones (run with QT_SCALE_FACTOR):
// drawn at the device's resolution, every stroke round(scale) device pixels wide, every
// position the chart's own, multiplied by the scale and rounded. At scale 1 nothing is
// checked here: the pixel tests hold the chart there.

#include <gtest/gtest.h>

#include <QApplication>
#include <cmath>

#include "widgets/paint_box.h"

namespace {

class ScaledChart : public testing::Test {
  protected:
    void SetUp() override {
        box.resize(661, 197);
        box.setFont(QApplication::font());
        scale = box.devicePixelRatioF();
        if (scale == 1) {
            GTEST_SKIP() << "the screen has no more device pixels than logical ones";
        }
        stroke = std::max(1, static_cast<int>(std::lround(scale)));
    }
    int Device(int logical) const { return static_cast<int>(std::llround(logical * scale)); }
    bool Black(int x, int y) const { return box.Image().pixel(x, y) == qRgb(0, 0, 0); }

    TPaintBox box;
    qreal scale = 1;
    int stroke = 1;
};

TEST_F(ScaledChart, HoldsTheAreaInDevicePixels) {
    box.Clear();
    EXPECT_EQ(box.Image().size(), QSize(Device(661), Device(197)));
    EXPECT_EQ(box.Image().devicePixelRatio(), scale);
}

TEST_F(ScaledChart, DrawsAMarkerWithAnOutlineOfOneStrokeAtItsScaledPlace) {
    box.Clear();
    box.Rectangle(12, 15, 16, 19);  // individual 1 of 50 with fitness 30 of 30
    const QRect outline(QPoint(Device(12), Device(15)), QPoint(Device(16) - 1, Device(19) - 1));
    const QRect interior = outline.adjusted(stroke, stroke, -stroke, -stroke);
    ASSERT_FALSE(interior.isEmpty());
    for (int y = outline.top() - 2; y <= outline.bottom() + 2; ++y) {
        for (int x = outline.left() - 2; x <= outline.right() + 2; ++x) {
            const bool black = outline.contains(x, y) && !interior.contains(x, y);
            EXPECT_EQ(Black(x, y), black) << x << "," << y;
        }
    }
}

TEST_F(ScaledChart, DrawsTheLineOneStrokeWideAcrossTheWholeWidth) {
    box.Clear();
    box.MoveTo(0, 15);
    box.LineTo(661, 15);
    for (int x = 0; x < box.Image().width(); ++x) {
        int run = 0;
        for (int y = 0; y < box.Image().height(); ++y) {
            if (Black(x, y)) {
                EXPECT_GE(y, Device(15)) << x;
                ++run;
            }
        }
        ASSERT_EQ(run, stroke) << "column " << x;
    }
}

TEST_F(ScaledChart, DrawsTheLabelInAFontOfTheDevicesResolutionInsideItsScaledCell) {
    box.Clear();
    box.MoveTo(0, 15);
    box.LineTo(661, 15);
    const int cellHeight = box.TextHeight("X");
    box.TextOut(0, 7, "30");
    const int advance = QFontMetrics(box.font()).horizontalAdvance(QStringLiteral("30"));
    const QRect cell(QPoint(0, Device(7)), QPoint(Device(advance) - 1, Device(7 + cellHeight) - 1));
    const QRgb background = box.Image().pixel(box.Image().width() - 1, 0);
    int top = box.Image().height();
    int bottom = -1;
    for (int y = 0; y < box.Image().height(); ++y) {
        for (int x = 0; x <= cell.right() + 2; ++x) {
            const bool onLine = y >= Device(15) && y < Device(15) + stroke;
            if (box.Image().pixel(x, y) == background || (onLine && !cell.contains(x, y))) {
                continue;
            }
            EXPECT_TRUE(cell.contains(x, y)) << "text outside its cell at " << x << "," << y;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // The digits' ink in a font scale times as large: markedly taller than the logical one's.
    const int logicalInk =
        QFontMetrics(box.font()).tightBoundingRect(QStringLiteral("30")).height();
    EXPECT_GE(bottom - top + 1, 1.2 * logicalInk)
        << "the text was not drawn at the device's resolution";
}

}  // namespace
