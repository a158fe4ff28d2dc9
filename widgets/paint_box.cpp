#include "widgets/paint_box.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <QString>
#include <algorithm>
#include <cmath>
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

constexpr QRgb Black = 0xff000000;

// Beyond this many pieces drawn since the last Clear, the next one fills the whole image.
constexpr std::size_t MostPiecesRestored = 4096;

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

const TPaintBox::TLook& TPaintBox::Look() const {
    if (!look_) {
        QFont canvasFont = font();
        canvasFont.setStyleStrategy(QFont::NoAntialias);
        const QFontMetrics metrics(canvasFont);
        QFont deviceFont = canvasFont;
        if (scale_ != 1 && canvasFont.pixelSize() > 0) {
            deviceFont.setPixelSize(qRound(canvasFont.pixelSize() * scale_));
        }
        look_ = TLook{palette().color(backgroundRole()).rgb(),
                      palette().color(foregroundRole()),
                      canvasFont,
                      metrics,
                      metrics.ascent() + metrics.descent() + 1,
                      deviceFont,
                      QFontMetrics(deviceFont)};
    }
    return *look_;
}

void TPaintBox::changeEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::PaletteChange:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::ActivationChange:
            look_.reset();
            break;
        default:
            break;
    }
    QWidget::changeEvent(event);
}

long long TPaintBox::Device(long long logical) const {
    if (scale_ == 1) {
        return logical;
    }
    return std::llround(static_cast<double>(logical) * scale_);
}

void TPaintBox::Clear() {
    // Once per chart: the colours, the font and the screen's scale as they are now.
    scale_ = devicePixelRatioF();
    stroke_ = std::max(1, qRound(scale_));
    look_.reset();
    const QRgb background = Look().Background;
    const QSize deviceSize(static_cast<int>(Device(width())), static_cast<int>(Device(height())));
    if (image_.size() != deviceSize || image_.devicePixelRatio() != scale_) {
        image_ = QImage(deviceSize, QImage::Format_RGB32);
        image_.setDevicePixelRatio(scale_);
        wholeImageDirty_ = true;
    }
    if (wholeImageDirty_ || background != clearedTo_) {
        image_.fill(background);
    } else {
        // The rest of the image is that background already.
        uchar* const bits = image_.bits();
        for (const TPiece& piece : drawn_) {
            FillRows(bits, piece, background);
        }
    }
    drawn_.clear();
    clearedTo_ = background;
    wholeImageDirty_ = false;
    // One repaint for the whole chart: it runs once the command that draws has returned,
    // and shows the finished image.
    update();
}

void TPaintBox::Drawn(TPiece piece) {
    if (wholeImageDirty_ || !Clip(piece)) {
        return;
    }
    if (drawn_.size() >= MostPiecesRestored) {
        wholeImageDirty_ = true;
        drawn_.clear();
        return;
    }
    drawn_.push_back(piece);
}

bool TPaintBox::Clip(TPiece& piece) const {
    piece.Left = std::max(piece.Left, 0LL);
    piece.Top = std::max(piece.Top, 0LL);
    piece.Right = std::min(piece.Right, static_cast<long long>(image_.width()));
    piece.Bottom = std::min(piece.Bottom, static_cast<long long>(image_.height()));
    return piece.Left < piece.Right && piece.Top < piece.Bottom;
}

void TPaintBox::FillRows(uchar* bits, const TPiece& piece, QRgb colour) {
    // Straight into the image's rows: a chart has hundreds of markers, and a painter per
    // marker would cost more than the whole generation step.
    const qsizetype stride = image_.bytesPerLine();
    for (auto y = piece.Top; y < piece.Bottom; ++y) {
        auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
        std::fill(row + piece.Left, row + piece.Right, colour);
    }
}

void TPaintBox::Fill(long long left, long long top, long long right, long long bottom,
                     QRgb colour) {
    TPiece piece{left, top, right, bottom};
    if (!Clip(piece)) {
        return;
    }
    if (colour != clearedTo_) {
        Drawn(piece);
    }
    FillRows(image_.bits(), piece, colour);
}

