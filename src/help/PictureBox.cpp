#include "help/PictureBox.h"

#include "help/HelpLayout.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

PictureBox::PictureBox(const QSize& size, const QColor& background, QWidget* parent)
    : QWidget(parent), m_image(size, QImage::Format_RGB32)
{
    m_image.fill(background);
    // Every pixel comes from the image; nothing behind it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const QRectF target(e->rect());
    const qreal dpr = m_image.devicePixelRatio();
    p.drawImage(target, m_image, QRectF(target.topLeft() * dpr, target.size() * dpr));
}

namespace help
{

void TekenVerloop(QImage& box, int unitsPerPixel, double factor)
{
    if (box.isNull() || factor <= 0) return;
    // The bands are worked out at design size; each of the box's rows takes its design row's blue.
    const int rows = std::max(1, int(std::lround(box.height() / factor)));
    const QList<int> blues = gradientBlues(rows, unitsPerPixel);
    for (int row = 0; row < box.height(); ++row) {
        const QRgb colour = qRgb(0, 0, blues[std::min(rows - 1, int(row / factor))]);
        auto* line = reinterpret_cast<QRgb*>(box.scanLine(row));
        std::fill(line, line + box.width(), colour);
    }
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
