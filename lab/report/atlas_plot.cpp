/*
 * Lays out and paints a plot of selections, weight to the right and value upwards, in one of three
 * styles: single points, a grid of shaded cells, or the most visited points with a line at the
 * optimum. A constructor stores the points and calls SetUp, which fixes the axes, the plot area,
 * the legend's place and the picture's size; the drawing methods only read these. Colours follow
 * visit classes, steps of ten relative to the highest class present, so that class must be known
 * before the legend is measured or anything drawn. Draw then paints from back to front.
 */
#include "lab/report/atlas_plot.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "lab/report/number_format.h"

namespace {

constexpr double DataHeight = 440;
constexpr double RightMargin = 24;
constexpr double BelowArea = 48;
constexpr int MostClasses = 9;
constexpr double OptimalRingWidth = 2.5;

const QColor NeverVisited(200, 200, 200);
// A light and a dark blue: the classes of visits lie between them, darker for more.
const QColor FewVisits(198, 219, 239);
const QColor ManyVisits(8, 48, 107);

QString Number(std::int64_t value, TLanguage language) {
    return QString::fromStdString(FormatInteger(value, language));
}

}  // namespace

// The class is the number of decimal digits, at most nine, and 0 without visits: 7 gives 1, 10
// gives 2, 250 gives 3. The cap also ends the loop while bound is far from overflowing.
int TAtlasPlot::VisitClass(std::int64_t visits) {
    int visitClass = 0;
    for (std::int64_t bound = 1; visits >= bound && visitClass < MostClasses; bound *= 10) {
        ++visitClass;
    }
    return visitClass;
}

QColor TAtlasPlot::ClassColour(int visitClass, int lastClass) {
    if (visitClass == 0) {
        return NeverVisited;
    }
    // Class 1 gets the light blue and lastClass the dark one. With lastClass 4, class 2 has t =
    // 1/3 and the colour (135, 162, 195). With one class at most, t is 1, which also avoids
    // dividing by zero.
    const double t = lastClass <= 1 ? 1.0 : (visitClass - 1) / static_cast<double>(lastClass - 1);
    auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + t * (b - a))); };
    return QColor(mix(FewVisits.red(), ManyVisits.red()),
                  mix(FewVisits.green(), ManyVisits.green()),
                  mix(FewVisits.blue(), ManyVisits.blue()));
}

QColor TAtlasPlot::OverCapacityColour(int visitClass, int lastClass) {
    const int grey = qGray(ClassColour(visitClass, lastClass).rgb());
    return QColor(grey, grey, grey);
}

TAtlasPlot::TAtlasPlot(QString title, std::int64_t capacity, const TAtlasPoints& points,
                       TLanguage language, double width)
    : title_(std::move(title)),
      capacity_(capacity),
      points_(points.begin(), points.end()),
      language_(language) {
    SetUp(width);
}

TAtlasPlot::TAtlasPlot(QString title, std::int64_t capacity, TAtlasCloud points, TLanguage language,
                       double width)
    : title_(std::move(title)),
      capacity_(capacity),
      points_(std::move(points)),
      style_(EAtlasStyle::Dense),
      language_(language) {
    SetUp(width);
    // The classes and the shades count the cells' visits and selections.
    lastClass_ = 0;
    // SetUp classed single points, but a cell adds up its selections: ten with 5 visits each make
    // 50, class 2 instead of 1. Cells needs the frame that SetUp has laid out, so this cannot come
    // earlier.
    for (const TCell& cell : Cells()) {
        lastClass_ = std::max(lastClass_, VisitClass(cell.Visits));
        densest_ = std::max(densest_, cell.Selections);
    }
    // The legend lists the classes up to lastClass_, which may just have changed, so the height is
    // measured again.
    size_ = QSizeF(width, legendTop_ + LegendHeight(Legend(), width - 32) + 12);
}

