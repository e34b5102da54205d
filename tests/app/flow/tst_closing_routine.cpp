// The way out: the closing question, then the top-10 or goodbye screen, help screens closed, the
// main screen unloaded, the program ended by the goodbye timer.
#include "app/ClosingRoutine.h"
#include "platform/Algemeen.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreKeeper.h"
#include "scores/ScoreScreens.h"
#include "scores/frmEinde.h"
#include "scores/frmScores1.h"
#include "support/ScriptedDialogs.h"
#include "support/VisibleWindows.h"
#include "ui/Desktop.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Runs closeProgram against a temporary score folder and a plain widget in the main screen's
// place, both made anew for each test. The callback handed to ScoreScreens only counts in m_ended,
// so a test can see the program being ended without the test run stopping.
class tst_ClosingRoutine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void asksTheClosingQuestion();
    void noShowsGoodbyeAndEndsProgram();
    void yesAfterAnswersShowsTheFileAsWritten();
    void yesWithoutAnswersReadsTheFileNow();
    void helpScreensCloseOnceAnswered_data();
    void helpScreensCloseOnceAnswered();
    void programLivesOnWithTheNextScreen_data();
    void programLivesOnWithTheNextScreen();
    void realQuestionBoxAnsweredNo();

private:
    // Both entries name the same temporary folder, so the scores a test writes land in the copy at
    // dataFile() and not in the fixture.
    Folders folders() const { return Folders{m_dir->path(), m_dir->path()}; }
    QString dataFile() const { return m_dir->filePath(QStringLiteral("Data/scores1.dat")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    // A QPointer turns null when its widget is deleted. That is how the tests see the main screen
    // unloaded, and why cleanup() can delete it whether or not the routine already did.
    QPointer<QWidget> m_main;
    QPointer<QTimer> m_countdown;
    int m_ended = 0;
};

void tst_ClosingRoutine::initTestCase()
{
    desktop::prepare(*qApp);
}

void tst_ClosingRoutine::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // QFile::copy does not create folders, so Data has to exist before the fixture is copied into
    // it.
    QDir(m_dir->path()).mkpath(QStringLiteral("Data"));
    QFile::copy(QStringLiteral(TOVIRK_FIXTURES_DIR "/scores/top10.dat"), dataFile());
    // The copy takes over the fixture's permissions, which may be read-only; the score cycles have
    // to write to it.
    QFile(dataFile()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // One test object serves all the tests, so the count would otherwise carry over from the one
    // before.
    m_ended = 0;
    // A stand-in for the main screen with a running timer, as the countdown and title marquee run.
    m_main = new QWidget;
    m_main->setObjectName(QStringLiteral("frmTovirk"));
    // As a child of the main widget the timer is deleted along with it.
    m_countdown = new QTimer(m_main);
    m_countdown->start(1000);
    m_main->show();
}

void tst_ClosingRoutine::cleanup()
{
    delete m_main.data();
    // Outside a running event loop deleteLater() stays pending, so it is carried out here; a null
    // receiver means every object. A window left over would turn up in the next test's list of
    // visible windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Reads into a table of its own, so a comparison with it shows what is on disk and not what a
// screen or keeper holds in memory.
static QStringList freshRead(const QString& path)
{
    ScoreTable t;
    scorefile::read(path, t);
    return t.lines();
}

static QStringList items(const QListWidget* l)
{
    QStringList s;
    for (int i = 0; i < l->count(); ++i)
        s << l->item(i)->text();
    return s;
}

void tst_ClosingRoutine::asksTheClosingQuestion()
{
    ScoreScreens screens(folders(), [&] { ++m_ended; });
    ScriptedDialogs dialogs;
    // The answer is queued beforehand because closeProgram asks and acts on the reply within the
    // one call.
    dialogs.answers.enqueue(Dialogs::Answer::No);

    closeProgram(m_main, dialogs, screens, {});

    QCOMPARE(dialogs.calls.size(), 1);
    QCOMPARE(dialogs.calls[0].title, QStringLiteral("EINDE van Tovirk."));
    QCOMPARE(dialogs.calls[0].text, QStringLiteral("Wil je de 10 hoogste scores zien ?"));
    QCOMPARE(dialogs.calls[0].icon, Dialogs::Icon::Information);
    QCOMPARE(dialogs.calls[0].buttons, Dialogs::Buttons::YesNo);
}

void tst_ClosingRoutine::noShowsGoodbyeAndEndsProgram()
{
    ScoreScreens screens(folders(), [&] { ++m_ended; });
    ScriptedDialogs dialogs;
    dialogs.answers.enqueue(Dialogs::Answer::No);

    closeProgram(m_main, dialogs, screens, {});

    QVERIFY(screens.goodbye().isVisible());
    QVERIFY(!screens.scores1Loaded());
    QVERIFY(!m_main->isVisible());
    QVERIFY(!m_countdown->isActive()); // stops at once, not when the deferred delete comes round
    // Carries out the main screen's pending deletion; the checks above hold before it, the null
    // pointer only after it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_main.isNull());
    QCOMPARE(visibleWindowNames(), QStringList{QStringLiteral("frmEinde")});

    QTimer* t = screens.goodbye().Timer1;
    QVERIFY(t->isActive());
    QCOMPARE(t->interval(), 3500);
    QCOMPARE(m_ended, 0);
    // Calls the timer's handler directly instead of waiting 3.5 seconds. The count going from 0 to
    // 1 shows that this handler ends the program, and that nothing did so earlier.
    screens.goodbye().Timer1_Timer();
    QCOMPARE(m_ended, 1);
}

void tst_ClosingRoutine::yesAfterAnswersShowsTheFileAsWritten()
{
    ScoreScreens screens(folders(), [&] { ++m_ended; });
    ScoreKeeper keeper(folders(), screens);
    QString name = QStringLiteral("Piet");
    for (int points : {3, 6, 9, 19, 19})
        keeper.cycle(name, points, 1);
    // Taken before closing, so the address can be compared afterwards: a screen loaded afresh
    // would not be this one.
    frmScores1* loaded = &screens.scores1();
    ScriptedDialogs dialogs;
    dialogs.answers.enqueue(Dialogs::Answer::Yes);

    closeProgram(m_main, dialogs, screens, {});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(&screens.scores1(), loaded); // the instance the cycles kept filled
    QVERIFY(loaded->isVisible());
    QCOMPARE(items(loaded->lstScores), freshRead(dataFile()));
    // 3 and 6 do not beat row 10; 9 enters, and 19 twice (the second below the first).
    QCOMPARE(items(loaded->lstScores).filter(QRegularExpression(QStringLiteral("^\\d+\\. ?Piet "))).size(),
             3);
    QVERIFY(!screens.goodbyeLoaded());
    QVERIFY(m_main.isNull());
    QCOMPARE(visibleWindowNames(), QStringList{QStringLiteral("frmScores1")});

    // Closing the top-10 is the second half of the way out: the goodbye screen must follow with
    // its timer running.
    QTest::keyClick(loaded->cmdSluiten, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(visibleWindowNames(), QStringList{QStringLiteral("frmEinde")});
    QVERIFY(screens.goodbye().Timer1->isActive());
}

void tst_ClosingRoutine::yesWithoutAnswersReadsTheFileNow()
{
    ScoreScreens screens(folders(), [&] { ++m_ended; });
    ScriptedDialogs dialogs;
    dialogs.answers.enqueue(Dialogs::Answer::Yes);
    // With no screen loaded beforehand, the rows checked below must have been read during the
    // closing.
    QVERIFY(!screens.scores1Loaded());

    closeProgram(m_main, dialogs, screens, {});

    QVERIFY(screens.scores1().isVisible());
    QCOMPARE(items(screens.scores1().lstScores), freshRead(dataFile()));
    QCOMPARE(screens.scores1().windowTitle(), QStringLiteral("  Tovirk  -  DE TOP 10."));
}

void tst_ClosingRoutine::helpScreensCloseOnceAnswered_data()
{
    QTest::addColumn<bool>("yes");
    // The object name of the one window that may still be visible at the end.
    QTest::addColumn<QString>("left");
    QTest::newRow("Yes") << true << "frmScores1";
    QTest::newRow("No") << false << "frmEinde";
}

void tst_ClosingRoutine::helpScreensCloseOnceAnswered()
{
    QFETCH(bool, yes);
    QFETCH(QString, left);
    ScoreScreens screens(folders(), [&] { ++m_ended; });
    QWidget help1, help2;
    help1.setObjectName(QStringLiteral("frmHelp"));
    help2.setObjectName(QStringLiteral("frmHelp"));
    help1.show();
    help2.show();
    ScriptedDialogs dialogs;
    dialogs.answers.enqueue(yes ? Dialogs::Answer::Yes : Dialogs::Answer::No);
    bool openWhileAsked = false;
    // Runs while the question is being asked, the only moment to see that both help screens are
    // still open then.
    dialogs.onCall = [&](const DialogCall&) { openWhileAsked = help1.isVisible() && help2.isVisible(); };
    int closes = 0;

    // Counts its calls, since closing an already closed window again would not show in the list of
    // visible windows.
    closeProgram(m_main, dialogs, screens, [&] {
        ++closes;
        help1.close();
        help2.close();
    });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(openWhileAsked);
    QCOMPARE(closes, 1);
    QCOMPARE(visibleWindowNames(), QStringList{left});
}

// Closing the main screen must not count as the last window closing, which would end the program
// before the child sees the next screen. Qt only acts on that inside the application's own event
// loop, so the routine runs there, as after a click, and the loop must still be running later.
void tst_ClosingRoutine::programLivesOnWithTheNextScreen_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("thenClose");
    QTest::addColumn<QString>("left");
    QTest::newRow("Yes: the top-10") << true << false << "frmScores1";
    QTest::newRow("Yes, then its Sluiten: goodbye") << true << true << "frmEinde";
    QTest::newRow("No: goodbye") << false << false << "frmEinde";
}

void tst_ClosingRoutine::programLivesOnWithTheNextScreen()
{
    QFETCH(bool, yes);
    QFETCH(bool, thenClose);
    QFETCH(QString, left);
    ScoreScreens screens(folders(), [&] { ++m_ended; });
    ScriptedDialogs dialogs;
    dialogs.answers.enqueue(yes ? Dialogs::Answer::Yes : Dialogs::Answer::No);
    // Without this setting the program would live on whatever the routine did, and the test would
    // prove nothing.
    QVERIFY(QApplication::quitOnLastWindowClosed());
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);

    // After the last step the loop runs on a while; a quit would have come by then.
    constexpr int stillRunning = 42;
    QTimer enough;
    enough.setSingleShot(true);
    // Far below the goodbye timer's 3500 ms, so that timer cannot fire first and m_ended stays 0.
    enough.setInterval(300);
    // A code of its own tells the two endings apart: a quit makes exec() return 0, this timer
    // makes it return 42.
    connect(&enough, &QTimer::timeout, [] { QCoreApplication::exit(stillRunning); });
    // A zero timer set before exec() fires once the loop is running, so closeProgram is called
    // from inside it.
    QTimer::singleShot(0, this, [&] {
        closeProgram(m_main, dialogs, screens, {});
        if (!thenClose) {
            enough.start();
            return;
        }
        // The click waits for a later turn of the loop, after closeProgram has returned. With the
        // top-10 screen as context, the call is dropped should that screen be gone by then.
        QTimer::singleShot(0, &screens.scores1(), [&] {
            screens.scores1().cmdSluiten->click();
            enough.start();
        });
    });

    QCOMPARE(QApplication::exec(), stillRunning);
    QCOMPARE(lastClosed.count(), 0);
    QVERIFY(m_main.isNull());
    QCOMPARE(visibleWindowNames(), QStringList{left});
    QCOMPARE(m_ended, 0); // the goodbye screen's own timer has not run out yet
}

// Once through the real message box, to prove the wiring: answered No by a click.
void tst_ClosingRoutine::realQuestionBoxAnsweredNo()
{
    ScoreScreens screens(folders(), [&] { ++m_ended; });
    QtDialogs dialogs;
    QString title, text;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        // Gives null until the box is up, in which case the next tick, 10 ms later, tries again.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // Title and text are copied before the click, because the box may be gone once it is
            // answered; they are compared after the routine returns.
            poll.stop();
            title = box->windowTitle();
            text = box->text();
            box->button(QMessageBox::No)->click();
        }
    });
    // Has to run before closeProgram, which does not return until the box is answered. The modal
    // box runs an event loop of its own, and the timer fires in that.
    poll.start(10);

    closeProgram(m_main, dialogs, screens, {});

    QCOMPARE(title, QStringLiteral("EINDE van Tovirk."));
    QCOMPARE(text, QStringLiteral("Wil je de 10 hoogste scores zien ?"));
    QVERIFY(screens.goodbye().isVisible());
    QVERIFY(!screens.scores1Loaded());
}

QTEST_MAIN(tst_ClosingRoutine)
#include "tst_closing_routine.moc"
