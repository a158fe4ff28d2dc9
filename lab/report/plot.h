#pragma once

#include <QColor>
#include <QFont>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <limits>
#include <vector>

#include "lab/report/language.h"

class QPainter;

// A plot of the report: drawn by one drawing code onto any painter, so that its SVG and its
// PNG show the same picture. Coordinates are CSS pixels of the plot's size.
class TPlot {
  public:
    virtual ~TPlot() = default;
    virtual QSizeF Size() const = 0;
    virtual QString Title() const = 0;
    virtual void Draw(QPainter& painter) const = 0;
};

// The Okabe–Ito palette, which colour-blind readers tell apart.
namespace palette {
inline const QColor Black(0, 0, 0);
inline const QColor Orange(230, 159, 0);
inline const QColor SkyBlue(86, 180, 233);
inline const QColor BluishGreen(0, 158, 115);
inline const QColor Yellow(240, 228, 66);
inline const QColor Blue(0, 114, 178);
inline const QColor Vermillion(213, 94, 0);
inline const QColor ReddishPurple(204, 121, 167);
inline const QColor Grid(225, 225, 225);
inline const QColor Text(34, 34, 34);
inline const QColor MutedText(90, 90, 90);
}  // namespace palette

// One colour and line style per series: the palette's colours first (yellow last, it is pale
// on white), then again with dashes, so that lines stay apart in black and white too.
QColor SeriesColour(std::size_t index);
Qt::PenStyle SeriesDash(std::size_t index);

// A marker shaped as a square on its corner.
QPolygonF DiamondAt(QPointF centre, double radius);

// The system's Liberation Sans (which stands in for Arial) at a pixel size.
QFont PlotFont(double pixelSize, bool bold = false);
inline constexpr double TickFontSize = 12;
inline constexpr double LabelFontSize = 13;
inline constexpr double TitleFontSize = 16;
inline constexpr double PlotWidth = 880;

// Text placed by an anchor point: horizontally by Qt::AlignLeft/HCenter/Right, vertically by
// Qt::AlignTop/VCenter/Bottom or Qt::AlignBaseline.
void DrawText(QPainter& painter, QPointF anchor, const QString& text, Qt::Alignment alignment);
double TextWidth(const QFont& font, const QString& text);

// An axis with round ticks (1, 2 or 5 times a power of ten, or powers of ten on a logarithmic
// axis) whose ends are ticks.
struct TAxis {
    double Min = 0, Max = 1;
    bool Logarithmic = false;
    std::vector<double> Ticks;
    int Decimals = 0;                     // of the tick labels
    double Fraction(double value) const;  // 0 at Min, 1 at Max
};
TAxis LinearAxis(double low, double high, int wantedTicks = 6);
TAxis LogarithmicAxis(double low, double high);

// The rectangle the data are drawn in, with its two axes.
struct TFrame {
    QRectF Area;
    TAxis X, Y;
    double XPixel(double value) const { return Area.left() + X.Fraction(value) * Area.width(); }
    double YPixel(double value) const { return Area.bottom() - Y.Fraction(value) * Area.height(); }
    QPointF Pixel(double x, double y) const { return {XPixel(x), YPixel(y)}; }
};

// Tick labels of a value on an axis: a number, or a percentage of a share.
enum class TTickStyle { Number, Percent };
QString TickLabel(const TAxis& axis, double value, TTickStyle style, TLanguage language);

// What a frame writes at its axes; an empty title is left out.
struct TFrameLabels {
    QString XTitle, YTitle;
    TTickStyle XStyle = TTickStyle::Number, YStyle = TTickStyle::Number;
    bool XTickLabels = true, YTickLabels = true;
    // How far right of the frame an x tick label may reach: a last label wider is moved left
    // to end there. Labels that would touch are thinned to every second, third, ... one.
    double XRoomRight = std::numeric_limits<double>::infinity();
};

// Grid lines, the frame's border, ticks with their labels and the two axis titles.
void DrawFrame(QPainter& painter, const TFrame& frame, const TFrameLabels& labels,
               TLanguage language);
// Room the tick labels of the y axis need left of the frame.
double YTickRoom(const TAxis& axis, TTickStyle style, TLanguage language);

void DrawTitle(QPainter& painter, const QString& title);
inline constexpr double TitleHeight = 34;

// A legend entry: a sample of what the plot draws, and its label.
struct TLegendEntry {
    enum class TKind { Line, Band, Point, Ring, Diamond };
    TKind Kind = TKind::Line;
    QString Label;
    QColor Colour;
    Qt::PenStyle Dash = Qt::SolidLine;
    double Size = 2;         // line width, or point and ring radius
    double RingWidth = 2.5;  // the pen of a ring
    // A band that the plot draws on top of another: the sample too, on a patch of Under.
    bool OnBand = false;
    QColor Under = QColor();
};
// Entries flow left to right in rows across the width; the height they need.
double LegendHeight(const std::vector<TLegendEntry>& entries, double width);
void DrawLegend(QPainter& painter, const std::vector<TLegendEntry>& entries, QPointF topLeft,
                double width);
// Where DrawLegend draws each entry's sample.
std::vector<QRectF> LegendSampleBoxes(const std::vector<TLegendEntry>& entries, QPointF topLeft,
                                      double width);
