// The program from the splash on: start-up order, the name, and the ways between the screens.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "app/Tovirk.h"
#include "app/frmGebruik.h"
#include "app/frmIntro.h"
#include "help/frmHelp.h"
#include "history/AnswerStore.h"
#include "history/ChildPractice.h"
#include "media/frmMuziek.h"
#include "platform/Algemeen.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreScreens.h"
#include "scores/frmEinde.h"
#include "support/RecordingMusicPlayer.h"
#include "support/ScriptedDialogs.h"
#include "support/TestAssets.h"
#include "support/VisibleWindows.h"
#include "ui/Desktop.h"
#include "ui/ImageControl.h"

class tst_Startup : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestAssets> m_assets;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<RecordingMusicPlayer> m_musicPlayer; // outlives the program that uses it
    std::unique_ptr<Tovirk> m_app;
    int m_stopped = 0;

    Tovirk::Services services()
    {
        Tovirk::Services d;
        d.folders = m_assets->folders();
        d.dialogs = &m_dialogs;
        d.endProgram = [this] { ++m_stopped; };
        return d;
    }

    // The program with a music player that records what it is asked to do.
    void withRecordingPlayer()
    {
        m_musicPlayer = std::make_unique<RecordingMusicPlayer>();
        Tovirk::Services d = services();
        d.musicPlayer = m_musicPlayer.get();
        m_app = std::make_unique<Tovirk>(d);
    }

    void startUp(const QString& name = QStringLiteral("Anna"))
    {
        m_dialogs.inputs.enqueue(name);
        m_app->start();
        m_app->startUp();
        QVERIFY(m_app->mainScreen());
        QVERIFY(QTest::qWaitForWindowExposed(m_app->mainScreen()));
    }

