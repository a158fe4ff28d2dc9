/*
 * Draws, for each group of settings, how the share of successful runs grows with the number of
 * evaluated individuals, next to blind guessing and a mark for trying every selection. The
 * constructor fixes one pair of axes for all panels, then the grid, then the legend's place and
 * the total size, each step needing the one before. Draw only reads this layout: title, panels,
 * legend. Legend() serves both for measuring and for drawing, so anything that changes its texts
 * has to update the size too, as SetTarget does.
 */
#include "lab/report/ecdf_plot.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "lab/core/statistics.h"
#include "lab/report/html_text.h"
#include "lab/report/study.h"

namespace {

constexpr double RightMargin = 24;
constexpr double BelowPanels = 34;
// Segments of the guessing curve, so it has 241 points.
constexpr int BlindGuessSamples = 240;

}  // namespace

// The divisor is all runs, including those that never hit, so a curve may end below 1. With 10
// runs and hits at generations 3, 5, 5 and 9, generation 5 gives 3 / 10 = 0.3. A series without
// runs gives 0 instead of dividing by zero.
double TEcdfPlot::ShareByGeneration(const TEcdfSeries& series, std::int64_t generation) {
    if (series.Runs <= 0) {
        return 0;
    }
    const auto hits = std::count_if(series.HitGenerations.begin(), series.HitGenerations.end(),
                                    [generation](std::int64_t g) { return g <= generation; });
    return static_cast<double>(hits) / static_cast<double>(series.Runs);
}

TEcdfPlot::TEcdfPlot(std::vector<TEcdfPanel> panels, std::vector<QString> curveLabels,
                     TLanguage language, double width)
    : panels_(std::move(panels)), curveLabels_(std::move(curveLabels)), language_(language) {
    // These starting values last only when there are no panels; otherwise the first panel's 2^n
    // replaces both.
    double low = static_cast<double>(AllSelections);
    double high = low;
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        const TEcdfPanel& panel = panels_[i];
        const double every = std::exp2(panel.Items);
        low = i == 0 ? every : std::min(low, every);
        high = i == 0 ? every : std::max(high, every);
    }
    // Widens the range so that every curve fits from its first budget to its last. With panels of
    // 10 and 15 items the range starts as 1024 to 32768; a population of 50 over generations 0 to
    // 99 lowers the start to 50, while its end, 50 × 100 = 5000, changes nothing.
    for (const TEcdfPanel& panel : panels_) {
        for (const TEcdfSeries& s : panel.Series) {
            // A population of 0 would pull the lower end to 0, which has no place on a logarithmic
            // axis. DrawPanel skips the same series.
            if (s.Population > 0) {
                low = std::min(low, static_cast<double>(s.Population));
                high = std::max(high, static_cast<double>(s.Population * (s.Generations + 1)));
            }
        }
    }
    x_ = LogarithmicAxis(low, high);
    y_ = LinearAxis(0, 1, 6);
    // The left margin depends on the width of the tick labels, so y_ has to be set before the
    // grid.
    const double left = 30 + YTickRoom(y_, TTickStyle::Percent, language_);
    grid_ = TPanelGrid(panels_.size(), TitleHeight, left, width, RightMargin);
    legendTop_ = grid_.Bottom() + BelowPanels;
    // The 32 is a margin of 16 on either side, the same that Draw and LegendWidth use. Legend()
    // reads the members set above, with target_ still empty.
    size_ = QSizeF(width, legendTop_ + LegendHeight(Legend(), width - 32) + 12);
}

// The new texts may need a legend of another height, so the height is worked out again; the width
// and the panels stay. Callers that take Size() have to do so after this.
void TEcdfPlot::SetTarget(QString target) {
    target_ = std::move(target);
    size_.setHeight(legendTop_ + LegendHeight(Legend(), size_.width() - 32) + 12);
}

QString TEcdfPlot::Title() const {
    if (!target_.isEmpty()) {
        return QCoreApplication::translate("rucksack-lab",
                                           "Wie schnell das Ziel %1 des Optimums erreicht wird")
            .arg(target_);
    }
    return QCoreApplication::translate("rucksack-lab", "Wie schnell das Optimum gefunden wird");
}

