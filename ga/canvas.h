#pragma once

#include <string_view>

// The drawing surface the population chart is drawn on. Coordinates are whole pixels from
// the top-left corner. The window implements it on its paint box; tests record the calls.
class TCanvas {
  public:
    virtual ~TCanvas() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Paints the whole area in the background colour, at once.
    virtual void Clear() = 0;

    // Outline in the pen, interior in the brush; covers left..right-1 and top..bottom-1.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;

    virtual void MoveTo(int x, int y) = 0;
    // From the pen position to (x, y), the end point excluded; (x, y) becomes the position.
    virtual void LineTo(int x, int y) = 0;

    // Height of the text's cell in the current font.
    virtual int TextHeight(std::string_view text) const = 0;
    // Text with its cell's top-left corner at (x, y), the cell filled with the brush colour.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
};
