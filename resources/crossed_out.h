#pragma once

#include <QImage>

// Paints the one-pixel black frame along the picture's four edges.
void DrawFrame(QImage& picture);

// The crossed-out variant of a plain item picture: the same picture with a red X over it and
// nothing else changed. The picture is square, n pixels wide (77 for the item pictures).
//
// Both strokes are pure red (255, 0, 0) and cover exactly six pixels of every row y, for
// y = 0 .. n-1. The stroke from the top-left to the bottom-right corner covers the columns
// L(y) .. L(y)+5, where L(y) = y * (n-6) / (n-1) rounded to the nearest whole number, halves
// upward. So it covers columns 0..5 on row 0 and n-6..n-1 on row n-1. The stroke from the
// top-right to the bottom-left corner is its mirror image: columns n-6-L(y) .. n-1-L(y).
// Near the middle rows the strokes overlap, and the row then shows fewer than twelve red
// pixels. For n = 77: L(y) = (142 y + 76) / 152 in whole-number division.
QImage CrossedOut(const QImage& plain);
