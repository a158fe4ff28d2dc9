/*
 * Draws the effort over the number of items as two stacked panels with a common x axis, evaluated
 * selections above and seconds below, on logarithmic y axes. The constructor does the layout once:
 * it scans the finite figures for their range, builds both frames and measures the legend for the
 * total height. Draw and the functions that give marks, pieces and the crossing then only convert
 * data to pixels through these frames. Infinite values stay out of the ranges and leave gaps in
 * the lines; for a setting's ERT a ring on the upper edge takes their place.
 */
#include "lab/report/wall_plot.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Height of the upper panel; the lower one gets 0.8 of it, 208.
constexpr double PanelHeight = 260;
constexpr double Gap = 64;
// Has to hold the power labels, which end 8 left of the area, and the turned y title, which stands
// 52 left of it.
constexpr double Left = 86;
constexpr double Right = 24;
constexpr double Radius = 4.5;
constexpr double Smallest = 1e-9;  // a second's billionth: below the clock's resolution

// Decades from the smallest to the largest value, at most about eight tick labels.
TAxis Decades(double low, double high) {
    // Keeps zero away from the logarithm; the next line then makes the axis span at least one
    // decade.
    low = std::max(low, Smallest);
    high = std::max(high, low * 10);
    TAxis axis;
    axis.Logarithmic = true;
    // Both ends move out to whole powers of ten: 300 to 5e16 gives exponents 2 to 17.
    const double first = std::floor(std::log10(low));
    const double last = std::ceil(std::log10(high));
    axis.Min = std::pow(10.0, first);
    axis.Max = std::pow(10.0, last);
    // Whole decades per tick. For exponents 2 to 17 the step is 15 / 8 rounded up, 2, with ticks
    // at 2, 4 and so on to 16; the axis still ends at 17.
    const double step = std::max(1.0, std::ceil((last - first) / 8));
    // The half lets the last exponent in without adding a tick past it, as a step is at least 1.
    for (double e = first; e <= last + 0.5; e += step) {
        axis.Ticks.push_back(std::pow(10.0, e));
    }
    return axis;
}

void DrawPowerLabels(QPainter& painter, const TFrame& frame) {
    painter.save();
    painter.setFont(PlotFont(TickFontSize));
    painter.setPen(palette::Text);
    for (double tick : frame.Y.Ticks) {
        // Rounded, because the logarithm of a tick may miss the whole exponent by a tiny amount
        // and the cast would cut it down.
        DrawText(painter, QPointF(frame.Area.left() - 8, frame.YPixel(tick)),
                 PowerOfTen(static_cast<int>(std::lround(std::log10(tick)))),
                 Qt::AlignRight | Qt::AlignVCenter);
    }
    painter.restore();
}

// The y title left of the power labels: DrawFrame would place it by the width of the ticks
// written out in digits.
void DrawYTitle(QPainter& painter, const TFrame& frame, const QString& title) {
    painter.save();
    painter.setFont(PlotFont(LabelFontSize));
    painter.setPen(palette::Text);
    // Moving before turning makes the title's place the origin, so the text is drawn at 0, 0 and
    // reads upwards. The restore below undoes both for whatever is drawn next.
    painter.translate(frame.Area.left() - 52, frame.Area.center().y());
    painter.rotate(-90);
    DrawText(painter, QPointF(0, 0), title, Qt::AlignHCenter | Qt::AlignBottom);
    painter.restore();
}

// The settings' colours: those that trying all, guessing and the weight table do not use.
QColor SettingColour(std::size_t index) {
    // From the fifth setting on the colours repeat, and SettingDash has to tell them apart.
    static const QColor colours[] = {palette::Blue, palette::ReddishPurple, palette::SkyBlue,
                                     palette::Orange};
    return colours[index % std::size(colours)];
}

Qt::PenStyle SettingDash(std::size_t index) {
    // The 4 is the number of colours in SettingColour and must change with it. Setting 4 is blue
    // like setting 0, but dash-dotted.
    return index < 4 ? Qt::SolidLine : Qt::DashDotLine;
}

