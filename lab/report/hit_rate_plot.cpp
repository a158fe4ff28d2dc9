#include "lab/report/hit_rate_plot.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "lab/report/number_format.h"

namespace {

constexpr double RowHeight = 28;
constexpr double WidestLabel = 320;
constexpr double FiguresWidth = 150;
constexpr double BelowArea = 48;
constexpr double MarkerRadius = 5;

QFont RowFont() {
    return PlotFont(LabelFontSize);
}

}  // namespace

THitRatePlot::THitRatePlot(std::vector<THitRateRow> rows, TLanguage language, double width)
    : rows_(std::move(rows)), language_(language) {
    double labels = 0;
    for (const THitRateRow& row : rows_) {
        labels = std::max(labels, TextWidth(RowFont(), row.Label));
    }
    const double left = 16 + std::min(labels, WidestLabel) + 12;
    frame_.X = LinearAxis(0, 1, 6);
    frame_.X.Ticks = {0, 0.2, 0.4, 0.6, 0.8, 1};
    frame_.Y.Min = 0;
    frame_.Y.Max = static_cast<double>(std::max<std::size_t>(rows_.size(), 1));
    frame_.Area =
        QRectF(left, TitleHeight + 8, width - left - FiguresWidth, RowHeight * frame_.Y.Max);
    legendTop_ = frame_.Area.bottom() + BelowArea;
    size_ = QSizeF(width, legendTop_ + LegendHeight(Legend(), width - 32) + 12);
}

QString THitRatePlot::Title() const {
    return QCoreApplication::translate("rucksack-lab", "Trefferquote je Einstellung");
}

double THitRatePlot::RowY(std::size_t row) const {
    return frame_.Area.top() + (static_cast<double>(row) + 0.5) * RowHeight;
}

std::vector<TLegendEntry> THitRatePlot::Legend() const {
    using TKind = TLegendEntry::TKind;
    return {
        {TKind::Point, QCoreApplication::translate("rucksack-lab", "Anteil der Läufe am Optimum"),
         palette::Blue, Qt::SolidLine, MarkerRadius},
        {TKind::Line, QCoreApplication::translate("rucksack-lab", "95-%-Intervall (Wilson)"),
         palette::Blue, Qt::SolidLine, 1.5},
        {TKind::Diamond,
         QCoreApplication::translate("rucksack-lab",
                                     "blindes Raten mit gleich vielen Auswertungen"),
         palette::Vermillion, Qt::SolidLine, MarkerRadius + 1},
    };
}

void THitRatePlot::Draw(QPainter& painter) const {
    DrawTitle(painter, Title());
    // No y ticks: the rows carry the settings' names.
    TFrame frame = frame_;
    frame.Y.Ticks.clear();
    DrawFrame(painter, frame,
              {QCoreApplication::translate("rucksack-lab", "Anteil der Läufe"), QString(),
               TTickStyle::Percent},
              language_);
    const QRectF& area = frame_.Area;
    painter.save();
    const QFont font = RowFont();
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const THitRateRow& row = rows_[i];
        const double y = RowY(i);
        painter.setPen(palette::Text);
        DrawText(painter, QPointF(area.left() - 10, y),
                 metrics.elidedText(row.Label, Qt::ElideRight, WidestLabel),
                 Qt::AlignRight | Qt::AlignVCenter);
        const QString figures =
            QCoreApplication::translate("rucksack-lab", "%1 (%2 bis %3)")
                .arg(QString::fromStdString(FormatPercent(row.Rate, 0, language_)),
                     QString::fromStdString(FormatPercent(row.Low, 0, language_)),
                     QString::fromStdString(FormatPercent(row.High, 0, language_)));
        DrawText(painter, QPointF(area.right() + 10, y), figures, Qt::AlignLeft | Qt::AlignVCenter);

        // Whiskers with caps, then blind guessing, then the rate; a figure that a setting
        // without runs does not have is left out.
        if (std::isfinite(row.Low) && std::isfinite(row.High)) {
            painter.setPen(QPen(palette::Blue, 1.5, Qt::SolidLine, Qt::FlatCap));
            const double low = frame_.XPixel(row.Low);
            const double high = frame_.XPixel(row.High);
            painter.drawLine(QPointF(low, y), QPointF(high, y));
            painter.drawLine(QPointF(low, y - 5), QPointF(low, y + 5));
            painter.drawLine(QPointF(high, y - 5), QPointF(high, y + 5));
        }
        painter.setPen(QPen(Qt::white, 0.8));
        if (std::isfinite(row.BlindGuess)) {
            painter.setBrush(palette::Vermillion);
            painter.drawPolygon(
                DiamondAt(QPointF(frame_.XPixel(row.BlindGuess), y), MarkerRadius + 1));
        }
        if (std::isfinite(row.Rate)) {
            painter.setBrush(palette::Blue);
            painter.drawEllipse(QPointF(frame_.XPixel(row.Rate), y), MarkerRadius, MarkerRadius);
        }
    }
    painter.restore();
    DrawLegend(painter, Legend(), QPointF(16, legendTop_), size_.width() - 32);
}
