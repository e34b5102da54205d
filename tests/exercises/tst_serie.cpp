// The running series: what a reset sets, the photograph's round, scoring with the level the series
// started with, and the end of the series.
#include <QtTest>

#include "exercises/Serie.h"

class tst_Serie : public QObject
{
    Q_OBJECT
private slots:
    void beginTakesLengthAndLevelFromTheSettings_data()
    {
        QTest::addColumn<bool>("tegenDeTijd");
        QTest::addColumn<int>("lengte");
        QTest::addColumn<int>("niveau");
        QTest::newRow("10, niet tegen de tijd") << false << 10 << 2;
        QTest::newRow("30, tegen de tijd") << true << 30 << 1;
    }
    void beginTakesLengthAndLevelFromTheSettings()
    {
        QFETCH(bool, tegenDeTijd);
        QFETCH(int, lengte);
        QFETCH(int, niveau);
        Serie s;
        s.begin(Instellingen{Soort::Letters, !tegenDeTijd, 20, true}, 4);
        s.telAntwoord();
        s.scoorJuist(false);

        Instellingen nu;
        nu.tegenDeTijd = tegenDeTijd;
        nu.aantalOefeningen = lengte;
        s.begin(nu, 7);
        QCOMPARE(s.Punten(), 0);
        QCOMPARE(s.AantalGemaakt(), 0);
        QCOMPARE(s.Niveau(), niveau);
        QCOMPARE(s.lengte(), lengte);
        QCOMPARE(s.FotoNummer(), 7);
    }

    void photographsGoRoundAfterTen()
    {
        Serie s;
        s.begin(Instellingen{}, 9);
        QCOMPARE(s.fotoHierna(), 10);
        QCOMPARE(s.volgendeFoto(), 10);
        QCOMPARE(s.fotoHierna(), 1);
        QCOMPARE(s.volgendeFoto(), 1);
        QCOMPARE(s.volgendeFoto(), 2);
        QCOMPARE(s.FotoNummer(), 2);
    }

    // The level stays what the reset made it; the clock setting of the moment adds its bonus.
    void rightAnswersScoreByTheLevelOfTheReset()
    {
        Serie s;
        s.begin(Instellingen{}, 1); // level 2
        s.scoorJuist(false);
        QCOMPARE(s.Punten(), 2);
        s.scoorJuist(true); // "ja" chosen in the open panel
        QCOMPARE(s.Punten(), 5);

        Instellingen klok;
        klok.tegenDeTijd = true;
        s.begin(klok, 1); // level 1
        s.scoorJuist(true);
        QCOMPARE(s.Punten(), 2);
    }

    void theSeriesEndsAtItsLength()
    {
        Instellingen i;
        i.aantalOefeningen = 20;
        Serie s;
        s.begin(i, 1);
        for (int n = 1; n < 20; ++n) {
            s.telAntwoord();
            QVERIFY(!s.klaar());
        }
        s.telAntwoord();
        QVERIFY(s.klaar());
    }
};

QTEST_GUILESS_MAIN(tst_Serie)
#include "tst_serie.moc"
