#pragma once
// The rules of the scrolling help text: where a line stands, its colour, when a pass ends,
// and the blue of the gradient behind it. Qt Core only: everything works on numbers.
#include <QList>

#include <cstdint>

namespace help
{

// Lines are this many pixels apart per point of font size, plus a fixed gap.
constexpr int LineSpacingExtra = 6;
// Lines fade from y 244 up to y 31; at and above y 30 they are black.
constexpr int WhiteFrom = 245;
constexpr int BlackUpTo = 30;
// A pass ends once the last line's top is this far above the box.
constexpr int EndAbove = -25;

// Top of line i (1-based) in pixels, for a scroll offset position.
constexpr int lineTop(int fontSize, int i, int position)
{
    return fontSize * i + LineSpacingExtra * i + position;
}

// Text colour of a line whose top is at y, as 0xAARRGGBB (the layout of QRgb).
std::uint32_t textColour(int y);

// True when line i at y is the last line and has left the top: the pass is over. (Such a line is
// black as well, since EndAbove lies above BlackUpTo.)
constexpr bool isEndOfPass(int y, int i, int count)
{
    static_assert(EndAbove <= BlackUpTo);
    return y < EndAbove && i == count;
}

// The blue of every pixel row of a gradient box heightPx rows high whose own units are
// unitsPerPixel to the pixel: bands 5 units apart, each 1275/H darker than the one above.
QList<int> gradientBlues(int heightPx, int unitsPerPixel);

} // namespace help