TFrame TEcdfPlot::PanelFrame(std::size_t panel) const {
    TFrame frame;
    frame.X = x_;
    frame.Y = y_;
    frame.Area = grid_.Area(panel);
    return frame;
}

std::vector<TLegendEntry> TEcdfPlot::Legend() const {
    using TKind = TLegendEntry::TKind;
    std::vector<TLegendEntry> entries;
    // The position in curveLabels_ is the series number, and it picks colour and dash just as
    // TEcdfSeries::Series does in DrawPanel. The two have to agree, or the legend names the wrong
    // curve.
    for (std::size_t i = 0; i < curveLabels_.size(); ++i) {
        entries.push_back({TKind::Line, curveLabels_[i], SeriesColour(i), SeriesDash(i), 2.2});
    }
    entries.push_back(
        {TKind::Line,
         target_.isEmpty()
             ? QCoreApplication::translate("rucksack-lab",
                                           "blindes Raten mit den optimalen Auswahlen der Tabelle")
             : QCoreApplication::translate("rucksack-lab",
                                           "blindes Raten mit den Auswahlen der Tabelle am Ziel"),
         palette::Black, Qt::DashLine, 1.5});
    // The panels' one count of selections where their tables are of one size.
    const bool oneSize =
        std::all_of(panels_.begin(), panels_.end(),
                    [this](const TEcdfPanel& panel) { return panel.Items == panels_[0].Items; });
    // The test for no panels has to come first: all_of is true for an empty list, and panels_[0]
    // would not exist.
    const QString every =
        panels_.empty() || !oneSize
            ? QCoreApplication::translate("rucksack-lab", "alle 2^n Auswahlen der Tabelle probiert")
            : QCoreApplication::translate("rucksack-lab", "alle %1 Auswahlen probiert")
                  .arg(TNumbers(language_).PowerOfTwo(panels_[0].Items));
    entries.push_back({TKind::Line, every, palette::MutedText, Qt::SolidLine, 1});
    return entries;
}

