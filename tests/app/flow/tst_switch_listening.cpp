// What a child on a switch hears, captured from the real voice through SDL's disk driver: the
// exercise whole after "Starten", as long as without scanning; a typed character's echo whole; a
// verdict's box whole, with the switch that chose "Juist ?" still held down.
#include <QApplication>
#include <QCheckBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <cmath>

#include "app/Tovirk.h"
#include "media/AudioDevice.h"
#include "platform/Dialogs.h"
#include "platform/RandomSource.h"
#include "speech/EspeakSpeaker.h"
#include "speech/Sayable.h"
#include "support/BoxScript.h"
#include "support/DiskCapture.h"
#include "support/RecordingMusicPlayer.h"
#include "support/SwitchKeys.h"
#include "support/TestAssets.h"
#include "ui/Desktop.h"

namespace
{
// Seconds from the first loud frame to the last.
double heardSeconds(const QByteArray& pcm)
{
    const QList<qint16> left = diskcapture::left(pcm);
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < left.size(); ++i)
        if (qAbs(left[i]) > 300) {
            if (first < 0) first = i;
            last = i;
        }
    // Both ends count, so loud frames 100 and 149 give 50 frames, and pauses between them are
    // included. A capture with no frame above 300 gives 0, which the minimum lengths in the tests
    // then reject.
    return first < 0 ? 0 : double(last - first + 1) / AudioDevice::sampleRate;
}

QSettings choices()
{
    // Another object on the same user-scope INI file at each call, so what one call writes is what
    // a later one reads.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tovirk"),
                     QStringLiteral("tovirk"));
}

using switchkeys::press;
using switchkeys::release;
void click(QWidget* to, Qt::Key key)
{
    press(to, key);
    release(to, key);
}
} // namespace

class tst_SwitchListening : public QObject
{
    Q_OBJECT

    EspeakSpeaker* m_voice = nullptr;
    std::unique_ptr<TestAssets> m_assets;
    QtDialogs m_boxes;
    RecordingMusicPlayer m_music;
    std::unique_ptr<SeededRandom> m_random;
    std::unique_ptr<Tovirk> m_app;
    // Carries the length from the "uit" row to the "een" row, so the rows depend on their order.
    // With the value still 0 the comparison in the second row cannot hold.
    double m_keyboardExercise = 0;

    void launch(const QString& mode)
    {
        choices().clear();
        choices().setValue(QStringLiteral("schakelaar"), mode);
        choices().setValue(QStringLiteral("schakelaar-tempo"), 800);
        Tovirk::Services d;
        d.folders = m_assets->folders();
        d.dialogs = &m_boxes;
        d.musicPlayer = &m_music;
        d.speaker = m_voice;
        // Replacing the generator needs the previous program to be gone, since that one was given
        // a bare pointer to it. cleanup() resets m_app first, and at destruction the member order
        // does the same.
        m_random = std::make_unique<SeededRandom>(5);
        d.random = m_random.get();
        d.endProgram = [] {};
        m_app = std::make_unique<Tovirk>(d);
        // Has to be in place before the program starts: a modal box runs its own event loop, and
        // without a script waiting for it nobody would type the name.
        BoxScript name({{[] { return qobject_cast<QInputDialog*>(BoxScript::boxUp()) != nullptr; },
                         [] {
                             auto* box = qobject_cast<QInputDialog*>(BoxScript::boxUp());
                             box->setTextValue(QStringLiteral("Sanne"));
                             box->accept();
                         }}});
        m_app->start();
        m_app->startUp();
        QVERIFY(name.done());
        frmTovirk* screen = m_app->mainScreen();
        screen->chkGeluid->setChecked(false); // the voice alone on the capture
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen));
        // Whatever is said at start-up must be over before a test measures, or hearFirst() would
        // take the end of that speech for the end of its own.
        quiet();
    }

    // Until the voice has said all it had to say.
    void quiet()
    {
        // At most 120 rounds of 250 ms, about 30 s plus the confirming waits, before the test is
        // failed.
        for (int i = 0; i < 120; ++i) {
            QTest::qWait(250);
            if (!m_voice->isSpeaking() && !m_app->narrator().isReading()) {
                // Silence can also be the gap between two utterances, so it has to be found again
                // 300 ms later before it counts.
                QTest::qWait(300);
                if (!m_voice->isSpeaking()) return;
            }
        }
        QFAIL("the voice did not fall silent");
    }

    // What the voice plays from now until its first utterance has ended: its length, and whether
    // another began before it ended.
    struct Heard {
        double seconds = 0;
        bool cut = false;
    };
    Heard hearFirst(const std::function<void()>& start)
    {
        // Stays -1 when nothing finishes, so that a timeout is not reported as a cut.
        int started = 0, startedBeforeEnd = -1;
        qint64 end = -1;
        const qint64 from = diskcapture::mark();
        QMetaObject::Connection a = connect(m_voice, &Speaker::started, this, [&] { ++started; });
        QMetaObject::Connection b = connect(m_voice, &Speaker::finished, this, [&] {
            // Later utterances finish too, but the first one alone sets the end and the count.
            if (end >= 0) return;
            end = diskcapture::mark();
            startedBeforeEnd = started;
        });
        start(); // may run a box's event loop
        // Up to 30 s more for an utterance that outlasts start(). When start() ran a box's loop,
        // the end may already be known and this loop is skipped.
        for (int i = 0; i < 300 && end < 0; ++i)
            QTest::qWait(100);
        // The lambdas refer to locals of this call, so they must be off the voice before it
        // returns.
        disconnect(a);
        disconnect(b);
        // The first utterance itself counts as 1, so a count of 2 at its end means another began
        // before it was over. Without an end the length passed to left() is negative, which gives
        // no bytes and 0 seconds.
        return {heardSeconds(diskcapture::since(from).left(end - from)), startedBeforeEnd > 1};
    }

    double saidAlone(const QString& sayable)
    {
        return hearFirst([&] { m_voice->say(sayable); }).seconds;
    }

