/*
 * Draws how the runs of a study approach the optimum, as panels on shared axes with one legend
 * below. The constructor does the measuring: it turns values into shares if asked, finds one value
 * range for all panels, and derives from it the axes, the left margin, the grid, the legend's top
 * and the size, each step resting on the ones before. Draw then only reads that state and works
 * out the pixel curves anew on each call. Whether curve labels were given switches the value
 * range, the legend and the panels between two designs, so a change to one of them must be matched
 * in the others.
 */
#include "lab/report/convergence_plot.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

#include "lab/report/pixel_columns.h"

namespace {

constexpr double BelowPanels = 34;
constexpr double RightMargin = 20;

// Legend picks the wording of a band by comparing with this colour, so it must stay different from
// SoFarColour.
const QColor PopulationColour = palette::Blue;
const QColor SoFarColour = palette::Orange;

QColor WithAlpha(QColor colour, double alpha) {
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

// One quantile over the generations.
QPolygonF Curve(const TFrame& frame, const std::vector<TGenerationFigures>& generations, bool soFar,
                std::size_t quantile) {
    // Of the quantiles, 0 and 4 bound the middle 80 %, 1 and 3 the middle 50 %, and 2 is the
    // median.
    QPolygonF curve;
    curve.reserve(static_cast<qsizetype>(generations.size()));
    for (const TGenerationFigures& g : generations) {
        const TQuantiles& q = soFar ? g.BestSoFar : g.PopulationBest;
        curve << frame.Pixel(static_cast<double>(g.Generation), q[quantile]);
    }
    return curve;
}

// The band between two quantiles as one closed shape, its edges reduced to the pixel columns.
QPolygonF Band(const TFrame& frame, const std::vector<TGenerationFigures>& generations, bool soFar,
               std::size_t lower, std::size_t upper) {
    const QRectF& area = frame.Area;
    QPolygonF band =
        EdgeByColumns(Curve(frame, generations, soFar, upper), area.left(), area.width(), true);
    const QPolygonF below =
        EdgeByColumns(Curve(frame, generations, soFar, lower), area.left(), area.width(), false);
    // The lower edge is added from right to left, so that the outline runs out along the top and
    // back along the bottom; added from left to right, the shape would cross itself.
    for (auto point = below.rbegin(); point != below.rend(); ++point) {
        band << *point;
    }
    return band;
}

QPolygonF Median(const TFrame& frame, const std::vector<TGenerationFigures>& generations,
                 bool soFar) {
    return LineByColumns(Curve(frame, generations, soFar, 2), frame.Area.left(),
                         frame.Area.width());
}

// A value as a share of the optimum; at an optimum of 0 every value is the optimum's.
double ShareOfOptimum(double value, double optimum) {
    // 45 at an optimum of 50 gives 0.9. At an optimum of 0 nothing is divided: 0 gives 1, another
    // value stays as it is. NaN stays NaN, so Drawable still drops it afterwards.
    return optimum > 0 ? value / optimum : (value == optimum ? 1.0 : value);
}

void ToShares(TConvergencePanel& panel) {
    for (TConvergenceCurve& curve : panel.Curves) {
        for (TGenerationFigures& g : curve.Generations) {
            // Pointers, so that the loop writes into the panel itself and not into copies.
            for (TQuantiles* q : {&g.PopulationBest, &g.BestSoFar}) {
                for (double& value : *q) {
                    value = ShareOfOptimum(value, panel.Optimum);
                }
            }
        }
    }
    // Set only after the loop, which divides by the old optimum. From here on the range search and
    // the dotted line need not know that the values are shares.
    panel.Optimum = 1;
}

}  // namespace

// The panels are taken by value, so the change to shares works on the plot's own data and leaves
// the caller's variable alone.
TConvergencePlot::TConvergencePlot(std::vector<TConvergencePanel> panels,
                                   std::vector<QString> curveLabels, TLanguage language,
                                   double width, bool relative)
    : panels_(std::move(panels)),
      curveLabels_(std::move(curveLabels)),
      language_(language),
      relative_(relative) {
    if (relative_) {
        std::for_each(panels_.begin(), panels_.end(), ToShares);
    }
    // The values from the lowest quantile to the optimum: the differences lie near the top.
    double lastGeneration = 1;
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const TConvergencePanel& panel : panels_) {
        // The optimum counts even for a panel without curves, so that its dotted line lies within
        // the axis.
        high = std::max(high, panel.Optimum);
        low = std::min(low, panel.Optimum);
        for (const TConvergenceCurve& curve : panel.Curves) {
            for (const TGenerationFigures& g : curve.Generations) {
                // As the search starts from 1, the axis keeps a width even if generation 0 is the
                // only one.
                lastGeneration = std::max(lastGeneration, static_cast<double>(g.Generation));
                for (const TQuantiles* q : {&g.PopulationBest, &g.BestSoFar}) {
                    // A panel of several settings draws the middle 50 % only.
                    const std::size_t from = OneSettingPerPanel() ? 0 : 1;
                    // Counting quantiles that are not drawn would stretch the axis and flatten the
                    // curves.
                    for (std::size_t i = from; i < q->size() - from; ++i) {
                        if (std::isfinite((*q)[i])) {
                            low = std::min(low, (*q)[i]);
                            high = std::max(high, (*q)[i]);
                        }
                    }
                }
            }
        }
    }
    // Without panels no value was found and both limits are still infinite; 0 to 1 gives the axis
    // something finite to divide.
    if (!std::isfinite(low)) {
        low = 0;
        high = 1;
    }
    x_ = LinearAxis(0, lastGeneration, 6);
    // For values from 900 to 1000 the axis is asked to reach 1004.
    y_ = LinearAxis(low, high + 0.04 * (high - low), 5);  // the optimum's line below the top
    // The room for the tick labels depends on the finished value axis, and the grid in turn on
    // this margin.
    const double left = 30 + YTickRoom(y_, YStyle(), language_);
    grid_ = TPanelGrid(panels_.size(), TitleHeight, left, width, RightMargin);
    legendTop_ = grid_.Bottom() + BelowPanels;
    // The legend's height is measured at the width Draw passes to DrawLegend, 16 clear on either
    // side; with different widths the entries could flow differently and outgrow the room reserved
    // here.
    size_ = QSizeF(width, legendTop_ + LegendHeight(Legend(), width - 32) + 12);
}

