#pragma once
// The rules of the scrolling help text: where a line stands, its colour, when a pass ends,
// and the blue of the gradient behind it. Qt Core only: everything works on numbers.
#include <QList>

#include <cstdint>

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

// Text colour of a line whose top is at y, as 0xAARRGGBB (the layout of QRgb).
std::uint32_t textColour(int y);

// True when line i at y is the last line and has left the top: the pass is over. (Such a line is
// black as well, since EindeBoven lies above ZwartTot.)
constexpr bool isEndOfPass(int y, int i, int aantal)
{
    static_assert(EindeBoven <= ZwartTot);
    return y < EindeBoven && i == aantal;
}

// The blue of every pixel row of a gradient box heightPx rows high whose own units are
// unitsPerPixel to the pixel: bands 5 units apart, each 1275/H darker than the one above.
QList<int> gradientBlues(int heightPx, int unitsPerPixel);

} // namespace help