TAtlasPlot::TAtlasPlot(QString title, std::int64_t capacity, std::int64_t optimum,
                       TAtlasCloud points, TLanguage language, double width)
    : title_(std::move(title)),
      capacity_(capacity),
      points_(std::move(points)),
      style_(EAtlasStyle::MostVisited),
      optimum_(optimum),
      language_(language) {
    SetUp(width);
}

void TAtlasPlot::SetUp(double width) {
    // Every selection reaches from nothing packed; the most visited ones lie near the optimum
    // and the capacity, and the axes hold only them.
    const std::int64_t weightFrom = optimum_ ? capacity_ : 0;
    const std::int64_t valueFrom = optimum_ ? *optimum_ : 0;
    std::int64_t lowWeight = std::min(weightFrom, capacity_);
    std::int64_t highWeight = std::max(weightFrom, capacity_);
    std::int64_t lowValue = valueFrom, highValue = valueFrom;
    for (const TAtlasPoint& point : points_) {
        lowWeight = std::min(lowWeight, point.Weight);
        highWeight = std::max(highWeight, point.Weight);
        lowValue = std::min(lowValue, point.Value);
        highValue = std::max(highValue, point.Value);
        lastClass_ = std::max(lastClass_, VisitClass(point.Visits));
    }
    // A little room left of and below them too, where the axes no longer begin at nothing
    // (but never past nothing into the negative).
    const double margin = optimum_ ? 0.02 : 0.0;
    // With an optimum, a range of 1000 to 2000 begins at 980; one of 10 to 2000 would begin at
    // -29.8 and is held at 0. Otherwise the margin is 0 and low is returned as it is.
    const auto lower = [margin](std::int64_t low, std::int64_t high) {
        const double room = static_cast<double>(low) - margin * static_cast<double>(high - low);
        return low >= 0 ? std::max(0.0, room) : room;
    };
    frame_.X = LinearAxis(lower(lowWeight, highWeight), static_cast<double>(highWeight), 8);
    // A little room above the best selections, so that their rings stay inside.
    const double headroom = 0.04 * static_cast<double>(highValue - lowValue);
    frame_.Y = LinearAxis(lower(lowValue, highValue), static_cast<double>(highValue) + headroom, 6);
    // The order counts from here: the value axis decides how much room its labels take, that room
    // decides where the area begins, and the area's lower edge places the legend.
    const double left = 30 + YTickRoom(frame_.Y, TTickStyle::Number, language_);
    frame_.Area = QRectF(left, TitleHeight + 8, width - left - RightMargin, DataHeight);
    legendTop_ = frame_.Area.bottom() + BelowArea;
    size_ = QSizeF(width, legendTop_ + LegendHeight(Legend(), width - 32) + 12);
}

int TAtlasPlot::Columns() const {
    // Rounded up, so a last column that the area only partly covers counts too: 10.5 cells of
    // width give 11 columns.
    return static_cast<int>(std::ceil(frame_.Area.width() / CellSize));
}

int TAtlasPlot::Rows() const {
    return static_cast<int>(std::ceil(frame_.Area.height() / CellSize));
}

std::size_t TAtlasPlot::CellOf(const QPointF& at) const {
    // A point on the right or lower edge can come out one past the last cell; clamping puts it
    // into the last one, so the index stays within the vector of Cells. Cells are numbered row by
    // row from the top: with 100 columns, row 2 and column 3 give 203.
    const int column = std::clamp(
        static_cast<int>(std::floor((at.x() - frame_.Area.left()) / CellSize)), 0, Columns() - 1);
    const int row = std::clamp(
        static_cast<int>(std::floor((at.y() - frame_.Area.top()) / CellSize)), 0, Rows() - 1);
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(Columns()) +
           static_cast<std::size_t>(column);
}

