#include "app/frmIntro.h"

#include <QCloseEvent>
#include <QFrame>
#include <QImage>
#include <QLabel>

#include "platform/Algemeen.h"
#include "platform/ImageControl.h"
#include "platform/Looks.h"
#include "platform/Twips.h"

// The pictures compiled into this library; a static library needs them registered by hand.
static void laadPrenten()
{
    Q_INIT_RESOURCE(info);
}

namespace
{
QLabel* label(QWidget* ouder, const char* naam, const QString& tekst, double pt, const QColor& kleur)
{
    return looks::label(ouder, QLatin1String(naam), tekst, looks::arial(pt, true), kleur);
}
} // namespace

frmIntro::frmIntro(QWidget* parent) : QWidget(parent)
{
    laadPrenten();
    setObjectName(QStringLiteral("frmIntro"));
    // No title bar, not in the task bar; a fixed size, set once the screen is built (below).
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    looks::fill(this, QColor(0xE0, 0xE0, 0xE0));

    // The fixed dialog border.
    auto* rand = new QFrame(this);
    rand->setFrameShape(QFrame::Panel);
    rand->setFrameShadow(QFrame::Raised);
    rand->setLineWidth(2);
    twips::place(rand, 0, 0, 6705, 5130);

    FrameIntro = new QFrame(this);
    FrameIntro->setObjectName(QStringLiteral("FrameIntro"));
    FrameIntro->setFrameShape(QFrame::Box);
    FrameIntro->setFrameShadow(QFrame::Sunken);
    twips::place(FrameIntro, 240, 120, 6240, 4770);

    imgQuerno = new ImageControl(FrameIntro);
    imgQuerno->setObjectName(QStringLiteral("imgQuerno"));
    imgQuerno->setAccessibleName(QStringLiteral("logo: een uil op een boek"));
    // Read as an image: a pixmap read from a file stays in Qt's pixmap cache, 2 MB of logo
    // held long after the splash is gone.
    imgQuerno->setPixmap(QPixmap::fromImage(QImage(QStringLiteral(":/info/logo.png"))));
    twips::place(imgQuerno, 120, 240, 3255, 2175);

    Label1 = label(FrameIntro, "Label1", AppTitel, 32.25, QColor(0xFF, 0, 0));
    Label1->setAlignment(Qt::AlignCenter);
    twips::place(Label1, 3720, 240, 2280, 1605);

    lblVersion = label(FrameIntro, "lblVersion", QStringLiteral("Versie 1.0"), 12, QColor(0, 0, 0xFF));
    lblVersion->setAlignment(Qt::AlignCenter);
    twips::place(lblVersion, 4200, 2160, 1125, 285);
    schaal::naarTekst(lblVersion);
    lblVersion->adjustSize();

    lblIntro3 =
        label(FrameIntro, "lblIntro3",
              QStringLiteral("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO QUERNO\" VOOR "
                             "MEER UITLEG."),
              9.75, QColor(0, 0, 0xFF));
    lblIntro3->setAlignment(Qt::AlignCenter);
    lblIntro3->setWordWrap(true);
    twips::place(lblIntro3, 480, 3480, 5055, 615);

    lblBrasko = label(FrameIntro, "lblBrasko", QStringLiteral("Met dank aan : All Internet Community - ..."),
                      9.75, QColor(0xFF, 0, 0));
    twips::place(lblBrasko, 1200, 4200, 4215, 375);

    schaal::vast(this, QSize(6705, 5130));

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(3000);
    Timer1.start();
}

void frmIntro::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    if (m_geschilderd) return;
    m_geschilderd = true;
    // Queued: the frame reaches the screen when this paint is flushed, before the event loop
    // takes the next event.
    QMetaObject::invokeMethod(this, &frmIntro::eersteBeeld, Qt::QueuedConnection);
}

// The splash ends when the start-up sequence is done; a close from outside would leave the
// program running with no window at all.
void frmIntro::closeEvent(QCloseEvent* e)
{
    if (e->spontaneous()) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}
