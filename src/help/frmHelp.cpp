#include "help/frmHelp.h"

#include "ui/Looks.h"

#include "help/HelpFile.h"
#include "help/HelpLayout.h"
#include "help/PictureBox.h"
#include "platform/Algemeen.h"
#include "ui/Scale.h"
#include "ui/Twips.h"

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

const QString Title = QStringLiteral("  UITLEG  bij  ") + AppTitle + QStringLiteral(".");
const QString CloseText = QStringLiteral("Sluiten");

constexpr int WindowLeft = 3000; // twips
constexpr int WindowTop = 2400;
constexpr int InnerWidth = 8415;
constexpr int InnerHeight = 4920;
constexpr int FieldHeight = 4215;
constexpr int Interval = 100; // ms

} // namespace

frmHelp::frmHelp(const Folders& folders, QWidget* parent)
    : QWidget(parent), m_folders(folders), m_font(QStringLiteral("Arial"), 12, QFont::Bold),
      m_drawFont(m_font), m_metrics(m_font)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose);
    looks::fill(this, QColor(0xE0, 0xE0, 0xE0));

    // Everything is worked out at design size and drawn at the screen's factor, in device pixels.
    m_s = scale::screenFactor(screen());
    const qreal dpr = devicePixelRatioF();
    m_fieldWidth = twips::toPx(InnerWidth);
    m_fieldHeight = twips::toPx(FieldHeight);
    const QSize field(scale::px(InnerWidth, m_s * dpr), scale::px(FieldHeight, m_s * dpr));
    m_drawFont.setPixelSize(scale::pixels(m_font.pointSizeF(), m_s));
    picEinde = new PictureBox(field, Qt::black, this);
    picEinde->image().setDevicePixelRatio(dpr);
    picEinde->setObjectName(QStringLiteral("picEinde"));
    scale::place(picEinde, 0, 0, InnerWidth, FieldHeight);
    picEinde->setAccessibleName(QStringLiteral("uitleg"));

    picBuffer = QImage(field, QImage::Format_RGB32);
    picBuffer.setDevicePixelRatio(dpr);
    picBackBuffer = QImage(field, QImage::Format_RGB32);
    picBackBuffer.setDevicePixelRatio(dpr);
    picBackBuffer.fill(Qt::black);
    // Measured on the buffer itself, so widths match what is drawn there.
    m_metrics = QFontMetricsF(m_drawFont, &picBuffer);

    cmdEinde = new QPushButton(CloseText, this);
    cmdEinde->setObjectName(QStringLiteral("cmdEinde"));
    scale::place(cmdEinde, 3720, 4320, 1215, 495);
    cmdEinde->setFont(looks::arial(15.75));
    looks::setColour(cmdEinde, QPalette::Button, QColor(0x00, 0xFF, 0xFF));
    connect(cmdEinde, &QPushButton::clicked, this, &frmHelp::cmdEindeClick);

    tmrVeld.setObjectName(QStringLiteral("tmrVeld"));
    connect(&tmrVeld, &QTimer::timeout, this, &frmHelp::tick);

    scale::fix(this, QSize(InnerWidth, InnerHeight));
    registry().append(this);

    if (!Form_Load()) {
        // No help text: nothing will ever scroll, so offer the way out at once.
        HelpRegels.clear();
        HelpAantal = 0;
        HelpPositie = m_fieldHeight;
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

bool frmHelp::Form_Load()
{
    setWindowTitle(Title);
    move(scale::px(WindowLeft, m_s), scale::px(WindowTop, m_s));

    // Preparing the buffer clears it: white text on black.
    picBuffer.fill(Qt::black);

    const auto lines =
        help::readHelpFile(m_folders.programFile(QStringLiteral("Data"), QStringLiteral("Help.txt")));
    if (!lines) return false;
    HelpRegels = *lines;
    HelpAantal = qint16(HelpRegels.size());
    m_lines.clear();
    m_lines.reserve(HelpRegels.size());
    for (const QString& line : std::as_const(HelpRegels)) {
        QStaticText text(line);
        text.setTextFormat(Qt::PlainText);
        text.setPerformanceHint(QStaticText::AggressiveCaching);
        m_lines.append(text);
    }
    m_widths = QList<qreal>(HelpRegels.size(), -1.0);
    picEinde->setAccessibleDescription(HelpRegels.join(QLatin1Char('\n')));

    HelpPositie = m_fieldHeight;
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
    const qreal lineHeight = m_metrics.height() / m_s;
    const qreal boxWidth = m_fieldWidth * m_s;
    const qreal boxHeight = m_fieldHeight;

    QPainter p(&picBuffer);
    p.setFont(m_drawFont);
    const int count = HelpAantal;
    for (int i = 1; i <= count; ++i) {
        const int y = help::lineTop(m_font.pointSize(), i, HelpPositie);
        QRgb colour = help::textColour(y);
        if (help::isEndOfPass(y, i, count)) {
            tmrVeld.stop();
            p.end();
            Form_Load();
            cmdEinde->show();
            // The reload left white text on a cleared (black) buffer.
            colour = qRgb(255, 255, 255);
            p.begin(&picBuffer);
            p.setFont(m_drawFont);
        }
        // A line wholly outside the box would leave no pixel; skip drawing it.
        if (y + 2 * lineHeight < 0 || y - lineHeight > boxHeight || i > m_lines.size()) continue;
        QStaticText& line = m_lines[i - 1];
        if (line.text().isEmpty()) continue;
        qreal& w = m_widths[i - 1];
        if (w < 0) w = m_metrics.horizontalAdvance(line.text());
        p.setPen(QColor(colour));
        p.drawStaticText(QPointF(boxWidth / 2 - w / 2, y * m_s), line);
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
