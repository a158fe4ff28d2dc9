#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include "ga/canvas.h"

class QPaintEvent;

// The chart area. It draws into an image of its own size and shows that image, so a chart
// stays on screen, through covering, hiding and repainting, until the next one replaces it.
// The image is in logical pixels; on a screen with more device pixels it is scaled as a whole.
// Pen: solid, 1 pixel, black. Brush: solid, the background. Font: the widget's own, drawn
// without antialiasing, in the window-text colour.
class TPaintBox : public QWidget, public TCanvas {
    Q_OBJECT

  public:
    explicit TPaintBox(QWidget* parent = nullptr);

    // What the area shows; empty until the first Clear.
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

  private:
    QColor Background() const;
    QFont CanvasFont() const;
    // Fills columns left..right-1 and rows top..bottom-1, as far as they lie on the image.
    void Fill(long long left, long long top, long long right, long long bottom,
              const QColor& colour);

    QImage image_;
    QPoint pen_;
};
