#include "platform/ImageControl.h"

#include <QMouseEvent>
#include <QPixmap>

ImageControl::ImageControl(QWidget* parent, bool stretch) : QLabel(parent)
{
    setScaledContents(stretch);
    setAttribute(Qt::WA_TranslucentBackground);
}

bool ImageControl::loadPicture(const QString& path)
{
    QPixmap pm;
    if (!pm.load(path)) {
        setPixmap(QPixmap());
        return false;
    }
    setPixmap(pm);
    return true;
}

void ImageControl::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && isEnabled())
        emit clicked();
    QLabel::mouseReleaseEvent(e);
}
