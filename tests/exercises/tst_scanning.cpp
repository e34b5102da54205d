// Switch scanning without a screen: the settings as the file keeps them, the keypad's rows and the
// highlight's cost of an answer, and the highlight's way over groups and stops for one and two
// switches, driven step by step as its timer would.
#include <QSignalSpy>
#include <QtTest>

#include "exercises/Scanning.h"

namespace
{
using Stops = QList<int>;
using Mode = ScanSettings::Mode;

// Three rows of tiles (numbered as the screen numbers them) and a button alone.
const QList<QList<int>> Screen{{0, 1, 2}, {100, 101}, {200}, {1002}};

ScanSettings settings(Mode mode, int ms = 1000)
{
    ScanSettings s;
    s.mode = mode;
    s.intervalMs = ms;
    return s;
}
} // namespace

class tst_Scanning : public QObject
{
    Q_OBJECT

private slots:
    void readFromTheSettingsFile_data()
    {
        QTest::addColumn<QVariant>("mode");
        QTest::addColumn<QVariant>("interval");
        QTest::addColumn<int>("expectedMode");
        QTest::addColumn<int>("expectedInterval");
        QTest::addColumn<bool>("told");
        QTest::newRow("nothing kept yet") << QVariant() << QVariant() << int(Mode::Off) << 1500 << false;
        QTest::newRow("off") << QVariant("uit") << QVariant(900) << int(Mode::Off) << 900 << false;
        QTest::newRow("one switch") << QVariant("een") << QVariant(2000) << int(Mode::OneSwitch) << 2000
                                    << false;
        QTest::newRow("two switches")
            << QVariant("twee") << QVariant() << int(Mode::TwoSwitches) << 1500 << false;
        QTest::newRow("unknown") << QVariant("drie") << QVariant(1000) << int(Mode::Off) << 1000 << true;
        QTest::newRow("too fast") << QVariant("een") << QVariant(100) << int(Mode::OneSwitch) << 800 << false;
        QTest::newRow("too slow") << QVariant("een") << QVariant(99999) << int(Mode::OneSwitch) << 3000
                                  << false;
        QTest::newRow("not a number")
            << QVariant("een") << QVariant("snel") << int(Mode::OneSwitch) << 1500 << false;
    }
    void readFromTheSettingsFile()
    {
        QFETCH(QVariant, mode);
        QFETCH(QVariant, interval);
        QFETCH(int, expectedMode);
        QFETCH(int, expectedInterval);
        QFETCH(bool, told);
        QString why;
        const ScanSettings s = scanning::read(mode, interval, &why);
        QCOMPARE(int(s.mode), expectedMode);
        QCOMPARE(s.intervalMs, expectedInterval);
        QCOMPARE(!why.isEmpty(), told);
        if (told)
            QVERIFY2(why.contains(QStringLiteral("drie")) && !why.contains(QLatin1Char('\n')),
                     qPrintable(why));
        if (s.mode != Mode::Off) QCOMPARE(scanning::read(scanning::modeName(s.mode), {}).mode, s.mode);
    }

    void keypadRows()
    {
        const QList<QStringList> numbers = keypad::rows(Kind::Numbers);
        QCOMPARE(numbers,
                 (QList<QStringList>{{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"0", "wis"}}));
        const QList<QStringList> letters = keypad::rows(Kind::Letters);
        QCOMPARE(letters.size(), 5);
        QCOMPARE(letters.front(), (QStringList{"a", "b", "c", "d", "e", "f"}));
        QCOMPARE(letters.back(), (QStringList{"y", "z", "wis"}));
        QStringList all;
        for (const QStringList& row : letters)
            all << row;
        QCOMPARE(all.size(), 27);
        QCOMPARE(all.join(QString()).left(26), QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    }

    // What a scanning child waits through: each character's row and place, then "Juist ?".
    void scanSteps_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("steps");
        QTest::newRow("4: second row, first tile") << int(Kind::Numbers) << "4" << 3 + 5;
        QTest::newRow("13: 1 then 3") << int(Kind::Numbers) << "13" << 2 + 4 + 5;
        QTest::newRow("d: first row, fourth tile") << int(Kind::Letters) << "d" << 5 + 6;
        QTest::newRow("u: fourth row, third tile") << int(Kind::Letters) << "u" << 7 + 6;
        QTest::newRow("nothing typed") << int(Kind::Letters) << "" << 6;
    }
    void scanSteps()
    {
        QFETCH(int, kind);
        QFETCH(QString, answer);
        QFETCH(int, steps);
        QCOMPARE(keypad::scanSteps(keypad::rows(Kind(kind)), answer), steps);
    }

