// The program on a desktop with a window manager (Xvfb with openbox), driven from outside as a
// person drives it: close requests from the window manager, signals, the stacking order and the
// keyboard focus, a whole series with the keyboard alone, and the names a taskbar goes by.
// The program is tovirk_spy (the program as main() runs it, telling what the X server cannot
// show: the hidden cell, the focused control, the name), laid out as "tovirk" in a temporary
// program folder with its own score file.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QtTest>

#include <csignal>
#include <memory>

#include "SpyProgram.h"
#include "XDesk.h"
#include "exercises/AnswerCheck.h"
#include "exercises/Clocks.h"
#include "history/AnswerStore.h"
#include "scores/ScoreFile.h"

class tst_Desktop : public QObject
{
    Q_OBJECT

    XDesk m_desk;
    std::unique_ptr<Program> m_p;
    int m_answersTaken = 0; // the exercises whose answer was taken

    QProcessEnvironment xcb() const
    {
        QProcessEnvironment e = m_desk.env();
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return e;
    }

    // The first window of a kind, 0 when there is none.
    quint64 windowOf(Screen s) const
    {
        for (const XWindow& w : m_desk.stacking())
            if (kindOf(w.title) == s) return w.id;
        return 0;
    }
    int countOf(Screen s) const
    {
        int n = 0;
        for (const XWindow& w : m_desk.stacking())
            n += kindOf(w.title) == s;
        return n;
    }
    // Whether the first window of kind a stands below the first of kind b (-1 when absent), both
    // read from one look at the stacking.
    bool isBelow(Screen a, Screen b) const
    {
        const QList<XWindow> st = m_desk.stacking();
        const auto position = [&st](Screen s) {
            for (int i = 0; i < st.size(); ++i)
                if (kindOf(st[i].title) == s) return i;
            return -1;
        };
        return position(a) < position(b);
    }
    bool isOnTop(Screen s) const
    {
        const QList<XWindow> st = m_desk.stacking();
        return !st.isEmpty() && kindOf(st.last().title) == s;
    }
    // In front, active, and the keyboard goes to it.
    bool hasFocus(Screen s) const
    {
        const quint64 w = windowOf(s);
        return w && m_desk.active() == w && m_desk.focus() == w;
    }

    // Tab until one of the controls has the focus; false when the tab chain did not reach one.
    bool tabTo(const QStringList& controls)
    {
        for (int i = 0; i < 40 && !controls.contains(m_p->last(QStringLiteral("focus"))); ++i) {
            const int before = m_p->count(QStringLiteral("focus"));
            m_desk.key(QStringLiteral("Tab"));
            if (!QTest::qWaitFor([&] { return m_p->count(QStringLiteral("focus")) > before; }, 2000))
                return false;
        }
        return controls.contains(m_p->last(QStringLiteral("focus")));
    }
    bool tabTo(const QString& control) { return tabTo(QStringList{control}); }
    // An arrow key within an option group, and where the focus went.
    QString arrow(const QString& key)
    {
        const int before = m_p->count(QStringLiteral("focus"));
        m_desk.key(key);
        if (!QTest::qWaitFor([&] { return m_p->count(QStringLiteral("focus")) > before; }, Timeout))
            return {};
        return m_p->last(QStringLiteral("focus"));
    }

    // From the start to the main screen with the name given; the splash is gone.
    void startUp()
    {
        m_p = std::make_unique<Program>(xcb());
        m_answersTaken = 0;
        WAIT_UNTIL(hasFocus(Screen::Prompt), StartTimeout);
        m_desk.type(QStringLiteral("Bram"));
        m_desk.key(QStringLiteral("Return"));
        WAIT_UNTIL_EQUAL(m_p->last(QStringLiteral("name")), QStringLiteral("Bram"), Timeout);
        WAIT_UNTIL(hasFocus(Screen::Main) && !windowOf(Screen::Splash), Timeout);
    }

    // Presses the icon with the keyboard.
    void pressIcon(const QString& name)
    {
        QVERIFY2(tabTo(name), qPrintable(name + QStringLiteral(" is not in the tab chain")));
        m_desk.key(QStringLiteral("space"));
    }

    // The hidden cell of the next exercise, once its answer box has the focus.
    QString nextAnswer()
    {
        if (!QTest::qWaitFor([&] { return m_p->count(QStringLiteral("answer")) > m_answersTaken; },
                             Timeout) ||
            !QTest::qWaitFor(
                [&] { return m_p->last(QStringLiteral("focus")) == QLatin1String("txtAntwoord"); },
                Timeout)) {
            QTest::qFail("no new exercise with the focus in its answer box", __FILE__, __LINE__);
            return {};
        }
        m_answersTaken = m_p->count(QStringLiteral("answer"));
        return m_p->last(QStringLiteral("answer"));
    }

