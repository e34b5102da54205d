// The fair clock of a switch: the extra time an answer gets, worked out by hand for each way of
// playing, from where its characters stand on the keypad.
#include <QtTest>

#include "switching/ScanTime.h"

namespace
{
const QList<QStringList> Numbers{{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"0", "wis"}};
const QList<QStringList> Letters{{"a", "b", "c", "d", "e", "f"},
                                 {"g", "h", "i", "j", "k", "l"},
                                 {"m", "n", "o", "p", "q", "r"},
                                 {"s", "t", "u", "v", "w", "x"},
                                 {"y", "z", "wis"}};
} // namespace

class tst_ScanTime : public QObject
{
    Q_OBJECT

private slots:
    // "4": its row (2) and place (1), then "Juist ?" behind four rows (5): 8 stops, 3 choices.
    // Automatic: each stop a step, each first stop after a choice half a step more. Step: a press
    // per stop and a rest per choice. Two switches: a press per stop. Each press its acceptance.
    void extraTime_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("letters");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("stepMs");
        QTest::addColumn<int>("acceptanceMs");
        QTest::addColumn<int>("extra");
        using M = ScanSettings::Mode;
        QTest::newRow("off") << int(M::Off) << false << "4" << 1000 << 0 << 0;
        QTest::newRow("automatic 4") << int(M::Automatic) << false << "4" << 1000 << 0 << 8000 + 3 * 500;
        QTest::newRow("step 4") << int(M::Step) << false << "4" << 1000 << 0 << 8000 + 3 * 1000;
        QTest::newRow("two switches 4") << int(M::TwoSwitches) << false << "4" << 1000 << 0 << 8000;
        QTest::newRow("automatic 4, held 0.2 s")
            << int(M::Automatic) << false << "4" << 1000 << 200 << 8000 + 3 * 700;
        QTest::newRow("step 4, held 0.2 s") << int(M::Step) << false << "4" << 1000 << 200 << 8 * 1200 + 3000;
        QTest::newRow("two switches 4, held 0.2 s")
            << int(M::TwoSwitches) << false << "4" << 1000 << 200 << 8 * 1200;
        // 1 (row 1, place 1) and 3 (row 1, place 3): 2 + 4 + 5 stops, 5 choices.
        QTest::newRow("automatic 13") << int(M::Automatic) << false << "13" << 1000 << 0 << 11000 + 5 * 500;
        // u: row 4, place 3; "Juist ?" behind five rows: 7 + 6 stops, 3 choices, at 2 s.
        QTest::newRow("automatic u at 2 s") << int(M::Automatic) << true << "u" << 2000 << 0 << 26000 + 3000;
    }
    void extraTime()
    {
        QFETCH(int, mode);
        QFETCH(bool, letters);
        QFETCH(QString, answer);
        QFETCH(int, stepMs);
        QFETCH(int, acceptanceMs);
        QFETCH(int, extra);
        ScanSettings s;
        s.mode = ScanSettings::Mode(mode);
        s.stepMs = stepMs;
        s.acceptanceMs = acceptanceMs;
        QCOMPARE(scanning::extraTimeMs(s, scanning::reach(letters ? Letters : Numbers, answer)), extra);
    }
};

QTEST_GUILESS_MAIN(tst_ScanTime)
#include "tst_scan_time.moc"