// The title is the same for absolute values and shares; the title of the value axis tells them
// apart.
QString TConvergencePlot::Title() const {
    return QCoreApplication::translate("rucksack-lab", "Bestes Individuum über die Generationen");
}

// Panels differ only in their area: with the same axes, equal heights mean equal values across
// panels.
TFrame TConvergencePlot::PanelFrame(std::size_t panel) const {
    TFrame frame;
    frame.X = x_;
    frame.Y = y_;
    frame.Area = grid_.Area(panel);
    return frame;
}

std::vector<TLegendEntry> TConvergencePlot::Legend() const {
    using TKind = TLegendEntry::TKind;
    std::vector<TLegendEntry> entries;
    if (OneSettingPerPanel()) {
        entries = {
            {TKind::Line,
             QCoreApplication::translate("rucksack-lab", "Bestes der Population (Median)"),
             PopulationColour, Qt::SolidLine, 2.2},
            {TKind::Line, QCoreApplication::translate("rucksack-lab", "bisher Bestes (Median)"),
             SoFarColour, Qt::DashLine, 2.2},
        };
        // Each band as it is drawn: the outer one, then the inner one on top of it.
        for (const QColor& colour : {PopulationColour, SoFarColour}) {
            const QString which =
                colour == PopulationColour
                    ? QCoreApplication::translate("rucksack-lab", "Bestes der Population")
                    : QCoreApplication::translate("rucksack-lab", "bisher Bestes");
            // The sample lies on the outer band's colour, as in the panel: alphas 0.14 and 0.26
            // together cover 1 - 0.86 × 0.74, about 0.36.
            entries.push_back(
                {TKind::Band,
                 QCoreApplication::translate("rucksack-lab", "%1: mittlere 50 % der Läufe")
                     .arg(which),
                 WithAlpha(colour, InnerBandAlpha), Qt::SolidLine, 0, 0, true,
                 WithAlpha(colour, OuterBandAlpha)});
            entries.push_back(
                {TKind::Band,
                 QCoreApplication::translate("rucksack-lab", "%1: mittlere 80 % der Läufe")
                     .arg(which),
                 WithAlpha(colour, OuterBandAlpha), Qt::SolidLine, 0});
        }
    } else {
        // The place of a label is its series number, so the entry gets the colour and dash of the
        // curves with that Series.
        for (std::size_t i = 0; i < curveLabels_.size(); ++i) {
            entries.push_back(
                {TKind::Line,
                 QCoreApplication::translate("rucksack-lab", "%1: bisher Bestes (Median)")
                     .arg(curveLabels_[i]),
                 SeriesColour(i), SeriesDash(i), 2.2});
        }
        // A loop of its own, so that all lines come before the bands in the legend.
        for (std::size_t i = 0; i < curveLabels_.size(); ++i) {
            entries.push_back(
                {TKind::Band,
                 QCoreApplication::translate("rucksack-lab", "%1: mittlere 50 % der Läufe")
                     .arg(curveLabels_[i]),
                 WithAlpha(SeriesColour(i), CurveBandAlpha), Qt::SolidLine, 0});
        }
    }
    entries.push_back({TKind::Line,
                       QCoreApplication::translate("rucksack-lab", "Optimum (Backtracking)"),
                       palette::Black, Qt::DotLine, 1.5});
    return entries;
}

