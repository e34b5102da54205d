#include "help/PictureBox.h"

#include <QPaintEvent>
#include <QPainter>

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
