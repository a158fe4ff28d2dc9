#include "lab/report/atlas_plot.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <numeric>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "lab/report/number_format.h"

// The atlas of the most visited selections of a table beyond 16 items: its points and the line
// at the optimum's value.

void TAtlasPlot::DrawOptimumLine(QPainter& painter) const {
    const double y = frame_.YPixel(static_cast<double>(*optimum_));
    const QRectF& area = frame_.Area;
    painter.save();
    painter.setPen(QPen(palette::Vermillion, OptimumLineWidth, OptimumDash, Qt::FlatCap));
    painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    painter.setFont(PlotFont(TickFontSize));
    painter.setPen(palette::Text);
    DrawText(painter, QPointF(area.left() + 4, y - 2),
             QCoreApplication::translate("rucksack-lab", "Optimum %1")
                 .arg(QString::fromStdString(FormatInteger(*optimum_, language_))),
             Qt::AlignLeft | Qt::AlignBottom);
    painter.restore();
}

void TAtlasPlot::DrawMostVisited(QPainter& painter) const {
    // The least visited first, so that the busy ones lie on top; a mark that one point already
    // left on a spot is not drawn again, and the pen and brush change only between classes.
    std::vector<std::size_t> order(points_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return std::pair(VisitClass(points_[a].Visits), points_[a].OverCapacity) <
               std::pair(VisitClass(points_[b].Visits), points_[b].OverCapacity);
    });
    std::set<std::tuple<std::int64_t, std::int64_t, int, bool>> drawn;
    std::optional<std::pair<int, bool>> style;
    for (std::size_t index : order) {
        const TAtlasPoint& point = points_[index];
        const int visitClass = VisitClass(point.Visits);
        if (!drawn.insert({point.Weight, point.Value, visitClass, point.OverCapacity}).second) {
            continue;
        }
        if (style != std::pair(visitClass, point.OverCapacity)) {
            style.emplace(visitClass, point.OverCapacity);
            if (point.OverCapacity) {
                painter.setPen(
                    QPen(OverCapacityColour(visitClass, lastClass_), OverCapacityRingWidth));
                painter.setBrush(Qt::NoBrush);
            } else {
                painter.setPen(Qt::NoPen);
                painter.setBrush(ClassColour(visitClass, lastClass_));
            }
        }
        const double radius =
            PointRadius(visitClass) - (point.OverCapacity ? OverCapacityRingWidth / 2 : 0);
        painter.drawEllipse(Position(static_cast<int>(index)), radius, radius);
    }
}
