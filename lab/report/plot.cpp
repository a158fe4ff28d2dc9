/*
 * Holds what the report's plots share: axes with round ticks, the frame around the data, anchored
 * text and legends. LinearAxis or LogarithmicAxis turns a data range into a TAxis, whose Fraction
 * the frame uses to place values; DrawFrame then draws grid, ticks, labels and titles from the
 * same ticks. Text is measured and drawn with the font set on the painter, so a font must be set
 * before DrawText. The legend functions share one wrapping rule, so the height reserved matches
 * the rows drawn. Frame, title and legend drawing restore the painter's state when done.
 */
#include "lab/report/plot.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

#include "lab/report/number_format.h"
#include "lab/report/text_measures.h"

namespace {

constexpr double TickLength = 4;
constexpr double TickGap = 6;
constexpr double LegendRowHeight = 20;
constexpr double LegendSampleWidth = 26;
constexpr double LegendSpacing = 18;

const std::array<QColor, 7> SeriesColours = {
    palette::Blue,          palette::Orange,  palette::BluishGreen, palette::Vermillion,
    palette::ReddishPurple, palette::SkyBlue, palette::Black};

// 1, 2 or 5 times a power of ten, at least as large as the wanted step.
double RoundStep(double wanted) {
    // The wanted step must be positive for the logarithm. For 0.3 the power is 0.1; 0.1 and 0.2
    // are too small, so 0.5 is returned. The tolerance keeps a 0.2 with a tiny rounding error from
    // jumping to 0.5.
    const double power = std::pow(10.0, std::floor(std::log10(wanted)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= wanted * (1 - 1e-9)) {
            return factor * power;
        }
    }
    // Reached when even 5 is too small: a wanted 7 gives 10.
    return 10 * power;
}

QFont TickFont() {
    return PlotFont(TickFontSize);
}

QFont LabelFont() {
    return PlotFont(LabelFontSize);
}

double EntryWidth(const QFont& font, const TLegendEntry& entry) {
    // The 6 is the gap between sample and label that DrawLegend also uses; the two must change
    // together, or labels run past the width counted for them.
    return LegendSampleWidth + 6 + TextWidth(font, entry.Label) + LegendSpacing;
}

void DrawSample(QPainter& painter, const TLegendEntry& entry, QRectF box) {
    const QPointF centre = box.center();
    painter.save();
    switch (entry.Kind) {
        case TLegendEntry::TKind::Line:
            painter.setPen(QPen(entry.Colour, entry.Size, entry.Dash, Qt::FlatCap));
            painter.drawLine(QPointF(box.left(), centre.y()), QPointF(box.right(), centre.y()));
            break;
        case TLegendEntry::TKind::Band:
            painter.setPen(Qt::NoPen);
            // The patch goes down first, so that a translucent band colour mixes with it as it
            // does over the other band in the plot.
            if (entry.OnBand) {
                painter.setBrush(entry.Under);
                painter.drawRect(QRectF(box.left(), centre.y() - 6, box.width(), 12));
            }
            painter.setBrush(entry.Colour);
            painter.drawRect(QRectF(box.left(), centre.y() - 6, box.width(), 12));
            break;
        case TLegendEntry::TKind::Point: {
            // Samples are paths, so that a plot's circles are its data alone.
            QPainterPath path;
            path.addEllipse(centre, entry.Size, entry.Size);
            painter.setPen(Qt::NoPen);
            painter.setBrush(entry.Colour);
            painter.drawPath(path);
            break;
        }
        case TLegendEntry::TKind::Ring: {
            QPainterPath path;
            path.addEllipse(centre, entry.Size, entry.Size);
            // The pen is centred on the circle, so a ring reaches half of RingWidth beyond its
            // radius.
            painter.setPen(QPen(entry.Colour, entry.RingWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(path);
            break;
        }
        case TLegendEntry::TKind::Diamond:
            painter.setPen(QPen(Qt::white, 0.8));
            painter.setBrush(entry.Colour);
            painter.drawPolygon(DiamondAt(centre, entry.Size));
            break;
    }
    painter.restore();
}

}  // namespace

QPolygonF DiamondAt(QPointF centre, double radius) {
    return QPolygonF({centre + QPointF(0, -radius), centre + QPointF(radius, 0),
                      centre + QPointF(0, radius), centre + QPointF(-radius, 0)});
}

QColor SeriesColour(std::size_t index) {
    return SeriesColours[index % SeriesColours.size()];
}

Qt::PenStyle SeriesDash(std::size_t index) {
    constexpr std::array<Qt::PenStyle, 4> dashes = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                                    Qt::DashDotLine};
    // The dash changes after each full round of colours: index 9 has colour 2 with the second
    // dash. After 7 * 4 = 28 series the pairs repeat.
    return dashes[(index / SeriesColours.size()) % dashes.size()];
}

QFont PlotFont(double pixelSize, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    // Qt takes pixel sizes as whole numbers, so a fractional size is rounded.
    font.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    font.setBold(bold);
    // Hinting would fit the glyphs to the pixel grid; without it their shapes and widths scale
    // evenly.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double TextWidth(const QFont& font, const QString& text) {
    // Measured without a device, so that layout such as LegendHeight can run before there is a
    // painter.
    return MeasuredWidth(font, nullptr, text);
}

void DrawText(QPainter& painter, QPointF anchor, const QString& text, Qt::Alignment alignment) {
    // The painter's font as the device it draws on resolves it.
    const QFont& font = painter.font();
    const QPaintDevice* device = painter.device();
    double x = anchor.x();
    if (alignment & Qt::AlignHCenter) {
        x -= MeasuredWidth(font, device, text) / 2;
    } else if (alignment & Qt::AlignRight) {
        x -= MeasuredWidth(font, device, text);
    }
    double y = anchor.y();
    // drawText places the baseline at y, so each vertical alignment is turned into a baseline
    // shift; without one of these flags the anchor already is the baseline. Centred with an ascent
    // of 12 and a descent of 3, the baseline lies 4.5 below the anchor and the text reaches 7.5 to
    // either side.
    if (alignment & (Qt::AlignTop | Qt::AlignVCenter | Qt::AlignBottom)) {
        const TFontHeights heights = MeasuredHeights(font, device);
        if (alignment & Qt::AlignTop) {
            y += heights.Ascent;
        } else if (alignment & Qt::AlignVCenter) {
            y += (heights.Ascent - heights.Descent) / 2;
        } else {
            y -= heights.Descent;
        }
    }
    painter.drawText(QPointF(x, y), text);
}

// Values beyond the ends give fractions below 0 or above 1, as nothing is clamped. A logarithmic
// axis needs positive values; on one from 1 to 10000, 100 lies at 0.5.
double TAxis::Fraction(double value) const {
    if (Logarithmic) {
        return (std::log10(value) - std::log10(Min)) / (std::log10(Max) - std::log10(Min));
    }
    return (value - Min) / (Max - Min);
}

// Widens the range to whole steps. For 0 to 87 with six ticks, the wanted step of 17.4 becomes 20
// and the axis runs from 0 to 100. The tick count is a wish: rounding the step can change it.
TAxis LinearAxis(double low, double high, int wantedTicks) {
    if (!std::isfinite(low) || !std::isfinite(high)) {
        low = 0;
        high = 1;
    }
    if (high < low) {
        std::swap(low, high);
    }
    if (high == low) {
        // A single value needs some width, or Fraction would divide by zero: 50 gives 45 to 55
        // before rounding to steps, and 0 gives -1 to 1.
        const double margin = low == 0 ? 1 : std::abs(low) * 0.1;
        low -= margin;
        high += margin;
    }
    const double step = RoundStep((high - low) / std::max(1, wantedTicks - 1));
    TAxis axis;
    // Ends are counted in steps. The tolerance stops an end that is a tick up to rounding error
    // from adding an empty step.
    const double first = std::floor(low / step + 1e-9);
    const double last = std::ceil(high / step - 1e-9);
    axis.Min = first * step;
    axis.Max = last * step;
    // Each tick is a multiple of the step, not a running sum, so errors do not build up; the half
    // lets the last one in.
    for (double i = first; i <= last + 0.5; ++i) {
        const double tick = i * step;
        axis.Ticks.push_back(tick == 0 ? 0.0 : tick);  // no negative zero
    }
    // A step of 0.05 needs two decimals, one of 20 none. The tolerance keeps a logarithm just
    // below a whole number from adding a decimal.
    axis.Decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
    return axis;
}

// Starts no lower than 1, so zero and negative input never reach the logarithm. A range of 30 to
// 4000 widens to 10 to 10000, with ticks at the four powers of ten.
TAxis LogarithmicAxis(double low, double high) {
    low = std::max(low, 1.0);
    high = std::max(high, low);
    TAxis axis;
    axis.Logarithmic = true;
    const double first = std::floor(std::log10(low) + 1e-9);
    double last = std::ceil(std::log10(high) - 1e-9);
    // Both ends on the same power would leave no width: 100 to 100 becomes 100 to 1000.
    if (last <= first) {
        last = first + 1;
    }
    axis.Min = std::pow(10.0, first);
    axis.Max = std::pow(10.0, last);
    for (double e = first; e <= last + 0.5; ++e) {
        axis.Ticks.push_back(std::pow(10.0, e));
    }
    return axis;
}

QString TickLabel(const TAxis& axis, double value, TTickStyle style, TLanguage language) {
    if (style == TTickStyle::Percent) {
        // A percentage shows two decimals fewer than its share: ticks 0.005 apart have three as
        // shares and one as percentages.
        return QString::fromStdString(
            FormatPercent(value, std::max(0, axis.Decimals - 2), language));
    }
    return QString::fromStdString(FormatDecimal(value, axis.Decimals, language));
}

double YTickRoom(const TAxis& axis, TTickStyle style, TLanguage language) {
    double widest = 0;
    for (double tick : axis.Ticks) {
        widest = std::max(widest, TextWidth(TickFont(), TickLabel(axis, tick, style, language)));
    }
    return widest + TickLength + TickGap;
}

namespace {

// Every how many ticks an x label is written, so that neighbouring labels keep a gap.
std::size_t XLabelStep(const TFrame& frame, const TFrameLabels& labels, TLanguage language) {
    // Tries steps until the closest ticks leave room for the widest label and a gap. With labels
    // 40 wide and ticks 18 apart, 46 are needed, so every third is written. The step stops at the
    // tick count, which leaves the first label alone.
    const std::vector<double>& ticks = frame.X.Ticks;
    if (!labels.XTickLabels || ticks.size() < 2) {
        return 1;
    }
    double widest = 0;
    double closest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        widest = std::max(
            widest, TextWidth(TickFont(), TickLabel(frame.X, ticks[i], labels.XStyle, language)));
        if (i > 0) {
            closest = std::min(closest, frame.XPixel(ticks[i]) - frame.XPixel(ticks[i - 1]));
        }
    }
    constexpr double Gap = 6;
    std::size_t step = 1;
    while (step < ticks.size() && static_cast<double>(step) * closest < widest + Gap) {
        ++step;
    }
    return step;
}

}  // namespace

