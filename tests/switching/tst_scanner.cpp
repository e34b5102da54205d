// The scan on a clock moved by hand: where the frame goes and what it says, and when, for each way
// of playing with a switch and the times a therapist sets.
#include <QSignalSpy>
#include <QtTest>

#include "support/ManualClock.h"
#include "switching/Scanner.h"

Q_DECLARE_METATYPE(ScanSettings)

namespace
{
using Mode = ScanSettings::Mode;

// Three rows of tiles (numbered as a screen might number them) and a button alone.
const QList<QList<int>> Keypad{{0, 1, 2}, {100, 101}, {200}, {1002}};
const QList<QList<int>> StartOnly{{1001}};

ScanSettings settings(Mode mode, int rounds = 3, int acceptance = 0, int release = 0)
{
    ScanSettings s;
    s.mode = mode;
    s.stepMs = 1000;
    s.rounds = rounds;
    s.acceptanceMs = acceptance;
    s.releaseMs = release;
    return s;
}
} // namespace

class tst_Scanner : public QObject
{
    Q_OBJECT

private slots:
    // A script (separated by spaces): +N the clock moves N ms on; S/s Space down/up, E/e Enter
    // down/up; H/h something is read / has been heard; N/n the frame's words begin / end; D/d the screen is
    // not the child's / is again; ? whether the clock is idle. The log: each frame (its stops, "!" when said,
    // "-" for none), each choice ("=stop"), and "idle" or "busy".
    void timeline_data()
    {
        QTest::addColumn<ScanSettings>("s");
        QTest::addColumn<QList<QList<int>>>("stops");
        QTest::addColumn<bool>("echo"); // a choice starts a reading (the typed character's echo)
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("log");
        const ScanSettings automatic = settings(Mode::Automatic);
        QTest::newRow("automatic: the first stop half as long again, then a step each")
            << automatic << Keypad << false << "+1499 +1 +1000"
            << "0,1,2! 100,101! 200!";
        QTest::newRow("rounds: rests silent on the first stop; a press wakes it, choosing nothing")
            << settings(Mode::Automatic, 1) << Keypad << false << "+4500 ? +5000 S s ? +1500"
            << "0,1,2! 100,101! 200! 1002! 0,1,2 idle 0,1,2! busy 100,101!";
        QTest::newRow("one stop: said once, rests after three rounds, then chosen")
            << automatic << StartOnly << false << "+10000 ? S s S s"
            << "1001! idle =1001";
        QTest::newRow("a switch held down is one press") << automatic << Keypad << false << "S S S +1500 s"
                                                         << "0,1,2! 0! 1!";
        QTest::newRow("acceptance: a brush does nothing, a press held long enough counts")
            << settings(Mode::Automatic, 3, 500) << Keypad << false << "S +300 s +100 S +499 s +100 S +500 s"
            << "0,1,2! 0!";
        QTest::newRow("release time: a bounce right after a release is no press")
            << settings(Mode::Automatic, 3, 0, 300) << Keypad << false << "S s +200 S s +300 S s"
            << "0,1,2! 0! =0 0,1,2!";
        QTest::newRow("nothing moves or is said while something is read, then the first stop, longer")
            << automatic << Keypad << false << "H +5000 S s h +1499 +1"
            << "0,1,2! 100,101!";
        QTest::newRow("the echo of a choice is heard before the first row is said")
            << automatic << Keypad << true << "S s S s +3000 h +1499 +1"
            << "0,1,2! 0! =0 0,1,2 0,1,2! 100,101!";
        QTest::newRow("step: the first press takes the frame, each next moves it, resting chooses")
            << settings(Mode::Step) << Keypad << false << "+5000 S s +999 S s +999 S s +1000 +5000"
            << "0,1,2! 100,101! 200! =200 0,1,2!";
        QTest::newRow("step: into a row by resting, a tile by a press and resting")
            << settings(Mode::Step) << Keypad << false << "S s +1000 S s S s +1000"
            << "0,1,2! 0! 1! =1 0,1,2!";
        QTest::newRow("step: resting chooses a step after the stop's words end, not after the press")
            << settings(Mode::Step) << Keypad << false << "S s N +1000 +1499 n +999 ? +1"
            << "0,1,2! busy 0!";
        QTest::newRow("automatic: the frame stays until its words have been heard")
            << automatic << Keypad << false << "N +2000 ? n +0 +999 +1"
            << "0,1,2! idle 100,101! 200!";
        QTest::newRow("two switches: Space moves, Enter chooses, no clock")
            << settings(Mode::TwoSwitches) << Keypad << false << "+10000 ? S s E e E e"
            << "0,1,2! idle 100,101! 100! =100 0,1,2!";
        QTest::newRow("not the child's screen: no frame, no keys, then on where it was")
            << automatic << Keypad << false << "+1500 D +5000 S s d +1500"
            << "0,1,2! 100,101! - 100,101 200!";
        QTest::newRow("off: nothing") << settings(Mode::Off) << Keypad << false << "S s E e +5000 ?"
                                      << "idle";
    }
    void timeline()
    {
        QFETCH(ScanSettings, s);
        QFETCH(QList<QList<int>>, stops);
        QFETCH(bool, echo);
        QFETCH(QString, script);
        QFETCH(QString, log);
        ManualClock clock;
        Scanner scanner(clock);
        QStringList seen;
        connect(&scanner, &Scanner::highlightChanged, this, [&seen](const QList<int>& at, bool speak) {
            QStringList n;
            for (int stop : at)
                n << QString::number(stop);
            seen << (at.isEmpty() ? QStringLiteral("-") : n.join(QLatin1Char(',')) + (speak ? "!" : ""));
        });
        connect(&scanner, &Scanner::chosen, this, [&](int stop) {
            seen << QStringLiteral("=%1").arg(stop);
            if (echo) scanner.setHeld(true);
        });
        scanner.setSettings(s);
        scanner.setStops(stops);
        for (const QString& step : script.split(QLatin1Char(' '))) {
            const QChar c = step.front();
            if (c == u'+') clock.advance(step.mid(1).toInt());
            if (c == u'S' || c == u'E') scanner.switchDown(c == u'S' ? Qt::Key_Space : Qt::Key_Return);
            if (c == u's' || c == u'e') scanner.switchUp(c == u's' ? Qt::Key_Space : Qt::Key_Return);
            if (c == u'H' || c == u'h') scanner.setHeld(c == u'H');
            if (c == u'N' || c == u'n') scanner.setNaming(c == u'N');
            if (c == u'D' || c == u'd') scanner.setEnabled(c == u'd');
            if (c == u'?') seen << (clock.isIdle() ? QStringLiteral("idle") : QStringLiteral("busy"));
        }
        QCOMPARE(seen.join(QLatin1Char(' ')), log);
    }
};

QTEST_GUILESS_MAIN(tst_Scanner)
#include "tst_scanner.moc"
