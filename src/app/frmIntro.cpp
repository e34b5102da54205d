#include "app/frmIntro.h"

#include <QCloseEvent>
#include <QFrame>
#include <QImageReader>
#include <QLabel>

#include "platform/Algemeen.h"
#include "ui/Desktop.h"
#include "ui/ImageControl.h"
#include "ui/Looks.h"
#include "ui/PictureFile.h"
#include "ui/Scale.h"

// The pictures compiled into this library; a static library needs them registered by hand.
static void loadPictures()
{
    Q_INIT_RESOURCE(info);
}

namespace
{
// The logo drawn at half the size of the one the info screen shows is large enough for a splash up
// to a device pixel ratio of 2: it unpacks a quarter of the pixels before the splash's first frame.
QString splashLogo(const QWidget& box)
{
    const QString half = QStringLiteral(":/info/logo@2x.png");
    QImageReader reader;
    picturefile::open(reader, half);
    const QSize need = (QSizeF(box.contentsRect().size()) * box.devicePixelRatioF()).toSize();
    const QSize has = reader.size();
    return has.width() >= need.width() && has.height() >= need.height() ? half
                                                                        : QStringLiteral(":/info/logo.png");
}

QLabel* label(QWidget* parent, const char* name, const QString& text, double pt, const QColor& colour)
{
    return looks::label(parent, QLatin1String(name), text, looks::arial(pt, true), colour);
}
} // namespace

frmIntro::frmIntro(QWidget* parent) : QWidget(parent)
{
    loadPictures();
    setObjectName(QStringLiteral("frmIntro"));
    // No title bar, not in the task bar; a fixed size, set once the screen is built (below).
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    looks::fill(this, QColor(0xE0, 0xE0, 0xE0));

    // The fixed dialog border.
    auto* border = new QFrame(this);
    border->setFrameShape(QFrame::Panel);
    border->setFrameShadow(QFrame::Raised);
    border->setLineWidth(2);
    scale::place(border, 0, 0, 6705, 5130);

    FrameIntro = new QFrame(this);
    FrameIntro->setObjectName(QStringLiteral("FrameIntro"));
    FrameIntro->setFrameShape(QFrame::Box);
    FrameIntro->setFrameShadow(QFrame::Sunken);
    scale::place(FrameIntro, 240, 120, 6240, 4770);

    imgQuerno = new ImageControl(FrameIntro);
    imgQuerno->setObjectName(QStringLiteral("imgQuerno"));
    imgQuerno->setAccessibleName(QStringLiteral("logo: een uil op een boek"));
    scale::place(imgQuerno, 120, 240, 3255, 2175);

    Label1 = label(FrameIntro, "Label1", AppTitle, 32.25, QColor(0xFF, 0, 0));
    Label1->setAlignment(Qt::AlignCenter);
    scale::place(Label1, 3720, 240, 2280, 1605);

    lblVersion = label(FrameIntro, "lblVersion", QStringLiteral("Versie 1.0"), 12, QColor(0, 0, 0xFF));
    lblVersion->setAlignment(Qt::AlignCenter);
    scale::place(lblVersion, 4200, 2160, 1125, 285);
    scale::sizeToText(lblVersion);
    lblVersion->adjustSize();

    lblIntro3 =
        label(FrameIntro, "lblIntro3",
              QStringLiteral("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO QUERNO\" VOOR "
                             "MEER UITLEG."),
              9.75, QColor(0, 0, 0xFF));
    lblIntro3->setAlignment(Qt::AlignCenter);
    lblIntro3->setWordWrap(true);
    scale::place(lblIntro3, 480, 3480, 5055, 615);

    lblBrasko = label(FrameIntro, "lblBrasko", QStringLiteral("Met dank aan : All Internet Community - ..."),
                      9.75, QColor(0xFF, 0, 0));
    scale::place(lblBrasko, 1200, 4200, 4215, 375);

    scale::fix(this, QSize(6705, 5130));
    // Once the box has its size, so the logo is read for it: the logo as drawn (2 MB) and a copy
    // made smaller for the box stayed with the splash through the name prompt, the start's peak.
    // Not through QPixmap's own loading, whose pixmap cache would keep it after the splash.
    imgQuerno->loadPicture(splashLogo(*imgQuerno));

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(3000);
    Timer1.start();
}

void frmIntro::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    if (m_painted) return;
    m_painted = true;
    // Queued: the frame reaches the screen when this paint is flushed, before the event loop
    // takes the next event.
    QMetaObject::invokeMethod(this, &frmIntro::firstFrameShown, Qt::QueuedConnection);
}

// The splash ends when the start-up sequence is done; a close from outside would leave the
// program running with no window at all.
void frmIntro::closeEvent(QCloseEvent* e)
{
    if (desktop::isCloseRequest(this)) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}
