#include "platform/ImageControl.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPixmap>

ImageControl::ImageControl(QWidget* parent, bool stretch) : QLabel(parent)
{
    setScaledContents(stretch);
    setAttribute(Qt::WA_TranslucentBackground);
}

bool ImageControl::loadPicture(const QString& path)
{
    m_pad = path;
    if (!decode()) {
        m_pad.clear();
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        setPixmap(QPixmap());
        return false;
    }
    return true;
}

QSize ImageControl::nodig() const
{
    return (QSizeF(size()) * devicePixelRatioF()).toSize();
}

bool ImageControl::decode()
{
    QImageReader reader(m_pad);
    m_bron = reader.size();
    // Only a stretched picture larger than its box is decoded smaller: the JPEG decoder scales on
    // the way, which is much cheaper than decoding all of it and scaling afterwards.
    const QSize doel = nodig();
    const bool kleiner = hasScaledContents() && m_bron.isValid() && !doel.isEmpty() &&
                         doel.width() < m_bron.width() && doel.height() < m_bron.height();
    if (kleiner) reader.setScaledSize(doel);
    QImage image;
    if (!reader.read(&image)) return false;
    m_gedecodeerd = image.size();
    // A stretched picture without transparency covers its whole box: nothing behind it needs drawing.
    setAttribute(Qt::WA_OpaquePaintEvent, !image.hasAlphaChannel());
    setPixmap(QPixmap::fromImage(std::move(image)));
    return true;
}

void ImageControl::resizeEvent(QResizeEvent* e)
{
    QLabel::resizeEvent(e);
    if (m_pad.isEmpty() || !hasScaledContents()) return;
    const QSize doel = nodig();
    const bool meerNodig = doel.width() > m_gedecodeerd.width() || doel.height() > m_gedecodeerd.height();
    const bool meerInBestand =
        m_bron.width() > m_gedecodeerd.width() || m_bron.height() > m_gedecodeerd.height();
    if (meerNodig && meerInBestand && !decode()) {
        m_pad.clear();
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        setPixmap(QPixmap());
    }
}

void ImageControl::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && isEnabled())
        emit clicked();
    QLabel::mouseReleaseEvent(e);
}
