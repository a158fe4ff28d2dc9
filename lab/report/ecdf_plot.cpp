#include "lab/report/ecdf_plot.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

#include "lab/core/statistics.h"
#include "lab/report/number_format.h"
#include "lab/report/study.h"

namespace {

constexpr double DataHeight = 400;
constexpr double RightMargin = 24;
constexpr double BelowArea = 48;
constexpr int BlindGuessSamples = 240;

Qt::PenStyle BlindGuessDash(std::size_t index) {
    constexpr Qt::PenStyle dashes[] = {Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                       Qt::DashDotDotLine};
    return dashes[index % 4];
}

}  // namespace

double TEcdfPlot::ShareByGeneration(const TEcdfSeries& series, std::int64_t generation) {
    if (series.Runs <= 0) {
        return 0;
    }
    const auto hits = std::count_if(series.HitGenerations.begin(), series.HitGenerations.end(),
                                    [generation](std::int64_t g) { return g <= generation; });
    return static_cast<double>(hits) / static_cast<double>(series.Runs);
}

TEcdfPlot::TEcdfPlot(std::vector<TEcdfSeries> series, std::vector<int> blindGuesses,
                     TLanguage language, double width)
    : series_(std::move(series)), blindGuesses_(std::move(blindGuesses)), language_(language) {
    double low = static_cast<double>(AllSelections);
    double high = static_cast<double>(AllSelections);
    for (const TEcdfSeries& s : series_) {
        if (s.Population > 0) {
            low = std::min(low, static_cast<double>(s.Population));
            high = std::max(high, static_cast<double>(s.Population * (s.Generations + 1)));
        }
    }
    frame_.X = LogarithmicAxis(low, high);
    frame_.Y = LinearAxis(0, 1, 6);
    const double left = 30 + YTickRoom(frame_.Y, TTickStyle::Percent, language_);
    frame_.Area = QRectF(left, TitleHeight + 8, width - left - RightMargin, DataHeight);
    legendTop_ = frame_.Area.bottom() + BelowArea;
    size_ = QSizeF(width, legendTop_ + LegendHeight(Legend(), width - 32) + 12);
}

QString TEcdfPlot::Title() const {
    return QCoreApplication::translate("rucksack-lab", "Wie schnell das Optimum gefunden wird");
}

std::vector<TLegendEntry> TEcdfPlot::Legend() const {
    using TKind = TLegendEntry::TKind;
    std::vector<TLegendEntry> entries;
    for (std::size_t i = 0; i < series_.size(); ++i) {
        entries.push_back({TKind::Line, series_[i].Label, SeriesColour(i), SeriesDash(i), 2.2});
    }
    for (std::size_t i = 0; i < blindGuesses_.size(); ++i) {
        entries.push_back(
            {TKind::Line,
             QCoreApplication::translate("rucksack-lab",
                                         "blindes Raten, %1 von 1.024 Auswahlen optimal")
                 .arg(QString::fromStdString(FormatInteger(blindGuesses_[i], language_))),
             palette::Black, BlindGuessDash(i), 1.5});
    }
    entries.push_back({TKind::Line,
                       QCoreApplication::translate("rucksack-lab", "alle 1.024 Auswahlen probiert"),
                       palette::MutedText, Qt::SolidLine, 1});
    return entries;
}

void TEcdfPlot::Draw(QPainter& painter) const {
    DrawTitle(painter, Title());
    DrawFrame(painter, frame_,
              {QCoreApplication::translate("rucksack-lab",
                                           "ausgewertete Individuen: Größe × (Generation + 1)"),
               QCoreApplication::translate("rucksack-lab", "Anteil der Läufe am Optimum"),
               TTickStyle::Number, TTickStyle::Percent, true, true, RightMargin},
              language_);
    const QRectF& area = frame_.Area;
    painter.save();

    // Trying every selection: 1,024 evaluations.
    const double every = frame_.XPixel(static_cast<double>(AllSelections));
    painter.setPen(QPen(palette::MutedText, 1));
    painter.drawLine(QPointF(every, area.top()), QPointF(every, area.bottom()));
    painter.setFont(PlotFont(TickFontSize));
    painter.setPen(palette::Text);
    DrawText(painter, QPointF(every + 4, area.top() + 2),
             QString::fromStdString(FormatInteger(AllSelections, language_)),
             Qt::AlignLeft | Qt::AlignTop);

    // Blind guessing over the whole axis.
    for (std::size_t i = 0; i < blindGuesses_.size(); ++i) {
        QPolygonF curve;
        const double from = std::log10(frame_.X.Min);
        const double to = std::log10(frame_.X.Max);
        for (int s = 0; s <= BlindGuessSamples; ++s) {
            const double k = std::pow(10.0, from + (to - from) * s / BlindGuessSamples);
            const auto evaluations = static_cast<std::int64_t>(std::llround(k));
            curve << frame_.Pixel(k, BlindGuessChance(blindGuesses_[i], evaluations));
        }
        painter.setPen(QPen(palette::Black, 1.5, BlindGuessDash(i), Qt::FlatCap));
        painter.drawPolyline(curve);
    }

    // Each setting as a step from one generation's budget to the next, up to its whole budget.
    for (std::size_t i = 0; i < series_.size(); ++i) {
        const TEcdfSeries& s = series_[i];
        if (s.Population <= 0) {
            continue;
        }
        QPolygonF steps;
        const auto budget = [&s](std::int64_t g) {
            return static_cast<double>(s.Population * (g + 1));
        };
        if (static_cast<double>(s.Generations) + 1 <= area.width()) {
            for (std::int64_t g = 0; g <= s.Generations; ++g) {
                const double share = ShareByGeneration(s, g);
                if (g > 0) {
                    steps << frame_.Pixel(budget(g), ShareByGeneration(s, g - 1));
                }
                steps << frame_.Pixel(budget(g), share);
            }
        } else {
            // More generations than pixel columns: the steps only where the share rises,
            // the same curve without a point per generation.
            std::vector<std::int64_t> rises(s.HitGenerations.begin(), s.HitGenerations.end());
            std::sort(rises.begin(), rises.end());
            rises.erase(std::unique(rises.begin(), rises.end()), rises.end());
            steps << frame_.Pixel(budget(0), ShareByGeneration(s, 0));
            for (std::int64_t g : rises) {
                if (g > 0 && g <= s.Generations) {
                    steps << frame_.Pixel(budget(g), ShareByGeneration(s, g - 1))
                          << frame_.Pixel(budget(g), ShareByGeneration(s, g));
                }
            }
            steps << frame_.Pixel(budget(s.Generations), ShareByGeneration(s, s.Generations));
        }
        const QColor colour = SeriesColour(i);
        painter.setPen(QPen(colour, 2.2, SeriesDash(i), Qt::FlatCap, Qt::MiterJoin));
        painter.drawPolyline(steps);
        // The end of the budget: the curve stays at the hit rate.
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(steps.back(), 3.5, 3.5);
        painter.setBrush(Qt::NoBrush);
    }
    painter.restore();
    DrawLegend(painter, Legend(), QPointF(16, legendTop_), size_.width() - 32);
}
