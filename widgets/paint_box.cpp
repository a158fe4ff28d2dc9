#include "widgets/paint_box.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QRegion>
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
        look_ = TLook{palette().color(backgroundRole()).rgb(), palette().color(foregroundRole()),
                      canvasFont, metrics, metrics.ascent() + metrics.descent() + 1};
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

void TPaintBox::Clear() {
    // Once per chart: the colours and the font as they are now.
    look_.reset();
    const QRgb background = Look().Background;
    if (image_.size() != size()) {
        image_ = QImage(size(), QImage::Format_RGB32);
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
    TPiece outline{left, top, right, bottom};
    if (left >= right || top >= bottom || !Clip(outline)) {
        return;
    }
    // The outline is the figure's border pixels, the interior all the others.
    Drawn(outline);
    uchar* const bits = image_.bits();
    FillRows(bits, outline, Black);
    TPiece interior{left + 1LL, top + 1LL, right - 1LL, bottom - 1LL};
    if (Clip(interior)) {
        FillRows(bits, interior, Look().Background);
    }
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
        Fill(begin, y, end, y + 1LL, Black);
        return;
    }
    if (from.x() == x) {
        const auto [begin, end] = Span(from.y(), y);
        Fill(x, begin, x + 1LL, end, Black);
        return;
    }
    // Lines that miss the image entirely never reach the painter.
    if (image_.isNull() || std::max(from.x(), x) < 0 || std::min(from.x(), x) >= image_.width() ||
        std::max(from.y(), y) < 0 || std::min(from.y(), y) >= image_.height()) {
        return;
    }
    // The line keeps to the box of its two ends; a pixel more all round to be sure.
    Drawn({std::min(from.x(), x) - 1LL, std::min(from.y(), y) - 1LL, std::max(from.x(), x) + 2LL,
           std::max(from.y(), y) + 2LL});
    // A cosmetic pen with a flat cap leaves out the end point.
    QPainter painter(&image_);
    Prepare(painter);
    painter.setPen(QPen(Qt::black, 0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, pen_);
}

int TPaintBox::TextHeight(std::string_view) const {
    return Look().CellHeight;
}

void TPaintBox::TextOut(int x, int y, std::string_view text) {
    const TLook& look = Look();
    const QString string = ToQString(text);
    const long long right = x + static_cast<long long>(look.Metrics.horizontalAdvance(string));
    const long long bottom = y + static_cast<long long>(look.CellHeight);
    Fill(x, y, right, bottom, look.Background);
    if (image_.isNull() || right <= 0 || x >= image_.width() || bottom <= 0 ||
        y >= image_.height()) {
        return;
    }
    const QPoint baseline(x, y + look.Metrics.ascent());
    // The glyphs' ink lies within their bounding rectangle; a pixel more all round.
    const QRect ink = look.Metrics.boundingRect(string);
    Drawn({baseline.x() + static_cast<long long>(ink.left()) - 1,
           baseline.y() + static_cast<long long>(ink.top()) - 1,
           baseline.x() + static_cast<long long>(ink.right()) + 2,
           baseline.y() + static_cast<long long>(ink.bottom()) + 2});
    QPainter painter(&image_);
    Prepare(painter);
    painter.setFont(look.Font);
    painter.setPen(look.Text);
    painter.drawText(baseline, string);
}

void TPaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Only what the image does not cover needs the background.
    const QRegion uncovered = QRegion(event->rect()).subtracted(QRegion(image_.rect()));
    for (const QRect& rect : uncovered) {
        painter.fillRect(rect, palette().color(backgroundRole()));
    }
    painter.drawImage(QPoint(0, 0), image_);
}
