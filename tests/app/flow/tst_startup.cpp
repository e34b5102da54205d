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
#include "help/frmHelp.h"
#include "media/frmMuziek.h"
#include "platform/Algemeen.h"
#include "platform/Desktop.h"
#include "platform/ImageControl.h"
#include "scores/ScoreScreens.h"
#include "scores/frmEinde.h"
#include "support/RecordingMusicPlayer.h"
#include "support/ScriptedDialogs.h"
#include "support/TestAssets.h"
#include "support/VisibleWindows.h"

class TestOpstart : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestAssets> m_assets;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<RecordingMusicPlayer> m_speler; // outlives the program that uses it
    std::unique_ptr<Tovirk> m_app;
    int m_gestopt = 0;

    Tovirk::Diensten diensten()
    {
        Tovirk::Diensten d;
        d.folders = m_assets->folders();
        d.dialogs = &m_dialogs;
        d.stoppen = [this] { ++m_gestopt; };
        return d;
    }

    // The program with a music player that records what it is asked to do.
    void metOpnameSpeler()
    {
        m_speler = std::make_unique<RecordingMusicPlayer>();
        Tovirk::Diensten d = diensten();
        d.muziek = m_speler.get();
        m_app = std::make_unique<Tovirk>(d);
    }

    void opstarten(const QString& naam = QStringLiteral("Anna"))
    {
        m_dialogs.inputs.enqueue(naam);
        m_app->start();
        m_app->Opstarten();
        QVERIFY(m_app->hoofd());
        QVERIFY(QTest::qWaitForWindowExposed(m_app->hoofd()));
    }