std::vector<TAtlasPlot::TCell> TAtlasPlot::Cells() const {
    std::vector<TCell> cells(static_cast<std::size_t>(Columns()) *
                             static_cast<std::size_t>(Rows()));
    // Every point goes into exactly one cell, so the cells' visits add up to those of the whole
    // cloud. The grid is built anew at each call.
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const TAtlasPoint& point = points_[i];
        TCell& cell = cells[CellOf(Position(static_cast<int>(i)))];
        cell.Selections += 1;
        cell.Visits += point.Visits;
        // One selection that fits is enough to make a visited cell blue; grey is left to those
        // where all are too heavy.
        cell.Fitting = cell.Fitting || !point.OverCapacity;
    }
    return cells;
}

QColor TAtlasPlot::CellColour(const TCell& cell) const {
    if (cell.Visits > 0) {
        const int visitClass = VisitClass(cell.Visits);
        return cell.Fitting ? ClassColour(visitClass, lastClass_)
                            : OverCapacityColour(visitClass, lastClass_);
    }
    // Never visited: grey, from light for one selection to dark for the densest cell.
    const double t = densest_ <= 1 ? 1.0
                                   : std::log(static_cast<double>(cell.Selections)) /
                                         std::log(static_cast<double>(densest_));
    // With 1000 selections in the densest cell, one gives 225, ten give 197 and 1000 give 140; the
    // logarithm keeps thin cells apart beside very dense ones. The cell must hold a selection, as
    // DrawCells sees to.
    const int grey = static_cast<int>(std::lround(225 - t * (225 - 140)));
    return QColor(grey, grey, grey);
}

QPointF TAtlasPlot::Position(int key) const {
    // key is an index into points_; at throws std::out_of_range for one beyond the end, and the
    // cast turns a negative one into such an index.
    const TAtlasPoint& point = points_.at(static_cast<std::size_t>(key));
    return frame_.Pixel(static_cast<double>(point.Weight), static_cast<double>(point.Value));
}

std::vector<TLegendEntry> TAtlasPlot::Legend() const {
    using TKind = TLegendEntry::TKind;
    std::vector<TLegendEntry> entries;
    // The most visited selections show only the classes of their blue points (those over the
    // capacity are grey rings), their rings and their grey.
    const bool mostVisited = style_ == EAtlasStyle::MostVisited;
    std::vector<bool> classShown(MostClasses + 1, !mostVisited);
    bool anyOptimal = !mostVisited, anyOver = !mostVisited;
    int overClass = lastClass_;  // the grey ring's: of the most visited one drawn
    if (mostVisited) {
        // Counted up from 0 over the heavy points only, since lastClass_ may come from a point
        // that fits.
        overClass = 0;
        for (const TAtlasPoint& point : points_) {
            if (!point.OverCapacity) {
                classShown[static_cast<std::size_t>(VisitClass(point.Visits))] = true;
            } else {
                overClass = std::max(overClass, VisitClass(point.Visits));
            }
            anyOptimal = anyOptimal || point.Optimal;
            anyOver = anyOver || point.OverCapacity;
        }
    }
    if (style_ == EAtlasStyle::Dense) {
        entries.push_back(
            {TKind::Point,
             QCoreApplication::translate("rucksack-lab",
                                         "nie besucht, dunkler für mehr Auswahlen an der Stelle"),
             NeverVisited, Qt::SolidLine, PointRadius(0)});
    } else if (classShown[0]) {
        entries.push_back({TKind::Point, QCoreApplication::translate("rucksack-lab", "nie besucht"),
                           NeverVisited, Qt::SolidLine, PointRadius(0)});
    }
    std::int64_t low = 1;
    // low is the smallest count of the class, so class 3 reads 100 to 999. It grows in the loop's
    // head, so that a class passed over by continue still moves it on.
    for (int visitClass = 1; visitClass <= lastClass_; ++visitClass, low *= 10) {
        if (!classShown[static_cast<std::size_t>(visitClass)]) {
            continue;
        }
        const QString range =
            visitClass == MostClasses
                ? QCoreApplication::translate("rucksack-lab", "ab %1").arg(Number(low, language_))
                : QStringLiteral("%1–%2").arg(Number(low, language_),
                                              Number(low * 10 - 1, language_));
        entries.push_back(
            {TKind::Point, QCoreApplication::translate("rucksack-lab", "%1-mal besucht").arg(range),
             ClassColour(visitClass, lastClass_), Qt::SolidLine, PointRadius(visitClass)});
    }
    if (anyOptimal) {
        entries.push_back({TKind::Ring,
                           QCoreApplication::translate("rucksack-lab", "optimale Auswahl"),
                           palette::Vermillion, Qt::SolidLine, 6, OptimalRingWidth});
    }
    if (optimum_) {
        entries.push_back({TKind::Line,
                           QCoreApplication::translate("rucksack-lab", "Nutzen des Optimums"),
                           palette::Vermillion, OptimumDash, OptimumLineWidth});
    }
    if (anyOver) {
        entries.push_back({TKind::Ring,
                           QCoreApplication::translate(
                               "rucksack-lab", "zu schwer (mit 0 bewertet), grau nach Besuchen"),
                           OverCapacityColour(overClass, lastClass_), Qt::SolidLine,
                           PointRadius(overClass), OverCapacityRingWidth});
    }
    entries.push_back({TKind::Line, QCoreApplication::translate("rucksack-lab", "Kapazität"),
                       palette::Black, Qt::DashLine, 1.5});
    return entries;
}