void TPaintBox::Rectangle(int left, int top, int right, int bottom) {
    if (left >= right || top >= bottom) {
        return;
    }
    TPiece outline{Device(left), Device(top), Device(right), Device(bottom)};
    if (!Clip(outline)) {
        return;
    }
    // The outline is the figure's border pixels, a stroke wide, the interior all the others.
    Drawn(outline);
    uchar* const bits = image_.bits();
    FillRows(bits, outline, Black);
    TPiece interior{Device(left) + stroke_, Device(top) + stroke_, Device(right) - stroke_,
                    Device(bottom) - stroke_};
    if (Clip(interior)) {
        FillRows(bits, interior, Look().Background);
    }
}

void TPaintBox::PaintInDevicePixels(const std::function<void(QPainter&)>& paint) {
    // A painter on an image of a higher density would take logical coordinates.
    image_.setDevicePixelRatio(1);
    {
        QPainter painter(&image_);
        Prepare(painter);
        paint(painter);
    }
    image_.setDevicePixelRatio(scale_);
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
        Fill(Device(begin), Device(y), Device(end), Device(y) + stroke_, Black);
        return;
    }
    if (from.x() == x) {
        const auto [begin, end] = Span(from.y(), y);
        Fill(Device(x), Device(begin), Device(x) + stroke_, Device(end), Black);
        return;
    }
    // Lines that miss the image entirely never reach the painter.
    const QPoint a(static_cast<int>(Device(from.x())), static_cast<int>(Device(from.y())));
    const QPoint b(static_cast<int>(Device(x)), static_cast<int>(Device(y)));
    if (image_.isNull() || std::max(a.x(), b.x()) < 0 || std::min(a.x(), b.x()) >= image_.width() ||
        std::max(a.y(), b.y()) < 0 || std::min(a.y(), b.y()) >= image_.height()) {
        return;
    }
    // The line keeps to the box of its two ends; a stroke more all round to be sure.
    const long long pad = stroke_ + 1LL;
    Drawn({std::min(a.x(), b.x()) - pad, std::min(a.y(), b.y()) - pad,
           std::max(a.x(), b.x()) + pad + 1, std::max(a.y(), b.y()) + pad + 1});
    // A pen with a flat cap leaves out the end point; one pixel wide, a cosmetic one.
    PaintInDevicePixels([&](QPainter& painter) {
        painter.setPen(QPen(Qt::black, stroke_ == 1 ? 0 : stroke_, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(a, b);
    });
}

int TPaintBox::TextHeight(std::string_view) const {
    return Look().CellHeight;
}

void TPaintBox::TextOut(int x, int y, std::string_view text) {
    const TLook& look = Look();
    const QString string = ToQString(text);
    // The cell as the logical font gives it, in device pixels; the glyphs at the device's
    // resolution, on the same baseline.
    const long long left = Device(x);
    const long long right =
        Device(x + static_cast<long long>(look.Metrics.horizontalAdvance(string)));
    const long long top = Device(y);
    const long long bottom = Device(y + static_cast<long long>(look.CellHeight));
    Fill(left, top, right, bottom, look.Background);
    if (image_.isNull() || right <= 0 || left >= image_.width() || bottom <= 0 ||
        top >= image_.height()) {
        return;
    }
    const QPoint baseline(
        static_cast<int>(left),
        static_cast<int>(Device(y + static_cast<long long>(look.Metrics.ascent()))));
    // The glyphs' ink lies within their bounding rectangle; a pixel more all round.
    const QRect ink = look.DeviceMetrics.boundingRect(string);
    Drawn({baseline.x() + static_cast<long long>(ink.left()) - 1,
           baseline.y() + static_cast<long long>(ink.top()) - 1,
           baseline.x() + static_cast<long long>(ink.right()) + 2,
           baseline.y() + static_cast<long long>(ink.bottom()) + 2});
    PaintInDevicePixels([&](QPainter& painter) {
        painter.setFont(look.DeviceFont);
        painter.setPen(look.Text);
        painter.drawText(baseline, string);
    });
}

void TPaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Only what the image does not cover needs the background.
    const QRegion uncovered =
        QRegion(event->rect())
            .subtracted(QRegion(QRect(QPoint(0, 0), image_.deviceIndependentSize().toSize())));
    for (const QRect& rect : uncovered) {
        painter.fillRect(rect, palette().color(backgroundRole()));
    }
    painter.drawImage(QPoint(0, 0), image_);
}
