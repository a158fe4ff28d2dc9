/*
 * Thins curves to a few points per pixel column. Both public functions return a short curve
 * unchanged; otherwise EachColumn splits it into runs of neighbouring points in one column, and
 * each run is reduced by itself. Points must be ordered by x, or a column would be split into
 * several runs.
 */
#include "lab/report/pixel_columns.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

bool FitsColumns(const QPolygonF& curve, double width) {
    return static_cast<double>(curve.size()) <= std::ceil(width);
}

long ColumnOf(QPointF point, double left, double width) {
    // Points outside the range count to the nearest end column: at width 800, a point exactly on
    // the right edge falls into column 799.
    const double last = std::max(std::ceil(width) - 1, 0.0);
    return static_cast<long>(std::clamp(std::floor(point.x() - left), 0.0, last));
}

// Calls onColumn(first, last) with the index range [first, last] of each column's points.
template <class OnColumn>
void EachColumn(const QPolygonF& curve, double left, double width, OnColumn onColumn) {
    qsizetype first = 0;
    // The step past the last point closes the final run; its test comes first so that curve[i] is
    // not read there.
    for (qsizetype i = 1; i <= curve.size(); ++i) {
        if (i == curve.size() ||
            ColumnOf(curve[i], left, width) != ColumnOf(curve[first], left, width)) {
            onColumn(first, i - 1);
            first = i;
        }
    }
}

}  // namespace

QPolygonF LineByColumns(const QPolygonF& line, double left, double width) {
    if (FitsColumns(line, width)) {
        return line;
    }
    QPolygonF reduced;
    EachColumn(line, left, width, [&](qsizetype first, qsizetype last) {
        qsizetype low = first, high = first;
        for (qsizetype i = first; i <= last; ++i) {
            if (line[i].y() < line[low].y()) {
                low = i;
            }
            if (line[i].y() > line[high].y()) {
                high = i;
            }
        }
        // Sorting restores drawing order and unique drops indices with several roles, so a column
        // leaves one to four points.
        std::vector<qsizetype> kept{first, low, high, last};
        std::sort(kept.begin(), kept.end());
        kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
        for (qsizetype i : kept) {
            reduced << line[i];
        }
    });
    return reduced;
}

QPolygonF EdgeByColumns(const QPolygonF& edge, double left, double width, bool upper) {
    if (FitsColumns(edge, width)) {
        return edge;
    }
    QPolygonF reduced;
    EachColumn(edge, left, width, [&](qsizetype first, qsizetype last) {
        double outer = edge[first].y();
        for (qsizetype i = first; i <= last; ++i) {
            // Pixel y grows downwards, so the upper edge takes the minimum.
            outer = upper ? std::min(outer, edge[i].y()) : std::max(outer, edge[i].y());
        }
        reduced << QPointF(edge[first].x(), outer);
        if (last != first) {
            reduced << QPointF(edge[last].x(), outer);
        }
    });
    return reduced;
}
