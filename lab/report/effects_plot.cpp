/*
 * Lays out and paints a chart with one row per effect and two panels in each, hit rate on the left
 * and evaluations per hit on the right. The constructor fixes the layout (shared ERT axis, panel
 * width, legend position, size) in an order where later steps read fields set by earlier ones.
 * Drawing only reads these fields: Draw goes through the rows, and DrawRow takes its panels from
 * RateFrame and ErtFrame, which rest on RowTop and LabelRoom.
 */
#include "lab/report/effects_plot.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <set>

#include "lab/report/html_text.h"
#include "lab/report/number_format.h"

namespace {

constexpr double RowTitleHeight = 26;
constexpr double PanelHeight = 190;
constexpr double RowGap = 22;
constexpr double RightMargin = 20;
constexpr double BelowRows = 16;
constexpr double MarkerRadius = 5;
constexpr double BarWidth = 8;
constexpr double TickRoom = 20;   // below a panel: ticks and upright labels
constexpr double Slant = 0.7071;  // labels that do not fit upright are turned by 45°

const QColor GaColour = palette::Blue;
const QColor GuessColour = palette::Vermillion;

QColor WithAlpha(QColor colour, double alpha) {
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

// Has to stay below GaColour and GuessColour, as constants of one file are initialised in the
// order they are written.
const QColor BarColour = WithAlpha(GaColour, 0.35);
const QColor GuessBarColour = WithAlpha(GuessColour, 0.35);

// Measures in the font DrawRow uses for the labels; if the two differed, LabelRoom would reserve
// the wrong space.
double Widest(const TEffect& effect) {
    double widest = 0;
    for (const TEffectValue& value : effect.Values) {
        widest = std::max(widest, TextWidth(PlotFont(TickFontSize), value.Label));
    }
    return widest;
}

}  // namespace

TEffectsPlot::TEffectsPlot(std::vector<TEffect> effects, TLanguage language, double width)
    : effects_(std::move(effects)), language_(language) {
    std::set<double> everything;
    for (const TEffect& effect : effects_) {
        for (const TEffectValue& v : effect.Values) {
            for (double x : {v.Everything.Q25, v.Everything.Median, v.Everything.Q75}) {
                if (std::isfinite(x)) {
                    everything.insert(x);
                }
            }
        }
    }
    // Without effects or finite figures the axis still needs a positive value to start from.
    if (everything.empty()) {
        everything.insert(static_cast<double>(AllSelections));
    }
    // One distinct count lets a single line serve the whole plot: 1024 gives log2 = 10 items. With
    // several, items_ stays empty, and Legend and DrawRow switch to a line per value.
    if (everything.size() == 1) {
        items_ = static_cast<int>(std::lround(std::log2(*everything.begin())));
    }
    // Starting from the counts of selections keeps the dotted lines inside the axis. Only finite
    // figures above 0 may widen it, since a logarithmic scale has no place for 0 or infinity.
    double low = *everything.begin(), high = *everything.rbegin();
    for (const TEffect& effect : effects_) {
        for (const TEffectValue& v : effect.Values) {
            for (double x : {v.Ert.Q25, v.Ert.Q75, v.BlindErt.Median, v.Ert.Median}) {
                if (std::isfinite(x) && x > 0) {
                    low = std::min(low, x);
                    high = std::max(high, x);
                }
            }
        }
    }
    ert_ = LogarithmicAxis(low, high);
    gap_ = 40;
    left_ = 30 + YTickRoom(LinearAxis(0, 1, 6), TTickStyle::Percent, language_);
    const double ertLeft = 30 + YTickRoom(ert_, TTickStyle::Number, language_);
    // With width 800, left_ 60 and ertLeft 70 each panel gets (800 - 60 - 20 - 40 - 70) / 2 = 305.
    // Adding ertLeft to gap_ afterwards puts the right panel at 60 + 305 + 110 = 475, so it ends
    // at 780, RightMargin short of the edge. Added earlier, it would be subtracted twice.
    panelWidth_ = (width - left_ - RightMargin - gap_ - ertLeft) / 2;
    gap_ += ertLeft;
    // The row after the last one starts where the rows end. RowTop needs panelWidth_ through
    // LabelRoom, and Legend needs items_, so these two steps come last.
    legendTop_ = RowTop(effects_.size()) + BelowRows;
    size_ = QSizeF(width, legendTop_ + LegendHeight(Legend(), width - 32) + 12);
}

QString TEffectsPlot::Title() const {
    return QCoreApplication::translate("rucksack-lab", "Was jeder Parameter bewirkt");
}

double TEffectsPlot::LabelRoom(std::size_t row) const {
    const TEffect& effect = effects_[row];
    const double room =
        panelWidth_ / static_cast<double>(std::max<std::size_t>(effect.Values.size(), 1));
    const double widest = Widest(effect);
    // With room for 60 per value, a label 50 wide stays upright and takes 20; one 60 wide is
    // turned and takes 20 + 60 * 0.7071 = 62.4. DrawRow reads a result above TickRoom as the sign
    // to turn the labels, so the upright case must return exactly TickRoom.
    return widest + 8 <= room ? TickRoom : TickRoom + widest * Slant;
}

double TEffectsPlot::RowTop(std::size_t row) const {
    double top = TitleHeight;
    for (std::size_t r = 0; r < row; ++r) {
        // Rows differ in height with their labels: 258 plus LabelRoom, so 278 where the labels are
        // upright.
        top += RowTitleHeight + PanelHeight + LabelRoom(r) + 20 + RowGap;
    }
    return top;
}

TFrame TEffectsPlot::RateFrame(std::size_t row) const {
    TFrame frame;
    // The horizontal axis counts places, not parameter values: each value gets one unit, whatever
    // its distance from the next.
    frame.X.Min = 0;
    frame.X.Max = static_cast<double>(std::max<std::size_t>(effects_[row].Values.size(), 1));
    frame.Y = LinearAxis(0, 1, 6);
    frame.Y.Ticks = {0, 0.2, 0.4, 0.6, 0.8, 1};
    frame.Area = QRectF(left_, RowTop(row) + RowTitleHeight, panelWidth_, PanelHeight);
    return frame;
}

TFrame TEffectsPlot::ErtFrame(std::size_t row) const {
    TFrame frame = RateFrame(row);
    frame.Y = ert_;
    // moveLeft shifts the rectangle and keeps its size, so the two panels of a row stay equal and
    // level.
    frame.Area.moveLeft(left_ + panelWidth_ + gap_);
    return frame;
}

double TEffectsPlot::Across(const TFrame& frame, std::size_t value, std::size_t values) {
    // The added half centres a mark in its place: four values on a width of 400 stand 50, 150, 250
    // and 350 from the left edge.
    return frame.Area.left() + (static_cast<double>(value) + 0.5) /
                                   static_cast<double>(std::max<std::size_t>(values, 1)) *
                                   frame.Area.width();
}

// The constructor measures this list and Draw paints it, so both calls must yield the same
// entries.
std::vector<TLegendEntry> TEffectsPlot::Legend() const {
    using TKind = TLegendEntry::TKind;
    // The bars only where a value stands for several settings: a bar of one is no bar.
    bool bars = false;
    for (const TEffect& effect : effects_) {
        for (const TEffectValue& value : effect.Values) {
            bars = bars || value.Settings > 1;
        }
    }
    std::vector<TLegendEntry> entries = {
        {TKind::Point,
         QCoreApplication::translate("rucksack-lab", "genetischer Algorithmus: Median"), GaColour,
         Qt::SolidLine, MarkerRadius}};
    if (bars) {
        entries.push_back(
            {TKind::Line,
             QCoreApplication::translate("rucksack-lab", "mittlere 50 % der Einstellungen"),
             BarColour, Qt::SolidLine, BarWidth});
    }
    entries.push_back({TKind::Diamond,
                       QCoreApplication::translate("rucksack-lab", "blindes Raten: Median"),
                       GuessColour, Qt::SolidLine, MarkerRadius + 1});
    if (bars) {
        entries.push_back(
            {TKind::Line,
             QCoreApplication::translate("rucksack-lab", "blindes Raten: mittlere 50 %"),
             GuessBarColour, Qt::SolidLine, BarWidth});
    }
    entries.push_back(
        {TKind::Line,
         items_ ? QCoreApplication::translate("rucksack-lab", "alle %1 Auswahlen durchprobieren")
                      .arg(TNumbers(language_).PowerOfTwo(*items_))
                : QCoreApplication::translate(
                      "rucksack-lab", "alle 2^n Auswahlen der Tabellen durchprobieren: Median"),
         palette::Black, Qt::DotLine, 1.5});
    return entries;
}

void TEffectsPlot::DrawRow(QPainter& painter, std::size_t row) const {
    const TEffect& effect = effects_[row];
    const TFrame rate = RateFrame(row), ert = ErtFrame(row);
    painter.save();
    const QFont titleFont = PlotFont(LabelFontSize, true);
    painter.setFont(titleFont);
    painter.setPen(palette::Text);
    DrawText(painter, QPointF(16, rate.Area.top() - 8),
             QCoreApplication::translate("rucksack-lab", effect.Axis->Name),
             Qt::AlignLeft | Qt::AlignBottom);
    painter.restore();
    TFrameLabels rateLabels{QString(),
                            QCoreApplication::translate("rucksack-lab", "Trefferquote"),
                            TTickStyle::Number,
                            TTickStyle::Percent,
                            false,
                            true};
    TFrameLabels ertLabels{QString(),
                           QCoreApplication::translate("rucksack-lab", "Auswertungen je Treffer"),
                           TTickStyle::Number,
                           TTickStyle::Number,
                           false,
                           true};
    for (const auto& [frame, labels] : {std::pair{rate, rateLabels}, std::pair{ert, ertLabels}}) {
        TFrame drawn = frame;
        // The labels of the values are written further down, where they can be turned.
        drawn.X.Ticks.clear();
        DrawFrame(painter, drawn, labels, language_);
    }
    const std::size_t n = effect.Values.size();
    // The algorithm's marks stand left of the centre, those of guessing right of it. A place of 60
    // would allow 12 and is capped at 9, one of 30 gives 6; bars 8 wide still leave a gap in both
    // cases.
    const double shift =
        std::min(9.0, rate.Area.width() / static_cast<double>(std::max<std::size_t>(n, 1)) / 5);
    painter.save();
    painter.setFont(PlotFont(TickFontSize));
    const bool slanted = LabelRoom(row) > TickRoom;
    for (std::size_t i = 0; i < n; ++i) {
        const TEffectValue& v = effect.Values[i];
        for (const TFrame* frame : {&rate, &ert}) {
            const double x = Across(*frame, i, n);
            painter.setPen(palette::Text);
            if (slanted) {
                painter.save();
                // With the origin moved to the anchor before turning, the text ends there and runs
                // down to the left. The inner save and restore keep the turns from adding up.
                painter.translate(x, frame->Area.bottom() + 6);
                painter.rotate(-45);
                DrawText(painter, QPointF(0, 0), v.Label, Qt::AlignRight | Qt::AlignVCenter);
                painter.restore();
            } else {
                DrawText(painter, QPointF(x, frame->Area.bottom() + 4), v.Label,
                         Qt::AlignHCenter | Qt::AlignTop);
            }
        }
    }
    // Values beyond the top of the ERT axis (no hit in the median) sit on its edge, hollow.
    const auto y = [](const TFrame& frame, double value) {
        // NaN would land on the top edge too, so the three functions below return on NaN before
        // they call this.
        if (!std::isfinite(value)) {
            return frame.Area.top();
        }
        return std::clamp(frame.YPixel(value), frame.Area.top(), frame.Area.bottom());
    };
    const auto bar = [&](const TFrame& frame, double x, const TSpread& s, const QColor& colour) {
        // Equal quartiles have no range to show, two infinite ones included. A finite Q25 with an
        // infinite Q75 gives a bar up to the top edge.
        if (std::isnan(s.Q25) || std::isnan(s.Q75) || s.Q25 == s.Q75) {
            return;
        }
        painter.setPen(QPen(colour, BarWidth, Qt::SolidLine, Qt::FlatCap));
        const double top = y(frame, s.Q75), bottom = y(frame, s.Q25);
        painter.drawLine(QPointF(x, bottom), QPointF(x, std::min(top, bottom - 1)));
    };
    const auto dot = [&](const TFrame& frame, double x, double value) {
        if (std::isnan(value)) {
            return;
        }
        painter.setPen(std::isfinite(value) ? QPen(Qt::white, 0.8) : QPen(GaColour, 1.5));
        painter.setBrush(std::isfinite(value) ? QBrush(GaColour) : QBrush(Qt::white));
        painter.drawEllipse(QPointF(x, y(frame, value)), MarkerRadius, MarkerRadius);
    };
    const auto diamond = [&](const TFrame& frame, double x, double value) {
        if (std::isnan(value)) {
            return;
        }
        // Unlike the dot, an infinite median keeps its filled look here and only moves to the top
        // edge.
        painter.setPen(QPen(Qt::white, 0.8));
        painter.setBrush(GuessColour);
        painter.drawPolygon(DiamondAt(QPointF(x, y(frame, value)), MarkerRadius + 1));
    };
    // The lines for trying every selection come first, so that bars and marks lie over them.
    painter.setPen(QPen(palette::Black, 1.5, Qt::DotLine, Qt::FlatCap));
    if (items_) {
        const double everything = ert.YPixel(std::exp2(*items_));
        painter.drawLine(QPointF(ert.Area.left(), everything),
                         QPointF(ert.Area.right(), everything));
    } else {
        // Each value's own: a line across its place.
        const double half =
            0.4 * ert.Area.width() / static_cast<double>(std::max<std::size_t>(n, 1));
        // Each line covers 80 % of its place, 40 % on either side of the centre, so neighbouring
        // lines stay apart.
        for (std::size_t i = 0; i < n; ++i) {
            const double everything = ert.YPixel(effect.Values[i].Everything.Median);
            const double x = Across(ert, i, n);
            painter.drawLine(QPointF(x - half, everything), QPointF(x + half, everything));
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const TEffectValue& v = effect.Values[i];
        const double xr = Across(rate, i, n), xe = Across(ert, i, n);
        // Bars before diamonds and dots: painted later, the translucent bars would tint the marks
        // of the medians.
        bar(rate, xr + shift, v.BlindChance, GuessBarColour);
        bar(ert, xe + shift, v.BlindErt, GuessBarColour);
        bar(rate, xr - shift, v.HitRate, BarColour);
        bar(ert, xe - shift, v.Ert, BarColour);
        diamond(rate, xr + shift, v.BlindChance.Median);
        diamond(ert, xe + shift, v.BlindErt.Median);
        dot(rate, xr - shift, v.HitRate.Median);
        dot(ert, xe - shift, v.Ert.Median);
    }
    painter.restore();
}

void TEffectsPlot::Draw(QPainter& painter) const {
    DrawTitle(painter, Title());
    for (std::size_t row = 0; row < effects_.size(); ++row) {
        DrawRow(painter, row);
    }
    // The same width the constructor measured the legend with; with another, the entries might not
    // fit the reserved height.
    DrawLegend(painter, Legend(), QPointF(16, legendTop_), size_.width() - 32);
}
