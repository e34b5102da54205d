#include "ui/HighlightFrame.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

HighlightFrame::HighlightFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("scanHighlight"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

int HighlightFrame::lineWidth(const QRect& area)
{
    return std::max(10, std::min(area.width(), area.height()) / 5);
}

void HighlightFrame::frame(const QRect& area)
{
    if (area.isEmpty()) {
        hide();
        return;
    }
    const int w = m_line = lineWidth(area);
    // Half around the area, half over its edge: what is framed stays readable, and the frame
    // stays out of the way of what stands close by.
    const int out = w / 2;
    setGeometry(area.adjusted(-out, -out, out, out));
    // Only the frame's band is this widget's: the inside is what it frames.
    setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(w, w, -w, -w))));
    show();
    raise();
}

void HighlightFrame::paintEvent(QPaintEvent*)
{
    // Black, yellow, black: seen on every background.
    QPainter p(this);
    const int third = std::max(2, m_line / 3);
    p.fillRect(rect(), Qt::black);
    p.fillRect(rect().adjusted(third, third, -third, -third), QColor(0xFF, 0xE0, 0x00));
    p.fillRect(rect().adjusted(2 * third, 2 * third, -2 * third, -2 * third), Qt::black);
}