// Axis titles and tick labels appear only at the grid's outer edge, since all panels share their
// axes. Within the panel, the 2^n mark comes first, then the guessing curve, then the settings on
// top.
void TEcdfPlot::DrawPanel(QPainter& painter, std::size_t index) const {
    const TEcdfPanel& panel = panels_[index];
    const TFrame frame = PanelFrame(index);
    TFrameLabels labels;
    labels.XTitle = grid_.BottomRow(index)
                        ? QCoreApplication::translate(
                              "rucksack-lab", "ausgewertete Individuen: Größe × (Generation + 1)")
                        : QString();
    labels.YTitle = !grid_.FirstColumn(index) ? QString()
                    : target_.isEmpty()
                        ? QCoreApplication::translate("rucksack-lab", "Anteil der Läufe am Optimum")
                        : QCoreApplication::translate("rucksack-lab", "Anteil der Läufe am Ziel");
    labels.YStyle = TTickStyle::Percent;
    labels.YTickLabels = grid_.FirstColumn(index);
    // The last panel counts as the last column even in a row that is not full: with 5 panels in 3
    // columns, these are indices 2 and 4.
    const bool lastColumn = (index + 1) % grid_.Columns() == 0 || index + 1 == panels_.size();
    labels.XRoomRight = lastColumn ? RightMargin : TPanelGrid::Gap - 7;  // clear of the next tick
    DrawFrame(painter, frame, labels, language_);
    const QRectF& area = frame.Area;
    painter.save();
    const QFont titleFont = PlotFont(LabelFontSize, true);
    painter.setFont(titleFont);
    painter.setPen(palette::Text);
    if (!panel.Label.isEmpty()) {
        DrawText(painter, QPointF(area.left(), area.top() - 4),
                 QFontMetricsF(titleFont).elidedText(panel.Label, Qt::ElideRight, area.width()),
                 Qt::AlignLeft | Qt::AlignBottom);
    }

    DrawEverything(painter, panel, frame);

    // Blind guessing over the whole axis.
    QPolygonF guess;
    const double from = std::log10(frame.X.Min);
    const double to = std::log10(frame.X.Max);
    // The samples are evenly spaced in the logarithm, so they are evenly spaced on the axis as
    // well. On an axis from 10 to 100000, s = 120 lies halfway, at 1000.
    for (int s = 0; s <= BlindGuessSamples; ++s) {
        const double k = std::pow(10.0, from + (to - from) * s / BlindGuessSamples);
        // The chance is taken for a whole number of evaluations, but drawn at the unrounded k.
        const auto evaluations = static_cast<std::int64_t>(std::llround(k));
        guess << frame.Pixel(k,
                             BlindGuessChance(panel.OptimalSelections, panel.Items, evaluations));
    }
    painter.setPen(QPen(palette::Black, 1.5, Qt::DashLine, Qt::FlatCap));
    painter.drawPolyline(guess);

    // Each setting as a step from one generation's budget to the next, up to its whole budget.
    for (const TEcdfSeries& s : panel.Series) {
        if (s.Population <= 0) {
            continue;
        }
        QPolygonF steps;
        // The individuals evaluated up to and including generation g; generation 0 already costs
        // one whole population. A population of 50 gives 50 at g = 0 and 150 at g = 2.
        const auto budget = [&s](std::int64_t g) {
            return static_cast<double>(s.Population * (g + 1));
        };
        if (static_cast<double>(s.Generations) + 1 <= area.width()) {
            for (std::int64_t g = 0; g <= s.Generations; ++g) {
                const double share = ShareByGeneration(s, g);
                // Two points at the same budget make the upright part of a step. If the first of 4
                // runs hits at g = 2 with a population of 50, the curve reaches (150, 0) and then
                // rises to (150, 0.25).
                if (g > 0) {
                    steps << frame.Pixel(budget(g), ShareByGeneration(s, g - 1));
                }
                steps << frame.Pixel(budget(g), share);
            }
        } else {
            // More generations than pixel columns: the steps only where the share rises,
            // the same curve without a point per generation.
            std::vector<std::int64_t> rises(s.HitGenerations.begin(), s.HitGenerations.end());
            std::sort(rises.begin(), rises.end());
            // Several runs may hit in the same generation; one step shows their whole rise.
            rises.erase(std::unique(rises.begin(), rises.end()), rises.end());
            steps << frame.Pixel(budget(0), ShareByGeneration(s, 0));
            for (std::int64_t g : rises) {
                // Generation 0 is already in the starting point, and hits after the last
                // generation lie outside the drawn budget.
                if (g > 0 && g <= s.Generations) {
                    steps << frame.Pixel(budget(g), ShareByGeneration(s, g - 1))
                          << frame.Pixel(budget(g), ShareByGeneration(s, g));
                }
            }
            // Carries the curve level from the last rise to the end of the budget.
            steps << frame.Pixel(budget(s.Generations), ShareByGeneration(s, s.Generations));
        }
        // The series number, not the place within the panel, so a setting keeps its colour where a
        // panel lacks some of the others.
        const QColor colour = SeriesColour(s.Series);
        painter.setPen(QPen(colour, 2.2, SeriesDash(s.Series), Qt::FlatCap, Qt::MiterJoin));
        painter.drawPolyline(steps);
        // The end of the budget: the curve stays at the hit rate.
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(steps.back(), 3.5, 3.5);
        painter.setBrush(Qt::NoBrush);
    }
    painter.restore();
}

// Trying every selection: 2^n evaluations, never a power of ten, so short of the axis's end.
void TEcdfPlot::DrawEverything(QPainter& painter, const TEcdfPanel& panel,
                               const TFrame& frame) const {
    const QRectF& area = frame.Area;
    // The constructor put 2^n of every panel into the axis range, so this line falls inside it.
    const double every = frame.XPixel(std::exp2(panel.Items));
    painter.setPen(QPen(palette::MutedText, 1));
    painter.drawLine(QPointF(every, area.top()), QPointF(every, area.bottom()));
    painter.setFont(PlotFont(TickFontSize));
    painter.setPen(palette::Text);
    DrawText(painter, QPointF(every + 4, area.top() + 2),
             TNumbers(language_).PowerOfTwo(panel.Items), Qt::AlignLeft | Qt::AlignTop);
}

void TEcdfPlot::Draw(QPainter& painter) const {
    DrawTitle(painter, Title());
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        DrawPanel(painter, i);
    }
    DrawLegend(painter, Legend(), QPointF(16, legendTop_), size_.width() - 32);
}
