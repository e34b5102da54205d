#include "platform/ImageControl.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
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
    return (QSizeF(contentsRect().size()) * devicePixelRatioF()).toSize();
}

namespace
{
// Reads a picture for a box of doel device pixels: a stretched picture larger than its box is
// decoded smaller on the way (the JPEG decoder scales cheaply).
bool lees(const QString& pad, QSize doel, bool stretch, QImage& uit, QSize& bron)
{
    QImageReader reader(pad);
    bron = reader.size();
    if (stretch && bron.isValid() && !doel.isEmpty() && doel.width() < bron.width() &&
        doel.height() < bron.height())
        reader.setScaledSize(doel);
    return reader.read(&uit);
}

// The picture as the box shows it, scaled smoothly once, so painting is a plain copy.
QPixmap getoond(const QImage& beeld, QSize doel, qreal dpr)
{
    if (doel.isEmpty() || beeld.isNull()) return {};
    QPixmap pm = QPixmap::fromImage(
        beeld.size() == doel ? beeld : beeld.scaled(doel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pm.setDevicePixelRatio(dpr);
    return pm;
}
} // namespace

void ImageControl::laadVooruit(const QString& path)
{
    m_vooruit = QImage();
    m_vooruitGetoond = QPixmap();
    m_vooruitPad.clear();
    if (!hasScaledContents() || !lees(path, nodig(), true, m_vooruit, m_vooruitBron)) return;
    m_vooruitGetoond = getoond(m_vooruit, nodig(), devicePixelRatioF());
    m_vooruitPad = path;
}

bool ImageControl::decode()
{
    const QSize doel = nodig();
    QImage image;
    QPixmap klaar;
    if (m_pad == m_vooruitPad && m_vooruitGetoond.size() == doel) {
        image = std::move(m_vooruit);
        klaar = std::move(m_vooruitGetoond);
        m_bron = m_vooruitBron;
    } else if (!lees(m_pad, doel, hasScaledContents(), image, m_bron)) {
        return false;
    }
    m_vooruit = QImage();
    m_vooruitGetoond = QPixmap();
    m_vooruitPad.clear();
    m_gedecodeerd = doel;
    // A stretched picture without transparency covers its whole box: nothing behind it needs drawing.
    setAttribute(Qt::WA_OpaquePaintEvent, !image.hasAlphaChannel());
    if (hasScaledContents() && klaar.isNull()) klaar = getoond(image, doel, devicePixelRatioF());
    setPixmap(QPixmap::fromImage(std::move(image)));
    m_getoond = klaar;
    m_getoondVan = pixmap().cacheKey();
    return true;
}

void ImageControl::paintEvent(QPaintEvent* e)
{
    // Only while the picture shown is still the one read here, at the box's present size.
    if (!hasScaledContents() || m_getoond.isNull() || pixmap().cacheKey() != m_getoondVan ||
        m_getoond.size() != nodig()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    p.drawPixmap(contentsRect(), m_getoond);
}

void ImageControl::resizeEvent(QResizeEvent* e)
{
    QLabel::resizeEvent(e);
    // Decoded for the box it is shown in: a box of another size reads the file again.
    if (m_pad.isEmpty() || !hasScaledContents() || nodig() == m_gedecodeerd) return;
    if (!decode()) {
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
