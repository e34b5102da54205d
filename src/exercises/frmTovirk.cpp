#include "exercises/frmTovirk.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "exercises/Clocks.h"
#include "exercises/Keypad.h"
#include "exercises/KeypadRows.h"
#include "platform/Dialogs.h"
#include "platform/RandomSource.h"
#include "platform/WavPlayer.h"
#include "ui/Desktop.h"
#include "ui/ImageControl.h"
#include "ui/Scale.h"

frmTovirk::frmTovirk(MainScreenServices services, QWidget* parent,
                     const std::function<void(frmTovirk*)>& beforeLoad)
    : QWidget(parent), session(*services.random, this), tmrTijd2(session.tmrTijd2), m_d(std::move(services))
{
    setObjectName(QStringLiteral("frmTovirk"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("- "));
    buildScreen();

    // The timers are the form's (or its session's) children, so whoever unloads the form can find
    // and stop them.
    tmrTitel.setParent(this);
    tmrTitel.setObjectName(QStringLiteral("tmrTitel"));
    tmrTitel.setInterval(600);
    connect(&tmrTitel, &QTimer::timeout, this, &frmTovirk::tmrTitel_Timer);
    connect(&session, &ExerciseSession::barChanged, prgBar1, &QProgressBar::setValue);
    // The check shows modal boxes: it runs as an event of its own, not inside the countdown's tick.
    // "Juist ?" may have been pressed in between, and then that check was the one.
    connect(
        &session, &ExerciseSession::timedOut, this,
        [this] {
            if (session.isTimeUp()) cmdControleer_Click();
        },
        Qt::QueuedConnection);
    followTyping();

    if (beforeLoad) beforeLoad(this);
    Form_Load();
    tmrTitel.start();
}

frmTovirk::~frmTovirk() = default;
Settings frmTovirk::settings() const
{
    Settings i;
    i.kind = opt1->isChecked() ? Kind::Numbers : Kind::Letters;
    i.againstTheClock = opt5->isChecked();
    i.exerciseCount = opt7->isChecked() ? 10 : opt8->isChecked() ? 20 : 30;
    i.sounds = chkGeluid->isChecked();
    return i;
}

void frmTovirk::Form_Load()
{
    TitelTekst = marquee::begin();

    m_d.random->reseedFromClock();
    const int k = m_d.random->oneTo(7);
    const QString start =
        m_d.folders.programFile(QStringLiteral("Beeld"), QStringLiteral("vogelA%1.jpg").arg(k));
    // The photograph and its read-ahead go first, so the start picture is never read beside them.
    img02->hide();
    if (!img01->loadPicture(start))
        std::fprintf(stderr, "tovirk: startprent ontbreekt of is onleesbaar: %s\n", qPrintable(start));
    img01->show();

    const QString owl = QStringLiteral("Beeld/uil.gif");
    txtAnimGif->setText(owl);
    if (m_d.loadAnimGif) m_d.loadAnimGif(owl);

    // The length and the level are taken from the panel here and only here.
    const Settings now = settings();
    txtAantalOef->setText(QString::number(now.exerciseCount));
    lblMaxScore->setText(QStringLiteral("0"));
    lblScore->setText(QStringLiteral("0"));
    VerbergOefening();
    if (m_d.readSound) {
        GoedGeluid = m_d.readSound(QStringLiteral("goed.wav"));
        FoutGeluid = m_d.readSound(QStringLiteral("fout.wav"));
    }
    m_d.random->reseedFromClock();
    session.reset(now, m_d.random->oneTo(10));
    cmdStarten->show();
    cmdStarten->setEnabled(true);
    cmdStarten->setFocus(); // Space starts, also for a child without a mouse
    updateKeypad();
    updateScanning();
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
    if (Dialogs::boxIsUp(this)) return;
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
    m_answerText.clear();
    imgControle->hide();

    const Settings now = settings();
    // The session moves the photograph on, arms the clock (its bar back at the minimum) and makes
    // the sequence; the screen shows all three.
    const QString photo = photoPath(session.series.peekNextPhoto());
    if (!img02->loadPicture(photo))
        std::fprintf(stderr, "tovirk: foto ontbreekt of is onleesbaar: %s\n", qPrintable(photo));
    img02->show();
    session.nextExercise(now);
    if (now.againstTheClock) prgBar1->show();
    showSequence();

    lblOpdracht->show();
    lblOpdracht2->show();
    txtAntwoord->setEnabled(true);
    focusAnswerBox();
    updateExtraTime();
    updateKeypad();
    updateScanning();
    // The order of the photographs is known: read the next one while the child works on this one.
    QTimer::singleShot(0, this, [this] { img02->preloadPicture(photoPath(session.series.peekNextPhoto())); });
}

QString frmTovirk::photoPath(int number) const
{
    return m_d.folders.programFile(QStringLiteral("Beeld"), QStringLiteral("vogel%1.jpg").arg(number));
}

void frmTovirk::showSequence()
{
    const Reeks& r = session.sequence();
    const Kind s = session.kind();
    lblOpdracht->setText(reeks::instruction(s));
    lblOpdracht->adjustSize();
    lblOpdracht2->setText(reeks::instruction2(s));
    lblOpdracht2->adjustSize();
    for (int i = 0; i < 9; ++i) {
        txtOpdracht[std::size_t(i)]->setText(r.text(i));
        lblLetter[std::size_t(i)]->setText(r.shown(i, s));
        lblLetter[std::size_t(i)]->show();
    }
    lblLetter[3]->hide();
}

void frmTovirk::MaakCijferReeks()
{
    session.makeSequence(Kind::Numbers);
    showSequence();
}

void frmTovirk::MaakLetterReeks()
{
    session.makeSequence(Kind::Letters);
    showSequence();
}

void frmTovirk::focusAnswerBox()
{
    // On a hidden screen (the info screen is up) the focus waits until the screen is back.
    if (isVisible() && txtAntwoord->isVisible()) {
        desktop::activate(this);
        txtAntwoord->setFocus();
        m_focusPending = false;
    } else {
        m_focusPending = true;
    }
}

void frmTovirk::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    pictureLayer->setGeometry(rect());
    scale::layOut(this, scale::fit(size(), designSize));
}

