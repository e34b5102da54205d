#include "app/frmGebruik.h"

#include "app/MakerInfo.h"
#include "history/ParentView.h"
#include "platform/Dialogs.h"
#include "platform/LinkOpener.h"
#include "platform/RandomSource.h"
#include "ui/Desktop.h"
#include "ui/ImageControl.h"
#include "ui/Looks.h"
#include "ui/PictureFile.h"
#include "ui/Scale.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QUrlQuery>

static void initInfoResources()
{
    Q_INIT_RESOURCE(info);
}

namespace
{

const QString Title = QStringLiteral("   QUERNO - Uw partner in educatieve software");
const QString EmailText = QStringLiteral("E-mail : ");
const QString WebsiteText = QStringLiteral("Website : ");
const QString TermsTitle = QStringLiteral("GEBRUIKSOVEREENKOMST");
const QString AcceptText = QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord");
const QString ClassModeTerms = QStringLiteral(
    "3. Je antwoorden gaan ook naar de server van de school\n"
    "Deze computer staat in klasmodus, voor klas \"%1\". De naam van de speler en elk antwoord worden op "
    "deze computer bewaard en ook naar de server van de school gestuurd, zodat het kind op elke computer "
    "van de klas verder oefent waar het was. Tovirk stuurt ze nergens anders heen. Wie op een computer van "
    "de klas \"Voor ouders\" opent, ziet hoe elk kind van de klas vooruitgaat; daar kan hij de gegevens van "
    "een kind ook wissen, hier en, waar de school het toestaat, op de server. De scores van de top-10 "
    "blijven op deze computer.");
const QString MailSubject = QStringLiteral("Een bedenking, een vraagje, ... voor QUERNO.");

QUrl mailLink()
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(maker::Email);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), MailSubject);
    url.setQuery(query);
    return url;
}

// A push button whose caption wraps onto a second line when it is wider than the button.
// The caption stays the button's own text, so its access key and accessible name still work.
class WrappingButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        p.drawControl(QStyle::CE_PushButton, option);
        const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this);
        p.drawItemText(rect().adjusted(margin, 0, -margin, 0),
                       Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(), isEnabled(),
                       text(), QPalette::ButtonText);
    }
};

// A 32 x 32 pointer with its hot spot at 13,5, taken from a picture drawn at four times that size:
// every fourth pixel gives it back crisp, and a HiDPI screen gets twice as many.
QCursor handCursor(qreal dpr)
{
    const QPixmap large = picturefile::read(QStringLiteral(":/info/hand.png"));
    if (large.isNull()) return QCursor(Qt::PointingHandCursor);
    const int side = qRound(32 * dpr);
    QPixmap hand = large.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    hand.setDevicePixelRatio(dpr);
    return QCursor(hand, 13, 5);
}

} // namespace

void frmGebruik::initResources()
{
    initInfoResources();
}

