#include "help/frmHelp.h"

#include "platform/Looks.h"

#include "help/HelpFile.h"
#include "help/HelpLayout.h"
#include "help/PictureBox.h"
#include "platform/Algemeen.h"
#include "platform/Schaal.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPushButton>

namespace
{

QList<frmHelp*>& registry()
{
    static QList<frmHelp*> screens;
    return screens;
}

const QString Titel = QStringLiteral("  UITLEG  bij  ") + AppTitel + QStringLiteral(".");
const QString SluitenTekst = QStringLiteral("Sluiten");

constexpr int VensterLinks = 3000; // twips
constexpr int VensterBoven = 2400;
constexpr int BinnenBreedte = 8415;
constexpr int BinnenHoogte = 4920;
constexpr int VeldHoogte = 4215;
constexpr int Interval = 100; // ms

} // namespace

frmHelp::frmHelp(const Folders& folders, QWidget* parent)
    : QWidget(parent), m_folders(folders), m_font(QStringLiteral("Arial"), 12, QFont::Bold),
      m_tekenFont(m_font), m_metrics(m_font)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose);
    looks::fill(this, QColor(0xE0, 0xE0, 0xE0));

    // Everything is worked out at design size and drawn at the screen's factor, in device pixels.
    m_s = schaal::schermFactor(screen());
    const qreal dpr = devicePixelRatioF();
    m_veldBreedte = twips::toPx(BinnenBreedte);
    m_veldHoogte = twips::toPx(VeldHoogte);
    const QSize veld(schaal::px(BinnenBreedte, m_s * dpr), schaal::px(VeldHoogte, m_s * dpr));
    m_tekenFont.setPixelSize(schaal::pixels(m_font.pointSizeF(), m_s));
    picEinde = new PictureBox(veld, Qt::black, this);
    picEinde->image().setDevicePixelRatio(dpr);
    picEinde->setObjectName(QStringLiteral("picEinde"));
    twips::place(picEinde, 0, 0, BinnenBreedte, VeldHoogte);
    picEinde->setAccessibleName(QStringLiteral("uitleg"));

    picBuffer = QImage(veld, QImage::Format_RGB32);
    picBuffer.setDevicePixelRatio(dpr);
    picBackBuffer = QImage(veld, QImage::Format_RGB32);
    picBackBuffer.setDevicePixelRatio(dpr);
    picBackBuffer.fill(Qt::black);
    // Measured on the buffer itself, so widths match what is drawn there.
    m_metrics = QFontMetricsF(m_tekenFont, &picBuffer);

    cmdEinde = new QPushButton(SluitenTekst, this);
    cmdEinde->setObjectName(QStringLiteral("cmdEinde"));
    twips::place(cmdEinde, 3720, 4320, 1215, 495);
    cmdEinde->setFont(looks::arial(15.75));
    looks::setColour(cmdEinde, QPalette::Button, QColor(0x00, 0xFF, 0xFF));
    connect(cmdEinde, &QPushButton::clicked, this, &frmHelp::cmdEindeClick);

    tmrVeld.setObjectName(QStringLiteral("tmrVeld"));
    connect(&tmrVeld, &QTimer::timeout, this, &frmHelp::tick);

    schaal::vast(this, QSize(BinnenBreedte, BinnenHoogte));
    registry().append(this);

    if (!Laden()) {
        // No help text: nothing will ever scroll, so offer the way out at once.
        HelpRegels.clear();
        HelpAantal = 0;
        HelpPositie = m_veldHoogte;
        help::TekenVerloop(picBackBuffer, twips::perPixel, m_s * dpr);
        tmrVeld.start(Interval);
        cmdEinde->show();
    }
}

frmHelp::~frmHelp()
{
    registry().removeAll(this);
}

QList<frmHelp*> frmHelp::openScreens()
{
    return registry();
}

void frmHelp::closeAll()
{
    const QList<frmHelp*> screens = registry();
    for (frmHelp* h : screens)
        h->close();
}

bool frmHelp::Laden()
{
    setWindowTitle(Titel);
    move(schaal::px(VensterLinks, m_s), schaal::px(VensterBoven, m_s));

    // Preparing the buffer clears it: white text on black.
    picBuffer.fill(Qt::black);

    const auto regels =
        help::readHelpFile(m_folders.programFile(QStringLiteral("Data"), QStringLiteral("Help.txt")));
    if (!regels) return false;
    HelpRegels = *regels;
    HelpAantal = qint16(HelpRegels.size());
    m_regels.clear();
    m_regels.reserve(HelpRegels.size());
    for (const QString& regel : std::as_const(HelpRegels)) {
        QStaticText tekst(regel);
        tekst.setTextFormat(Qt::PlainText);
        tekst.setPerformanceHint(QStaticText::AggressiveCaching);
        m_regels.append(tekst);
    }
    m_breedtes = QList<qreal>(HelpRegels.size(), -1.0);
    picEinde->setAccessibleDescription(HelpRegels.join(QLatin1Char('\n')));

    HelpPositie = m_veldHoogte;
    // Once per pass; each tick only copies it.
    help::TekenVerloop(picBackBuffer, twips::perPixel, m_s * picBackBuffer.devicePixelRatio());
    tmrVeld.start(Interval);
    cmdEinde->hide();
    return true;
}

void frmHelp::tick()
{
    help::bitBlt(picBuffer, picBackBuffer);

    // Lines stand and take their colour in design units; they are drawn m_s times as far down.
    const qreal regelHoogte = m_metrics.height() / m_s;
    const qreal breedte = m_veldBreedte * m_s;
    const qreal hoogte = m_veldHoogte;

    QPainter p(&picBuffer);
    p.setFont(m_tekenFont);
    const int aantal = HelpAantal;
    for (int i = 1; i <= aantal; ++i) {
        const int y = help::lineTop(m_font.pointSize(), i, HelpPositie);
        QRgb kleur = help::textColour(y);
        if (help::isEndOfPass(y, i, aantal)) {
            tmrVeld.stop();
            p.end();
            Laden();
            cmdEinde->show();
            // The reload left white text on a cleared (black) buffer.
            kleur = qRgb(255, 255, 255);
            p.begin(&picBuffer);
            p.setFont(m_tekenFont);
        }
        // A line wholly outside the box would leave no pixel; skip drawing it.
        if (y + 2 * regelHoogte < 0 || y - regelHoogte > hoogte || i > m_regels.size()) continue;
        QStaticText& regel = m_regels[i - 1];
        if (regel.text().isEmpty()) continue;
        qreal& w = m_breedtes[i - 1];
        if (w < 0) w = m_metrics.horizontalAdvance(regel.text());
        p.setPen(QColor(kleur));
        p.drawStaticText(QPointF(breedte / 2 - w / 2, y * m_s), regel);
    }
    p.end();

    // The finished frame goes to the visible box in one piece; the box's old image becomes
    // the next frame's buffer.
    picEinde->image().swap(picBuffer);
    picEinde->update();
    --HelpPositie;
}

void frmHelp::cmdEindeClick()
{
    tmrVeld.stop();
    close();
}

void frmHelp::closeEvent(QCloseEvent* e)
{
    tmrVeld.stop();
    registry().removeAll(this);
    QWidget::closeEvent(e);
}
