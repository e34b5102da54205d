// The running series: what a reset sets, the photograph's round, scoring with the level the series
// started with, and the end of the series.
#include <QtTest>

#include "exercises/Series.h"

class tst_Series : public QObject
{
    Q_OBJECT
private slots:
    void beginTakesLengthAndLevelFromTheSettings_data()
    {
        QTest::addColumn<bool>("againstTheClock");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("level");
        QTest::newRow("10, niet tegen de tijd") << false << 10 << 2;
        QTest::newRow("30, tegen de tijd") << true << 30 << 1;
    }
    void beginTakesLengthAndLevelFromTheSettings()
    {
        QFETCH(bool, againstTheClock);
        QFETCH(int, length);
        QFETCH(int, level);
        Series s;
        s.begin(Settings{Kind::Letters, !againstTheClock, 20, true}, 4);
        s.countAnswer();
        s.scoreRight(false);

        Settings now;
        now.againstTheClock = againstTheClock;
        now.exerciseCount = length;
        s.begin(now, 7);
        QCOMPARE(s.Punten(), 0);
        QCOMPARE(s.AantalGemaakt(), 0);
        QCOMPARE(s.Niveau(), level);
        QCOMPARE(s.length(), length);
        QCOMPARE(s.FotoNummer(), 7);
    }

    void photographsGoRoundAfterTen()
    {
        Series s;
        s.begin(Settings{}, 9);
        QCOMPARE(s.peekNextPhoto(), 10);
        QCOMPARE(s.nextPhoto(), 10);
        QCOMPARE(s.peekNextPhoto(), 1);
        QCOMPARE(s.nextPhoto(), 1);
        QCOMPARE(s.nextPhoto(), 2);
        QCOMPARE(s.FotoNummer(), 2);
    }

    // The level stays what the reset made it; the clock setting of the moment adds its bonus.
    void rightAnswersScoreByTheLevelOfTheReset()
    {
        Series s;
        s.begin(Settings{}, 1); // level 2
        s.scoreRight(false);
        QCOMPARE(s.Punten(), 2);
        s.scoreRight(true); // "ja" chosen in the open panel
        QCOMPARE(s.Punten(), 5);

        Settings clock;
        clock.againstTheClock = true;
        s.begin(clock, 1); // level 1
        s.scoreRight(true);
        QCOMPARE(s.Punten(), 2);
    }

    void theSeriesEndsAtItsLength()
    {
        Settings i;
        i.exerciseCount = 20;
        Series s;
        s.begin(i, 1);
        for (int n = 1; n < 20; ++n) {
            s.countAnswer();
            QVERIFY(!s.isOver());
        }
        s.countAnswer();
        QVERIFY(s.isOver());
    }
};

QTEST_GUILESS_MAIN(tst_Series)
#include "tst_series.moc"
