#include "widgets/paint_box.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QString>
#include <algorithm>
#include <utility>

namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A painter on the image that draws whole pixels only.
void Prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

}  // namespace

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    // paintEvent covers every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int TPaintBox::Width() const {
    return width();
}

int TPaintBox::Height() const {
    return height();
}

QColor TPaintBox::Background() const {
    return palette().color(backgroundRole());
}

QFont TPaintBox::CanvasFont() const {
    QFont canvasFont = font();
    canvasFont.setStyleStrategy(QFont::NoAntialias);
    return canvasFont;
}

void TPaintBox::Clear() {
    if (image_.size() != size()) {
        image_ = QImage(size(), QImage::Format_RGB32);
    }
    image_.fill(Background());
    // One repaint for the whole chart: it runs once the command that draws has returned,
    // and shows the finished image.
    update();
}

void TPaintBox::Fill(long long left, long long top, long long right, long long bottom,
                     const QColor& colour) {
    left = std::max(left, 0LL);
    top = std::max(top, 0LL);
    right = std::min(right, static_cast<long long>(image_.width()));
    bottom = std::min(bottom, static_cast<long long>(image_.height()));
    if (left >= right || top >= bottom) {
        return;
    }
    // Straight into the image's rows: a chart has hundreds of markers, and a painter per
    // marker would cost more than the whole generation step.
    const QRgb value = colour.rgb();
    for (auto y = top; y < bottom; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(static_cast<int>(y)));
        std::fill(row + left, row + right, value);
    }
}

void TPaintBox::Rectangle(int left, int top, int right, int bottom) {
    if (left >= right || top >= bottom) {
        return;
    }
    // The outline is the figure's border pixels, the interior all the others.
    Fill(left, top, right, bottom, Qt::black);
    Fill(left + 1LL, top + 1LL, right - 1LL, bottom - 1LL, Background());
}

void TPaintBox::MoveTo(int x, int y) {
    pen_ = QPoint(x, y);
}

namespace {

// The pixels from `from` toward `to` along one axis, `to` itself left out: [begin, end).
std::pair<long long, long long> Span(long long from, long long to) {
    if (to >= from) {
        return {from, to};
    }
    return {to + 1, from + 1};
}

}  // namespace

void TPaintBox::LineTo(int x, int y) {
    const QPoint from = pen_;
    pen_ = QPoint(x, y);
    if (from == pen_) {
        return;
    }
    if (from.y() == y) {
        const auto [begin, end] = Span(from.x(), x);
        Fill(begin, y, end, y + 1LL, Qt::black);
        return;
    }
    if (from.x() == x) {
        const auto [begin, end] = Span(from.y(), y);
        Fill(x, begin, x + 1LL, end, Qt::black);
        return;
    }
    // Lines that miss the image entirely never reach the painter.
    if (image_.isNull() || std::max(from.x(), x) < 0 || std::min(from.x(), x) >= image_.width() ||
        std::max(from.y(), y) < 0 || std::min(from.y(), y) >= image_.height()) {
        return;
    }
    // A cosmetic pen with a flat cap leaves out the end point.
    QPainter painter(&image_);
    Prepare(painter);
    painter.setPen(QPen(Qt::black, 0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, pen_);
}

// The cell of a text reaches one row below the font's descent.
int TPaintBox::TextHeight(std::string_view) const {
    const QFontMetrics metrics(CanvasFont());
    return metrics.ascent() + metrics.descent() + 1;
}

void TPaintBox::TextOut(int x, int y, std::string_view text) {
    const QFont canvasFont = CanvasFont();
    const QFontMetrics metrics(canvasFont);
    const QString string = ToQString(text);
    const long long right = x + static_cast<long long>(metrics.horizontalAdvance(string));
    const long long bottom = y + static_cast<long long>(TextHeight(text));
    Fill(x, y, right, bottom, Background());
    if (image_.isNull() || right <= 0 || x >= image_.width() || bottom <= 0 ||
        y >= image_.height()) {
        return;
    }
    QPainter painter(&image_);
    Prepare(painter);
    painter.setFont(canvasFont);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QPoint(x, y + metrics.ascent()), string);
}

void TPaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.fillRect(event->rect(), Background());
    painter.drawImage(QPoint(0, 0), image_);
}
