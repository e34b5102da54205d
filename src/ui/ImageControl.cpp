#include "ui/ImageControl.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include "ui/PictureFile.h"

#include <algorithm>
#include <cmath>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace
{

// The role follows the control's mode at every query: the interface is cached the first time
// anything asks, which may be before the control became a button.
class ImageControlAccessible : public QAccessibleWidget, public QAccessibleImageInterface
{
public:
    explicit ImageControlAccessible(ImageControl* c) : QAccessibleWidget(c, QAccessible::Graphic) {}

    ImageControl* control() const { return static_cast<ImageControl*>(widget()); }

    QAccessible::Role role() const override
    {
        return control()->isButton() ? QAccessible::Button : QAccessible::Graphic;
    }

    QString text(QAccessible::Text t) const override
    {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty()) s = widget()->toolTip();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ImageInterface && !control()->isButton())
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (control()->isButton() && widget()->isEnabled()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        // Queued, as Qt's own buttons do: an icon that opens a modal box must not keep the
        // accessibility bus's call waiting until that box is answered.
        if (action == pressAction() && control()->isButton())
            QMetaObject::invokeMethod(control(), &ImageControl::press, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == pressAction() && control()->isButton()) return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

    // QAccessibleImageInterface, for the plain pictures.
    QString imageDescription() const override { return text(QAccessible::Name); }
    QSize imageSize() const override { return widget()->size(); }
    QPoint imagePosition() const override { return rect().topLeft(); }
};

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("ImageControl") && object && object->isWidgetType())
        return new ImageControlAccessible(static_cast<ImageControl*>(object));
    return nullptr;
}

} // namespace

ImageControl::ImageControl(QWidget* parent, bool stretch) : QLabel(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setScaledContents(stretch);
    setAttribute(Qt::WA_TranslucentBackground);
    // Long enough to span the gaps between the resizes of a window being dragged.
    m_resizeSettle.setSingleShot(true);
    m_resizeSettle.setInterval(150);
    connect(&m_resizeSettle, &QTimer::timeout, this, &ImageControl::resizeSettled);
}

bool ImageControl::loadPicture(const QString& path)
{
    m_path = path;
    if (!decode()) {
        clearPicture();
        return false;
    }
    return true;
}

void ImageControl::clearPicture()
{
    m_path.clear();
    m_reduced = QPixmap();
    m_resizeSettle.stop();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setPixmap(QPixmap());
}

QSize ImageControl::deviceSize() const
{
    return (QSizeF(contentsRect().size()) * devicePixelRatioF()).toSize();
}

namespace
{
// A picture at most a third larger than its box is reduced smoothly enough by the painter's filter.
bool filteredAsPainted(QSize picture, QSize box)
{
    return picture.width() * 3 <= box.width() * 4 && picture.height() * 3 <= box.height() * 4;
}

// The JPEG decoder reduces a picture by M/8 as it reads it, and Qt's reader then scales that to the
// size asked for, into a second image: for a moment the picture is held twice. Asked for the M/8
// size itself, the reader has nothing left to scale. That size, when it is no smaller than the box
// and close enough to it to be reduced as it is painted; an empty size otherwise.
QSize decoderSize(QSize source, QSize target)
{
    for (int m = 1; m <= 8; ++m) {
        const QSize size((source.width() * m + 7) / 8, (source.height() * m + 7) / 8);
        if (size.width() < target.width() || size.height() < target.height()) continue;
        if (!filteredAsPainted(size, target)) return {};
        // Qt's reader picks M from the size asked for so; rounded up, the size may make it pick a
        // larger M and scale after all.
        const double f =
            std::min(double(source.width()) / size.width(), double(source.height()) / size.height());
        return std::clamp(int(std::ceil(8 / f)), 1, 8) == m ? size : QSize();
    }
    return {};
}

// Reads a picture for a box of target device pixels: a stretched picture larger than its box is
// decoded smaller on the way (the JPEG decoder scales cheaply), to the box's size or a little more;
// a smaller one is read at its own size. The decoded image becomes the pixmap in place, without a
// copy.
bool readPicture(const QString& path, QSize target, bool stretch, QPixmap& out)
{
    QImageReader reader;
    picturefile::open(reader, path);
    const QSize source = reader.size();
    if (stretch && source.isValid() && !target.isEmpty() && target.width() < source.width() &&
        target.height() < source.height()) {
        const QSize read = reader.format() == "jpeg" ? decoderSize(source, target) : QSize();
        if (read != source) reader.setScaledSize(read.isEmpty() ? target : read);
    }
    QImage image;
    if (!reader.read(&image)) return false;
    out = QPixmap::fromImage(std::move(image));
    return true;
}

// A picture's pixels are mapped on their own and go back to the system as they are freed (main sets
// glibc's thresholds so); what reading and scaling it left in the heap's middle stays resident until
// trimmed. So once pictures are let go, the heap's free pages are given back, when nothing has been
// let go for a second: once per exercise, while the child reads it, rather than as the next one is
// put on screen.
void trimHeapWhenIdle()
{
#if defined(__GLIBC__)
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(1000);
        QObject::connect(timer, &QTimer::timeout, [] { malloc_trim(0); });
    }
    timer->start();
#endif
}

} // namespace

void ImageControl::preloadPicture(const QString& path)
{
    m_ahead = QPixmap();
    m_aheadPath.clear();
    m_aheadSize = QSize();
    const QSize target = deviceSize();
    if (!hasScaledContents() || !readPicture(path, target, true, m_ahead)) return;
    m_aheadPath = path;
    m_aheadSize = target;
    trimHeapWhenIdle();
}

