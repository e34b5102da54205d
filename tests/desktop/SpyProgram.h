#pragma once
// The program as the desktop tests start it: tovirk_spy laid out as "tovirk" in a temporary program
// folder with its own score file, home and runtime folder, and what it told on standard output; and
// the kind of a window, told by its title.
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

#include <csignal>
#include <optional>

#include "exercises/Clocks.h"
#include "support/TestAssets.h"

// Polls until true, against the clock (QTRY counts its steps, and every look at the display server
// takes time of its own).
#define WAIT_UNTIL(expr, ms) QVERIFY2(QTest::qWaitFor([&] { return bool(expr); }, ms), "timed out: " #expr)
#define WAIT_UNTIL_EQUAL(actual, expected, ms)                                                               \
    do {                                                                                                     \
        if (!QTest::qWaitFor([&] { return (actual) == (expected); }, ms)) QCOMPARE(actual, expected);        \
    } while (false)

namespace
{

constexpr int StartTimeout = 30000; // the splash alone takes three seconds; sanitizers are slow
constexpr int Timeout = 10000;

enum class Screen { Splash, Main, Prompt, Question, Info, Help, Top10, Goodbye, Message };

// What a window is, by its title. The main screen's title is "- " until the scrolling title's
// first tick; from then on its letters, without the spaces, are "Tovirk" turned round.
std::optional<Screen> kindOf(const QString& t)
{
    if (t.isEmpty() || t == QLatin1String("tovirk")) return Screen::Splash; // no title: the name
    if (t == QLatin1String("JE NAAM IS ...")) return Screen::Prompt;
    if (t == QLatin1String("EINDE van Tovirk.")) return Screen::Question;
    if (t == QLatin1String("   QUERNO - Uw partner in educatieve software")) return Screen::Info;
    if (t == QLatin1String("  UITLEG  bij  Tovirk.")) return Screen::Help;
    if (t == QLatin1String("  Tovirk  -  DE TOP 10.")) return Screen::Top10;
    if (t == QLatin1String("  Tovirk.")) return Screen::Goodbye;
    if (t == QLatin1String("- ")) return Screen::Main;
    const QString letters = QString(t).remove(QLatin1Char(' '));
    if (t.size() == marquee::begin().size() && letters.size() == 6 &&
        QStringLiteral("TovirkTovirk").contains(letters))
        return Screen::Main;
    return Screen::Message; // the answer's and the series' message boxes
}

class Program
{
public:
    TestAssets dir; // the shipped Beeld, Geluid and Data beside the program
    QProcess proc;
    QStringList lines; // standard output, line by line

    // platform: the display to show on (DISPLAY, WAYLAND_DISPLAY) and Qt's platform plugin for it.
    explicit Program(const QProcessEnvironment& platform)
    {
        // Named as the program is, so the window class is the program's own.
        QFile::copy(QStringLiteral(TOVIRK_SPY), dir.filePath(QStringLiteral("tovirk")));
        QFile::setPermissions(dir.filePath(QStringLiteral("tovirk")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(dir.path()).mkpath(QStringLiteral("home"));
        QDir(dir.path()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(dir.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QProcessEnvironment e = platform;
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
        proc.waitForStarted(Timeout);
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