void TAtlasPlot::Draw(QPainter& painter) const {
    DrawTitle(painter, title_);
    const QRectF& area = frame_.Area;
    // Beyond the capacity a selection is worth nothing to the genetic algorithm: shaded.
    const double capacityX = frame_.XPixel(static_cast<double>(capacity_));
    // Painted before the frame and the marks, which are to lie on the shade; a capacity left of
    // the area shades it from its edge.
    if (capacityX < area.right()) {
        painter.fillRect(
            QRectF(QPointF(std::max(capacityX, area.left()), area.top()), area.bottomRight()),
            QColor(244, 244, 244));
    }
    DrawFrame(painter, frame_,
              {QCoreApplication::translate("rucksack-lab", "Gewicht der Auswahl"),
               QCoreApplication::translate("rucksack-lab", "Nutzen der Auswahl")},
              language_);

    painter.save();
    painter.setPen(QPen(palette::Black, 1.5, Qt::DashLine, Qt::FlatCap));
    painter.drawLine(QPointF(capacityX, area.top()), QPointF(capacityX, area.bottom()));
    painter.setFont(PlotFont(TickFontSize));
    painter.setPen(palette::Text);
    const QString capacityLabel = QCoreApplication::translate("rucksack-lab", "Kapazität %1")
                                      .arg(Number(capacity_, language_));
    // The most visited selections often end at the capacity: then its label goes left of it.
    const bool labelLeft = style_ == EAtlasStyle::MostVisited &&
                           capacityX + 4 + TextWidth(painter.font(), capacityLabel) > area.right();
    DrawText(painter, QPointF(labelLeft ? capacityX - 4 : capacityX + 4, area.top() + 2),
             capacityLabel, (labelLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);

    if (style_ == EAtlasStyle::Dense) {
        DrawCells(painter);
    } else if (style_ == EAtlasStyle::MostVisited) {
        DrawMostVisited(painter);
        // optimum_ is dereferenced there and has a value, as the constructor that chooses this
        // style sets it.
        DrawOptimumLine(painter);
    } else {
        DrawPoints(painter);
    }
    // One ring per optimal selection, on top of everything; selections on one spot share it.
    painter.setPen(QPen(palette::Vermillion, OptimalRingWidth));
    painter.setBrush(Qt::NoBrush);
    std::set<std::pair<double, double>> ringed;
    for (std::size_t key = 0; key < points_.size(); ++key) {
        if (points_[key].Optimal) {
            const QPointF at = Position(static_cast<int>(key));
            // Comparing pixel positions as exact doubles works here, since equal weights and
            // values pass through the same calculation. In the Points style the set is not asked,
            // and each optimal selection draws its ring.
            if (style_ == EAtlasStyle::Points || ringed.insert({at.x(), at.y()}).second) {
                painter.drawEllipse(at, RingRadius(), RingRadius());
            }
        }
    }
    painter.restore();
    DrawLegend(painter, Legend(), LegendTopLeft(), LegendWidth());
}

void TAtlasPlot::DrawCells(QPainter& painter) const {
    // One image pixel stands for one cell, and drawImage scales it up. A new QImage has undefined
    // contents, so it is cleared first; cells without selections stay transparent and show the
    // shade and lines beneath.
    QImage image(Columns(), Rows(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const std::vector<TCell> cells = Cells();
    for (int row = 0; row < Rows(); ++row) {
        for (int column = 0; column < Columns(); ++column) {
            const TCell& cell =
                cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(Columns()) +
                      static_cast<std::size_t>(column)];
            if (cell.Selections > 0) {
                image.setPixelColor(column, row, CellColour(cell));
            }
        }
    }
    painter.save();
    // Without smoothing the cells keep sharp edges. The image covers whole cells, which can reach
    // past the area, and the clip cuts that off; squeezing it in would move cells away from the
    // points that CellOf put there.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setClipRect(frame_.Area);
    painter.drawImage(
        QRectF(frame_.Area.topLeft(), QSizeF(Columns() * CellSize, Rows() * CellSize)), image);
    painter.restore();
}

void TAtlasPlot::DrawPoints(QPainter& painter) const {
    // Rarely visited points first, so that the busy ones lie on top; one colour at a time.
    std::vector<int> keys(AllSelections);
    // The keys run from 0 to AllSelections - 1 without a look at the size of points_, so the cloud
    // has to hold that many points.
    std::iota(keys.begin(), keys.end(), 0);
    std::stable_sort(keys.begin(), keys.end(), [this](int a, int b) {
        return VisitClass(points_[static_cast<std::size_t>(a)].Visits) <
               VisitClass(points_[static_cast<std::size_t>(b)].Visits);
    });
    // On a picture, a point wholly off it is left out: a band of a picture drawn in bands
    // draws only its own points, with the same pixels.
    const QPaintDevice* device = painter.device();
    // Only on an image are points left out; any other device gets them all. The image's rectangle
    // is taken back through the painter's transform into plot coordinates, in which Position gives
    // its points.
    const bool picture = device != nullptr && device->devType() == QInternal::Image;
    const QRectF shown = picture ? painter.worldTransform().inverted().mapRect(
                                       QRectF(0, 0, device->width(), device->height()))
                                 : QRectF();
    for (int key : keys) {
        const TAtlasPoint& point = points_[static_cast<std::size_t>(key)];
        const int visitClass = VisitClass(point.Visits);
        const double radius = PointRadius(visitClass);
        if (picture) {
            // The ring's pen and a pixel or two of smoothing around it.
            const double reach = radius + OverCapacityRingWidth + 2;
            const QPointF at = Position(key);
            if (!shown.intersects(QRectF(at.x() - reach, at.y() - reach, 2 * reach, 2 * reach))) {
                continue;
            }
        }
        if (point.OverCapacity) {
            painter.setPen(QPen(OverCapacityColour(visitClass, lastClass_), OverCapacityRingWidth));
            painter.setBrush(Qt::NoBrush);
            // The pen straddles the circle's line, so half its width is taken off: the ring's
            // outer edge then matches a filled point of the same class.
            painter.drawEllipse(Position(key), radius - OverCapacityRingWidth / 2,
                                radius - OverCapacityRingWidth / 2);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ClassColour(visitClass, lastClass_));
            painter.drawEllipse(Position(key), radius, radius);
        }
    }
}