bool ImageControl::decode()
{
    const QSize target = deviceSize();
    QPixmap source;
    if (m_path == m_aheadPath && m_aheadSize == target) {
        source = std::move(m_ahead);
    } else {
        // The old picture goes first, so the file is not read beside two copies of it.
        m_reduced = QPixmap();
        setPixmap(QPixmap());
        if (!readPicture(m_path, target, hasScaledContents(), source)) return false;
    }
    m_ahead = QPixmap();
    m_aheadPath.clear();
    m_aheadSize = QSize();
    m_resizeSettle.stop();
    m_released = false;
    m_decodedSize = target;
    // A stretched picture without transparency covers its whole box: nothing behind it needs drawing.
    setAttribute(Qt::WA_OpaquePaintEvent, !source.hasAlphaChannel());
    setPixmap(source);
    trimHeapWhenIdle();
    return true;
}

void ImageControl::setCovered(bool covered)
{
    if (m_covered == covered) return;
    m_covered = covered;
    if (!covered) update();
}

void ImageControl::paintEvent(QPaintEvent* e)
{
    if (m_covered) return;
    const QPixmap source = pixmap();
    const QSize target = deviceSize();
    // A disabled picture is drawn greyed, as the label draws it.
    if (!hasScaledContents() || source.isNull() || target.isEmpty() || !isEnabled()) {
        m_reduced = QPixmap();
        QLabel::paintEvent(e);
    } else {
        QPainter p(this);
        drawFrame(&p);
        const QRectF box(contentsRect());
        if (m_resizeSettle.isActive()) {
            // While the box is resized the picture is stretched plainly, without smoothing and
            // without another copy, until it is read again for the size the box ends at.
            p.drawPixmap(box, source, QRectF(source.rect()));
        } else if (filteredAsPainted(source.size(), target)) {
            // Only the part to be painted is filtered, so a small repaint stays cheap.
            p.setRenderHint(QPainter::SmoothPixmapTransform, source.size() != target);
            p.drawPixmap(box, source, QRectF(source.rect()));
        } else {
            if (m_reduced.size() != target || m_reducedKey != source.cacheKey()) {
                m_reduced = QPixmap();
                m_reduced = QPixmap::fromImage(
                    source.toImage().scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
                m_reducedKey = source.cacheKey();
            }
            p.drawPixmap(box, m_reduced, QRectF(m_reduced.rect()));
        }
    }
    if (!m_button || !hasFocus()) return;
    // A frame a child can see on the light yellow bar: two pixels of dark blue.
    QPainter p(this);
    p.setPen(QPen(QColor(0x00, 0x00, 0x80), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void ImageControl::resizeEvent(QResizeEvent* e)
{
    QLabel::resizeEvent(e);
    // Decoded for the box it is shown in: a box of another size reads the file again, once its
    // size stops changing.
    if (m_path.isEmpty() || m_released || !hasScaledContents()) return;
    if (deviceSize() == m_decodedSize)
        m_resizeSettle.stop();
    else
        m_resizeSettle.start();
}

void ImageControl::resizeSettled()
{
    if (m_path.isEmpty() || m_released || deviceSize() == m_decodedSize) return;
    if (!decode()) clearPicture();
}

void ImageControl::setVisible(bool visible)
{
    // Read again before it is shown, so its first paint has the picture.
    if (visible && m_released && !m_path.isEmpty() && !decode()) clearPicture();
    QLabel::setVisible(visible);
    if (!visible && !m_path.isEmpty()) releasePixels();
}

void ImageControl::releasePixels()
{
    m_ahead = QPixmap();
    m_aheadPath.clear();
    m_aheadSize = QSize();
    m_reduced = QPixmap();
    m_decodedSize = QSize();
    m_resizeSettle.stop();
    m_released = true;
    setPixmap(QPixmap());
    trimHeapWhenIdle();
}

void ImageControl::setButton(bool button)
{
    if (button == m_button) return;
    m_button = button;
    // Tab only: a click with the mouse must not pull the focus out of the answer box.
    setFocusPolicy(button ? Qt::TabFocus : Qt::NoFocus);
    if (button && parentWidget()) {
        static int made = 0;
        m_buttonOrder = ++made;
        ImageControl* previous = nullptr;
        for (ImageControl* c : parentWidget()->findChildren<ImageControl*>(Qt::FindDirectChildrenOnly))
            if (c != this && c->isButton() && (!previous || c->m_buttonOrder > previous->m_buttonOrder))
                previous = c;
        if (previous) QWidget::setTabOrder(previous, this);
    }
    update();
}

void ImageControl::press()
{
    if (isEnabled()) emit clicked();
}

void ImageControl::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && isEnabled())
        emit clicked();
    QLabel::mouseReleaseEvent(e);
}

void ImageControl::keyPressEvent(QKeyEvent* e)
{
    if (m_button) {
        switch (e->key()) {
        case Qt::Key_Space:
            if (!e->isAutoRepeat()) m_spaceDown = true;
            e->accept();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!e->isAutoRepeat()) press();
            e->accept();
            return;
        default:
            break;
        }
    }
    QLabel::keyPressEvent(e);
}

void ImageControl::keyReleaseEvent(QKeyEvent* e)
{
    if (m_button && e->key() == Qt::Key_Space) {
        e->accept();
        if (!e->isAutoRepeat() && m_spaceDown) {
            m_spaceDown = false;
            press();
        }
        return;
    }
    QLabel::keyReleaseEvent(e);
}

void ImageControl::focusInEvent(QFocusEvent* e)
{
    QLabel::focusInEvent(e);
    update();
}

void ImageControl::focusOutEvent(QFocusEvent* e)
{
    m_spaceDown = false;
    QLabel::focusOutEvent(e);
    update();
}
