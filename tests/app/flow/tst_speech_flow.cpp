// The program read aloud as a child plays it: the real screens, a recording voice. What is said for
// each moment itself is the narrator's own test; this one checks that every screen reaches it.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include "app/Tovirk.h"
#include "app/frmGebruik.h"
#include "exercises/Reeks.h"
#include "scores/ScoreScreens.h"
#include "scores/frmEinde.h"
#include "speech/Sayable.h"
#include "support/ManualClock.h"
#include "support/RecordingMusicPlayer.h"
#include "support/RecordingSpeaker.h"
#include "support/ScriptedDialogs.h"
#include "support/StderrOf.h"
#include "support/TestAssets.h"
#include "ui/Desktop.h"
#include "ui/ImageControl.h"

class tst_SpeechFlow : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestAssets> m_assets;
    ScriptedDialogs m_dialogs;
    RecordingMusicPlayer m_music;
    std::unique_ptr<RecordingSpeaker> m_voice;
    std::unique_ptr<Tovirk> m_app;
    ManualClock m_clock;
    QStringList m_sayingInBox; // what was being said while each box was up

    void launch(const QString& name = QStringLiteral("Sanne"))
    {
        Tovirk::Services d;
        d.folders = m_assets->folders();
        d.dialogs = &m_dialogs;
        d.musicPlayer = &m_music;
        d.speaker = m_voice.get();
        d.endProgram = [] {};
        d.scanClock = &m_clock;
        m_app = std::make_unique<Tovirk>(d);
        m_dialogs.inputs.enqueue(name);
        m_app->start();
        m_app->startUp();
        QVERIFY(QTest::qWaitForWindowExposed(m_app->mainScreen()));
    }

    static QSettings choices()
    {
        return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tovirk"),
                         QStringLiteral("tovirk"));
    }

