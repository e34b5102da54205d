#include "help/HelpLayout.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace help
{

QRgb textColour(int y)
{
    if (y >= WitVanaf) return qRgb(255, 255, 255);
    if (y <= ZwartTot) return qRgb(0, 0, 0);
    const auto part = [y](double scale) { return std::min(255, int(std::lround(255.0 * y / scale))); };
    const int rg = part(235.0);
    return qRgb(rg, rg, part(25.0));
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

void TekenVerloop(QImage& box, int unitsPerPixel)
{
    if (box.isNull()) return;
    const QList<int> blues = gradientBlues(box.height(), unitsPerPixel);
    QPainter p(&box);
    for (int row = 0; row < box.height(); ++row)
        p.fillRect(0, row, box.width(), 1, QColor(0, 0, blues[row]));
}

void bitBlt(QImage& dst, const QImage& src)
{
    if (dst.isNull() || src.isNull()) return;
    if (dst.size() == src.size() && dst.format() == src.format() &&
        dst.bytesPerLine() == src.bytesPerLine()) {
        // bits() would detach a shared image; dst is expected to own its pixels.
        std::memcpy(dst.bits(), src.constBits(), size_t(src.sizeInBytes()));
        return;
    }
    QPainter p(&dst);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, src);
}

} // namespace help
