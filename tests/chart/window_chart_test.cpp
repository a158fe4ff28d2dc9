// The chart on the window's own paint box, as the program sets it up.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGroupBox>
#include <QPushButton>
#include <memory>

#include "app/U_io.h"
#include "test_generation.h"
#include "widgets/paint_box.h"

namespace {

QImage Shown(QWidget& widget, const QRect& area) {
    return widget.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// The program's window, set up as the program does, shown, with its paint box.
class WindowChart : public testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<TForm1>(random);
        window->show();
        box = window->findChild<TPaintBox*>("PaintBox1");
        ASSERT_NE(box, nullptr) << "PaintBox1 is not a TPaintBox";
    }

    QRect OnWindow() const { return {box->mapTo(window.get(), QPoint(0, 0)), box->size()}; }

    TRandomSource random;
    std::unique_ptr<TForm1> window;
    TPaintBox* box = nullptr;
};

TEST_F(WindowChart, DrawsTheTwoIndividualChartOnPaintBox1AndKeepsIt) {
    auto* frame = window->findChild<QGroupBox*>("GroupBox2");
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

    EXPECT_EQ(Shown(*window, OnWindow()), chart);
    window->hide();
    window->show();
    EXPECT_EQ(Shown(*window, OnWindow()), chart) << "after hiding and showing the window";
}

TEST_F(WindowChart, ErsteGenerationLeavesItsChartOnTheWindow) {
    auto* start = window->findChild<QPushButton*>("B_Start");
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(box->Image().isNull()) << "the area is empty before the first generation";

    start->click();
    ASSERT_FALSE(box->Image().isNull());
    // Fifty individuals stay left of column 651; the last column holds only the line.
    const QImage& chart = box->Image();
    ASSERT_EQ(window->Generation()->PopulationSize, 50);
    int blackRows = 0;
    for (int y = 0; y < chart.height(); ++y) {
        blackRows += chart.pixelColor(660, y) == QColor(Qt::black) ? 1 : 0;
    }
    EXPECT_EQ(blackRows, 1) << "the line's right end in the last column";

    EXPECT_EQ(Shown(*window, OnWindow()), chart);
}

}  // namespace
