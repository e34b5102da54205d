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

#include "XDesk.h"
#include "exercises/Beoordeling.h"
#include "exercises/Klokken.h"
#include "scores/ScoreFile.h"
#include "support/TestAssets.h"

// Polls until true, against the clock (QTRY counts its steps, and every look at the X server
// takes time of its own).
#define WACHT(expr, ms) QVERIFY2(QTest::qWaitFor([&] { return bool(expr); }, ms), "timed out: " #expr)
#define WACHT_GELIJK(actual, expected, ms)                                                                   \
    do {                                                                                                     \
        if (!QTest::qWaitFor([&] { return (actual) == (expected); }, ms)) QCOMPARE(actual, expected);        \
    } while (false)

namespace
{

constexpr int StartTimeout = 30000; // the splash alone takes three seconds; sanitizers are slow
constexpr int Timeout = 10000;

enum class Scherm { Splash, Main, Prompt, Question, Info, Help, Top10, Goodbye, Message };

// What a window is, by its title. The main screen's title is "- " until the scrolling title's
// first tick; from then on its letters, without the spaces, are "Tovirk" turned round.
std::optional<Scherm> soort(const QString& t)
{
    if (t.isEmpty() || t == QLatin1String("tovirk")) return Scherm::Splash; // no title: the name
    if (t == QLatin1String("JE NAAM IS ...")) return Scherm::Prompt;
    if (t == QLatin1String("EINDE van Tovirk.")) return Scherm::Question;
    if (t == QLatin1String("   QUERNO - Uw partner in educatieve software")) return Scherm::Info;
    if (t == QLatin1String("  UITLEG  bij  Tovirk.")) return Scherm::Help;
    if (t == QLatin1String("  Tovirk  -  DE TOP 10.")) return Scherm::Top10;
    if (t == QLatin1String("  Tovirk.")) return Scherm::Goodbye;
    if (t == QLatin1String("- ")) return Scherm::Main;
    const QString letters = QString(t).remove(QLatin1Char(' '));
    if (t.size() == titel::begin().size() && letters.size() == 6 &&
        QStringLiteral("TovirkTovirk").contains(letters))
        return Scherm::Main;
    return Scherm::Message; // the answer's and the series' message boxes
}

class Program
{
public:
    TestAssets dir; // the shipped Beeld, Geluid and Data beside the program
    QProcess proc;
    QStringList lines; // standard output, line by line

    explicit Program(const XDesk& desk)
    {
        // Named as the program is, so the window class is the program's own.
        QFile::copy(QStringLiteral(TOVIRK_SPY), dir.filePath(QStringLiteral("tovirk")));
        QFile::setPermissions(dir.filePath(QStringLiteral("tovirk")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(dir.path()).mkpath(QStringLiteral("home"));
        QDir(dir.path()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(dir.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QProcessEnvironment e = desk.env();
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        e.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        e.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
        e.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("run")));
        e.remove(QStringLiteral("XDG_DATA_HOME"));
        proc.setProcessEnvironment(e);
        proc.setWorkingDirectory(dir.path());
        proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&proc, &QProcess::readyReadStandardOutput, &proc, [this] {
            while (proc.canReadLine())
                lines << QString::fromUtf8(proc.readLine()).chopped(1);
        });
        proc.start(dir.filePath(QStringLiteral("tovirk")), QStringList());
    }

    ~Program()
    {
        if (proc.state() != QProcess::NotRunning) {
            proc.kill();
            proc.waitForFinished(5000);
        }
    }

    void signal(int s) const { ::kill(pid_t(proc.processId()), s); }
    bool running() const { return proc.state() == QProcess::Running; }

    // The last value told for a key ("focus", "answer", "name"), and how many were told so far.
    QString last(const QString& key) const
    {
        for (qsizetype i = lines.size() - 1; i >= 0; --i)
            if (lines[i].startsWith(key + QLatin1Char(' '))) return lines[i].mid(key.size() + 1);
        return {};
    }
    int count(const QString& key) const
    {
        int n = 0;
        for (const QString& l : lines)
            n += l.startsWith(key + QLatin1Char(' '));
        return n;
    }
    QString scoreFile() const { return dir.filePath(QStringLiteral("Data/scores1.dat")); }
};

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT

