// Building the nine values of an exercise.
#include <QSet>
#include <QtTest>

#include "exercises/Reeks.h"
#include "platform/RandomSource.h"

class TestReeks : public QObject
{
    Q_OBJECT
private slots:
    void everyHighestInRangeComesUp_data()
    {
        QTest::addColumn<int>("soort");
        QTest::addColumn<int>("hoogste");
        QTest::newRow("cijfers") << int(Soort::Cijfers) << 20;
        QTest::newRow("letters") << int(Soort::Letters) << 26;
    }
    void everyHighestInRangeComesUp()
    {
        QFETCH(int, soort);
        QFETCH(int, hoogste);
        SeededRandom random(12345);
        QSet<int> gezien;
        for (int n = 0; n < 5000; ++n) {
            const int h = reeks::trekHoogste(random, Soort(soort));
            QVERIFY2(h >= 9 && h <= hoogste, qPrintable(QString::number(h)));
            gezien.insert(h);
        }
        QCOMPARE(gezien.size(), hoogste - 8);
    }

    void sequencesAtTheEdges_data()
    {
        QTest::addColumn<int>("soort");
        QTest::addColumn<int>("hoogste");
        QTest::addColumn<QStringList>("getoond");
        QTest::addColumn<QString>("verborgen");
        QTest::newRow("laagste cijfers")
            << int(Soort::Cijfers) << 9 << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"} << "4";
        QTest::newRow("hoogste cijfers")
            << int(Soort::Cijfers) << 20 << QStringList{"12", "13", "14", "15", "16", "17", "18", "19", "20"}
            << "15";
        QTest::newRow("laagste letters")
            << int(Soort::Letters) << 9 << QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i"} << "d";
        QTest::newRow("hoogste letters")
            << int(Soort::Letters) << 26 << QStringList{"r", "s", "t", "u", "v", "w", "x", "y", "z"} << "u";
    }
    void sequencesAtTheEdges()
    {
        QFETCH(int, soort);
        QFETCH(int, hoogste);
        QFETCH(QStringList, getoond);
        QFETCH(QString, verborgen);
        const Reeks r = reeks::maak(hoogste);
        QStringList cellen;
        for (int i = 0; i < 9; ++i) {
            cellen << r.getoond(i, Soort(soort));
            // The hidden value boxes keep numbers, also for letters.
            QCOMPARE(r.tekst(i), QString::number(hoogste - 8 + i));
        }
        QCOMPARE(cellen, getoond);
        QCOMPARE(r.verborgen(Soort(soort)), verborgen);
    }

    void reseedingWithinOneClockTickNeverRepeats()
    {
        // The exercise re-seeds before every draw; a clock that stands still must not freeze the stream.
        ClockRandom random([] { return std::uint64_t(1234567); });
        QSet<double> gezien;
        for (int n = 0; n < 1000; ++n) {
            random.reseedFromClock();
            gezien.insert(random.next());
        }
        QCOMPARE(gezien.size(), 1000);
    }

    void theClockSeedsTheStream()
    {
        // Otherwise every run would open on the same start picture.
        ClockRandom een([] { return std::uint64_t(1); });
        ClockRandom twee([] { return std::uint64_t(2); });
        QVERIFY(een.next() != twee.next());
    }
};

QTEST_GUILESS_MAIN(TestReeks)
#include "tst_reeks.moc"
