// The program on a headless Wayland compositor (sway), driven from outside as a person drives it,
// through Qt's Wayland plugin: the windows at the start and where the keyboard goes, a close
// request of the compositor, a signal, the app_id a panel goes by and the output filled; and on a
// compositor without any input seat (weston's headless backend), a name prompt that does not crash.
// Without a compositor the cases are reported as skipped.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <csignal>
#include <memory>

#include "SpyProgram.h"
#include "WayDesk.h"
#include "scores/ScoreFile.h"

class tst_Wayland : public QObject
{
    Q_OBJECT

    WayDesk m_desk;
    std::unique_ptr<Program> m_p;
    bool m_swayUp = false;

    std::optional<WayView> viewOf(Screen s) const
    {
        for (const WayView& v : m_desk.views())
            if (kindOf(v.title) == s) return v;
        return std::nullopt;
    }
    bool hasFocus(Screen s) const
    {
        const std::optional<WayView> v = viewOf(s);
        return v && v->focused;
    }

    // The compositor's output filled by the window.
    bool fillsOutput(Screen s) const
    {
        const std::optional<WayView> v = viewOf(s);
        return v && v->rect == m_desk.output();
    }

    void startUp()
    {
        m_p = std::make_unique<Program>(m_desk.env());
        WAIT_UNTIL(hasFocus(Screen::Prompt), StartTimeout);
        m_desk.type(QStringLiteral("Bram"));
        m_desk.key(QStringLiteral("Return"));
        WAIT_UNTIL_EQUAL(m_p->last(QStringLiteral("name")), QStringLiteral("Bram"), Timeout);
        WAIT_UNTIL(hasFocus(Screen::Main) && !viewOf(Screen::Splash), Timeout);
    }

    void endsByItself(int ms)
    {
        QVERIFY2(m_p->proc.waitForFinished(ms), "the program is still running");
        QCOMPARE(m_p->proc.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_p->proc.exitCode(), 0);
    }

private slots:
    // sway for every case but the one that brings its own compositor, started once.
    void init()
    {
        if (m_swayUp || QTest::currentTestFunction() == QLatin1String("withoutSeat")) return;
        QString why;
        bool noServer = false;
        if (!m_desk.start(WayDesk::Compositor::Sway, why, noServer)) {
            if (noServer)
                QSKIP(qPrintable(QStringLiteral("no Wayland compositor for the desktop tests: ") + why));
            QFAIL(qPrintable(why));
        }
        m_swayUp = true;
    }

    void cleanup()
    {
        if (QTest::currentTestFailed() && m_p) {
            qInfo().noquote() << m_p->lines.join(QLatin1Char('\n'));
            if (m_swayUp)
                for (const WayView& v : m_desk.views())
                    qInfo().noquote()
                        << v.id << v.appId << v.title << v.rect << (v.focused ? "(focused)" : "");
        }
        m_p.reset();
    }

    // The splash alone first; once the main screen is up the splash is out of sight (a compositor
    // keeps it in front otherwise), the name prompt in front with the keyboard in its field, the
    // main screen filling the output. The name typed without a click lands in the prompt.
    void startupStackingAndFocus()
    {
        m_p = std::make_unique<Program>(m_desk.env());
        WAIT_UNTIL(viewOf(Screen::Splash), StartTimeout);
        bool splashWithMain = false;
        const auto look = [&] {
            const bool main = viewOf(Screen::Main).has_value();
            splashWithMain |= main && viewOf(Screen::Splash).has_value();
            return main && hasFocus(Screen::Prompt);
        };
        WAIT_UNTIL(look(), StartTimeout);
        QVERIFY2(!splashWithMain, "the splash was on screen with the main screen");
        WAIT_UNTIL_EQUAL(m_p->last(QStringLiteral("focus")), QStringLiteral("QLineEdit"), Timeout);
        QVERIFY(fillsOutput(Screen::Main));

        m_desk.type(QStringLiteral("Bram"));
        m_desk.key(QStringLiteral("Return"));
        WAIT_UNTIL_EQUAL(m_p->last(QStringLiteral("name")), QStringLiteral("Bram"), Timeout);
        WAIT_UNTIL(hasFocus(Screen::Main) && !viewOf(Screen::Prompt), Timeout);
        WAIT_UNTIL(m_p->lines.contains(QLatin1String("focus cmdStarten")), Timeout);
        QVERIFY(!viewOf(Screen::Splash));
        // The keyboard goes on along the controls. (A virtual keyboard that comes and goes may take
        // the window's focus away for a moment after it, so what counts is what was told.)
        const qsizetype before = m_p->lines.size();
        m_desk.key(QStringLiteral("Tab"));
        WAIT_UNTIL(m_p->lines.mid(before).contains(QLatin1String("focus imgInfo")), Timeout);
    }

