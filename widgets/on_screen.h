#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of `size` designed to stand at `designed` opens on a screen whose available
// area is `area`: at its designed place where it lies wholly on the area there; else moved
// just enough, along each axis on its own, to lie wholly on it; at the area's top-left
// corner along an axis where it is larger than the area.
QPoint OnScreen(const QRect& area, const QSize& size, const QPoint& designed);
