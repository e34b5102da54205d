#pragma once
// The rules of the scrolling help text: where a line stands, its colour, when a pass ends,
// and the blue gradient behind it. No widgets: everything works on numbers and images.
#include <QImage>
#include <QList>
#include <QRgb>

namespace help
{

// Lines are this many pixels apart per point of font size, plus a fixed gap.
constexpr int RegelAfstandExtra = 6;
// Lines fade from y 244 up to y 31; at and above y 30 they are black.
constexpr int WitVanaf = 245;
constexpr int ZwartTot = 30;
// A pass ends once the last line's top is this far above the box.
constexpr int EindeBoven = -25;

// Top of line i (1-based) in pixels, for a scroll offset positie.
constexpr int lineTop(int fontSize, int i, int positie)
{
    return fontSize * i + RegelAfstandExtra * i + positie;
}

// Text colour of a line whose top is at y.
QRgb textColour(int y);

// True when line i at y is the last line and has left the top: the pass is over.
constexpr bool isEndOfPass(int y, int i, int aantal)
{
    return y <= ZwartTot && y < EindeBoven && i == aantal;
}

// The blue of every pixel row of a gradient box heightPx rows high whose own units are
// unitsPerPixel to the pixel: bands 5 units apart, each 1275/H darker than the one above.
QList<int> gradientBlues(int heightPx, int unitsPerPixel);

// Paints the gradient into the whole image, working in units of unitsPerPixel.
void TekenVerloop(QImage& box, int unitsPerPixel);

// Copies src onto dst from the origin, as much as fits (a bit-block copy).
void bitBlt(QImage& dst, const QImage& src);

} // namespace help
