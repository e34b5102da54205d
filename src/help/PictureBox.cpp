#include "help/PictureBox.h"

#include "help/HelpLayout.h"

#include <QPaintEvent>
#include <QPainter>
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
    p.drawImage(e->rect(), m_image, e->rect());
}

namespace help
{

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