    // Answers n exercises right, each by Tab to "Juist ?" and Space, then Enter on its message
    // box; the last message box is left open when leaveLastOpen.
    void answerRight(int n, bool leaveLastOpen = false)
    {
        for (int i = 0; i < n; ++i) {
            const QString a = nextAnswer();
            if (QTest::currentTestFailed()) return;
            m_desk.type(a);
            QVERIFY(tabTo(QStringLiteral("cmdControleer")));
            m_desk.key(QStringLiteral("space"));
            WAIT_UNTIL(hasFocus(Screen::Message), Timeout);
            QCOMPARE(m_desk.title(m_desk.active()), answercheck::rightMessage(Kind::Letters).title);
            if (leaveLastOpen && i == n - 1) return;
            m_desk.key(QStringLiteral("Return"));
        }
    }

    // The program ends by itself with status 0, within ms.
    void endsByItself(int ms)
    {
        QVERIFY2(m_p->proc.waitForFinished(ms), "the program is still running");
        QCOMPARE(m_p->proc.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_p->proc.exitCode(), 0);
    }

private slots:
    void initTestCase()
    {
        QString why;
        bool noServer = false;
        if (!m_desk.start(why, noServer)) {
            if (noServer) QSKIP(qPrintable(QStringLiteral("no X server for the desktop tests: ") + why));
            QFAIL(qPrintable(why));
        }
    }

    void cleanup()
    {
        // What the program told, to see where a failed case went astray.
        if (QTest::currentTestFailed() && m_p) {
            qInfo().noquote() << m_p->lines.join(QLatin1Char('\n'));
            for (const XWindow& w : m_desk.stacking())
                qInfo().noquote() << Qt::hex << w.id << w.title
                                  << (w.id == m_desk.active() ? "(active)" : "");
        }
        m_p.reset();
    }

    // At each step of the start: the stacking order the window manager keeps, the active window
    // and the keyboard focus; the name typed without a click lands in the prompt. Then a help
    // screen over the main screen.
    void startupStackingAndFocus()
    {
        m_p = std::make_unique<Program>(xcb());
        WAIT_UNTIL(windowOf(Screen::Splash), StartTimeout);
        QCOMPARE(m_desk.stacking().size(), 1);

        WAIT_UNTIL(windowOf(Screen::Prompt), StartTimeout);
        QVERIFY(windowOf(Screen::Main));
        QVERIFY2(isBelow(Screen::Splash, Screen::Main), "the splash is above the main screen");
        QVERIFY(isOnTop(Screen::Prompt));
        WAIT_UNTIL(hasFocus(Screen::Prompt), Timeout);

        m_desk.type(QStringLiteral("Bram"));
        m_desk.key(QStringLiteral("Return"));
        WAIT_UNTIL_EQUAL(m_p->last(QStringLiteral("name")), QStringLiteral("Bram"), Timeout);
        WAIT_UNTIL(!windowOf(Screen::Splash) && !windowOf(Screen::Prompt), Timeout);
        WAIT_UNTIL(hasFocus(Screen::Main), Timeout);

        // A help screen stays in front of the main screen, also when the main screen is activated
        // (as a click on it does).
        pressIcon(QStringLiteral("imgHelp"));
        WAIT_UNTIL(hasFocus(Screen::Help), Timeout);
        m_desk.activate(windowOf(Screen::Main));
        WAIT_UNTIL(hasFocus(Screen::Main), Timeout);
        QVERIFY2(isBelow(Screen::Main, Screen::Help), "the help screen went behind the main screen");
    }

    // What a taskbar or dock goes by: the window class is the menu entry's StartupWMClass, and
    // the title it shows is the main screen's scrolling title.
    void desktopIdentity()
    {
        startUp();
        const quint64 mainWindow = windowOf(Screen::Main);
        QSettings entry(QStringLiteral(TOVIRK_DESKTOP_FILE), QSettings::IniFormat);
        const QString wmClass = entry.value(QStringLiteral("Desktop Entry/StartupWMClass")).toString();
        QVERIFY(!wmClass.isEmpty());
        QCOMPARE(m_desk.property(mainWindow, QStringLiteral("WM_CLASS")),
                 QStringLiteral("WM_CLASS = \"%1\", \"%1\"").arg(wmClass));
        const QString first = m_desk.title(mainWindow);
        WAIT_UNTIL(m_desk.title(mainWindow) != first, 3000);
        const QString taskName = m_desk.property(mainWindow, QStringLiteral("_NET_WM_NAME"));
        QVERIFY2(taskName.startsWith(QLatin1String("_NET_WM_NAME = \"")), qPrintable(taskName));
        QVERIFY2(QString(marquee::begin()).repeated(2).contains(taskName.mid(16).chopped(1)),
                 qPrintable(taskName));
    }