    XDesk m_desk;
    std::unique_ptr<Program> m_p;
    int m_antwoorden = 0; // the exercises whose answer was taken

    // The first window of a kind, 0 when there is none.
    quint64 venster(Scherm s) const
    {
        for (const XWindow& w : m_desk.stacking())
            if (soort(w.title) == s) return w.id;
        return 0;
    }
    int aantal(Scherm s) const
    {
        int n = 0;
        for (const XWindow& w : m_desk.stacking())
            n += soort(w.title) == s;
        return n;
    }
    // Whether the first window of kind a stands below the first of kind b (-1 when absent), both
    // read from one look at the stacking.
    bool onder(Scherm a, Scherm b) const
    {
        const QList<XWindow> st = m_desk.stacking();
        const auto plaats = [&st](Scherm s) {
            for (int i = 0; i < st.size(); ++i)
                if (soort(st[i].title) == s) return i;
            return -1;
        };
        return plaats(a) < plaats(b);
    }
    bool bovenaan(Scherm s) const
    {
        const QList<XWindow> st = m_desk.stacking();
        return !st.isEmpty() && soort(st.last().title) == s;
    }
    // In front, active, and the keyboard goes to it.
    bool heeftFocus(Scherm s) const
    {
        const quint64 w = venster(s);
        return w && m_desk.active() == w && m_desk.focus() == w;
    }

    // Tab until one of the controls has the focus; false when the tab chain did not reach one.
    bool tabNaar(const QStringList& controls)
    {
        for (int i = 0; i < 40 && !controls.contains(m_p->last(QStringLiteral("focus"))); ++i) {
            const int voor = m_p->count(QStringLiteral("focus"));
            m_desk.key(QStringLiteral("Tab"));
            if (!QTest::qWaitFor([&] { return m_p->count(QStringLiteral("focus")) > voor; }, 2000))
                return false;
        }
        return controls.contains(m_p->last(QStringLiteral("focus")));
    }
    bool tabNaar(const QString& control) { return tabNaar(QStringList{control}); }
    // An arrow key within an option group, and where the focus went.
    QString pijl(const QString& key)
    {
        const int voor = m_p->count(QStringLiteral("focus"));
        m_desk.key(key);
        if (!QTest::qWaitFor([&] { return m_p->count(QStringLiteral("focus")) > voor; }, Timeout)) return {};
        return m_p->last(QStringLiteral("focus"));
    }

    // From the start to the main screen with the name given; the splash is gone.
    void opstarten()
    {
        m_p = std::make_unique<Program>(m_desk);
        m_antwoorden = 0;
        WACHT(heeftFocus(Scherm::Prompt), StartTimeout);
        m_desk.type(QStringLiteral("Bram"));
        m_desk.key(QStringLiteral("Return"));
        WACHT_GELIJK(m_p->last(QStringLiteral("name")), QStringLiteral("Bram"), Timeout);
        WACHT(heeftFocus(Scherm::Main) && !venster(Scherm::Splash), Timeout);
    }

    // Presses the icon with the keyboard.
    void icoon(const QString& naam)
    {
        QVERIFY2(tabNaar(naam), qPrintable(naam + QStringLiteral(" is not in the tab chain")));
        m_desk.key(QStringLiteral("space"));
    }

