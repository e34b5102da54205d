#include "help/HelpLayout.h"

#include <algorithm>
#include <cmath>

namespace help
{

namespace
{
constexpr std::uint32_t rgb(int r, int g, int b)
{
    return 0xFF000000u | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
}
} // namespace

std::uint32_t textColour(int y)
{
    if (y >= WhiteFrom) return rgb(255, 255, 255);
    if (y <= BlackUpTo) return rgb(0, 0, 0);
    const auto part = [y](double scale) { return std::min(255, int(std::lround(255.0 * y / scale))); };
    const int rg = part(235.0);
    return rgb(rg, rg, part(25.0));
}

QList<int> gradientBlues(int heightPx, int unitsPerPixel)
{
    QList<int> blues(std::max(0, heightPx), 255);
    if (heightPx <= 0 || unitsPerPixel <= 0) return blues;
    const int h = heightPx * unitsPerPixel;
    // Single precision, as the bands' colour has always been stepped.
    float blue = 255.0f;
    const float step = -1275.0f / float(h);
    for (int y = 0; y <= h; y += 5) {
        // The band covers units y-1 to y+5; a pixel row takes the colour of the last band
        // that covers its centre.
        const int colour = std::clamp(int(std::lround(blue)), 0, 255);
        const double top = double(y - 1) / unitsPerPixel - 0.5;
        const double bottom = double(y + 5) / unitsPerPixel - 0.5;
        const int first = std::max(0, int(std::ceil(top)));
        const int last = std::min(heightPx - 1, int(std::floor(bottom)));
        for (int row = first; row <= last; ++row)
            blues[row] = colour;
        blue += step;
    }
    return blues;
}

} // namespace help
