#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QString>

// Widths and heights of text as QFontMetricsF gives them, kept for each thread: each measure
// through Qt takes the lock of its font database, which the threads drawing plots side by
// side would otherwise wait for in turn. A font is known by its description and the kind
// and resolution of the device it is measured for (none: the font's own), so that a
// picture's and an SVG's measures never mix.
double MeasuredWidth(const QFont& font, const QPaintDevice* device, const QString& text);

struct TFontHeights {
    double Ascent = 0;
    double Descent = 0;
};
TFontHeights MeasuredHeights(const QFont& font, const QPaintDevice* device);