    // The hidden cell of the next exercise, once its answer box has the focus.
    QString volgendAntwoord()
    {
        if (!QTest::qWaitFor([&] { return m_p->count(QStringLiteral("answer")) > m_antwoorden; }, Timeout) ||
            !QTest::qWaitFor(
                [&] { return m_p->last(QStringLiteral("focus")) == QLatin1String("txtAntwoord"); },
                Timeout)) {
            QTest::qFail("no new exercise with the focus in its answer box", __FILE__, __LINE__);
            return {};
        }
        m_antwoorden = m_p->count(QStringLiteral("answer"));
        return m_p->last(QStringLiteral("answer"));
    }

    // Answers n exercises right, each by Tab to "Juist ?" and Space, then Enter on its message
    // box; the last message box is left open when laatsteOpen.
    void antwoord(int n, bool laatsteOpen = false)
    {
        for (int i = 0; i < n; ++i) {
            const QString a = volgendAntwoord();
            if (QTest::currentTestFailed()) return;
            m_desk.type(a);
            QVERIFY(tabNaar(QStringLiteral("cmdControleer")));
            m_desk.key(QStringLiteral("space"));
            WACHT(heeftFocus(Scherm::Message), Timeout);
            QCOMPARE(m_desk.title(m_desk.active()), beoordeling::juist(Soort::Letters).titel);
            if (laatsteOpen && i == n - 1) return;
            m_desk.key(QStringLiteral("Return"));
        }
    }

    // The program ends by itself with status 0, within ms.
    void eindigtZelf(int ms)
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
        m_p = std::make_unique<Program>(m_desk);
        WACHT(venster(Scherm::Splash), StartTimeout);
        QCOMPARE(m_desk.stacking().size(), 1);

        WACHT(venster(Scherm::Prompt), StartTimeout);
        QVERIFY(venster(Scherm::Main));
        QVERIFY2(onder(Scherm::Splash, Scherm::Main), "the splash is above the main screen");
        QVERIFY(bovenaan(Scherm::Prompt));
        WACHT(heeftFocus(Scherm::Prompt), Timeout);

        m_desk.type(QStringLiteral("Bram"));
        m_desk.key(QStringLiteral("Return"));
        WACHT_GELIJK(m_p->last(QStringLiteral("name")), QStringLiteral("Bram"), Timeout);
        WACHT(!venster(Scherm::Splash) && !venster(Scherm::Prompt), Timeout);
        WACHT(heeftFocus(Scherm::Main), Timeout);

        // A help screen stays in front of the main screen, also when the main screen is activated
        // (as a click on it does).
        icoon(QStringLiteral("imgHelp"));
        WACHT(heeftFocus(Scherm::Help), Timeout);
        m_desk.activate(venster(Scherm::Main));
        WACHT(heeftFocus(Scherm::Main), Timeout);
        QVERIFY2(onder(Scherm::Main, Scherm::Help), "the help screen went behind the main screen");
    }

    // What a taskbar or dock goes by: the window class is the menu entry's StartupWMClass, and
    // the title it shows is the main screen's scrolling title.
    void desktopIdentity()
    {
        opstarten();
        const quint64 hoofd = venster(Scherm::Main);
        QSettings entry(QStringLiteral(TOVIRK_DESKTOP_FILE), QSettings::IniFormat);
        const QString klasse = entry.value(QStringLiteral("Desktop Entry/StartupWMClass")).toString();
        QVERIFY(!klasse.isEmpty());
        QCOMPARE(m_desk.property(hoofd, QStringLiteral("WM_CLASS")),
                 QStringLiteral("WM_CLASS = \"%1\", \"%1\"").arg(klasse));
        const QString eerst = m_desk.title(hoofd);
        WACHT(m_desk.title(hoofd) != eerst, 3000);
        const QString taak = m_desk.property(hoofd, QStringLiteral("_NET_WM_NAME"));
        QVERIFY2(taak.startsWith(QLatin1String("_NET_WM_NAME = \"")), qPrintable(taak));
        QVERIFY2(QString(titel::begin()).repeated(2).contains(taak.mid(16).chopped(1)), qPrintable(taak));
    }