    // The highlight's way: a script of switches and steps (s: Space, e: Enter, t: a step of the
    // timer), and where it stands after each, with what was chosen.
    void highlightsWay_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QList<Stops>>("highlights"); // after each letter
        QTest::addColumn<Stops>("chosen");
        QTest::newRow("one switch: the timer moves over the groups, round again")
            << int(Mode::OneSwitch) << "tttt" << QList<Stops>{{100, 101}, {200}, {1002}, {0, 1, 2}}
            << Stops{};
        QTest::newRow("one switch: into a row, a tile chosen, back to the start")
            << int(Mode::OneSwitch) << "tsts" << QList<Stops>{{100, 101}, {100}, {101}, {0, 1, 2}}
            << Stops{101};
        QTest::newRow("one switch: Enter chooses too")
            << int(Mode::OneSwitch) << "ttte" << QList<Stops>{{100, 101}, {200}, {1002}, {0, 1, 2}}
            << Stops{1002};
        QTest::newRow("one switch: a row passed over without a choice is left")
            << int(Mode::OneSwitch) << "sttts" << QList<Stops>{{0}, {1}, {2}, {0, 1, 2}, {0}} << Stops{};
        QTest::newRow("one switch: a group of one is chosen at once")
            << int(Mode::OneSwitch) << "tts" << QList<Stops>{{100, 101}, {200}, {0, 1, 2}} << Stops{200};
        QTest::newRow("two switches: Space moves, Enter chooses")
            << int(Mode::TwoSwitches) << "sesse" << QList<Stops>{{100, 101}, {100}, {101}, {100, 101}, {100}}
            << Stops{};
        QTest::newRow("two switches: a tile")
            << int(Mode::TwoSwitches) << "seees" << QList<Stops>{{100, 101}, {100}, {0, 1, 2}, {0}, {1}}
            << Stops{100};
        QTest::newRow("off: nothing") << int(Mode::Off) << "stsete" << QList<Stops>(6, Stops{}) << Stops{};
    }
    void highlightsWay()
    {
        QFETCH(int, mode);
        QFETCH(QString, script);
        QFETCH(QList<Stops>, highlights);
        QFETCH(Stops, chosen);
        Scanner s;
        s.setSettings(settings(Mode(mode)));
        s.setStops(Screen);
        QSignalSpy picked(&s, &Scanner::chosen);
        QList<Stops> seen;
        for (const QChar c : script) {
            if (c == 't') s.advance();
            if (c == 's') QCOMPARE(s.switchPressed(Qt::Key_Space), Mode(mode) != Mode::Off);
            if (c == 'e') s.switchPressed(Qt::Key_Return);
            seen << s.highlighted();
        }
        QCOMPARE(seen, highlights);
        Stops got;
        for (const QList<QVariant>& args : picked)
            got << args.front().toInt();
        QCOMPARE(got, chosen);
    }

    // One switch steps by its timer at the interval chosen, each highlight its full time; two
    // switches and a screen that may not be scanned leave the timer still.
    void timer_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("running");
        QTest::newRow("one switch") << int(Mode::OneSwitch) << true << true;
        QTest::newRow("two switches") << int(Mode::TwoSwitches) << true << false;
        QTest::newRow("a box is up") << int(Mode::OneSwitch) << false << false;
    }
    void timer()
    {
        QFETCH(int, mode);
        QFETCH(bool, allowed);
        QFETCH(bool, running);
        Scanner s;
        s.setAllowed([&allowed] { return allowed; });
        s.setSettings(settings(Mode(mode), 1700));
        s.setStops(Screen);
        QCOMPARE(s.timer.isActive(), running);
        if (running) QCOMPARE(s.timer.interval(), 1700);
        // Behind a box the switch is the box's: the scanner takes nothing and stays where it is.
        QCOMPARE(s.switchPressed(Qt::Key_Space), allowed);
        if (!allowed) QCOMPARE(s.highlighted(), Stops{});
    }

    // New stops start over at the first group; none leave nothing highlighted.
    void stopsChange()
    {
        Scanner s;
        s.setSettings(settings(Mode::OneSwitch));
        s.setStops(Screen);
        s.advance();
        QSignalSpy moved(&s, &Scanner::highlightChanged);
        s.setStops({{1001}});
        QCOMPARE(moved.size(), 1);
        QCOMPARE(s.highlighted(), Stops{1001});
        s.setStops({});
        QCOMPARE(s.highlighted(), Stops{});
        QVERIFY(!s.timer.isActive());
        QVERIFY(!s.switchPressed(Qt::Key_Space));
    }
};

QTEST_GUILESS_MAIN(tst_Scanning)
#include "tst_scanning.moc"