private slots:
    void initTestCase() { desktop::prepare(*qApp); }

    void init()
    {
        m_assets = std::make_unique<TestAssets>();
        m_dialogs.calls.clear();
        m_dialogs.inputs.clear();
        m_dialogs.onCall = nullptr;
        m_stopped = 0;
        m_app = std::make_unique<Tovirk>(services());
    }

    void cleanup()
    {
        frmHelp::closeAll();
        m_app.reset();
        m_musicPlayer.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void splashFirstThenMainScreenThenName()
    {
        m_app->start();
        QVERIFY(m_app->intro()->isVisible());
        QCOMPARE(m_app->intro()->size(), QSize(447, 342));
        QCOMPARE(m_app->intro()->Timer1.interval(), 3000);
        QVERIFY(m_app->intro()->Timer1.isActive());
        QVERIFY(!m_app->mainScreen());
        // The logo is held at its box's size, not at its own four times as large.
        const ImageControl* logo = m_app->intro()->imgQuerno;
        QCOMPARE(logo->pixmap().size(), logo->contentsRect().size() * logo->devicePixelRatio());

        bool mainScreenShown = false, introStillOpen = false, musicPlaying = false;
        m_dialogs.onCall = [&](const DialogCall&) {
            mainScreenShown = m_app->mainScreen() && m_app->mainScreen()->isVisible() &&
                              (m_app->mainScreen()->windowState() & Qt::WindowMaximized);
            introStillOpen = m_app->intro() && m_app->intro()->isVisible();
            musicPlaying = m_app->musicHost()->MediaPlayer1.playState() == 2;
        };
        m_dialogs.inputs.enqueue("Anna");
        QTRY_VERIFY_WITH_TIMEOUT(m_app->mainScreen() != nullptr, 5000); // the splash timer's own tick
        QVERIFY(mainScreenShown && introStillOpen && musicPlaying);
        QCOMPARE(m_dialogs.calls.size(), 1);
        QVERIFY(m_dialogs.calls[0].isInput);
        QCOMPARE(m_dialogs.calls[0].title, QString("JE NAAM IS ..."));
        QCOMPARE(m_dialogs.calls[0].text, QString("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                                                  "Gebruik in dit scherm even de knop 'HELP'\r\n"
                                                  "voor iets meer uitleg bij dit programma."));
        QTRY_VERIFY(!m_app->intro()); // closed and gone
        QVERIFY(!m_app->musicHost()->isVisible());
        QCOMPARE(m_app->SpelerNaam(), QString("Anna"));
    }

    // A splash that is never painted (a compositor keeping it out of sight) still lets the voice
    // load well before the name prompt, which it is to read.
    void voiceLoadsWhenTheSplashNeverPaints()
    {
        struct NoPaint : QObject {
            bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::Paint; }
        } noPaint;
        bool firstFrame = false;
        m_app->start();
        m_app->intro()->installEventFilter(&noPaint);
        connect(m_app->intro(), &frmIntro::firstFrameShown, this, [&] { firstFrame = true; });
        QTRY_VERIFY_WITH_TIMEOUT(m_app->narrator().isAvailable(), 2000);
        QVERIFY(!firstFrame);
        QVERIFY(!m_app->mainScreen()); // the name prompt comes later
    }

    // With "op maat" on for the child, its exercises come from what it misses: Cas, who knows every
    // number but 13, meets 13 far more often than a draw would bring it (once in twelve).
    void practiceAimedAtTheChild()
    {
        {
            AnswerStore seed(AnswerStore::pathBeside(scorefile::path(m_assets->folders())));
            // An hour ago: after a long pause the values known before would come first, as a check.
            QDateTime at = QDateTime::currentDateTime().addSecs(-3600);
            int position = 0;
            for (int round = 0; round < 4; ++round)
                for (int v = 4; v <= 15; ++v) {
                    Answer a;
                    a.kind = Kind::Numbers;
                    a.sequence = reeks::make(v + 5);
                    a.right = v != 13;
                    a.at = at = at.addSecs(30);
                    QVERIFY(seed.record(QStringLiteral("Cas"), a, ++position % 10 + 1));
                }
            QVERIFY(seed.setAdaptive(QStringLiteral("Cas"), true));
        }
        startUp(QStringLiteral("Cas"));
        frmTovirk* screen = m_app->mainScreen();
        screen->opt1->setChecked(true);
        screen->cmdInstellen_Click();
        QTest::mouseClick(screen->cmdStarten, Qt::LeftButton);
        int thirteens = 0;
        for (int n = 0; n < 10; ++n) {
            const QString asked = screen->lblLetter[3]->text();
            thirteens += asked == QLatin1String("13");
            screen->txtAntwoord->setText(asked == QLatin1String("13") ? QStringLiteral("?") : asked);
            QTest::mouseClick(screen->cmdControleer, Qt::LeftButton);
        }
        QVERIFY2(thirteens >= 3, qPrintable(QString::number(thirteens)));
        QCOMPARE(m_app->practice()->model(Kind::Numbers).answered(), 58);
    }

    void nameRules_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("name");
        QTest::newRow("Annuleren of leeg") << ""
                                           << "vriendje";
        QTest::newRow("een spatie") << " "
                                    << " ";
        QTest::newRow("20 tekens") << "Maximiliaan-Alexandr"
                                   << "Maximiliaan-Alexandr";
        QTest::newRow("500 tekens") << QString(500, 'x') << QString(500, 'x');
        QTest::newRow("met aanhalingsteken") << "Jan \"de Kat\""
                                             << "Jan \"de Kat\"";
    }
    void nameRules()
    {
        QFETCH(QString, answer);
        QFETCH(QString, name);
        startUp(answer);
        QCOMPARE(m_app->SpelerNaam(), name);
        // The goodbye screen thanks the same name.
        QCOMPARE(m_app->scoreScreens().goodbye().lblNaam->text(), name);
    }

    // A write cut short in an earlier run left its temporary file; the next start clears it away
    // and keeps what is not ours.
    void startUpClearsLeftoversOfTheScoreWriter()
    {
        const QString data = m_assets->filePath(QStringLiteral("Data"));
        for (const char* name : {".scores1.dat.AbCdEf", ".scores1.dat.keep"}) {
            QFile f(data + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("\"half\",1");
        }
        startUp();
        QVERIFY(!QFile::exists(data + QStringLiteral("/.scores1.dat.AbCdEf")));
        QVERIFY(QFile::exists(data + QStringLiteral("/.scores1.dat.keep")));
        QVERIFY(QFile::exists(data + QStringLiteral("/scores1.dat")));
    }

    void infoScreenKeepsTheSeriesAsItWas()
    {
        startUp();
        frmTovirk* mainScreen = m_app->mainScreen();
        QTest::mouseClick(mainScreen->cmdStarten, Qt::LeftButton);
        mainScreen->txtAntwoord->setText(mainScreen->lblLetter[3]->text());
        QTest::mouseClick(mainScreen->cmdControleer, Qt::LeftButton);
        const QString exercise = mainScreen->lblLetter[0]->text();
        const int points = mainScreen->session.series.Punten();

        mainScreen->imgInfo->clicked();
        frmGebruik* info = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* g = qobject_cast<frmGebruik*>(w); g && g->isVisible()) info = g;
        QVERIFY(info);
        // QVERIFY returned above if info was null; the analyzer cannot see into QTest::qVerify.
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
        QVERIFY(info->windowState() & Qt::WindowMaximized);
        QVERIFY(!mainScreen->isVisible());

        QTest::mouseClick(info->cmdSluit, Qt::LeftButton);
        QVERIFY(mainScreen->isVisible());
        QCOMPARE(mainScreen->lblLetter[0]->text(), exercise);
        QCOMPARE(mainScreen->session.series.Punten(), points);
        QVERIFY(mainScreen->cmdControleer->isVisible());
    }

    // Against the clock, the info screen holds the countdown: nothing is judged behind it, and
    // back on the main screen the same exercise's countdown goes on from where it stood.
    void infoScreenHoldsTheCountdown()
    {
        startUp();
        frmTovirk* mainScreen = m_app->mainScreen();
        mainScreen->opt5->setChecked(true);
        mainScreen->session.setTickInterval(20);
        m_dialogs.calls.clear(); // the name prompt
        bool away = false;       // the info icon clicked right after the bar showed 2
        connect(&mainScreen->session, &ExerciseSession::barChanged, this, [&](int v) {
            if (v == 2 && !away) mainScreen->imgInfo->clicked();
            away = away || v == 2;
        });
        QTest::mouseClick(mainScreen->cmdStarten, Qt::LeftButton);
        QTRY_VERIFY(away);
        const int counter = *mainScreen->session.TijdTeller;
        const QString exercise = mainScreen->lblLetter[0]->text();
        QTest::qWait(400); // far past the time-out, had the clock run on
        QVERIFY(m_dialogs.calls.isEmpty());
        QCOMPARE(mainScreen->session.series.AantalGemaakt(), 0);
        QCOMPARE(*mainScreen->session.TijdTeller, counter);

        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* g = qobject_cast<frmGebruik*>(w); g && g->isVisible())
                QTest::mouseClick(g->cmdSluit, Qt::LeftButton);
        QVERIFY(mainScreen->isVisible());
        QCOMPARE(mainScreen->lblLetter[0]->text(), exercise);
        // The rest of the countdown; a loaded machine may need longer than the default wait.
        QTRY_COMPARE_WITH_TIMEOUT(m_dialogs.calls.size(), 1, 15000); // now it runs out
        QCOMPARE(m_dialogs.calls.first().title, QString("OEPS ! FOUT !"));
    }

    // The closing question stops the countdown: it always ends the program, and nothing may be
    // judged under it.
    void closingQuestionStopsTheCountdown()
    {
        startUp();
        frmTovirk* mainScreen = m_app->mainScreen();
        mainScreen->opt5->setChecked(true);
        mainScreen->session.setTickInterval(20);
        QStringList seen;
        m_dialogs.onCall = [&](const DialogCall& c) {
            seen << c.title;
            QTest::qWait(400); // the question stays open well past the time-out
        };
        m_dialogs.answers.enqueue(Dialogs::Answer::No);
        // The door clicked right after the bar showed 2, as its own event (not inside the tick).
        bool asked = false;
        connect(&mainScreen->session, &ExerciseSession::barChanged, this, [&](int v) {
            if (v == 2 && !asked) {
                asked = true;
                QTimer::singleShot(0, mainScreen->imgSluiten, &ImageControl::clicked);
            }
        });
        QTest::mouseClick(mainScreen->cmdStarten, Qt::LeftButton);
        QTRY_VERIFY(!seen.isEmpty());
        m_dialogs.onCall = nullptr;
        QCOMPARE(seen, QStringList{"EINDE van Tovirk."});
        QTRY_VERIFY(!m_app->mainScreen());
    }

    void helpScreensOpenAndCloseFromTheMainScreen()
    {
        startUp();
        frmTovirk* mainScreen = m_app->mainScreen();
        QTest::mouseClick(mainScreen->cmdStarten, Qt::LeftButton);
        for (int i = 0; i < 3; ++i)
            mainScreen->imgHelp->clicked();
        QCOMPARE(frmHelp::openScreens().size(), 3);
        mainScreen->resize(1200, 600);
        QTest::mouseClick(mainScreen->pictureLayer, Qt::LeftButton, {}, QPoint(1150, 300)); // bare margin
        QTRY_COMPARE(frmHelp::openScreens().size(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Nothing left to close: the click leaves the windows and the exercise as they are.
        const QStringList windows = visibleWindowNames();
        QCOMPARE(windows, QStringList{"frmTovirk"});
        const QString exercise = mainScreen->lblLetter[0]->text();
        QPointer<frmTovirk> guarded(mainScreen);
        QTest::mouseClick(mainScreen->pictureLayer, Qt::LeftButton, {}, QPoint(1150, 300));
        QTest::qWait(50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guarded);
        QCOMPARE(visibleWindowNames(), windows);
        QCOMPARE(mainScreen->lblLetter[0]->text(), exercise);
        QVERIFY(mainScreen->cmdControleer->isVisible() && mainScreen->txtAntwoord->isEnabled());
    }

    // Each option stands for its track; "O.K." plays the last one clicked, or track 7 when none was.
    void chooserPlaysTheTrackOfTheLastOption_data()
    {
        QTest::addColumn<QList<int>>("options"); // optMuziek indexes, in the order clicked
        QTest::addColumn<QString>("track");
        QTest::newRow("no option") << QList<int>{} << "pipeswed.mid";
        QTest::newRow("even dansen ?") << QList<int>{0} << "duits.mid";
        QTest::newRow("Iers deuntje 1") << QList<int>{1} << "wilucome.mid";
        QTest::newRow("kleine symfonie") << QList<int>{2} << "ballet.mid";
        QTest::newRow("Iers deuntje 2") << QList<int>{3} << "pipeswed.mid";
        QTest::newRow("piano-muziek") << QList<int>{4} << "furelise2.mid";
        QTest::newRow("Iers deuntje 3") << QList<int>{5} << "highreel.mid";
        QTest::newRow("regendansje") << QList<int>{6} << "singingrain.mid";
        QTest::newRow("two options, the last counts") << QList<int>{4, 0} << "duits.mid";
    }
    void chooserPlaysTheTrackOfTheLastOption()
    {
        QFETCH(QList<int>, options);
        QFETCH(QString, track);
        withRecordingPlayer();
        startUp();
        frmTovirk* mainScreen = m_app->mainScreen();
        QTest::mouseClick(mainScreen->imgMuziek2, Qt::LeftButton);
        QVERIFY(mainScreen->fraMuziek->isVisible());
        m_musicPlayer->calls.clear();
        for (int i : options)
            QTest::mouseClick(mainScreen->optMuziek[std::size_t(i)], Qt::LeftButton);
        QVERIFY(m_musicPlayer->calls.isEmpty()); // an option alone plays nothing
        QTest::mouseClick(mainScreen->cmdMuziekKeuze, Qt::LeftButton);
        QCOMPARE(m_musicPlayer->calls,
                 (QStringList{"stop", "setFileName " + track, "setPlayCount 20", "play"}));
        QCOMPARE(m_musicPlayer->path(), m_assets->filePath("Geluid/" + track));
        QVERIFY(!mainScreen->fraMuziek->isVisible());
    }

    // While the chooser is open its icon is dead; the on/off icon still works.
    void chooserIconIgnoredWhileOpen()
    {
        withRecordingPlayer();
        startUp();
        frmTovirk* mainScreen = m_app->mainScreen();
        QTest::mouseClick(mainScreen->imgMuziek2, Qt::LeftButton);
        QVERIFY(mainScreen->fraMuziek->isVisible());
        QVERIFY(!mainScreen->imgMuziek2->isEnabled());
        m_musicPlayer->calls.clear();
        QTest::mouseClick(mainScreen->imgMuziek, Qt::LeftButton);
        QCOMPARE(m_musicPlayer->calls, QStringList{"stop"});
        QTest::mouseClick(mainScreen->cmdMuziekKeuze, Qt::LeftButton);
        QVERIFY(!mainScreen->fraMuziek->isVisible());
        QVERIFY(mainScreen->imgMuziek2->isEnabled());
        QCOMPARE(m_musicPlayer->playState(), int(MusicPlayer::Playing)); // choosing switches the music on
    }

    void closeIconEndsThroughTheGoodbyeScreen()
    {
        startUp("Lotte");
        frmTovirk* mainScreen = m_app->mainScreen();
        mainScreen->imgHelp->clicked();
        mainScreen->imgHelp->clicked();
        m_dialogs.answers.enqueue(Dialogs::Answer::No);
        bool clocksStopped = false;
        QPointer<frmTovirk> guarded(mainScreen);
        mainScreen->imgSluiten->clicked();
        if (guarded) clocksStopped = !guarded->tmrTitel.isActive() && !guarded->tmrTijd2.isActive();
        QVERIFY(clocksStopped); // stopped at once, before the deferred delete
        QCOMPARE(m_dialogs.calls.last().title, QString("EINDE van Tovirk."));
        QCOMPARE(m_dialogs.calls.last().text, QString("Wil je de 10 hoogste scores zien ?"));
        QTRY_VERIFY(!m_app->mainScreen());
        QTRY_COMPARE(frmHelp::openScreens().size(), 0);
        frmEinde& goodbye = m_app->scoreScreens().goodbye();
        QVERIFY(goodbye.isVisible());
        QCOMPARE(goodbye.lblNaam->text(), QString("Lotte"));
        goodbye.Timer1_Timer();
        QCOMPARE(m_stopped, 1);
    }
};

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