    // Every close request of the window manager takes the program's own way out.
    void closeRequests_data()
    {
        QTest::addColumn<QString>("scherm");
        QTest::addColumn<bool>("eindigt"); // ends by itself, through the goodbye screen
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
        QFETCH(QString, scherm);
        QFETCH(bool, eindigt);

        if (scherm == QLatin1String("splash")) {
            m_p = std::make_unique<Program>(m_desk);
            WACHT(venster(Scherm::Splash), StartTimeout);
            m_desk.closeRequest(venster(Scherm::Splash));
            WACHT(heeftFocus(Scherm::Prompt), StartTimeout);
            QVERIFY(venster(Scherm::Main));
        } else if (scherm == QLatin1String("main")) {
            opstarten();
            m_desk.key(QStringLiteral("alt+F4"));
            WACHT(heeftFocus(Scherm::Question), Timeout);
            m_desk.key(QStringLiteral("Escape")); // No: the goodbye screen alone
            WACHT(venster(Scherm::Goodbye), Timeout);
        } else if (scherm == QLatin1String("main twice")) {
            opstarten();
            // Several at once, and one more while the question is open: one question all the same.
            QVERIFY(m_desk.deleteRequests(venster(Scherm::Main), 5));
            WACHT(venster(Scherm::Question), Timeout);
            m_desk.closeRequest(venster(Scherm::Main));
            QTest::qWait(300); // time for a second question, which must not come
            QCOMPARE(aantal(Scherm::Question), 1);
            QVERIFY(heeftFocus(Scherm::Question));
            m_desk.key(QStringLiteral("Escape")); // No: the goodbye screen alone
            WACHT(venster(Scherm::Goodbye), Timeout);
        } else if (scherm == QLatin1String("info")) {
            opstarten();
            icoon(QStringLiteral("imgInfo"));
            WACHT(heeftFocus(Scherm::Info) && !venster(Scherm::Main), Timeout);
            m_desk.closeRequest(venster(Scherm::Info));
            WACHT(heeftFocus(Scherm::Main) && !venster(Scherm::Info), Timeout);
        } else if (scherm == QLatin1String("help")) {
            opstarten();
            icoon(QStringLiteral("imgHelp"));
            WACHT(venster(Scherm::Help), Timeout);
            m_desk.closeRequest(venster(Scherm::Help));
            WACHT(!venster(Scherm::Help), Timeout);
            QVERIFY(venster(Scherm::Main));
        } else if (scherm == QLatin1String("top10")) {
            opstarten();
            icoon(QStringLiteral("imgSluiten"));
            WACHT(heeftFocus(Scherm::Question), Timeout);
            m_desk.key(QStringLiteral("Return")); // Yes
            WACHT(venster(Scherm::Top10), Timeout);
            m_desk.closeRequest(venster(Scherm::Top10));
            WACHT(venster(Scherm::Goodbye) && !venster(Scherm::Top10), Timeout);
        } else if (scherm == QLatin1String("goodbye")) {
            opstarten();
            icoon(QStringLiteral("imgSluiten"));
            WACHT(heeftFocus(Scherm::Question), Timeout);
            m_desk.key(QStringLiteral("Escape"));
            WACHT(venster(Scherm::Goodbye), Timeout);
            m_desk.closeRequest(venster(Scherm::Goodbye));
            QTest::qWait(300);
            QVERIFY2(venster(Scherm::Goodbye), "the goodbye screen closed before its time");
        }

        if (eindigt) {
            eindigtZelf(Timeout);
        } else {
            QTest::qWait(300);
            QVERIFY2(m_p->running(), "the program ended");
        }
    }

