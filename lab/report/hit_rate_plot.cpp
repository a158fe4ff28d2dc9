/*
 * Lays out and paints the hit-rate panels: a title, a grid of panels with one horizontal band per
 * row label, and a legend below. The constructor fixes the geometry once, and drawing only reads
 * it. SetTarget changes the wording and measures the height again, so it belongs before Size() is
 * used to make a canvas. PanelFrame gives the horizontal scale and RowBox the vertical place of a
 * row; painting goes through both, so other callers get the same positions as the picture.
 */
#include "lab/report/hit_rate_plot.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "lab/report/number_format.h"

namespace {

// One panel has room for long labels, tall rows and the figures beside them; several share
// the width.
constexpr double AloneRowHeight = 28;
constexpr double SharedRowHeight = 18;
constexpr double WidestLabel = 320;
constexpr double WidestSharedLabel = 130;
constexpr double FiguresWidth = 150;
constexpr double RightMargin = 20;
constexpr double BelowPanels = 40;
constexpr double MarkerRadius = 5;

QFont RowFont() {
    return PlotFont(LabelFontSize);
}

}  // namespace

THitRatePlot::THitRatePlot(std::vector<THitRatePanel> panels, std::vector<QString> rowLabels,
                           TLanguage language, double width)
    : panels_(std::move(panels)), rowLabels_(std::move(rowLabels)), language_(language) {
    // An empty list of panels counts as alone too.
    const bool alone = panels_.size() <= 1;
    double labels = 0;
    for (const QString& label : rowLabels_) {
        labels = std::max(labels, TextWidth(RowFont(), label));
    }
    // A longer label is elided to this width when drawn: one measuring 200 keeps 200 in a single
    // panel but is cut to 130 in shared ones.
    labelWidth_ = std::min(labels, alone ? WidestLabel : WidestSharedLabel);
    rowHeight_ = alone ? AloneRowHeight : SharedRowHeight;
    // At least one row, so that a plot without labels still gets a panel of some height.
    const double rowCount = static_cast<double>(std::max<std::size_t>(rowLabels_.size(), 1));
    // 16 at the edge and 12 before the panel. DrawPanel ends the labels 10 left of the panel, so 2
    // of the 12 are spare at the outer side.
    const double left = 16 + labelWidth_ + 12;
    grid_ = TPanelGrid(panels_.size(), TitleHeight, left, width, alone ? FiguresWidth : RightMargin,
                       rowHeight_ * rowCount);
    legendTop_ = grid_.Bottom() + BelowPanels;
    // LegendWidth() cannot be used here, since it reads size_, which this line sets; width - 32 is
    // the same value.
    size_ = QSizeF(width, legendTop_ + LegendHeight(Legend(), width - 32) + 12);
}

void THitRatePlot::SetTarget(QString target) {
    target_ = std::move(target);
    // The other wording may need a different legend height. The panels and the legend's top stay
    // where they are.
    size_.setHeight(legendTop_ + LegendHeight(Legend(), size_.width() - 32) + 12);
}

QString THitRatePlot::Title() const {
    if (!target_.isEmpty()) {
        return QCoreApplication::translate("rucksack-lab",
                                           "Trefferquote je Einstellung: Ziel %1 des Optimums")
            .arg(target_);
    }
    return QCoreApplication::translate("rucksack-lab", "Trefferquote je Einstellung");
}

TFrame THitRatePlot::PanelFrame(std::size_t panel) const {
    TFrame frame;
    frame.X = LinearAxis(0, 1, 6);
    if (Figures()) {
        frame.X.Ticks = {0, 0.2, 0.4, 0.6, 0.8, 1};
    } else {
        // Narrow panels side by side: room at both ends, so that a point at 0 or 100 % and
        // the labels of neighbouring panels stay apart.
        frame.X.Ticks = {0, 0.5, 1};
        // The range spans 1.16, so in a panel 200 wide a point at 0 lies about 14 from the edge
        // (0.08 / 1.16 * 200), more than a marker's radius.
        frame.X.Min = -0.08;
        frame.X.Max = 1.08;
    }
    // A nominal range: rows are placed in pixels by RowBox, not through this axis.
    frame.Y.Min = 0;
    frame.Y.Max = 1;
    frame.Area = grid_.Area(panel);
    return frame;
}

QRectF THitRatePlot::RowBox(std::size_t panel, std::size_t slot) const {
    const QRectF area = grid_.Area(panel);
    // Slots count from the top: with rows 18 high, slot 2 covers 36 to 54 below the panel's top
    // and its centre is at 45.
    return QRectF(area.left(), area.top() + static_cast<double>(slot) * rowHeight_, area.width(),
                  rowHeight_);
}