// A window manager or compositor offers a close button and Alt+F4 anyway: such a request takes
// the door icon's way out, once. The closing routine's own close is no request.
void frmTovirk::closeEvent(QCloseEvent* e)
{
    if (!desktop::isCloseRequest(this)) {
        QWidget::closeEvent(e);
        return;
    }
    e->ignore();
    // Qt holds a window manager's close back while a modal box is open over the program, but not
    // a Wayland compositor's: the box (the name prompt, an answer, the closing question) goes first.
    if (m_closePending || Dialogs::boxIsUp(this) || QApplication::activeModalWidget()) return;
    m_closePending = true;
    // Out of the close event: the routine asks its question in a modal box.
    QTimer::singleShot(0, this, [this] {
        if (m_d.closeProgram) m_d.closeProgram();
        m_closePending = false;
    });
}

void frmTovirk::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Back from the info screen: the exercise's countdown goes on where it was held.
    session.resumeClock();
    // Wait until the window is really back before handing out the focus.
    if (m_focusPending)
        QTimer::singleShot(0, this, [this] {
            if (m_focusPending && txtAntwoord->isEnabled()) focusAnswerBox();
        });
}

void frmTovirk::showMessage(const QString& title, const QString& text, bool exclamation)
{
    if (m_d.dialogs)
        m_d.dialogs->message(this, title, text,
                             exclamation ? Dialogs::Icon::Exclamation : Dialogs::Icon::Information);
}

void frmTovirk::cmdControleer_Click()
{
    // Once per exercise: not again while its boxes are up, nor once it has been checked.
    if (Dialogs::boxIsUp(this) || !session.awaitsAnswer()) return;
    cmdControleer->hide();
    cmdControleer->setEnabled(false);
    // The message boxes below are modal, so the panel cannot change while this check runs.
    const Settings now = settings();
    const Verdict v = session.check(txtAntwoord->text(), now); // stops the clock first
    txtAntwoord->setEnabled(false);
    lblMaxScore->setText(QString::number(session.series.AantalGemaakt()));

    if (now.sounds && m_d.wavPlayer) m_d.wavPlayer->playSync(v.right ? GoedGeluid : FoutGeluid);
    lblScore->setText(QString::number(session.series.Punten()));
    imgControle->setPixmap(v.right ? imgGoed->pixmap() : imgFout->pixmap());
    imgControle->show();
    showMessage(v.message.title, v.message.text, v.message.exclamation);

    if (v.seriesOver) {
        const Message m = session.endMessage();
        showMessage(m.title, m.text, m.exclamation);
        cmdOpnieuw->show();
        cmdOpnieuw->setEnabled(true);
        cmdOpnieuw->setFocus();
        updateKeypad();
        updateScanning();
    } else {
        VolgendeOefening();
    }

    if (m_d.scoreCycle) m_d.scoreCycle(session.series.Punten(), session.series.Niveau());
}

void frmTovirk::cmdOpnieuw_Click()
{
    if (Dialogs::boxIsUp(this)) return;
    Form_Load();
}

void frmTovirk::imgInstellen_Click()
{
    if (Dialogs::boxIsUp(this)) return;
    session.stopClock();
    fraInstellen->show();
    fraInstellen2->show();
    fraInstellen3->show();
    fraInstellen4->show();
    voiceFrame->show();
    keypadFrame->show();
    updateScanning(); // the parent's turn: the highlight rests
}