private slots:
    void initTestCase()
    {
        desktop::prepare(*qApp);
        // launch() clears the user's tovirk settings, so without a configuration folder set for
        // the test it would wipe those of whoever runs it.
        QVERIFY(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
        m_voice = new EspeakSpeaker(this);
        QVERIFY(m_voice->waitUntilLoaded());
        QVERIFY(m_voice->isAvailable());
        m_assets = std::make_unique<TestAssets>();
    }

    void cleanup()
    {
        m_app.reset();
        // Carries out pending deleteLater() calls now, while the voice, the boxes and the music
        // player still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_voice->stop();
    }

    // The same first exercise (the same seed), started with the mouse and with the switch.
    void exerciseHeardWhole_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("keyboard") << "uit";
        QTest::newRow("one switch") << "een";
    }
    void exerciseHeardWhole()
    {
        QFETCH(QString, mode);
        launch(mode);
        frmTovirk* screen = m_app->mainScreen();
        const Heard h = hearFirst([&] {
            if (mode == QStringLiteral("uit"))
                QTest::mouseClick(screen->cmdStarten, Qt::LeftButton);
            else
                click(screen, Qt::Key_Space);
        });
        QVERIFY(screen->session.hasExercise());
        QVERIFY2(h.seconds > 3, qPrintable(QString::number(h.seconds)));
        if (mode == QStringLiteral("uit")) {
            m_keyboardExercise = h.seconds;
            return;
        }
        QVERIFY(!h.cut);
        QVERIFY2(
            std::abs(h.seconds - m_keyboardExercise) < 0.1 * m_keyboardExercise,
            qPrintable(
                QStringLiteral("%1 s with the switch, %2 s without").arg(h.seconds).arg(m_keyboardExercise)));
    }

    // Two switches: a tile's echo, then "Juist ?" chosen with Enter held down over its box.
    void echoAndVerdictHeardWhole()
    {
        launch(QStringLiteral("twee"));
        frmTovirk* screen = m_app->mainScreen();
        click(screen, Qt::Key_Return); // "Starten"
        quiet();                       // the exercise, then the frame's first row
        click(screen->txtAntwoord, Qt::Key_Return);
        quiet(); // "a"
        // This second Return is the one that types the tile. The wait before it keeps the scan's
        // own "a" out of the measured echo.
        const Heard echo = hearFirst([&] { click(screen->txtAntwoord, Qt::Key_Return); });
        QCOMPARE(screen->txtAntwoord->text(), QStringLiteral("a"));
        QVERIFY(!echo.cut);
        const double echoAlone = saidAlone(sayable::typed(QStringLiteral("a")));
        // A fixed margin, because a single letter is short: a tenth of 0.5 s would leave just 0.05
        // s.
        QVERIFY2(echoAlone > 0.1 && std::abs(echo.seconds - echoAlone) < 0.15,
                 qPrintable(QStringLiteral("%1 s, alone %2 s").arg(echo.seconds).arg(echoAlone)));
        quiet();
        // Five steps of the scan, each spoken to its end, so that no remainder runs into the
        // verdict.
        for (int r = 0; r < 5; ++r) {
            click(screen->txtAntwoord, Qt::Key_Space);
            quiet();
        }

        QString said;
        // Two steps: the first plays the held switch over the box, the second closes the box once
        // the voice is silent. If the held presses had closed it, the second step would find no
        // box and the script would not get done.
        BoxScript box({{[] { return qobject_cast<QMessageBox*>(BoxScript::boxUp()) != nullptr; },
                        [&] {
                            auto* b = qobject_cast<QMessageBox*>(BoxScript::boxUp());
                            // Composed while the box exists; it is spoken again on its own below,
                            // for the length to compare with.
                            said = sayable::message(b->windowTitle(), b->text());
                            QWidget* to = b->focusWidget() ? b->focusWidget() : b;
                            for (int i = 0; i < 10; ++i)
                                press(to, Qt::Key_Return, true);
                            release(to, Qt::Key_Return);
                        }},
                       {[this] { return !m_voice->isSpeaking() && BoxScript::boxUp(); },
                        [] {
                            QWidget* b = BoxScript::boxUp();
                            click(b->focusWidget() ? b->focusWidget() : b, Qt::Key_Return);
                        }}},
                      30000);
        // Pressed without a release: that comes from the script's first step, after the box has
        // opened.
        const Heard verdict = hearFirst([&] { press(screen->txtAntwoord, Qt::Key_Return); });
        QTRY_VERIFY_WITH_TIMEOUT(box.done(), 30000);
        QVERIFY(!box.expired());
        // The held Return must have counted as one answer, not several.
        QCOMPARE(screen->session.series.AantalGemaakt(), 1);
        const double verdictAlone = saidAlone(said);
        QVERIFY2(verdictAlone > 1 && std::abs(verdict.seconds - verdictAlone) < 0.1 * verdictAlone,
                 qPrintable(QStringLiteral("%1 s, alone %2 s").arg(verdict.seconds).arg(verdictAlone)));
    }
};

int main(int argc, char** argv)
{
    return runWithDiskCapture<tst_SwitchListening, QApplication>(argc, argv);
}
#include "tst_switch_listening.moc"