    // A signal ends the program within a second, by its own exit, whatever is open; the score
    // file is whole and holds the answers given.
    void stopSignals_data()
    {
        QTest::addColumn<int>("signaal");
        QTest::addColumn<QString>("moment");
        QTest::newRow("SIGTERM") << int(SIGTERM) << "series"; // a message box of the third answer open
        QTest::newRow("SIGINT") << int(SIGINT) << "question"; // the closing question open
        QTest::newRow("SIGHUP") << int(SIGHUP) << "prompt";   // the name prompt open
    }

    void stopSignals()
    {
        QFETCH(int, signaal);
        QFETCH(QString, moment);

        int juist = 0;
        if (moment == QLatin1String("prompt")) {
            m_p = std::make_unique<Program>(m_desk);
            WACHT(heeftFocus(Scherm::Prompt), StartTimeout);
        } else {
            opstarten();
            if (moment == QLatin1String("series")) {
                icoon(QStringLiteral("cmdStarten"));
                juist = 3;
                antwoord(juist, true);
            } else {
                icoon(QStringLiteral("imgSluiten"));
                WACHT(heeftFocus(Scherm::Question), Timeout);
            }
        }

        QElapsedTimer t;
        t.start();
        m_p->signal(signaal);
        eindigtZelf(5000);
        QVERIFY2(t.elapsed() < 1000, qPrintable(QStringLiteral("ended after %1 ms").arg(t.elapsed())));

        // Ten good records, CR LF each, and nothing half-written beside them.
        QFile f(m_p->scoreFile());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray inhoud = f.readAll();
        QCOMPARE(inhoud.count("\r\n"), 10);
        QVERIFY(inhoud.endsWith("\r\n"));
        ScoreTable tabel;
        QCOMPARE(scorefile::read(m_p->scoreFile(), tabel), 10);
        QCOMPARE(QDir(m_p->dir.filePath(QStringLiteral("Data"))).entryList(QDir::Files),
                 QDir(QStringLiteral(TOVIRK_ASSETS_DIR "/Data")).entryList(QDir::Files));
        int punten = 0;
        for (int i = 0; i < juist; ++i)
            punten = beoordeling::puntenNaJuist(punten, 2, false);
        QCOMPARE(tabel.row(1).punten, double(punten));
        if (juist) QCOMPARE(tabel.row(1), (ScoreRow{QStringLiteral("Bram"), double(punten), 2}));
    }