void frmTovirk::cmdInstellen_Click()
{
    if (Dialogs::boxIsUp(this)) return;
    fraInstellen->hide();
    fraInstellen2->hide();
    fraInstellen3->hide();
    fraInstellen4->hide();
    voiceFrame->hide();
    keypadFrame->hide();
    Form_Load();
}

void frmTovirk::followTyping()
{
    // What the child types is told as it appears.
    connect(txtAntwoord, &QLineEdit::textEdited, this, [this](const QString& now) {
        const QString before = std::exchange(m_answerText, now);
        const int at = txtAntwoord->cursorPosition();
        if (now.size() == before.size() + 1 && at > 0) emit characterTyped(now.mid(at - 1, 1));
    });
    for (QLabel* cell : lblLetter)
        cell->installEventFilter(this);
}

bool frmTovirk::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease && session.hasExercise() && !Dialogs::boxIsUp(this) &&
        std::find(lblLetter.begin(), lblLetter.end(), watched) != lblLetter.end())
        emit gridClicked();
    return QWidget::eventFilter(watched, e);
}

void frmTovirk::imgMuziek2_Click()
{
    if (Dialogs::boxIsUp(this)) return;
    imgMuziek2->setEnabled(false);
    fraMuziek->show();
    fraMuziek->raise();
    updateScanning();
}

void frmTovirk::cmdMuziekKeuze_Click()
{
    if (Dialogs::boxIsUp(this)) return;
    fraMuziek->hide();
    imgMuziek2->setEnabled(true);
    if (m_d.chooseMusic) m_d.chooseMusic();
    updateScanning();
}

void frmTovirk::setScanSettings(const ScanSettings& settings)
{
    switchAccess->setSettings(settings);
    updateKeypad();
    updateScanning();
}

// A child who scans gets the frame's time to type the answer on top of the clock's, reckoned with
// the switch's settings in force, also when a parent changes them during the exercise.
void frmTovirk::updateExtraTime()
{
    if (session.awaitsAnswer())
        session.setExtraTime(switchAccess->extraTimeMs(keypad::rows(session.kind()), session.expected()));
}

bool frmTovirk::keypadShown() const
{
    return keypad->isVisibleTo(this);
}

// The keypad stands in the photograph's place while an exercise is on screen, when it is asked for
// or the screen is scanned; otherwise the screen is as it always was.
void frmTovirk::updateKeypad()
{
    const bool wanted = keypadCheck->isChecked() || switchAccess->isOn();
    // Asked of the screen's own state, whether or not the window is on screen yet.
    const bool exercise =
        txtAntwoord->isVisibleTo(this) && session.hasExercise() && !cmdOpnieuw->isVisibleTo(this);
    if (wanted && exercise) {
        keypad->setKind(session.kind());
        // In front of the photograph's layer, behind the settings panel made after it.
        keypad->show();
        img02->hide();
    } else if (keypadShown()) {
        // The photograph comes back where the keypad stood.
        keypad->hide();
        if (session.hasExercise()) img02->show();
    }
}

// What can be chosen now: "Starten" before a series, the keypad's rows and "Juist ?" while an
// exercise waits, "Nog eens" after a series.
SwitchAccess::Groups frmTovirk::scanStops() const
{
    const auto up = [this](const QWidget* w) { return w->isVisibleTo(this) && w->isEnabled(); };
    if (up(cmdStarten)) return {{cmdStarten}};
    if (up(cmdOpnieuw)) return {{cmdOpnieuw}};
    if (!keypadShown() || !cmdControleer->isEnabled()) return {};
    SwitchAccess::Groups groups;
    for (const QList<QPushButton*>& row : keypad->rows())
        groups << QList<QAbstractButton*>(row.begin(), row.end());
    groups << QList<QAbstractButton*>{cmdControleer};
    return groups;
}

void frmTovirk::updateScanning()
{
    switchAccess->update();
}

// A tile types as a key does: into the answer box at its cursor, told as typed. Not while the
// answer is being checked, nor behind a box.
void frmTovirk::typeKey(const QString& key)
{
    if (!txtAntwoord->isVisibleTo(this) || !txtAntwoord->isEnabled() || Dialogs::boxIsUp(this)) return;
    const bool erase = key == keypad::EraseKey;
    const QChar c = key.isEmpty() ? QChar() : key.front();
    const int code = erase          ? int(Qt::Key_Backspace)
                     : c.isDigit()  ? int(Qt::Key_0) + c.digitValue()
                     : c.isLetter() ? int(Qt::Key_A) + (c.toLower().unicode() - u'a')
                                    : 0;
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, erase ? QString() : key);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, erase ? QString() : key);
    QCoreApplication::sendEvent(txtAntwoord, &press);
    QCoreApplication::sendEvent(txtAntwoord, &release);
}

void frmTovirk::tmrTijd2_Timer()
{
    session.tick();
}

void frmTovirk::tmrTitel_Timer()
{
    TitelTekst = marquee::rotate(TitelTekst);
    setWindowTitle(TitelTekst);
}