frmGebruik::frmGebruik(LinkOpener& opener, QWidget* mainScreen, std::shared_ptr<AnswerStore> answers,
                       QWidget* parent)
    : QWidget(parent), m_opener(opener), m_mainScreen(mainScreen), m_answers(std::move(answers)),
      m_dialogs(std::make_shared<QtDialogs>()), m_random(std::make_unique<ClockRandom>())
{
    initResources();
    setObjectName(QStringLiteral("frmGebruik"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Title);
    resize(twips::toPx(16020), twips::toPx(10110));
    looks::fill(this, QColor(0xE0, 0xE0, 0xE0));

    const QColor blue(0x00, 0x00, 0xFF);
    const QColor red(0xFF, 0x00, 0x00);

    imgQuerno = new ImageControl(this);
    imgQuerno->setObjectName(QStringLiteral("imgQuerno"));
    imgQuerno->loadPicture(QStringLiteral(":/info/logo.png"));
    imgQuerno->setAccessibleName(QStringLiteral("logo van QUERNO"));
    scale::place(imgQuerno, 360, 240, 3240, 2220);

    lblEmail = looks::label(this, QStringLiteral("lblEmail"), EmailText, looks::arial(12, true), blue);
    scale::place(lblEmail, 3840, 240, 1095, 375);
    lblMail = looks::label(this, QStringLiteral("lblMail"), maker::Email, looks::arial(12, true, true), blue);
    scale::place(lblMail, 5760, 240, 3255, 375);
    lblWebsite = looks::label(this, QStringLiteral("lblWebsite"), WebsiteText, looks::arial(12, true), blue);
    scale::place(lblWebsite, 3840, 1680, 1455, 375);
    lblURL = looks::label(this, QStringLiteral("lblURL"), maker::Website, looks::arial(12, true, true), blue);
    scale::place(lblURL, 5760, 1680, 3735, 375);
    lblGebruik =
        looks::label(this, QStringLiteral("lblGebruik"), TermsTitle, looks::arial(14.25, true, true), red);
    scale::place(lblGebruik, 360, 2760, 4455, 495);

    const QCursor hand = handCursor(devicePixelRatioF());
    for (QLabel* link : {lblMail, lblURL}) {
        link->setCursor(hand);
        link->installEventFilter(this);
    }
    lblMail->setAccessibleDescription(QStringLiteral("stuur een e-mail"));
    lblURL->setAccessibleDescription(QStringLiteral("open de website"));

    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    scale::place(Text2, 360, 3360, 11535, 3735);
    Text2->setPlainText(terms());
    // Locked: it scrolls and its text can be selected and copied, but not changed.
    Text2->setReadOnly(true);
    Text2->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    looks::setColour(Text2, QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
    Text2->setAccessibleName(TermsTitle.toLower());

    cmdSluit = new WrappingButton(AcceptText, this);
    cmdSluit->setObjectName(QStringLiteral("cmdSluit"));
    cmdSluit->setFont(looks::arial(9.75, true));
    scale::place(cmdSluit, 4680, 7440, 3375, 615);
    connect(cmdSluit, &QPushButton::clicked, this, &frmGebruik::cmdSluitClick);

    // In the free corner under the terms, right-aligned with them: nothing else moves.
    parentsButton = new QPushButton(QStringLiteral("Voor &ouders"), this);
    parentsButton->setObjectName(QStringLiteral("parentsButton"));
    parentsButton->setFont(looks::arial(9.75, true));
    scale::place(parentsButton, 9840, 7440, 2055, 615);
    parentsButton->setEnabled(m_answers != nullptr);
    connect(parentsButton, &QPushButton::clicked, this, &frmGebruik::parentsClick);

    // The design area: the visible controls with the left and top margin on every side.
    scale::follow(this, QSize(11895 + 360, 8055 + 240));
}

bool frmGebruik::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease && (watched == lblMail || watched == lblURL)) {
        const auto* me = static_cast<QMouseEvent*>(e);
        auto* label = static_cast<QLabel*>(watched);
        if (me->button() == Qt::LeftButton && label->rect().contains(me->position().toPoint())) {
            if (watched == lblMail)
                lblMailClick();
            else
                lblURLClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

// No mail program or browser: the opener says so, and the screen simply stays as it is.
void frmGebruik::lblMailClick()
{
    m_opener.open(mailLink());
}

void frmGebruik::lblURLClick()
{
    m_opener.open(QUrl(maker::Website));
}

frmGebruik::~frmGebruik() = default;

QString frmGebruik::terms(const QString& klas)
{
    QFile file(QStringLiteral(":/info/gebruiksovereenkomst.txt"));
    QString text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    if (klas.isEmpty()) return text;
    // The paragraph that says the data stays here, up to the blank line after it.
    const qsizetype from = text.indexOf(QStringLiteral("\n3. "));
    const qsizetype to = from < 0 ? -1 : text.indexOf(QStringLiteral("\n\n"), from + 1);
    const QString inClass = ClassModeTerms.arg(klas);
    if (to < 0) return text + QLatin1Char('\n') + inClass;
    return text.replace(from + 1, to - from - 1, inClass);
}

void frmGebruik::setClass(const QString& klas)
{
    Text2->setPlainText(terms(klas));
}

void frmGebruik::parentsClick()
{
    if (m_answers && !Dialogs::boxIsUp(this))
        ParentView::openBehindGate(this, m_answers, m_dialogs, *m_random, m_parentPages);
}

// Not while the grown-ups' gate waits over the screen: the gate is answered first.
void frmGebruik::cmdSluitClick()
{
    if (Dialogs::boxIsUp(this)) return;
    if (m_mainScreen) m_mainScreen->show();
    desktop::closeWindow(this);
}

// A window manager's close button or Alt+F4 does what the accept button does; without it the
// main screen would stay hidden and the program would end with its last visible window.
void frmGebruik::closeEvent(QCloseEvent* e)
{
    if (desktop::isCloseRequest(this) && Dialogs::boxIsUp(this)) {
        e->ignore();
        return;
    }
    if (desktop::isCloseRequest(this) && m_mainScreen) m_mainScreen->show();
    QWidget::closeEvent(e);
}
