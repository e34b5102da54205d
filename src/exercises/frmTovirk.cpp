#include "exercises/frmTovirk.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <cstdio>

#include "exercises/Klokken.h"
#include "platform/Dialogs.h"
#include "platform/ImageControl.h"
#include "platform/RandomSource.h"
#include "platform/Schaal.h"
#include "platform/WavPlayer.h"

frmTovirk::frmTovirk(TovirkDiensten diensten, QWidget* parent,
                     const std::function<void(frmTovirk*)>& voorLaden)
    : QWidget(parent), session(*diensten.random, this), tmrTijd2(session.tmrTijd2), m_d(std::move(diensten))
{
    setObjectName(QStringLiteral("frmTovirk"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("- "));
    bouwScherm();

    // The timers are the form's (or its session's) children, so whoever unloads the form can find
    // and stop them.
    tmrTitel.setParent(this);
    tmrTitel.setObjectName(QStringLiteral("tmrTitel"));
    tmrTitel.setInterval(600);
    connect(&tmrTitel, &QTimer::timeout, this, &frmTovirk::tmrTitel_Timer);
    connect(&session, &ExerciseSession::barChanged, prgBar1, &QProgressBar::setValue);
    connect(&session, &ExerciseSession::timedOut, this, &frmTovirk::cmdControleer_Click);

    if (voorLaden) voorLaden(this);
    Load();
    tmrTitel.start();
}

frmTovirk::~frmTovirk() = default;
Instellingen frmTovirk::instellingen() const
{
    Instellingen i;
    i.soort = opt1->isChecked() ? Soort::Cijfers : Soort::Letters;
    i.tegenDeTijd = opt5->isChecked();
    i.aantalOefeningen = opt7->isChecked() ? 10 : opt8->isChecked() ? 20 : 30;
    i.geluid = chkGeluid->isChecked();
    return i;
}

void frmTovirk::Load()
{
    TitelTekst = titel::begin();

    m_d.random->reseedFromClock();
    const int k = m_d.random->oneTo(7);
    const QString start =
        m_d.folders.programFile(QStringLiteral("Beeld"), QStringLiteral("vogelA%1.jpg").arg(k));
    if (!img01->loadPicture(start))
        std::fprintf(stderr, "tovirk: startprent ontbreekt of is onleesbaar: %s\n", qPrintable(start));
    img01->show();
    img02->hide();

    const QString uil = QStringLiteral("Beeld/uil.gif");
    txtAnimGif->setText(uil);
    if (m_d.laadAnimGif) m_d.laadAnimGif(uil);

    // The length and the level are taken from the panel here and only here.
    const Instellingen nu = instellingen();
    txtAantalOef->setText(QString::number(nu.aantalOefeningen));
    lblMaxScore->setText(QStringLiteral("0"));
    lblScore->setText(QStringLiteral("0"));
    VerbergOefening();
    if (m_d.leesGeluid) {
        GoedGeluid = m_d.leesGeluid(QStringLiteral("goed.wav"));
        FoutGeluid = m_d.leesGeluid(QStringLiteral("fout.wav"));
    }
    m_d.random->reseedFromClock();
    session.reset(nu, m_d.random->oneTo(10));
    cmdStarten->show();
    cmdStarten->setEnabled(true);
    cmdStarten->setFocus(); // Space starts, also for a child without a mouse
}

void frmTovirk::VerbergOefening()
{
    imgControle->hide();
    prgBar1->hide();
    for (QLabel* l : lblLetter)
        l->hide();
    txtAntwoord->hide();
    txtAntwoord->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(lblOpdracht), static_cast<QWidget*>(lblOpdracht2),
                       static_cast<QWidget*>(lbl1), static_cast<QWidget*>(lbl2),
                       static_cast<QWidget*>(lblScore), static_cast<QWidget*>(lblMaxScore)})
        w->hide();
    cmdControleer->hide();
    cmdControleer->setEnabled(false);
    cmdOpnieuw->hide();
    cmdOpnieuw->setEnabled(false);
}

void frmTovirk::ToonScorebord()
{
    txtAntwoord->show();
    txtAntwoord->setEnabled(true);
    lbl1->show();
    lbl2->show();
    lblScore->show();
    lblMaxScore->show();
}

void frmTovirk::cmdStarten_Click()
{
    cmdStarten->hide();
    cmdStarten->setEnabled(false);
    img01->hide();
    ToonScorebord();
    VolgendeOefening();
}

void frmTovirk::VolgendeOefening()
{
    cmdControleer->show();
    cmdControleer->setEnabled(true);
    txtAntwoord->clear();
    imgControle->hide();

    const Instellingen nu = instellingen();
    // The session moves the photograph on, arms the clock (its bar back at the minimum) and makes
    // the sequence; the screen shows all three.
    const QString foto = fotoPad(session.serie.fotoHierna());
    if (!img02->loadPicture(foto))
        std::fprintf(stderr, "tovirk: foto ontbreekt of is onleesbaar: %s\n", qPrintable(foto));
    img02->show();
    session.nextExercise(nu);
    if (nu.tegenDeTijd) prgBar1->show();
    toonReeks();

    lblOpdracht->show();
    lblOpdracht2->show();
    txtAntwoord->setEnabled(true);
    geefFocus();
    // The order of the photographs is known: read the next one while the child works on this one.
    QTimer::singleShot(0, this, [this] { img02->laadVooruit(fotoPad(session.serie.fotoHierna())); });
}

