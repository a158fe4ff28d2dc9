// The chart on the window's own paint box, as the program sets it up.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGroupBox>
#include <QPushButton>

#include "app/U_io.h"
#include "test_generation.h"
#include "widgets/application.h"
#include "widgets/paint_box.h"

namespace {

QImage Shown(QWidget& widget, const QRect& area) {
    return widget.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(WindowChart, DrawsTheTwoIndividualChartOnPaintBox1AndKeepsIt) {
    SetUpApplication();
    TForm1 window;
    window.show();
    auto* box = window.findChild<TPaintBox*>("PaintBox1");
    auto* frame = window.findChild<QGroupBox*>("GroupBox2");
    ASSERT_NE(box, nullptr) << "PaintBox1 is not a TPaintBox";
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(box->size(), QSize(661, 197));
    ASSERT_EQ(QFontInfo(box->font()).family().toStdString(), "Liberation Sans");
    EXPECT_EQ(box->TextHeight("X"), 16);
    const QColor background = frame->palette().color(QPalette::Window);
    EXPECT_EQ(box->palette().color(QPalette::Window), background);

    auto generation = TTestGeneration::WithFitness({5, 14});
    generation->BestFitness = 14;
    generation->Draw(*box);

    // Fitness 5 of best 14 has its top row on 127, fitness 14 on the line, row 21.
    const QImage& chart = box->Image();
    EXPECT_EQ(chart.pixelColor(220, 127), QColor(Qt::black));
    EXPECT_EQ(chart.pixelColor(220, 126), background);
    EXPECT_EQ(chart.pixelColor(221, 128), background);
    EXPECT_EQ(chart.pixelColor(440, 20), background);
    for (int x : {0, 30, 330, 660}) {
        EXPECT_EQ(chart.pixelColor(x, 21).name(), QColor(x == 0 ? background : Qt::black).name())
            << "column " << x << " of the line, the first one under the label's cell";
    }

    const QRect onWindow(box->mapTo(&window, QPoint(0, 0)), box->size());
    EXPECT_EQ(Shown(window, onWindow), chart);
    window.hide();
    window.show();
    EXPECT_EQ(Shown(window, onWindow), chart) << "after hiding and showing the window";
}

TEST(WindowChart, ErsteGenerationLeavesItsChartOnTheWindow) {
    SetUpApplication();
    TForm1 window;
    window.show();
    auto* box = window.findChild<TPaintBox*>("PaintBox1");
    auto* start = window.findChild<QPushButton*>("B_Start");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(box->Image().isNull()) << "the area is empty before the first generation";

    start->click();
    ASSERT_FALSE(box->Image().isNull());
    // Fifty individuals stay left of column 651; the last column holds only the line.
    const QImage& chart = box->Image();
    ASSERT_EQ(window.Generation()->PopulationSize, 50);
    int blackRows = 0;
    for (int y = 0; y < chart.height(); ++y) {
        blackRows += chart.pixelColor(660, y) == QColor(Qt::black) ? 1 : 0;
    }
    EXPECT_EQ(blackRows, 1) << "the line's right end in the last column";

    const QRect onWindow(box->mapTo(&window, QPoint(0, 0)), box->size());
    EXPECT_EQ(Shown(window, onWindow), chart);
}

}  // namespace