private slots:
    void initTestCase()
    {
        desktop::prepare(*qApp);
        QVERIFY(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")); // never the user's own choices
    }

    void init()
    {
        choices().clear();
        m_assets = std::make_unique<TestAssets>();
        m_voice = std::make_unique<RecordingSpeaker>();
        m_dialogs = ScriptedDialogs{};
        m_sayingInBox.clear();
        m_dialogs.onCall = [this](const DialogCall&) {
            m_sayingInBox << (m_voice->isSpeaking() ? m_voice->said.last() : QString());
        };
    }

    void cleanup()
    {
        m_app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        choices().clear();
    }

    // A whole little game by ear: the name prompt, the exercise, the typed answer, the grid clicked,
    // the verdict, the closing question and the goodbye with the child's name.
    void gameReadAloud()
    {
        launch();
        QCOMPARE(m_sayingInBox.value(0), sayable::message(m_dialogs.calls[0].title, m_dialogs.calls[0].text));
        frmTovirk* screen = m_app->mainScreen();
        QVERIFY(!m_voice->isSpeaking()); // the prompt's voice left with the prompt

        QTest::mouseClick(screen->cmdStarten, Qt::LeftButton);
        const Kind kind = screen->session.kind();
        QVERIFY(m_voice->said.last().startsWith(sayable::text(reeks::instruction(kind))));

        QTest::keyClicks(screen->txtAntwoord, QStringLiteral("b"));
        QCOMPARE(m_voice->said.last(), QStringLiteral("bee"));
        QTest::keyClick(screen->txtAntwoord, Qt::Key_Backspace); // a character gone says nothing
        QCOMPARE(m_voice->said.last(), QStringLiteral("bee"));
        QTest::keyClicks(screen->txtAntwoord, QStringLiteral("Q"));
        QCOMPARE(m_voice->said.last(), QStringLiteral("hoofdletter kuu"));

        const int before = m_voice->said.size();
        QTest::mouseClick(screen->lblLetter[0], Qt::LeftButton);
        QCOMPARE(m_voice->said.size(), before + 1);
        QVERIFY(!m_voice->said.last().startsWith(sayable::text(reeks::instruction(kind))));
        QVERIFY(m_voice->said.last().contains(QChar(sayable::heldPause)));

        // The info screen takes the exercise off the screen, and its voice with it.
        QVERIFY(m_voice->isSpeaking());
        screen->imgInfo->clicked();
        QVERIFY(!m_voice->isSpeaking());
        QVERIFY(!screen->isVisible());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* info = qobject_cast<frmGebruik*>(w); info && info->isVisible())
                QTest::mouseClick(info->cmdSluit, Qt::LeftButton);
        QVERIFY(screen->isVisible());

        QTest::mouseClick(screen->cmdControleer, Qt::LeftButton);
        const DialogCall verdict = m_dialogs.calls.last();
        QCOMPARE(m_sayingInBox.last(), sayable::message(verdict.title, verdict.text));

        m_dialogs.answers.enqueue(Dialogs::Answer::No);
        screen->imgSluiten->clicked();
        QCOMPARE(m_dialogs.calls.last().title, QStringLiteral("EINDE van Tovirk."));
        QCOMPARE(m_sayingInBox.last(),
                 sayable::message(m_dialogs.calls.last().title, m_dialogs.calls.last().text));
        QTRY_VERIFY(m_app->scoreScreens().goodbyeLoaded());
        QCOMPARE(m_voice->said.last(), sayable::withName(frmEinde::thanksText(), QStringLiteral("Sanne"),
                                                         frmEinde::farewellText()));
    }

    // "voorlezen" sits in the settings panel, is kept between runs when clicked, and silences the
    // voice; without a voice it is off and cannot be switched on.
    void voorlezenChoice()
    {
        launch();
        frmTovirk* screen = m_app->mainScreen();
        QCheckBox* box = screen->readAloudCheck;
        QVERIFY(box->isChecked() && box->isEnabled());
        screen->imgInstellen_Click();
        QVERIFY(box->isVisible());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        QVERIFY(!box->isChecked());
        QCOMPARE(choices().value(QStringLiteral("voorlezen")).toBool(), false);
        QTest::mouseClick(screen->cmdInstellen, Qt::LeftButton);
        QVERIFY(!box->isVisible());

        // The next run starts with it off and says nothing.
        m_app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_voice->said.clear();
        launch();
        QVERIFY(!m_app->mainScreen()->readAloudCheck->isChecked());
        QTest::mouseClick(m_app->mainScreen()->cmdStarten, Qt::LeftButton);
        QVERIFY(m_voice->said.isEmpty());

        // The voice turns out to be missing: off and greyed, and the stored choice untouched.
        m_app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        choices().clear();
        launch();
        box = m_app->mainScreen()->readAloudCheck;
        QVERIFY(box->isChecked());
        m_voice->available = false;
        emit m_voice->availabilityKnown(false);
        QVERIFY(!box->isChecked() && !box->isEnabled());
        QVERIFY(!choices().contains(QStringLiteral("voorlezen")));
    }

    // "toetsen op scherm" is kept between runs when clicked; switch scanning comes from the
    // settings file, a mode it does not know is off with one line on standard error.
    void keypadAndSwitchChoices()
    {
        launch();
        QCheckBox* box = m_app->mainScreen()->keypadCheck;
        QVERIFY(!box->isChecked());
        m_app->mainScreen()->imgInstellen_Click();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        QCOMPARE(choices().value(QStringLiteral("toetsen")).toBool(), true);
        m_app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        choices().setValue(QStringLiteral("schakelaar"), QStringLiteral("drie"));
        const QByteArray said = stderrOf([this] { launch(); });
        QVERIFY(m_app->mainScreen()->keypadCheck->isChecked());
        QCOMPARE(m_app->mainScreen()->switchAccess->settings().mode, ScanSettings::Mode::Off);
        QCOMPARE(said.count("schakelaar"), 0); // said in English, naming what it read
        QCOMPARE(said.count("unknown switch scanning \"drie\""), 1);
        QCOMPARE(said.count('\n'), 1);
    }

    // With one switch the exercise is heard whole: the frame neither moves nor speaks until the
    // voice has read it, then says its first row, stands longer on it, and says each next one;
    // nothing it says cuts off a typed character's echo.
    void scanWaitsForWhatIsRead()
    {
        choices().setValue(QStringLiteral("schakelaar"), QStringLiteral("een"));
        launch();
        frmTovirk* screen = m_app->mainScreen();
        QCOMPARE(screen->switchAccess->settings().mode, ScanSettings::Mode::Automatic);
        QTRY_COMPARE(m_voice->said.last(), sayable::highlight({QStringLiteral("Starten")}));
        m_voice->finishSpeaking();
        QTest::keyClick(screen, Qt::Key_Space); // "Starten"
        const QString exercise = m_voice->said.last();
        QVERIFY2(exercise.contains(QStringLiteral("aandachtig")), qPrintable(exercise));
        const int stops = m_voice->stops;
        m_clock.advance(20000);
        QCoreApplication::processEvents();
        QCOMPARE(m_voice->said.last(), exercise);
        QCOMPARE(m_voice->stops, stops);
        const QString firstRow = sayable::letter(u'a') + QStringLiteral(" tot ") + sayable::letter(u'f');
        m_voice->finishSpeaking();
        QTRY_COMPARE(m_voice->said.last(), firstRow);
        m_voice->finishSpeaking();
        m_clock.advance(2999); // the first stop: one and a half steps of 2 s
        QCOMPARE(m_voice->said.last(), firstRow);
        m_clock.advance(1);
        QCOMPARE(m_voice->said.last(),
                 sayable::letter(u'g') + QStringLiteral(" tot ") + sayable::letter(u'l'));
        QTest::keyClick(screen, Qt::Key_Space);
        QCOMPARE(m_voice->said.last(), sayable::letter(u'g'));
        m_clock.advance(2000);
        QTest::keyClick(screen, Qt::Key_Space); // types g
        QCOMPARE(m_voice->said.last(), sayable::typed(QStringLiteral("g")));
        m_clock.advance(10000);
        QCoreApplication::processEvents();
        QCOMPARE(m_voice->said.last(), sayable::typed(QStringLiteral("g")));
        m_voice->finishSpeaking();
        QTRY_COMPARE(m_voice->said.last(), firstRow);
    }
};

QTEST_MAIN(tst_SpeechFlow)
#include "tst_speech_flow.moc"