QString frmTovirk::fotoPad(int nummer) const
{
    return m_d.folders.programFile(QStringLiteral("Beeld"), QStringLiteral("vogel%1.jpg").arg(nummer));
}

void frmTovirk::toonReeks()
{
    const Reeks& r = session.sequence();
    const Soort s = session.kind();
    lblOpdracht->setText(reeks::opdracht(s));
    lblOpdracht->adjustSize();
    lblOpdracht2->setText(reeks::opdracht2(s));
    lblOpdracht2->adjustSize();
    for (int i = 0; i < 9; ++i) {
        txtOpdracht[std::size_t(i)]->setText(r.tekst(i));
        lblLetter[std::size_t(i)]->setText(r.getoond(i, s));
        lblLetter[std::size_t(i)]->show();
    }
    lblLetter[3]->hide();
}

void frmTovirk::MaakCijferReeks()
{
    session.makeSequence(Soort::Cijfers);
    toonReeks();
}

void frmTovirk::MaakLetterReeks()
{
    session.makeSequence(Soort::Letters);
    toonReeks();
}

void frmTovirk::geefFocus()
{
    // On a hidden screen (the info screen is up) the focus waits until the screen is back.
    if (isVisible() && txtAntwoord->isVisible()) {
        activateWindow();
        txtAntwoord->setFocus();
        m_focusWacht = false;
    } else {
        m_focusWacht = true;
    }
}

void frmTovirk::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    laag->setGeometry(rect());
    schaal::leg(this, schaal::pas(size(), ontwerpGrootte));
}

// A window manager offers a close button and Alt+F4 anyway: such a request takes the door icon's
// way out, once. The closing routine's own close is no request of the window manager's.
void frmTovirk::closeEvent(QCloseEvent* e)
{
    if (!e->spontaneous()) {
        QWidget::closeEvent(e);
        return;
    }
    e->ignore();
    if (m_sluitVraag) return;
    m_sluitVraag = true;
    // Out of the close event: the routine asks its question in a modal box.
    QTimer::singleShot(0, this, [this] {
        if (m_d.sluiten) m_d.sluiten();
        m_sluitVraag = false;
    });
}

void frmTovirk::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Back from the info screen: the exercise's countdown goes on where it was held.
    session.resumeClock();
    // Wait until the window is really back before handing out the focus.
    if (m_focusWacht)
        QTimer::singleShot(0, this, [this] {
            if (m_focusWacht && txtAntwoord->isEnabled()) geefFocus();
        });
}

void frmTovirk::meld(const QString& titel, const QString& tekst, bool uitroep)
{
    if (m_d.dialogs)
        m_d.dialogs->message(this, titel, tekst,
                             uitroep ? Dialogs::Icon::Exclamation : Dialogs::Icon::Information);
}

void frmTovirk::cmdControleer_Click()
{
    cmdControleer->hide();
    cmdControleer->setEnabled(false);
    // The message boxes below are modal, so the panel cannot change while this check runs.
    const Instellingen nu = instellingen();
    const Verdict v = session.check(txtAntwoord->text(), nu); // stops the clock first
    txtAntwoord->setEnabled(false);
    lblMaxScore->setText(QString::number(session.serie.AantalGemaakt()));

    if (nu.geluid && m_d.wavPlayer) m_d.wavPlayer->playSync(v.right ? GoedGeluid : FoutGeluid);
    lblScore->setText(QString::number(session.serie.Punten()));
    imgControle->setPixmap(v.right ? imgGoed->pixmap() : imgFout->pixmap());
    imgControle->show();
    meld(v.message.titel, v.message.tekst, v.message.uitroep);

    if (v.seriesOver) {
        const Melding m = session.endMessage();
        meld(m.titel, m.tekst, m.uitroep);
        cmdOpnieuw->show();
        cmdOpnieuw->setEnabled(true);
        cmdOpnieuw->setFocus();
    } else {
        VolgendeOefening();
    }

    if (m_d.scoreCyclus) m_d.scoreCyclus(session.serie.Punten(), session.serie.Niveau());
}

void frmTovirk::cmdOpnieuw_Click()
{
    Load();
}

void frmTovirk::imgInstellen_Click()
{
    session.stopClock();
    fraInstellen->show();
    fraInstellen2->show();
    fraInstellen3->show();
    fraInstellen4->show();
}

void frmTovirk::cmdInstellen_Click()
{
    fraInstellen->hide();
    fraInstellen2->hide();
    fraInstellen3->hide();
    fraInstellen4->hide();
    Load();
}

void frmTovirk::imgMuziek2_Click()
{
    imgMuziek2->setEnabled(false);
    fraMuziek->show();
    fraMuziek->raise();
}

void frmTovirk::cmdMuziekKeuze_Click()
{
    fraMuziek->hide();
    imgMuziek2->setEnabled(true);
    if (m_d.kiesMuziek) m_d.kiesMuziek();
}

void frmTovirk::tmrTijd2_Timer()
{
    session.tick();
}

void frmTovirk::tmrTitel_Timer()
{
    TitelTekst = titel::roteer(TitelTekst);
    setWindowTitle(TitelTekst);
}
