#pragma once

#include <QPolygonF>

// A curve of more points than the pixel columns it spans is drawn from what each column
// shows, so that a run of a million generations draws some thousand points and hides
// nothing. A curve of no more points than columns is returned as it is, point for point.
// Columns are the whole pixels from left over width.

// A line: per column its first, lowest, highest and last point, in their order; the line
// through them covers exactly the pixels of the whole line in that column.
QPolygonF LineByColumns(const QPolygonF& line, double left, double width);

// An edge of a band: per column its outermost point (the smallest y for an upper edge, the
// largest for a lower one) at the column's first and last x, so that the band drawn
// through the edges covers everything the whole band covers.
QPolygonF EdgeByColumns(const QPolygonF& edge, double left, double width, bool upper);
