#pragma once
// The screens are laid out in twips (15 to a pixel at 96 dpi). Every conversion goes through here;
// scale::place() records a control's design rectangle so the screen can be drawn at any scale
// (ui/Scale.h).
#include <QtMath>

namespace twips
{
constexpr int perPixel = 15;
inline int toPx(int t)
{
    return qRound(t / double(perPixel));
}
inline int fromPx(int px)
{
    return px * perPixel;
}
} // namespace twips