    // A whole series with the keyboard alone, and where each window stands and who has the focus.
    void keyboardSeries()
    {
        opstarten();
        // "Starten" has the focus, so Space starts.
        WACHT_GELIJK(m_p->last(QStringLiteral("focus")), QStringLiteral("cmdStarten"), Timeout);
        m_desk.key(QStringLiteral("space"));

        // The answer box has the focus at each exercise; Enter in it does not check.
        const QString eerste = volgendAntwoord();
        QVERIFY(!eerste.isEmpty());
        m_desk.type(eerste);
        // The keys arrive in order: had Enter checked, "Juist ?" would be gone before the Tab.
        m_desk.key(QStringLiteral("Return"));
        QVERIFY2(tabNaar(QStringLiteral("cmdControleer")), "Enter in the answer box checked the answer");
        m_desk.key(QStringLiteral("space"));
        // The message box in front of the main screen, with the focus on its button.
        WACHT(heeftFocus(Scherm::Message), Timeout);
        QVERIFY(bovenaan(Scherm::Message));
        WACHT_GELIJK(m_p->last(QStringLiteral("focus")), QStringLiteral("QPushButton:OK"), Timeout);
        m_desk.key(QStringLiteral("Return"));
        antwoord(9);
        // The end of the series: its message, then "Nog eens" has the focus.
        WACHT(heeftFocus(Scherm::Message), Timeout);
        m_desk.key(QStringLiteral("Return"));
        WACHT(heeftFocus(Scherm::Main), Timeout);
        WACHT_GELIJK(m_p->last(QStringLiteral("focus")), QStringLiteral("cmdOpnieuw"), Timeout);
        m_desk.key(QStringLiteral("space"));
        WACHT_GELIJK(m_p->last(QStringLiteral("focus")), QStringLiteral("cmdStarten"), Timeout);

        // Settings: numbers instead of letters with the arrow keys, sounds off with Space, then
        // "Sluiten" with Space; the next series asks for numbers.
        icoon(QStringLiteral("imgInstellen"));
        WACHT_GELIJK(m_p->last(QStringLiteral("shown")), QStringLiteral("fraInstellen"), Timeout);
        // The group is one tab stop, entered at the option last focused.
        QVERIFY(tabNaar(QStringList{QStringLiteral("opt1"), QStringLiteral("opt2")}));
        if (m_p->last(QStringLiteral("focus")) == QLatin1String("opt1"))
            QCOMPARE(pijl(QStringLiteral("Down")), "opt2");
        QCOMPARE(pijl(QStringLiteral("Up")), "opt1");
        QVERIFY(tabNaar(QStringLiteral("chkGeluid")));
        m_desk.key(QStringLiteral("space"));
        QVERIFY(tabNaar(QStringLiteral("cmdInstellen")));
        m_desk.key(QStringLiteral("space"));
        WACHT_GELIJK(m_p->last(QStringLiteral("hidden")), QStringLiteral("fraInstellen"), Timeout);
        WACHT_GELIJK(m_p->last(QStringLiteral("focus")), QStringLiteral("cmdStarten"), Timeout);
        m_desk.key(QStringLiteral("space"));
        const QString getal = volgendAntwoord();
        QVERIFY2(getal.toInt() > 0, qPrintable(getal));

        // A help screen in front of the main screen, with the keyboard; the window manager's close
        // (Alt+F4) closes it.
        icoon(QStringLiteral("imgHelp"));
        WACHT(heeftFocus(Scherm::Help), Timeout);
        QVERIFY(onder(Scherm::Main, Scherm::Help));
        m_desk.key(QStringLiteral("alt+F4"));
        WACHT(!venster(Scherm::Help) && heeftFocus(Scherm::Main), Timeout);

        // The music chooser: another tune with the arrow keys, "O.K." with Space.
        icoon(QStringLiteral("imgMuziek2"));
        WACHT_GELIJK(m_p->last(QStringLiteral("shown")), QStringLiteral("fraMuziek"), Timeout);
        QStringList opties;
        for (int i = 0; i < 7; ++i)
            opties << QStringLiteral("optMuziek_%1").arg(i);
        QVERIFY(tabNaar(opties));
        const QString eerst = m_p->last(QStringLiteral("focus"));
        const QString daarna = pijl(QStringLiteral("Down"));
        QVERIFY2(daarna != eerst && opties.contains(daarna), qPrintable(daarna));
        QVERIFY(tabNaar(QStringLiteral("cmdMuziekKeuze")));
        m_desk.key(QStringLiteral("space"));
        WACHT_GELIJK(m_p->last(QStringLiteral("hidden")), QStringLiteral("fraMuziek"), Timeout);

        // The way out: the question with the focus on "Ja", the top-10 in front of everything
        // (Escape closes it), then the goodbye screen in front of everything, which ends it all.
        icoon(QStringLiteral("imgSluiten"));
        WACHT(heeftFocus(Scherm::Question), Timeout);
        WACHT_GELIJK(m_p->last(QStringLiteral("focus")), QStringLiteral("QPushButton:Ja"), Timeout);
        m_desk.key(QStringLiteral("Return"));
        WACHT(heeftFocus(Scherm::Top10) && bovenaan(Scherm::Top10), Timeout);
        m_desk.key(QStringLiteral("Escape"));
        WACHT(heeftFocus(Scherm::Goodbye) && bovenaan(Scherm::Goodbye), Timeout);
        eindigtZelf(Timeout);
    }
};

QTEST_GUILESS_MAIN(TestDesktop)
#include "tst_desktop.moc"
