#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "ga/canvas.h"

class QEvent;
class QPaintEvent;
class QPainter;

// The chart area. It draws into an image of its own size and shows that image, so a chart
// stays on screen, through covering, hiding and repainting, until the next one replaces it.
// On a screen with more device pixels than logical ones (a scale factor s), the image holds
// the device pixels: every position of the chart's own formulas is multiplied by s and
// rounded to a whole device pixel, every stroke is round(s) device pixels wide, and the text
// is drawn in a font s times as large; at s = 1 that is the chart pixel for pixel.
// Pen: solid, 1 pixel, black. Brush: solid, the background. Font: the widget's own, drawn
// without antialiasing, in the window-text colour.
class TPaintBox : public QWidget, public TCanvas {
    Q_OBJECT

  public:
    explicit TPaintBox(QWidget* parent = nullptr);

    // What the area shows, in device pixels; empty until the first Clear.
    const QImage& Image() const { return image_; }

    int Width() const override;
    int Height() const override;
    void Clear() override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    int TextHeight(std::string_view text) const override;
    void TextOut(int x, int y, std::string_view text) override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // What every drawing call needs of the widget, looked up once per chart (at Clear) and
    // again after the widget's palette, font, style or activation changed.
    struct TLook {
        QRgb Background;
        QColor Text;
        QFont Font;  // the widget's, without antialiasing
        QFontMetrics Metrics;
        int CellHeight;    // a text's cell reaches one row below the font's descent
        QFont DeviceFont;  // Font at the device's resolution
        QFontMetrics DeviceMetrics;
    };
    const TLook& Look() const;

    // Columns Left..Right-1 of rows Top..Bottom-1.
    struct TPiece {
        long long Left, Top, Right, Bottom;
    };
    // Cuts the piece to the image; false when nothing of it lies on the image.
    bool Clip(TPiece& piece) const;
    // Fills a piece that lies on the image, through the image's pixels `bits`.
    void FillRows(uchar* bits, const TPiece& piece, QRgb colour);
    // Fills columns left..right-1 and rows top..bottom-1, as far as they lie on the image.
    void Fill(long long left, long long top, long long right, long long bottom, QRgb colour);
    // Notes pixels that may differ from the background of the last Clear (cut to the image),
    // so that the next Clear restores them.
    void Drawn(TPiece piece);

    // A logical coordinate's device pixel.
    long long Device(long long logical) const;
    // Paints on the image with a painter whose coordinates are device pixels.
    void PaintInDevicePixels(const std::function<void(QPainter&)>& paint);

    QImage image_;
    qreal scale_ = 1;  // device pixels per logical one, taken at each Clear
    int stroke_ = 1;   // a stroke's width in device pixels
    QPoint pen_;
    mutable std::optional<TLook> look_;
    // Every pixel outside drawn_ has the colour clearedTo_, the background of the last
    // Clear, unless wholeImageDirty_; the next Clear then fills only those pieces.
    std::vector<TPiece> drawn_;
    QRgb clearedTo_ = 0;
    bool wholeImageDirty_ = true;
};
