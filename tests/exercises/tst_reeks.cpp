// Building the nine values of an exercise.
#include <QSet>
#include <QtTest>

#include "exercises/Reeks.h"
#include "platform/RandomSource.h"

// Checks the draw of the highest value, the sequence built from it and the clock-seeded random
// source behind such draws. The first two tests run once per row of their _data function, with
// Kind stored in the table as an int and cast back. Seeds and clocks are fixed, so a failure
// repeats on every run.
class tst_Reeks : public QObject
{
    Q_OBJECT
private slots:
    void everyHighestInRangeComesUp_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("highest");
        QTest::newRow("cijfers") << int(Kind::Numbers) << 20;
        QTest::newRow("letters") << int(Kind::Letters) << 26;
    }
    void everyHighestInRangeComesUp()
    {
        QFETCH(int, kind);
        QFETCH(int, highest);
        SeededRandom random(12345);
        QSet<int> seen;
        // With an even spread, 5000 draws give each of the 18 letter values about 278 hits, so a
        // missing one points to the range, not to chance.
        for (int n = 0; n < 5000; ++n) {
            const int h = reeks::drawHighest(random, Kind(kind));
            QVERIFY2(h >= 9 && h <= highest, qPrintable(QString::number(h)));
            seen.insert(h);
        }
        // The loop has bounded each draw to 9..highest, so this count proves that none is missing:
        // 12 values for numbers, 18 for letters.
        QCOMPARE(seen.size(), highest - 8);
    }

    void sequencesAtTheEdges_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("highest");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("hidden");
        // The hidden value is the fourth cell, highest - 5: 9 gives 4, and 26 gives 21, the letter
        // u.
        QTest::newRow("laagste cijfers")
            << int(Kind::Numbers) << 9 << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"} << "4";
        QTest::newRow("hoogste cijfers")
            << int(Kind::Numbers) << 20 << QStringList{"12", "13", "14", "15", "16", "17", "18", "19", "20"}
            << "15";
        QTest::newRow("laagste letters")
            << int(Kind::Letters) << 9 << QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i"} << "d";
        QTest::newRow("hoogste letters")
            << int(Kind::Letters) << 26 << QStringList{"r", "s", "t", "u", "v", "w", "x", "y", "z"} << "u";
    }
    void sequencesAtTheEdges()
    {
        QFETCH(int, kind);
        QFETCH(int, highest);
        QFETCH(QStringList, shown);
        QFETCH(QString, hidden);
        const Reeks r = reeks::make(highest);
        QStringList cells;
        for (int i = 0; i < 9; ++i) {
            cells << r.shown(i, Kind(kind));
            // The hidden value boxes keep numbers, also for letters.
            QCOMPARE(r.text(i), QString::number(highest - 8 + i));
        }
        QCOMPARE(cells, shown);
        QCOMPARE(r.hidden(Kind(kind)), hidden);
    }

    void reseedingWithinOneClockTickNeverRepeats()
    {
        // The exercise re-seeds before every draw; a clock that stands still must not freeze the stream.
        ClockRandom random([] { return std::uint64_t(1234567); });
        // Equal values collapse in the set, so a single repeat leaves it below 1000.
        QSet<double> seen;
        for (int n = 0; n < 1000; ++n) {
            random.reseedFromClock();
            seen.insert(random.next());
        }
        QCOMPARE(seen.size(), 1000);
    }

    void theClockSeedsTheStream()
    {
        // Otherwise every run would open on the same start picture.
        ClockRandom one([] { return std::uint64_t(1); });
        ClockRandom two([] { return std::uint64_t(2); });
        // Neither source is reseeded here, so the clock must already count for the first draw.
        QVERIFY(one.next() != two.next());
    }
};

QTEST_GUILESS_MAIN(tst_Reeks)
#include "tst_reeks.moc"