namespace {

// Generations without runs (a study of no runs, population 0) have no quantiles to draw.
std::vector<TGenerationFigures> Drawable(const std::vector<TGenerationFigures>& all) {
    std::vector<TGenerationFigures> generations;
    for (const TGenerationFigures& g : all) {
        // One quantile that is not finite drops the whole generation, so the edges and the median
        // keep the same generations. If 1 is dropped from 0, 1, 2, the curve runs straight from 0
        // to 2.
        const bool finite = std::all_of(g.PopulationBest.begin(), g.PopulationBest.end(),
                                        [](double v) { return std::isfinite(v); }) &&
                            std::all_of(g.BestSoFar.begin(), g.BestSoFar.end(),
                                        [](double v) { return std::isfinite(v); });
        if (finite) {
            generations.push_back(g);
        }
    }
    return generations;
}

}  // namespace

void TConvergencePlot::DrawPanel(QPainter& painter, std::size_t index) const {
    const TConvergencePanel& panel = panels_[index];
    const TFrame frame = PanelFrame(index);
    // The panels share their axes: the values are written in the first column only.
    TFrameLabels labels;
    labels.XTitle = grid_.BottomRow(index)
                        ? QCoreApplication::translate("rucksack-lab", "Generation")
                        : QString();
    labels.YTitle = !grid_.FirstColumn(index) ? QString()
                    : relative_
                        ? QCoreApplication::translate("rucksack-lab", "Nutzen relativ zum Optimum")
                        : QCoreApplication::translate("rucksack-lab", "Nutzen");
    labels.YStyle = YStyle();
    labels.YTickLabels = grid_.FirstColumn(index);
    // With five panels in three columns these are the indices 2 and 4: the end of the full row and
    // the last panel.
    const bool lastColumn = (index + 1) % grid_.Columns() == 0 || index + 1 == panels_.size();
    labels.XRoomRight = lastColumn ? RightMargin : TPanelGrid::Gap - 7;  // clear of the next "0"
    DrawFrame(painter, frame, labels, language_);
    // Undone at the end of the method; otherwise this panel's clip would cut off the next panel.
    painter.save();
    const QFont titleFont = PlotFont(LabelFontSize, true);
    painter.setFont(titleFont);
    painter.setPen(palette::Text);
    DrawText(painter, QPointF(frame.Area.left(), frame.Area.top() - 4),
             QFontMetricsF(titleFont).elidedText(panel.Label, Qt::ElideRight, frame.Area.width()),
             Qt::AlignLeft | Qt::AlignBottom);
    // Set after the label, which lies above the area. The 2 pixels around it keep a line along the
    // edge from losing half its width.
    painter.setClipRect(frame.Area.adjusted(-2, -2, 2, 2));

    if (OneSettingPerPanel()) {
        // Only the first curve counts here; the check for an empty panel must come first, as
        // front() needs an element.
        const std::vector<TGenerationFigures> generations =
            panel.Curves.empty() ? std::vector<TGenerationFigures>()
                                 : Drawable(panel.Curves.front().Generations);
        if (!generations.empty()) {
            painter.setPen(Qt::NoPen);
            // Both quantities' bands are filled before either median is drawn, so that no
            // translucent fill tints a line.
            for (bool soFar : {false, true}) {
                const QColor colour = soFar ? SoFarColour : PopulationColour;
                painter.setBrush(WithAlpha(colour, OuterBandAlpha));
                painter.drawPolygon(Band(frame, generations, soFar, 0, 4));
                painter.setBrush(WithAlpha(colour, InnerBandAlpha));
                painter.drawPolygon(Band(frame, generations, soFar, 1, 3));
            }
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(PopulationColour, 2.2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
            painter.drawPolyline(Median(frame, generations, false));
            // Flat caps, since others would lengthen every dash and narrow the gaps.
            painter.setPen(QPen(SoFarColour, 2.2, Qt::DashLine, Qt::FlatCap, Qt::RoundJoin));
            painter.drawPolyline(Median(frame, generations, true));
        }
    } else {
        painter.setPen(Qt::NoPen);
        // The bands of all settings come first, then in a second loop the medians, so that no
        // setting's band covers another's line.
        for (const TConvergenceCurve& curve : panel.Curves) {
            const std::vector<TGenerationFigures> generations = Drawable(curve.Generations);
            if (!generations.empty()) {
                painter.setBrush(WithAlpha(SeriesColour(curve.Series), CurveBandAlpha));
                painter.drawPolygon(Band(frame, generations, true, 1, 3));
            }
        }
        painter.setBrush(Qt::NoBrush);
        for (const TConvergenceCurve& curve : panel.Curves) {
            const std::vector<TGenerationFigures> generations = Drawable(curve.Generations);
            if (!generations.empty()) {
                // The colour follows the series, not the place in the panel: a setting absent from
                // one panel does not shift the colours of the rest.
                painter.setPen(QPen(SeriesColour(curve.Series), 2.2, SeriesDash(curve.Series),
                                    Qt::FlatCap, Qt::RoundJoin));
                painter.drawPolyline(Median(frame, generations, true));
            }
        }
    }
    // Drawn last, so the optimum stays visible over curves that have reached it.
    const double optimum = frame.YPixel(panel.Optimum);
    painter.setPen(QPen(palette::Black, 1.5, Qt::DotLine, Qt::FlatCap));
    painter.drawLine(QPointF(frame.Area.left(), optimum), QPointF(frame.Area.right(), optimum));
    painter.restore();
}

void TConvergencePlot::Draw(QPainter& painter) const {
    DrawTitle(painter, Title());
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        DrawPanel(painter, i);
    }
    DrawLegend(painter, Legend(), QPointF(16, legendTop_), size_.width() - 32);
}
