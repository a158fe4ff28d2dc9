#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

#include "widgets/paint_box.h"

// A paint box of the window's chart size, 661 x 197, inside a parent, in the form font.
struct TChartArea {
    TChartArea();

    QColor Background() const;
    QColor TextColour() const;

    QWidget Parent;
    TPaintBox Box{&Parent};
};

// The form font: Arial, 13 pixels, which the window resolves to Liberation Sans.
QFont ArialThirteenPixels();

// What each pixel of an area must show, built up in the order the chart is drawn; pixels
// left unchecked are not compared.
class TExpectedPicture {
  public:
    // Every pixel unchecked, or every pixel background.
    TExpectedPicture(const TChartArea& area, bool allBackground);

    // Outline black, interior background; with the ring around it background where nothing
    // drawn earlier lies.
    void Marker(int left, int top, int right, int bottom);
    // Black over columns from..to-1 of row y.
    void Row(int y, int from, int to);
    // The text's cell at (x, y): advance wide, 16 high, background behind the glyphs that Qt
    // draws for the form font with the baseline at y + ascent. The cell is returned.
    QRect Label(int x, int y, const QString& text);

    // Lists the first few differing pixels.
    testing::AssertionResult Matches(const QImage& image) const;

  private:
    void Set(int x, int y, QColor colour);

    QColor background_;
    QColor text_;
    QImage want_;  // alpha 0: unchecked
};