// Blind guessing to the optimum dashed, to each target below it dotted or dash-dotted.
Qt::PenStyle GuessDash(std::size_t target) {
    // Below the optimum the two styles alternate: targets 1 and 3 are dotted, target 2 is
    // dash-dotted.
    return target == 0 ? Qt::DashLine : target % 2 == 1 ? Qt::DotLine : Qt::DashDotDotLine;
}

// Expects a y for every x. A segment needs two finite ends, so an infinite value leaves a gap, but
// a finite point between two gaps still gets its dot.
void DrawLine(QPainter& painter, const TFrame& frame, const std::vector<double>& xs,
              const std::vector<double>& ys, const QPen& pen) {
    painter.save();
    painter.setPen(pen);
    // Written as i + 1 because size() - 1 would wrap around for an empty vector.
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        if (std::isfinite(ys[i]) && std::isfinite(ys[i + 1])) {
            painter.drawLine(frame.Pixel(xs[i], ys[i]), frame.Pixel(xs[i + 1], ys[i + 1]));
        }
    }
    // The dots come after all segments, so that they lie on top of the line with their white rim.
    painter.setBrush(pen.color());
    painter.setPen(QPen(Qt::white, 0.8));
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (std::isfinite(ys[i])) {
            painter.drawEllipse(frame.Pixel(xs[i], ys[i]), Radius, Radius);
        }
    }
    painter.restore();
}

}  // namespace

// The parameter is moved from at once, so the body reads data_ only.
TWallPlot::TWallPlot(TWallData data, TLanguage language, double width)
    : data_(std::move(data)), language_(language) {
    // A low that is still infinite after the scan means that no value was found, and a fallback
    // takes its place when the axes are built.
    double lowWork = INFINITY, highWork = 1, lowTime = INFINITY, highTime = Smallest;
    for (const TWallColumn& c : data_.Columns) {
        // Place 0 is the guess to the optimum, so the loop runs up to and including the number of
        // targets.
        for (std::size_t k = 0; k <= data_.Targets.size(); ++k) {
            if (std::isfinite(c.BlindGuessAt(k))) {
                lowWork = std::min(lowWork, c.BlindGuessAt(k));
            }
        }
        highWork = std::max(highWork, c.AllSelections);
        if (c.Timing) {
            // A missing time of the weight table becomes infinity and is skipped by the same test
            // as any other infinite time.
            for (double t :
                 {c.Timing->ExhaustiveSeconds(), c.Timing->TableSeconds.value_or(INFINITY)}) {
                if (std::isfinite(t)) {
                    lowTime = std::min(lowTime, t);
                    highTime = std::max(highTime, t);
                }
            }
        }
    }
    for (const TWallSeries& s : data_.Settings) {
        for (double ert : s.Ert) {
            if (std::isfinite(ert)) {
                lowWork = std::min(lowWork, ert);
                highWork = std::max(highWork, ert);
            }
        }
    }
    // The first and last column serve as the smallest and largest n, which relies on the columns
    // being sorted by items.
    const double minN = data_.Columns.empty() ? 0 : data_.Columns.front().Items;
    const double maxN = data_.Columns.empty() ? 1 : data_.Columns.back().Items;
    // With a single size, or no columns at all, the axis is still one item wide.
    TAxis x = LinearAxis(minN, std::max(maxN, minN + 1), 6);
    const double areaWidth = width - Left - Right;
    work_.X = x;
    work_.Y = Decades(std::isfinite(lowWork) ? lowWork : 1, highWork);
    work_.Area = QRectF(Left, TitleHeight + 12, areaWidth, PanelHeight);
    time_.X = x;
    time_.Y = Decades(std::isfinite(lowTime) ? lowTime : Smallest, highTime);
    // Placed from the bottom of the upper area, so that one has to be set first, as does this one
    // before the legend's top.
    time_.Area = QRectF(Left, work_.Area.bottom() + Gap, areaWidth, PanelHeight * 0.8);
    legendTop_ = time_.Area.bottom() + 48;
    // The legend is measured at the width Draw gives it, the plot's less 32; if the two differed,
    // its lines could break otherwise than measured.
    size_ = QSizeF(width, legendTop_ + LegendHeight(Legend(), width - 32) + 12);
}