std::vector<TLegendEntry> THitRatePlot::Legend() const {
    using TKind = TLegendEntry::TKind;
    // Colours and sizes repeat those DrawPanel uses, so a change there has to be made here as
    // well.
    return {
        {TKind::Point,
         target_.isEmpty()
             ? QCoreApplication::translate("rucksack-lab", "Anteil der Läufe am Optimum")
             : QCoreApplication::translate("rucksack-lab", "Anteil der Läufe am Ziel"),
         palette::Blue, Qt::SolidLine, MarkerRadius},
        {TKind::Line, QCoreApplication::translate("rucksack-lab", "95-%-Intervall (Wilson)"),
         palette::Blue, Qt::SolidLine, 1.5},
        {TKind::Diamond,
         QCoreApplication::translate("rucksack-lab",
                                     "blindes Raten mit gleich vielen Auswertungen"),
         palette::Vermillion, Qt::SolidLine, MarkerRadius + 1},
    };
}

void THitRatePlot::DrawPanel(QPainter& painter, std::size_t index) const {
    const THitRatePanel& panel = panels_[index];
    TFrame frame = PanelFrame(index);
    const QRectF& area = frame.Area;
    // No y ticks: the rows carry their labels, in the first column.
    frame.Y.Ticks.clear();
    TFrameLabels labels;
    labels.XTitle = grid_.BottomRow(index)
                        ? QCoreApplication::translate("rucksack-lab", "Anteil der Läufe")
                        : QString();
    labels.XStyle = TTickStyle::Percent;
    // The last panel counts even when its row is not full: of 5 panels in 3 columns, index 2
    // passes the first test and index 4 the second.
    const bool lastColumn = (index + 1) % grid_.Columns() == 0 || index + 1 == panels_.size();
    labels.XRoomRight = lastColumn ? RightMargin : TPanelGrid::Gap - 7;
    DrawFrame(painter, frame, labels, language_);
    painter.save();
    const QFont font = RowFont();
    const QFontMetricsF metrics(font);
    if (!panel.Label.isEmpty()) {
        const QFont titleFont = PlotFont(LabelFontSize, true);
        painter.setFont(titleFont);
        painter.setPen(palette::Text);
        DrawText(painter, QPointF(area.left(), area.top() - 4),
                 QFontMetricsF(titleFont).elidedText(panel.Label, Qt::ElideRight, area.width()),
                 Qt::AlignLeft | Qt::AlignBottom);
    }
    painter.setFont(font);
    // The labels stand once per line of panels, so a slot has to mean the same label in every
    // panel.
    if (grid_.FirstColumn(index)) {
        painter.setPen(palette::Text);
        for (std::size_t slot = 0; slot < rowLabels_.size(); ++slot) {
            DrawText(painter, QPointF(area.left() - 10, RowBox(index, slot).center().y()),
                     metrics.elidedText(rowLabels_[slot], Qt::ElideRight, labelWidth_),
                     Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    const double cap = rowHeight_ < AloneRowHeight ? 4 : 5;
    // A row goes where its Slot says, whatever its order in the list; a slot without a row stays
    // blank beside its label.
    for (const THitRateRow& row : panel.Rows) {
        const double y = RowBox(index, row.Slot).center().y();
        if (Figures()) {
            painter.setPen(palette::Text);
            // One arg call with all three strings fills the places in a single pass, so a percent
            // sign inside a figure is not taken for a placeholder.
            const QString figures =
                QCoreApplication::translate("rucksack-lab", "%1 (%2 bis %3)")
                    .arg(QString::fromStdString(FormatPercent(row.Rate, 0, language_)),
                         QString::fromStdString(FormatPercent(row.Low, 0, language_)),
                         QString::fromStdString(FormatPercent(row.High, 0, language_)));
            DrawText(painter, QPointF(area.right() + 10, y), figures,
                     Qt::AlignLeft | Qt::AlignVCenter);
        }
        // Whiskers with caps, then blind guessing, then the rate; a figure that a setting
        // without runs does not have is left out.
        if (std::isfinite(row.Low) && std::isfinite(row.High)) {
            // The flat cap ends the line exactly at the interval's bounds instead of half a pen
            // width beyond.
            painter.setPen(QPen(palette::Blue, 1.5, Qt::SolidLine, Qt::FlatCap));
            const double low = frame.XPixel(row.Low);
            const double high = frame.XPixel(row.High);
            painter.drawLine(QPointF(low, y), QPointF(high, y));
            painter.drawLine(QPointF(low, y - cap), QPointF(low, y + cap));
            painter.drawLine(QPointF(high, y - cap), QPointF(high, y + cap));
        }
        // The white outline keeps the markers apart from the whisker and from each other where
        // they overlap.
        painter.setPen(QPen(Qt::white, 0.8));
        if (std::isfinite(row.BlindGuess)) {
            painter.setBrush(palette::Vermillion);
            painter.drawPolygon(
                DiamondAt(QPointF(frame.XPixel(row.BlindGuess), y), MarkerRadius + 1));
        }
        if (std::isfinite(row.Rate)) {
            painter.setBrush(palette::Blue);
            painter.drawEllipse(QPointF(frame.XPixel(row.Rate), y), MarkerRadius, MarkerRadius);
        }
    }
    painter.restore();
}

void THitRatePlot::Draw(QPainter& painter) const {
    DrawTitle(painter, Title());
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        DrawPanel(painter, i);
    }
    // The width has to be the one the legend's height was measured with, or its entries could
    // outgrow the room kept for them.
    DrawLegend(painter, Legend(), LegendTopLeft(), LegendWidth());
}
