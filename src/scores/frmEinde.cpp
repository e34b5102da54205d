#include "scores/frmEinde.h"

#include "platform/Algemeen.h"
#include "scores/PhraseLabel.h"
#include "ui/Desktop.h"
#include "ui/ImageControl.h"
#include "ui/Looks.h"
#include "ui/Scale.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>

namespace
{
const QString thanks = QStringLiteral("Bedankt,");
const QString farewell = QStringLiteral("tot een volgende keer !");
// Four phrases, each padded with spaces so that the next one wraps onto a line of its own.
const QString closing = QStringLiteral("Vond je het de moeite waard ?") + QString(18, QLatin1Char(' ')) +
                        QStringLiteral("Fijn zo !") + QString(16, QLatin1Char(' ')) +
                        QStringLiteral("Bedankt voor je moeite en ...") + QString(10, QLatin1Char(' ')) +
                        farewell;
constexpr int endDelay = 3500;

} // namespace

QString frmEinde::thanksText()
{
    return thanks;
}

QString frmEinde::farewellText()
{
    return farewell;
}

frmEinde::frmEinde(const Folders& folders, std::function<void()> endProgram, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_folders(folders),
      m_endProgram(endProgram ? std::move(endProgram) : [] { QCoreApplication::exit(0); })
{
    setObjectName(QStringLiteral("frmEinde"));
    resize(twips::toPx(15630), twips::toPx(10905));
    looks::fill(this, QColor(0xE0, 0xE0, 0xE0));

    imgEinde = new ImageControl(this, true);
    imgEinde->setObjectName(QStringLiteral("imgEinde"));
    imgEinde->setAccessibleName(QStringLiteral("een vogel"));
    scale::place(imgEinde, 3240, 480, 5655, 4695);

    const QColor darkBlue(0x00, 0x00, 0xC0);
    Label2 = new QLabel(thanks, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(looks::arial(20.25, true));
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop); // same top line as the name beside it
    looks::setTextColour(Label2, darkBlue);
    scale::place(Label2, 3960, 5760, 1815, 495);

    lblNaam = new QLabel(DefaultName, this);
    lblNaam->setObjectName(QStringLiteral("lblNaam"));
    lblNaam->setFont(looks::arial(20.25, true));
    lblNaam->setTextFormat(Qt::PlainText); // a typed "<b>" is a name, not markup
    lblNaam->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    looks::setTextColour(lblNaam, QColor(0xFF, 0x00, 0x00));
    scale::place(lblNaam, 5880, 5760, 1590, 480);
    scale::sizeToText(lblNaam);

    Label1 = new PhraseLabel(closing, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(looks::arial(15.75, true));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setWordWrap(true);
    looks::setTextColour(Label1, darkBlue);
    scale::place(Label1, 3960, 6360, 4815, 1455);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(endDelay);
    Timer1->setSingleShot(true); // it ends the program; a second tick has nothing left to do
    connect(Timer1, &QTimer::timeout, this, &frmEinde::Timer1_Timer);

    // The design area: the visible controls with the left and top margin on every side.
    scale::follow(this, QSize(8895 + 3240, 7815 + 480));
}

void frmEinde::Form_Load(const QString& playerName)
{
    setWindowTitle(QStringLiteral("  ") + AppTitle + QStringLiteral("."));
    // The name as typed; only the score file needs it changed.
    lblNaam->setText(nameOrDefault(playerName));
    lblNaam->adjustSize();
    // Without its picture the screen still thanks the player.
    imgEinde->loadPicture(m_folders.programFile(QStringLiteral("Beeld"), QStringLiteral("vogel.gif")));
    Timer1->start();
}

void frmEinde::Timer1_Timer()
{
    m_endProgram();
}

// The goodbye screen ends the program on its own timer; a window manager's close is not heeded.
void frmEinde::closeEvent(QCloseEvent* e)
{
    if (desktop::isCloseRequest(this)) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}