private slots:
    void initTestCase() { desktop::prepare(*qApp); }

    void init()
    {
        m_assets = std::make_unique<TestAssets>();
        m_dialogs.calls.clear();
        m_dialogs.inputs.clear();
        m_dialogs.onCall = nullptr;
        m_gestopt = 0;
        m_app = std::make_unique<Tovirk>(diensten());
    }

    void cleanup()
    {
        frmHelp::closeAll();
        m_app.reset();
        m_speler.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void splashFirstThenMainScreenThenName()
    {
        m_app->start();
        QVERIFY(m_app->intro()->isVisible());
        QCOMPARE(m_app->intro()->size(), QSize(447, 342));
        QCOMPARE(m_app->intro()->Timer1.interval(), 3000);
        QVERIFY(m_app->intro()->Timer1.isActive());
        QVERIFY(!m_app->hoofd());

        bool hoofdOpScherm = false, introNogOpen = false, muziekSpeelt = false;
        m_dialogs.onCall = [&](const DialogCall&) {
            hoofdOpScherm = m_app->hoofd() && m_app->hoofd()->isVisible() &&
                            (m_app->hoofd()->windowState() & Qt::WindowMaximized);
            introNogOpen = m_app->intro() && m_app->intro()->isVisible();
            muziekSpeelt = m_app->muziekHost()->MediaPlayer1.playState() == 2;
        };
        m_dialogs.inputs.enqueue("Anna");
        QTRY_VERIFY_WITH_TIMEOUT(m_app->hoofd() != nullptr, 5000); // the splash timer's own tick
        QVERIFY(hoofdOpScherm && introNogOpen && muziekSpeelt);
        QCOMPARE(m_dialogs.calls.size(), 1);
        QVERIFY(m_dialogs.calls[0].isInput);
        QCOMPARE(m_dialogs.calls[0].title, QString("JE NAAM IS ..."));
        QCOMPARE(m_dialogs.calls[0].text, QString("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                                                  "Gebruik in dit scherm even de knop 'HELP'\r\n"
                                                  "voor iets meer uitleg bij dit programma."));
        QTRY_VERIFY(!m_app->intro()); // closed and gone
        QVERIFY(!m_app->muziekHost()->isVisible());
        QCOMPARE(m_app->SpelerNaam(), QString("Anna"));
    }

    void nameRules_data()
    {
        QTest::addColumn<QString>("antwoord");
        QTest::addColumn<QString>("naam");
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
        QFETCH(QString, antwoord);
        QFETCH(QString, naam);
        opstarten(antwoord);
        QCOMPARE(m_app->SpelerNaam(), naam);
        // The goodbye screen thanks the same name.
        QCOMPARE(m_app->scoreSchermen().einde().lblNaam->text(), naam);
    }

    // A write cut short in an earlier run left its temporary file; the next start clears it away
    // and keeps what is not ours.
    void startUpClearsLeftoversOfTheScoreWriter()
    {
        const QString data = m_assets->filePath(QStringLiteral("Data"));
        for (const char* naam : {".scores1.dat.AbCdEf", ".scores1.dat.keep"}) {
            QFile f(data + QLatin1Char('/') + QLatin1String(naam));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("\"half\",1");
        }
        opstarten();
        QVERIFY(!QFile::exists(data + QStringLiteral("/.scores1.dat.AbCdEf")));
        QVERIFY(QFile::exists(data + QStringLiteral("/.scores1.dat.keep")));
        QVERIFY(QFile::exists(data + QStringLiteral("/scores1.dat")));
    }

    void infoScreenKeepsTheSeriesAsItWas()
    {
        opstarten();
        frmTovirk* hoofd = m_app->hoofd();
        QTest::mouseClick(hoofd->cmdStarten, Qt::LeftButton);
        hoofd->txtAntwoord->setText(hoofd->lblLetter[3]->text());
        QTest::mouseClick(hoofd->cmdControleer, Qt::LeftButton);
        const QString opgave = hoofd->lblLetter[0]->text();
        const int punten = hoofd->session.serie.Punten();

        hoofd->imgInfo->clicked();
        frmGebruik* info = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* g = qobject_cast<frmGebruik*>(w); g && g->isVisible()) info = g;
        QVERIFY(info);
        QVERIFY(info->windowState() & Qt::WindowMaximized);
        QVERIFY(!hoofd->isVisible());

        QTest::mouseClick(info->cmdSluit, Qt::LeftButton);
        QVERIFY(hoofd->isVisible());
        QCOMPARE(hoofd->lblLetter[0]->text(), opgave);
        QCOMPARE(hoofd->session.serie.Punten(), punten);
        QVERIFY(hoofd->cmdControleer->isVisible());
    }

    // Against the clock, the info screen holds the countdown: nothing is judged behind it, and
    // back on the main screen the same exercise's countdown goes on from where it stood.
    void infoScreenHoldsTheCountdown()
    {
        opstarten();
        frmTovirk* hoofd = m_app->hoofd();
        hoofd->opt5->setChecked(true);
        hoofd->session.setTickInterval(20);
        m_dialogs.calls.clear(); // the name prompt
        bool weg = false;        // the info icon clicked right after the bar showed 2
        connect(&hoofd->session, &ExerciseSession::barChanged, this, [&](int v) {
            if (v == 2 && !weg) hoofd->imgInfo->clicked();
            weg = weg || v == 2;
        });
        QTest::mouseClick(hoofd->cmdStarten, Qt::LeftButton);
        QTRY_VERIFY(weg);
        const int teller = *hoofd->session.TijdTeller;
        const QString opgave = hoofd->lblLetter[0]->text();
        QTest::qWait(400); // far past the time-out, had the clock run on
        QVERIFY(m_dialogs.calls.isEmpty());
        QCOMPARE(hoofd->session.serie.AantalGemaakt(), 0);
        QCOMPARE(*hoofd->session.TijdTeller, teller);

        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* g = qobject_cast<frmGebruik*>(w); g && g->isVisible())
                QTest::mouseClick(g->cmdSluit, Qt::LeftButton);
        QVERIFY(hoofd->isVisible());
        QCOMPARE(hoofd->lblLetter[0]->text(), opgave);
        QTRY_COMPARE(m_dialogs.calls.size(), 1); // now it runs out
        QCOMPARE(m_dialogs.calls.first().title, QString("OEPS ! FOUT !"));
    }

    // The closing question stops the countdown: it always ends the program, and nothing may be
    // judged under it.
    void closingQuestionStopsTheCountdown()
    {
        opstarten();
        frmTovirk* hoofd = m_app->hoofd();
        hoofd->opt5->setChecked(true);
        hoofd->session.setTickInterval(20);
        QStringList gezien;
        m_dialogs.onCall = [&](const DialogCall& c) {
            gezien << c.title;
            QTest::qWait(400); // the question stays open well past the time-out
        };
        m_dialogs.answers.enqueue(Dialogs::Answer::No);
        // The door clicked right after the bar showed 2, as its own event (not inside the tick).
        bool gevraagd = false;
        connect(&hoofd->session, &ExerciseSession::barChanged, this, [&](int v) {
            if (v == 2 && !gevraagd) {
                gevraagd = true;
                QTimer::singleShot(0, hoofd->imgSluiten, &ImageControl::clicked);
            }
        });
        QTest::mouseClick(hoofd->cmdStarten, Qt::LeftButton);
        QTRY_VERIFY(!gezien.isEmpty());
        m_dialogs.onCall = nullptr;
        QCOMPARE(gezien, QStringList{"EINDE van Tovirk."});
        QTRY_VERIFY(!m_app->hoofd());
    }

    void helpScreensOpenAndCloseFromTheMainScreen()
    {
        opstarten();
        frmTovirk* hoofd = m_app->hoofd();
        QTest::mouseClick(hoofd->cmdStarten, Qt::LeftButton);
        for (int i = 0; i < 3; ++i)
            hoofd->imgHelp->clicked();
        QCOMPARE(frmHelp::openScreens().size(), 3);
        hoofd->resize(1200, 600);
        QTest::mouseClick(hoofd->laag, Qt::LeftButton, {}, QPoint(1150, 300)); // bare margin
        QTRY_COMPARE(frmHelp::openScreens().size(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Nothing left to close: the click leaves the windows and the exercise as they are.
        const QStringList vensters = visibleWindowNames();
        QCOMPARE(vensters, QStringList{"frmTovirk"});
        const QString opgave = hoofd->lblLetter[0]->text();
        QPointer<frmTovirk> bewaakt(hoofd);
        QTest::mouseClick(hoofd->laag, Qt::LeftButton, {}, QPoint(1150, 300));
        QTest::qWait(50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(bewaakt);
        QCOMPARE(visibleWindowNames(), vensters);
        QCOMPARE(hoofd->lblLetter[0]->text(), opgave);
        QVERIFY(hoofd->cmdControleer->isVisible() && hoofd->txtAntwoord->isEnabled());
    }

    // Each option stands for its track; "O.K." plays the last one clicked, or track 7 when none was.
    void chooserPlaysTheTrackOfTheLastOption_data()
    {
        QTest::addColumn<QList<int>>("opties"); // optMuziek indexes, in the order clicked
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
        QFETCH(QList<int>, opties);
        QFETCH(QString, track);
        metOpnameSpeler();
        opstarten();
        frmTovirk* hoofd = m_app->hoofd();
        QTest::mouseClick(hoofd->imgMuziek2, Qt::LeftButton);
        QVERIFY(hoofd->fraMuziek->isVisible());
        m_speler->calls.clear();
        for (int i : opties)
            QTest::mouseClick(hoofd->optMuziek[std::size_t(i)], Qt::LeftButton);
        QVERIFY(m_speler->calls.isEmpty()); // an option alone plays nothing
        QTest::mouseClick(hoofd->cmdMuziekKeuze, Qt::LeftButton);
        QCOMPARE(m_speler->calls, (QStringList{"stop", "setFileName " + track, "setPlayCount 20", "play"}));
        QCOMPARE(m_speler->path(), m_assets->filePath("Geluid/" + track));
        QVERIFY(!hoofd->fraMuziek->isVisible());
    }

    // While the chooser is open its icon is dead; the on/off icon still works.
    void chooserIconIgnoredWhileOpen()
    {
        metOpnameSpeler();
        opstarten();
        frmTovirk* hoofd = m_app->hoofd();
        QTest::mouseClick(hoofd->imgMuziek2, Qt::LeftButton);
        QVERIFY(hoofd->fraMuziek->isVisible());
        QVERIFY(!hoofd->imgMuziek2->isEnabled());
        m_speler->calls.clear();
        QTest::mouseClick(hoofd->imgMuziek, Qt::LeftButton);
        QCOMPARE(m_speler->calls, QStringList{"stop"});
        QTest::mouseClick(hoofd->cmdMuziekKeuze, Qt::LeftButton);
        QVERIFY(!hoofd->fraMuziek->isVisible());
        QVERIFY(hoofd->imgMuziek2->isEnabled());
        QCOMPARE(m_speler->playState(), int(MusicPlayer::Playing)); // choosing switches the music on
    }

    void closeIconEndsThroughTheGoodbyeScreen()
    {
        opstarten("Lotte");
        frmTovirk* hoofd = m_app->hoofd();
        hoofd->imgHelp->clicked();
        hoofd->imgHelp->clicked();
        m_dialogs.answers.enqueue(Dialogs::Answer::No);
        bool klokkenStil = false;
        QPointer<frmTovirk> bewaakt(hoofd);
        hoofd->imgSluiten->clicked();
        if (bewaakt) klokkenStil = !bewaakt->tmrTitel.isActive() && !bewaakt->tmrTijd2.isActive();
        QVERIFY(klokkenStil); // stopped at once, before the deferred delete
        QCOMPARE(m_dialogs.calls.last().title, QString("EINDE van Tovirk."));
        QCOMPARE(m_dialogs.calls.last().text, QString("Wil je de 10 hoogste scores zien ?"));
        QTRY_VERIFY(!m_app->hoofd());
        QTRY_COMPARE(frmHelp::openScreens().size(), 0);
        frmEinde& einde = m_app->scoreSchermen().einde();
        QVERIFY(einde.isVisible());
        QCOMPARE(einde.lblNaam->text(), QString("Lotte"));
        einde.Timer1_Timer();
        QCOMPARE(m_gestopt, 1);
    }
};

QTEST_MAIN(TestOpstart)
#include "tst_startup.moc"
