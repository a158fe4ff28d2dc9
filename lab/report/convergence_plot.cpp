#include "lab/report/convergence_plot.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

#include "lab/report/pixel_columns.h"

namespace {

constexpr double PanelGap = 18;
constexpr double PanelTitleHeight = 20;
constexpr double TickRoomBelow = 22;
constexpr double BelowPanels = 34;
constexpr double RightMargin = 20;

const QColor PopulationColour = palette::Blue;
const QColor SoFarColour = palette::Orange;

QColor WithAlpha(QColor colour, double alpha) {
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

// One quantile over the generations.
QPolygonF Curve(const TFrame& frame, const std::vector<TGenerationFigures>& generations, bool soFar,
                std::size_t quantile) {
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

}  // namespace

TConvergencePlot::TConvergencePlot(std::vector<TConvergencePanel> panels, TLanguage language,
                                   double width)
    : panels_(std::move(panels)), language_(language) {
    // The values from the lowest quantile to the optimum: the differences lie near the top.
    double lastGeneration = 1;
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const TConvergencePanel& panel : panels_) {
        high = std::max(high, panel.Optimum);
        low = std::min(low, panel.Optimum);
        for (const TGenerationFigures& g : panel.Generations) {
            lastGeneration = std::max(lastGeneration, static_cast<double>(g.Generation));
            for (const TQuantiles* q : {&g.PopulationBest, &g.BestSoFar}) {
                for (double value : *q) {
                    if (std::isfinite(value)) {
                        low = std::min(low, value);
                        high = std::max(high, value);
                    }
                }
            }
        }
    }
    x_ = LinearAxis(0, lastGeneration, 6);
    y_ = LinearAxis(low, high + 0.04 * (high - low), 5);  // the optimum's line below the top
    const std::size_t count = std::max<std::size_t>(panels_.size(), 1);
    columns_ = count == 1 ? 1 : count <= 4 ? 2 : 3;
    const auto rows = static_cast<double>((count + static_cast<std::size_t>(columns_) - 1) /
                                          static_cast<std::size_t>(columns_));
    left_ = 30 + YTickRoom(y_, TTickStyle::Number, language_);
    panelWidth_ = (width - left_ - RightMargin - PanelGap * (columns_ - 1)) / columns_;
    panelHeight_ = columns_ == 1 ? 360 : 200;
    const double panelsBottom = TitleHeight +
                                rows * (PanelTitleHeight + panelHeight_ + TickRoomBelow) +
                                (rows - 1) * PanelGap;
    legendTop_ = panelsBottom + BelowPanels;
    size_ = QSizeF(width, legendTop_ + LegendHeight(Legend(), width - 32) + 12);
}

QString TConvergencePlot::Title() const {
    return QCoreApplication::translate("rucksack-lab", "Bestes Individuum über die Generationen");
}

TFrame TConvergencePlot::PanelFrame(std::size_t panel) const {
    const auto column = static_cast<double>(panel % static_cast<std::size_t>(columns_));
    const auto row = static_cast<double>(panel / static_cast<std::size_t>(columns_));
    TFrame frame;
    frame.X = x_;
    frame.Y = y_;
    const double top = TitleHeight +
                       row * (PanelTitleHeight + panelHeight_ + TickRoomBelow + PanelGap) +
                       PanelTitleHeight;
    frame.Area = QRectF(left_ + column * (panelWidth_ + PanelGap), top, panelWidth_, panelHeight_);
    return frame;
}

std::vector<TLegendEntry> TConvergencePlot::Legend() const {
    using TKind = TLegendEntry::TKind;
    return {
        {TKind::Line, QCoreApplication::translate("rucksack-lab", "Bestes der Population (Median)"),
         PopulationColour, Qt::SolidLine, 2.2},
        {TKind::Line, QCoreApplication::translate("rucksack-lab", "bisher Bestes (Median)"),
         SoFarColour, Qt::DashLine, 2.2},
        {TKind::Band, QCoreApplication::translate("rucksack-lab", "mittlere 50 % der Läufe"),
         WithAlpha(palette::Black, 0.30), Qt::SolidLine, 0},
        {TKind::Band, QCoreApplication::translate("rucksack-lab", "mittlere 80 % der Läufe"),
         WithAlpha(palette::Black, 0.12), Qt::SolidLine, 0},
        {TKind::Line, QCoreApplication::translate("rucksack-lab", "Optimum (Backtracking)"),
         palette::Black, Qt::DotLine, 1.5},
    };
}

void TConvergencePlot::DrawPanel(QPainter& painter, std::size_t index) const {
    const TConvergencePanel& panel = panels_[index];
    const TFrame frame = PanelFrame(index);
    const bool bottomRow = index + static_cast<std::size_t>(columns_) >= panels_.size();
    const bool firstColumn = index % static_cast<std::size_t>(columns_) == 0;
    // The panels share their axes: the values are written in the first column only.
    TFrameLabels labels;
    labels.XTitle =
        bottomRow ? QCoreApplication::translate("rucksack-lab", "Generation") : QString();
    labels.YTitle = firstColumn ? QCoreApplication::translate("rucksack-lab", "Nutzen") : QString();
    labels.YTickLabels = firstColumn;
    const bool lastColumn =
        (index + 1) % static_cast<std::size_t>(columns_) == 0 || index + 1 == panels_.size();
    labels.XRoomRight = lastColumn ? RightMargin : PanelGap - 7;  // clear of the next "0"
    DrawFrame(painter, frame, labels, language_);
    painter.save();
    const QFont titleFont = PlotFont(LabelFontSize, true);
    painter.setFont(titleFont);
    painter.setPen(palette::Text);
    DrawText(painter, QPointF(frame.Area.left(), frame.Area.top() - 4),
             QFontMetricsF(titleFont).elidedText(panel.Label, Qt::ElideRight, frame.Area.width()),
             Qt::AlignLeft | Qt::AlignBottom);

    // Generations without runs (a study of no runs) have no quantiles to draw.
    std::vector<TGenerationFigures> generations;
    for (const TGenerationFigures& g : panel.Generations) {
        const bool finite = std::all_of(g.PopulationBest.begin(), g.PopulationBest.end(),
                                        [](double v) { return std::isfinite(v); }) &&
                            std::all_of(g.BestSoFar.begin(), g.BestSoFar.end(),
                                        [](double v) { return std::isfinite(v); });
        if (finite) {
            generations.push_back(g);
        }
    }
    if (!generations.empty()) {
        painter.setPen(Qt::NoPen);
        for (bool soFar : {false, true}) {
            const QColor colour = soFar ? SoFarColour : PopulationColour;
            painter.setBrush(WithAlpha(colour, 0.14));
            painter.drawPolygon(Band(frame, generations, soFar, 0, 4));
            painter.setBrush(WithAlpha(colour, 0.26));
            painter.drawPolygon(Band(frame, generations, soFar, 1, 3));
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(PopulationColour, 2.2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        painter.drawPolyline(Median(frame, generations, false));
        painter.setPen(QPen(SoFarColour, 2.2, Qt::DashLine, Qt::FlatCap, Qt::RoundJoin));
        painter.drawPolyline(Median(frame, generations, true));
    }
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