QString TWallPlot::Title() const {
    return data_.Targets.empty()
               ? QCoreApplication::translate("rucksack-lab",
                                             "Aufwand bis zum Optimum nach Zahl der Gegenstände")
               : QCoreApplication::translate(
                     "rucksack-lab",
                     "Aufwand bis zum Optimum und zu den Zielen nach Zahl der "
                     "Gegenstände");
}

// One mark per setting and column, so settings without a hit at the same n share a point and their
// rings cover each other.
std::vector<QPointF> TWallPlot::NoHitMarks() const {
    std::vector<QPointF> marks;
    for (const TWallSeries& s : data_.Settings) {
        for (std::size_t c = 0; c < data_.Columns.size(); ++c) {
            if (!std::isfinite(s.Ert[c])) {
                marks.emplace_back(work_.XPixel(data_.Columns[c].Items), work_.Area.top());
            }
        }
    }
    return marks;
}

// Joins neighbouring columns only where both have a timing. The right end decides the style: from
// a measured 20 items to an extrapolated 30 the whole piece is dashed.
std::vector<TWallPlot::TPiece> TWallPlot::WalkPieces() const {
    std::vector<TPiece> pieces;
    for (std::size_t c = 0; c + 1 < data_.Columns.size(); ++c) {
        const auto& a = data_.Columns[c].Timing;
        const auto& b = data_.Columns[c + 1].Timing;
        if (a && b) {
            pieces.push_back({time_.Pixel(data_.Columns[c].Items, a->ExhaustiveSeconds()),
                              time_.Pixel(data_.Columns[c + 1].Items, b->ExhaustiveSeconds()),
                              b->Extrapolated()});
        }
    }
    return pieces;
}

std::optional<double> TWallPlot::CrossingX() const {
    const auto crossing = data_.FirstCrossing();
    if (!crossing) {
        return std::nullopt;
    }
    return work_.XPixel(data_.Columns[crossing->first].Items);
}

// Also called from the constructor for the height, so it may depend on data_ but not on the
// frames. The colours and dashes repeat those in Draw and have to be changed together with them.
std::vector<TLegendEntry> TWallPlot::Legend() const {
    using TKind = TLegendEntry::TKind;
    std::vector<TLegendEntry> entries = {
        {TKind::Line,
         QCoreApplication::translate("rucksack-lab", "alle Auswahlen durchprobieren (2^n)"),
         palette::Black},
        {TKind::Line,
         QCoreApplication::translate("rucksack-lab", "blindes Raten (erwartet 2^n / k)"),
         palette::Vermillion, Qt::DashLine},
    };
    for (std::size_t k = 1; k <= data_.Targets.size(); ++k) {
        entries.push_back(
            {TKind::Line,
             QCoreApplication::translate("rucksack-lab", "blindes Raten, Ziel %1 des Optimums")
                 .arg(data_.Targets[k - 1]),
             palette::Vermillion, GuessDash(k)});
    }
    for (std::size_t s = 0; s < data_.Settings.size(); ++s) {
        entries.push_back(
            {TKind::Line,
             QCoreApplication::translate("rucksack-lab", "ERT %1").arg(data_.Settings[s].Label),
             SettingColour(s), SettingDash(s)});
    }
    // Listed whether or not a setting lacks a hit, as are the two entries for seconds without any
    // timing.
    entries.push_back({TKind::Ring,
                       QCoreApplication::translate("rucksack-lab", "kein Treffer (oben am Rand)"),
                       palette::MutedText, Qt::SolidLine, Radius});
    entries.push_back(
        {TKind::Line,
         QCoreApplication::translate("rucksack-lab",
                                     "Sekunden: alles ausprobieren, gestrichelt hochgerechnet"),
         palette::Black});
    entries.push_back(
        {TKind::Line,
         QCoreApplication::translate("rucksack-lab", "Sekunden: dynamische Programmierung"),
         palette::BluishGreen});
    return entries;
}