void DrawFrame(QPainter& painter, const TFrame& frame, const TFrameLabels& labels,
               TLanguage language) {
    const QRectF& area = frame.Area;
    painter.save();
    // Grid: the ticks, and on a logarithmic axis the 2 and 5 of every decade, lighter.
    painter.setPen(QPen(palette::Grid, 1));
    for (double tick : frame.X.Ticks) {
        painter.drawLine(QPointF(frame.XPixel(tick), area.top()),
                         QPointF(frame.XPixel(tick), area.bottom()));
    }
    if (frame.X.Logarithmic) {
        painter.setPen(QPen(palette::Grid, 1, Qt::DotLine));
        // Stops before the last power of ten, whose 2 and 5 would fall outside the frame.
        for (double decade = frame.X.Min; decade < frame.X.Max; decade *= 10) {
            for (double factor : {2.0, 5.0}) {
                const double x = frame.XPixel(decade * factor);
                painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
            }
        }
        // Back to the solid pen, or the y grid would be dotted too.
        painter.setPen(QPen(palette::Grid, 1));
    }
    for (double tick : frame.Y.Ticks) {
        painter.drawLine(QPointF(area.left(), frame.YPixel(tick)),
                         QPointF(area.right(), frame.YPixel(tick)));
    }
    // Axes and ticks.
    painter.setPen(QPen(palette::MutedText, 1));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.topLeft());
    painter.setFont(TickFont());
    const std::size_t every = XLabelStep(frame, labels, language);
    // Minus infinity lets the first label pass the overlap test below.
    double drawnRight = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < frame.X.Ticks.size(); ++i) {
        const double x = frame.XPixel(frame.X.Ticks[i]);
        painter.setPen(QPen(palette::MutedText, 1));
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + TickLength));
        if (labels.XTickLabels && i % every == 0) {
            painter.setPen(palette::Text);
            const QString text = TickLabel(frame.X, frame.X.Ticks[i], labels.XStyle, language);
            // With a frame ending at 860, room of 10 and a label 40 wide at the last tick, the
            // label must end at 870 and so starts at 830 instead of 840. The default infinite room
            // moves nothing.
            const double end = area.right() + labels.XRoomRight;
            const double width = TextWidth(TickFont(), text);
            // A label pushed in from the edge that would touch the one before is left out.
            const double left = std::min(x - width / 2, end - width);
            if (left < drawnRight + 6) {
                // Only the label is skipped; its tick mark is already drawn.
                continue;
            }
            drawnRight = left + width;
            if (x + width / 2 > end) {
                DrawText(painter, QPointF(end, area.bottom() + TickLength + 2), text,
                         Qt::AlignRight | Qt::AlignTop);
            } else {
                DrawText(painter, QPointF(x, area.bottom() + TickLength + 2), text,
                         Qt::AlignHCenter | Qt::AlignTop);
            }
        }
    }
    for (double tick : frame.Y.Ticks) {
        const double y = frame.YPixel(tick);
        painter.setPen(QPen(palette::MutedText, 1));
        painter.drawLine(QPointF(area.left() - TickLength, y), QPointF(area.left(), y));
        if (labels.YTickLabels) {
            painter.setPen(palette::Text);
            DrawText(painter, QPointF(area.left() - TickLength - 3, y),
                     TickLabel(frame.Y, tick, labels.YStyle, language),
                     Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    painter.setFont(LabelFont());
    painter.setPen(palette::Text);
    if (!labels.XTitle.isEmpty()) {
        DrawText(painter, QPointF(area.center().x(), area.bottom() + TickLength + 22),
                 labels.XTitle, Qt::AlignHCenter | Qt::AlignTop);
    }
    if (!labels.YTitle.isEmpty()) {
        // The title stands left of the widest tick label. This room is kept even where YTickLabels
        // is off.
        const double x = area.left() - YTickRoom(frame.Y, labels.YStyle, language) - 6;
        // The origin moves to the anchor before the turn, so the text rotates about its own centre
        // and reads upwards with its bottom towards the axis. The final restore undoes both.
        painter.translate(x, area.center().y());
        painter.rotate(-90);
        DrawText(painter, QPointF(0, 0), labels.YTitle, Qt::AlignHCenter | Qt::AlignBottom);
    }
    painter.restore();
}

void DrawTitle(QPainter& painter, const QString& title) {
    painter.save();
    painter.setFont(PlotFont(TitleFontSize, true));
    painter.setPen(palette::Text);
    DrawText(painter, QPointF(16, 10), title, Qt::AlignLeft | Qt::AlignTop);
    painter.restore();
}

double LegendHeight(const std::vector<TLegendEntry>& entries, double width) {
    const QFont font = LabelFont();
    double x = 0;
    int rows = entries.empty() ? 0 : 1;
    for (const TLegendEntry& entry : entries) {
        const double w = EntryWidth(font, entry);
        // An entry wider than the whole width still takes the current row if that is empty, so no
        // blank row arises. At width 300, three entries of 120 need two rows, 40 in height.
        if (x > 0 && x + w > width) {
            ++rows;
            x = 0;
        }
        x += w;
    }
    return rows * LegendRowHeight;
}

// Wraps by the same test as LegendHeight; a change to one must be made in the other, or the legend
// outgrows its reserved room.
std::vector<QRectF> LegendSampleBoxes(const std::vector<TLegendEntry>& entries, QPointF topLeft,
                                      double width) {
    const QFont font = LabelFont();
    std::vector<QRectF> boxes;
    double x = 0;
    double y = topLeft.y();
    for (const TLegendEntry& entry : entries) {
        const double w = EntryWidth(font, entry);
        if (x > 0 && x + w > width) {
            x = 0;
            y += LegendRowHeight;
        }
        boxes.emplace_back(topLeft.x() + x, y, LegendSampleWidth, LegendRowHeight);
        x += w;
    }
    return boxes;
}

void DrawLegend(QPainter& painter, const std::vector<TLegendEntry>& entries, QPointF topLeft,
                double width) {
    painter.save();
    painter.setFont(LabelFont());
    // One box per entry in the same order, so the index pairs them.
    const std::vector<QRectF> boxes = LegendSampleBoxes(entries, topLeft, width);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        DrawSample(painter, entries[i], boxes[i]);
        painter.setPen(palette::Text);
        DrawText(painter, QPointF(boxes[i].right() + 6, boxes[i].center().y()), entries[i].Label,
                 Qt::AlignLeft | Qt::AlignVCenter);
    }
    painter.restore();
}