    // Every close request of the window manager takes the program's own way out.
    void closeRequests_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("ends"); // ends by itself, through the goodbye screen
        // splash: ignored, the start goes on; main: the closing question (Alt+F4), and once only
        // for requests that come together or while it is open (twice); info: the main screen
        // comes back; help: that help screen closes; top10: on to the goodbye screen; goodbye:
        // ignored, its own timer ends the program.
        for (const char* s : {"splash", "info", "help"})
            QTest::newRow(s) << QString::fromLatin1(s) << false;
        for (const char* s : {"main", "main twice", "top10", "goodbye"})
            QTest::newRow(s) << QString::fromLatin1(s) << true;
    }

    void closeRequests()
    {
        QFETCH(QString, screen);
        QFETCH(bool, ends);

        if (screen == QLatin1String("splash")) {
            m_p = std::make_unique<Program>(xcb());
            WAIT_UNTIL(windowOf(Screen::Splash), StartTimeout);
            m_desk.closeRequest(windowOf(Screen::Splash));
            WAIT_UNTIL(hasFocus(Screen::Prompt), StartTimeout);
            QVERIFY(windowOf(Screen::Main));
        } else if (screen == QLatin1String("main")) {
            startUp();
            m_desk.key(QStringLiteral("alt+F4"));
            WAIT_UNTIL(hasFocus(Screen::Question), Timeout);
            m_desk.key(QStringLiteral("Escape")); // No: the goodbye screen alone
            WAIT_UNTIL(windowOf(Screen::Goodbye), Timeout);
        } else if (screen == QLatin1String("main twice")) {
            startUp();
            // Several at once, and one more while the question is open: one question all the same.
            QVERIFY(m_desk.deleteRequests(windowOf(Screen::Main), 5));
            WAIT_UNTIL(windowOf(Screen::Question), Timeout);
            m_desk.closeRequest(windowOf(Screen::Main));
            QTest::qWait(300); // time for a second question, which must not come
            QCOMPARE(countOf(Screen::Question), 1);
            QVERIFY(hasFocus(Screen::Question));
            m_desk.key(QStringLiteral("Escape")); // No: the goodbye screen alone
            WAIT_UNTIL(windowOf(Screen::Goodbye), Timeout);
        } else if (screen == QLatin1String("info")) {
            startUp();
            pressIcon(QStringLiteral("imgInfo"));
            WAIT_UNTIL(hasFocus(Screen::Info) && !windowOf(Screen::Main), Timeout);
            m_desk.closeRequest(windowOf(Screen::Info));
            WAIT_UNTIL(hasFocus(Screen::Main) && !windowOf(Screen::Info), Timeout);
        } else if (screen == QLatin1String("help")) {
            startUp();
            pressIcon(QStringLiteral("imgHelp"));
            WAIT_UNTIL(windowOf(Screen::Help), Timeout);
            m_desk.closeRequest(windowOf(Screen::Help));
            WAIT_UNTIL(!windowOf(Screen::Help), Timeout);
            QVERIFY(windowOf(Screen::Main));
        } else if (screen == QLatin1String("top10")) {
            startUp();
            pressIcon(QStringLiteral("imgSluiten"));
            WAIT_UNTIL(hasFocus(Screen::Question), Timeout);
            m_desk.key(QStringLiteral("Return")); // Yes
            WAIT_UNTIL(windowOf(Screen::Top10), Timeout);
            m_desk.closeRequest(windowOf(Screen::Top10));
            WAIT_UNTIL(windowOf(Screen::Goodbye) && !windowOf(Screen::Top10), Timeout);
        } else if (screen == QLatin1String("goodbye")) {
            startUp();
            pressIcon(QStringLiteral("imgSluiten"));
            WAIT_UNTIL(hasFocus(Screen::Question), Timeout);
            m_desk.key(QStringLiteral("Escape"));
            WAIT_UNTIL(windowOf(Screen::Goodbye), Timeout);
            m_desk.closeRequest(windowOf(Screen::Goodbye));
            QTest::qWait(300);
            QVERIFY2(windowOf(Screen::Goodbye), "the goodbye screen closed before its time");
        }

        if (ends) {
            endsByItself(Timeout);
        } else {
            QTest::qWait(300);
            QVERIFY2(m_p->running(), "the program ended");
        }
    }

    // A signal ends the program within a second, by its own exit, whatever is open; the score
    // file is whole and holds the answers given.
    void stopSignals_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<QString>("moment");
        QTest::newRow("SIGTERM") << int(SIGTERM) << "series"; // a message box of the third answer open
        QTest::newRow("SIGINT") << int(SIGINT) << "question"; // the closing question open
        QTest::newRow("SIGHUP") << int(SIGHUP) << "prompt";   // the name prompt open
    }

    void stopSignals()
    {
        QFETCH(int, signalNumber);
        QFETCH(QString, moment);

        int rightAnswers = 0;
        if (moment == QLatin1String("prompt")) {
            m_p = std::make_unique<Program>(xcb());
            WAIT_UNTIL(hasFocus(Screen::Prompt), StartTimeout);
        } else {
            startUp();
            if (moment == QLatin1String("series")) {
                pressIcon(QStringLiteral("cmdStarten"));
                rightAnswers = 3;
                answerRight(rightAnswers, true);
            } else {
                pressIcon(QStringLiteral("imgSluiten"));
                WAIT_UNTIL(hasFocus(Screen::Question), Timeout);
            }
        }

        QElapsedTimer t;
        t.start();
        m_p->signal(signalNumber);
        endsByItself(5000);
        QVERIFY2(t.elapsed() < 1000, qPrintable(QStringLiteral("ended after %1 ms").arg(t.elapsed())));

        // Ten good records, CR LF each, and nothing half-written beside them.
        QFile f(m_p->scoreFile());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray content = f.readAll();
        QCOMPARE(content.count("\r\n"), 10);
        QVERIFY(content.endsWith("\r\n"));
        ScoreTable table;
        QCOMPARE(scorefile::read(m_p->scoreFile(), table), 10);
        // Beside the shipped files only the history of answers, closed: no journal left open.
        QStringList expected = QDir(QStringLiteral(TOVIRK_ASSETS_DIR "/Data")).entryList(QDir::Files);
        expected << AnswerStore::FileName;
        expected.sort();
        QCOMPARE(QDir(m_p->dir.filePath(QStringLiteral("Data"))).entryList(QDir::Files, QDir::Name),
                 expected);
        int points = 0;
        for (int i = 0; i < rightAnswers; ++i)
            points = answercheck::pointsAfterRight(points, 2, false);
        QCOMPARE(table.row(1).points, double(points));
        if (rightAnswers) QCOMPARE(table.row(1), (ScoreRow{QStringLiteral("Bram"), double(points), 2}));
        // Every answer before the signal is kept.
        AnswerStore answers(m_p->dir.filePath(QStringLiteral("Data/") + AnswerStore::FileName));
        QCOMPARE(answers.answersOf(QStringLiteral("Bram")).size(), rightAnswers);
    }

    // A whole series with the keyboard alone, and where each window stands and who has the focus.
    void keyboardSeries()
    {
        startUp();
        // "Starten" has the focus, so Space starts.
        WAIT_UNTIL_EQUAL(m_p->last(QStringLiteral("focus")), QStringLiteral("cmdStarten"), Timeout);
        m_desk.key(QStringLiteral("space"));

        // The answer box has the focus at each exercise; Enter in it does not check.
        const QString firstAnswer = nextAnswer();
        QVERIFY(!firstAnswer.isEmpty());
        m_desk.type(firstAnswer);
        // The keys arrive in order: had Enter checked, "Juist ?" would be gone before the Tab.
        m_desk.key(QStringLiteral("Return"));
        QVERIFY2(tabTo(QStringLiteral("cmdControleer")), "Enter in the answer box checked the answer");
        m_desk.key(QStringLiteral("space"));
        // The message box in front of the main screen, with the focus on its button.
        WAIT_UNTIL(hasFocus(Screen::Message), Timeout);
        QVERIFY(isOnTop(Screen::Message));
        WAIT_UNTIL_EQUAL(m_p->last(QStringLiteral("focus")), QStringLiteral("QPushButton:OK"), Timeout);
        m_desk.key(QStringLiteral("Return"));
        answerRight(9);
        // The end of the series: its message, then "Nog eens" has the focus.
        WAIT_UNTIL(hasFocus(Screen::Message), Timeout);
        m_desk.key(QStringLiteral("Return"));
        WAIT_UNTIL(hasFocus(Screen::Main), Timeout);
        WAIT_UNTIL_EQUAL(m_p->last(QStringLiteral("focus")), QStringLiteral("cmdOpnieuw"), Timeout);
        m_desk.key(QStringLiteral("space"));
        WAIT_UNTIL_EQUAL(m_p->last(QStringLiteral("focus")), QStringLiteral("cmdStarten"), Timeout);

        // Settings: numbers instead of letters with the arrow keys, sounds off with Space, then
        // "Sluiten" with Space; the next series asks for numbers.
        pressIcon(QStringLiteral("imgInstellen"));
        WAIT_UNTIL_EQUAL(m_p->last(QStringLiteral("shown")), QStringLiteral("fraInstellen"), Timeout);
        // The group is one tab stop, entered at the option last focused.
        QVERIFY(tabTo(QStringList{QStringLiteral("opt1"), QStringLiteral("opt2")}));
        if (m_p->last(QStringLiteral("focus")) == QLatin1String("opt1"))
            QCOMPARE(arrow(QStringLiteral("Down")), "opt2");
        QCOMPARE(arrow(QStringLiteral("Up")), "opt1");
        QVERIFY(tabTo(QStringLiteral("chkGeluid")));
        m_desk.key(QStringLiteral("space"));
        QVERIFY(tabTo(QStringLiteral("cmdInstellen")));
        m_desk.key(QStringLiteral("space"));
        WAIT_UNTIL_EQUAL(m_p->last(QStringLiteral("hidden")), QStringLiteral("fraInstellen"), Timeout);
        WAIT_UNTIL_EQUAL(m_p->last(QStringLiteral("focus")), QStringLiteral("cmdStarten"), Timeout);
        m_desk.key(QStringLiteral("space"));
        const QString numberShown = nextAnswer();
        QVERIFY2(numberShown.toInt() > 0, qPrintable(numberShown));

        // A help screen in front of the main screen, with the keyboard; the window manager's close
        // (Alt+F4) closes it.
        pressIcon(QStringLiteral("imgHelp"));
        WAIT_UNTIL(hasFocus(Screen::Help), Timeout);
        QVERIFY(isBelow(Screen::Main, Screen::Help));
        m_desk.key(QStringLiteral("alt+F4"));
        WAIT_UNTIL(!windowOf(Screen::Help) && hasFocus(Screen::Main), Timeout);

        // The music chooser: another tune with the arrow keys, "O.K." with Space.
        pressIcon(QStringLiteral("imgMuziek2"));
        WAIT_UNTIL_EQUAL(m_p->last(QStringLiteral("shown")), QStringLiteral("fraMuziek"), Timeout);
        QStringList options;
        for (int i = 0; i < 7; ++i)
            options << QStringLiteral("optMuziek_%1").arg(i);
        QVERIFY(tabTo(options));
        const QString first = m_p->last(QStringLiteral("focus"));
        const QString next = arrow(QStringLiteral("Down"));
        QVERIFY2(next != first && options.contains(next), qPrintable(next));
        QVERIFY(tabTo(QStringLiteral("cmdMuziekKeuze")));
        m_desk.key(QStringLiteral("space"));
        WAIT_UNTIL_EQUAL(m_p->last(QStringLiteral("hidden")), QStringLiteral("fraMuziek"), Timeout);

        // The way out: the question with the focus on "Ja", the top-10 in front of everything
        // (Escape closes it), then the goodbye screen in front of everything, which ends it all.
        pressIcon(QStringLiteral("imgSluiten"));
        WAIT_UNTIL(hasFocus(Screen::Question), Timeout);
        WAIT_UNTIL_EQUAL(m_p->last(QStringLiteral("focus")), QStringLiteral("QPushButton:Ja"), Timeout);
        m_desk.key(QStringLiteral("Return"));
        WAIT_UNTIL(hasFocus(Screen::Top10) && isOnTop(Screen::Top10), Timeout);
        m_desk.key(QStringLiteral("Escape"));
        WAIT_UNTIL(hasFocus(Screen::Goodbye) && isOnTop(Screen::Goodbye), Timeout);
        endsByItself(Timeout);
    }
};

QTEST_GUILESS_MAIN(tst_Desktop)
#include "tst_desktop.moc"