    // A compositor's close request takes the program's own way out: on the main screen the closing
    // question, once; on the splash nothing, the start goes on; on the main screen under the name
    // prompt nothing either (Qt holds such requests back on X11 by itself), the name comes first;
    // on the top-10 on to the goodbye screen, which heeds none and ends the program on its timer.
    void closeRequests_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("main") << QStringLiteral("main");
        QTest::newRow("splash") << QStringLiteral("splash");
        QTest::newRow("main under the prompt") << QStringLiteral("prompt");
        QTest::newRow("top10") << QStringLiteral("top10");
        QTest::newRow("goodbye") << QStringLiteral("goodbye");
    }

    void closeRequests()
    {
        QFETCH(QString, screen);
        if (screen == QLatin1String("splash")) {
            m_p = std::make_unique<Program>(m_desk.env());
            WAIT_UNTIL(viewOf(Screen::Splash), StartTimeout);
            m_desk.closeRequest(viewOf(Screen::Splash)->id);
            WAIT_UNTIL(hasFocus(Screen::Prompt), StartTimeout);
            QVERIFY(m_p->running());
            return;
        }
        if (screen == QLatin1String("prompt")) {
            m_p = std::make_unique<Program>(m_desk.env());
            WAIT_UNTIL(hasFocus(Screen::Prompt), StartTimeout);
            m_desk.closeRequest(viewOf(Screen::Main)->id);
            QTest::qWait(300); // time for a question, which must not come
            QVERIFY(!viewOf(Screen::Question));
            QVERIFY(hasFocus(Screen::Prompt));
            m_desk.type(QStringLiteral("Bram"));
            m_desk.key(QStringLiteral("Return"));
            WAIT_UNTIL_EQUAL(m_p->last(QStringLiteral("name")), QStringLiteral("Bram"), Timeout);
            WAIT_UNTIL(hasFocus(Screen::Main), Timeout);
            QVERIFY(!viewOf(Screen::Question));
            QVERIFY(m_p->running());
            return;
        }
        startUp();
        m_desk.closeRequest(viewOf(Screen::Main)->id);
        WAIT_UNTIL(hasFocus(Screen::Question), Timeout);
        m_desk.closeRequest(viewOf(Screen::Main)->id); // while it is open: no second question
        QTest::qWait(300);
        int questions = 0;
        for (const WayView& v : m_desk.views())
            questions += kindOf(v.title) == Screen::Question;
        QCOMPARE(questions, 1);
        if (screen == QLatin1String("top10")) {
            m_desk.key(QStringLiteral("Return")); // Yes
            WAIT_UNTIL(viewOf(Screen::Top10), Timeout);
            m_desk.closeRequest(viewOf(Screen::Top10)->id); // on to the goodbye screen
            WAIT_UNTIL(viewOf(Screen::Goodbye) && !viewOf(Screen::Top10), Timeout);
        } else {
            m_desk.key(QStringLiteral("Escape")); // No: the goodbye screen alone
            WAIT_UNTIL(viewOf(Screen::Goodbye), Timeout);
        }
        QVERIFY(fillsOutput(Screen::Goodbye));
        if (screen == QLatin1String("goodbye")) {
            m_desk.closeRequest(viewOf(Screen::Goodbye)->id); // not heeded: its own timer ends it
            QTest::qWait(300);
            QVERIFY2(viewOf(Screen::Goodbye), "the goodbye screen closed before its time");
        }
        endsByItself(Timeout);
    }

    // A signal ends the program within a second by its own exit, with the score file whole.
    void stopSignal()
    {
        m_p = std::make_unique<Program>(m_desk.env());
        WAIT_UNTIL(hasFocus(Screen::Prompt), StartTimeout);
        QElapsedTimer t;
        t.start();
        m_p->signal(SIGTERM);
        endsByItself(5000);
        QVERIFY2(t.elapsed() < 1000, qPrintable(QStringLiteral("ended after %1 ms").arg(t.elapsed())));
        QFile f(m_p->scoreFile());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll().count("\r\n"), 10);
        ScoreTable table;
        QCOMPARE(scorefile::read(m_p->scoreFile(), table), 10);
    }

    // What a panel goes by: every window's app_id is the menu entry's name; the main screen fills
    // the output also at output scale 2.
    void identity()
    {
        startUp();
        const QString entry = QFileInfo(QStringLiteral(TOVIRK_DESKTOP_FILE)).completeBaseName();
        for (const WayView& v : m_desk.views())
            QCOMPARE(v.appId, entry);
        m_desk.setScale(2);
        WAIT_UNTIL(m_desk.output().width() == 960 && fillsOutput(Screen::Main), Timeout);
        m_desk.setScale(1);
    }

    // A compositor without any input seat: the name prompt shows its text field and the program
    // runs on until a signal ends it.
    void withoutSeat()
    {
        WayDesk weston;
        QString why;
        bool noServer = false;
        if (!weston.start(WayDesk::Compositor::Weston, why, noServer)) {
            if (noServer)
                QSKIP(qPrintable(QStringLiteral("no Wayland compositor for the desktop tests: ") + why));
            QFAIL(qPrintable(why));
        }
        m_p = std::make_unique<Program>(weston.env());
        WAIT_UNTIL(m_p->count(QStringLiteral("painted")) > 0 || !m_p->running(), StartTimeout);
        QVERIFY2(m_p->running(), "the program ended at the name prompt");
        QCOMPARE(m_p->last(QStringLiteral("painted")), QStringLiteral("QLineEdit"));
        // Qt's compose input for this program, not for the mail program or browser it starts.
        QCOMPARE(m_p->last(QStringLiteral("inputs")), QStringLiteral("compose"));
        QCOMPARE(m_p->last(QStringLiteral("handed")), QStringLiteral("-"));
        m_p->signal(SIGTERM);
        endsByItself(5000);
    }
};

QTEST_GUILESS_MAIN(tst_Wayland)
#include "tst_wayland.moc"
