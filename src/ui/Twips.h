#pragma once
// The screens are laid out in twips (15 to a pixel at 96 dpi). Every conversion goes through here;
// place() records the design rectangle so the screen can be drawn at any scale (platform/Schaal.h).
#include "ui/Scale.h"

#include <QRect>
#include <QWidget>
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
inline void place(QWidget* w, int left, int top, int width, int height)
{
    scale::place(w, QRect(left, top, width, height));
}
} // namespace twips