void TWallPlot::Draw(QPainter& painter) const {
    DrawTitle(painter, Title());
    TFrameLabels labels{QCoreApplication::translate("rucksack-lab", "Zahl der Gegenstände n"),
                        QString()};
    // The ticks would be written out in digits, up to very long numbers; DrawPowerLabels writes
    // them as powers of ten instead.
    labels.YTickLabels = false;
    DrawFrame(painter, work_, labels, language_);
    DrawPowerLabels(painter, work_);
    DrawYTitle(painter, work_,
               QCoreApplication::translate("rucksack-lab", "ausgewertete Auswahlen"));
    DrawFrame(painter, time_, labels, language_);
    DrawPowerLabels(painter, time_);
    DrawYTitle(painter, time_,
               QCoreApplication::translate("rucksack-lab", "Sekunden auf diesem Rechner"));

    // One entry per column in each, as DrawLine pairs them by place.
    std::vector<double> xs, all, guess;
    for (const TWallColumn& c : data_.Columns) {
        xs.push_back(c.Items);
        all.push_back(c.AllSelections);
        guess.push_back(c.BlindGuess());
    }
    DrawLine(painter, work_, xs, all, QPen(palette::Black, 2));
    DrawLine(painter, work_, xs, guess, QPen(palette::Vermillion, 2, Qt::DashLine));
    for (std::size_t k = 1; k <= data_.Targets.size(); ++k) {
        std::vector<double> target;
        for (const TWallColumn& c : data_.Columns) {
            target.push_back(c.BlindGuessAt(k));
        }
        DrawLine(painter, work_, xs, target, QPen(palette::Vermillion, 1.5, GuessDash(k)));
    }
    for (std::size_t s = 0; s < data_.Settings.size(); ++s) {
        // The place in data_.Settings picks colour and dash here and in Legend, which keeps the
        // two in step.
        DrawLine(painter, work_, xs, data_.Settings[s].Ert,
                 QPen(SettingColour(s), 2, SettingDash(s)));
    }
    // Drawn after the lines, so the white filling hides what runs beneath a ring.
    painter.save();
    painter.setPen(QPen(palette::MutedText, 1.5));
    painter.setBrush(Qt::white);
    for (const QPointF& mark : NoHitMarks()) {
        painter.drawEllipse(mark, Radius + 1, Radius + 1);
    }
    painter.restore();
    if (const auto x = CrossingX()) {
        // Not empty here, since CrossingX has a value only when FirstCrossing does.
        const auto crossing = *data_.FirstCrossing();
        painter.save();
        painter.setPen(QPen(palette::Text, 1.2, Qt::DotLine));
        painter.drawLine(QPointF(*x, work_.Area.top()), QPointF(*x, work_.Area.bottom()));
        painter.setFont(PlotFont(LabelFontSize, true));
        DrawText(painter, QPointF(*x + 6, work_.Area.bottom() - 8),
                 QCoreApplication::translate("rucksack-lab",
                                             "ab n = %1 braucht der Algorithmus weniger als Raten")
                     .arg(data_.Columns[crossing.first].Items),
                 Qt::AlignLeft | Qt::AlignBottom);
        painter.restore();
    }

    painter.save();
    // Drawn piece by piece instead of with DrawLine, which has one pen for the whole line and
    // could not switch to dashes midway.
    for (const TPiece& piece : WalkPieces()) {
        painter.setPen(QPen(palette::Black, 2, piece.Extrapolated ? Qt::DashLine : Qt::SolidLine));
        painter.drawLine(piece.From, piece.To);
    }
    painter.restore();
    std::vector<double> table;
    for (const TWallColumn& c : data_.Columns) {
        // No timing and no table time both become infinity, so the line breaks at that column.
        table.push_back(c.Timing ? c.Timing->TableSeconds.value_or(INFINITY) : INFINITY);
    }
    DrawLine(painter, time_, xs, table, QPen(palette::BluishGreen, 2));
    DrawLegend(painter, Legend(), QPointF(16, legendTop_), size_.width() - 32);
}
