// Judging answers, the score rule, the message texts, the countdown tick and the title marquee.
#include <QtTest>

#include "exercises/Beoordeling.h"
#include "exercises/Klokken.h"

class TestBeoordeling : public QObject
{
    Q_OBJECT
private slots:
    void answerIsJudgedExactly_data()
    {
        QTest::addColumn<int>("soort");
        QTest::addColumn<QString>("verwacht");
        QTest::addColumn<QString>("antwoord");
        QTest::addColumn<bool>("juist");
        QTest::newRow("7") << int(Soort::Cijfers) << "7"
                           << "7" << true;
        QTest::newRow("07") << int(Soort::Cijfers) << "7"
                            << "07" << false;
        QTest::newRow("spatie 7") << int(Soort::Cijfers) << "7"
                                  << " 7" << false;
        QTest::newRow("7 spatie") << int(Soort::Cijfers) << "7"
                                  << "7 " << false;
        QTest::newRow("leeg") << int(Soort::Cijfers) << "7"
                              << "" << false;
        QTest::newRow("d") << int(Soort::Letters) << "d"
                           << "d" << true;
        QTest::newRow("D") << int(Soort::Letters) << "d"
                           << "D" << false;
        QTest::newRow("d spatie") << int(Soort::Letters) << "d"
                                  << "d " << false;
        QTest::newRow("dd") << int(Soort::Letters) << "d"
                            << "dd" << false;
    }
    void answerIsJudgedExactly()
    {
        QFETCH(int, soort);
        Q_UNUSED(soort); // the kind only matters for the messages
        QFETCH(QString, verwacht);
        QFETCH(QString, antwoord);
        QFETCH(bool, juist);
        QCOMPARE(beoordeling::isJuist(antwoord, verwacht), juist);
    }

    void messages_data()
    {
        QTest::addColumn<int>("soort");
        QTest::addColumn<bool>("juist");
        QTest::addColumn<bool>("tegenDeTijd");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<bool>("uitroep");
        QTest::addColumn<QString>("tekst");
        const QString juistC =
            "Je hebt het CIJFER JUIST ingetikt.\r\n\r\nProbeer het volgende CIJFER eens te vinden.";
        const QString juistL =
            "Je hebt de LETTER JUIST ingetikt.\r\n\r\nProbeer de volgende LETTER eens te vinden.";
        const QString foutC =
            "Je hebt het CIJFER NIET JUIST ingetikt.\r\n\r\nHet juiste CIJFER was 7.\r\n\r\n"
            "Probeer het volgende CIJFER eens te vinden.";
        const QString foutL = "Je hebt de LETTER NIET JUIST ingetikt.\r\n\r\nDe juiste LETTER was d.\r\n\r\n"
                              "Probeer de volgende LETTER eens te vinden.";
        const QString om = "Je tijd is om !\r\n\r\n";
        QTest::newRow("juist cijfer") << int(Soort::Cijfers) << true << false << "PRIMA !" << false << juistC;
        QTest::newRow("juist cijfer, ja")
            << int(Soort::Cijfers) << true << true << "PRIMA !" << false << juistC;
        QTest::newRow("juist letter") << int(Soort::Letters) << true << false << "PRIMA !" << false << juistL;
        QTest::newRow("fout cijfer") << int(Soort::Cijfers) << false << false << "OEPS ! FOUT !" << true
                                     << foutC;
        QTest::newRow("fout cijfer, ja")
            << int(Soort::Cijfers) << false << true << "OEPS ! FOUT !" << true << om + foutC;
        QTest::newRow("fout letter") << int(Soort::Letters) << false << false << "OEPS ! FOUT !" << true
                                     << foutL;
        QTest::newRow("fout letter, ja")
            << int(Soort::Letters) << false << true << "OEPS ! FOUT !" << true << om + foutL;
    }
    void messages()
    {
        QFETCH(int, soort);
        QFETCH(bool, juist);
        QFETCH(bool, tegenDeTijd);
        QFETCH(QString, titel);
        QFETCH(bool, uitroep);
        QFETCH(QString, tekst);
        const QString verwacht = Soort(soort) == Soort::Cijfers ? "7" : "d";
        const Melding m =
            juist ? beoordeling::juist(Soort(soort)) : beoordeling::fout(Soort(soort), verwacht, tegenDeTijd);
        QCOMPARE(m.titel, titel);
        QCOMPARE(m.uitroep, uitroep);
        QCOMPARE(m.tekst, tekst);
    }

    void endMessage()
    {
        const Melding m = beoordeling::einde(10);
        QCOMPARE(m.titel, QString("EINDE VAN DE OEFENING !"));
        QCOMPARE(m.tekst, QString("Je hebt 10 oefeningen gemaakt.\r\n\r\nKlik op 'Nog eens' of sluit af."));
        QVERIFY(!m.uitroep);
    }

    void scoreRule_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<bool>("ja");
        QTest::addColumn<int>("erbij");
        QTest::newRow("niveau 1, ja") << 1 << true << 2;
        QTest::newRow("niveau 2, neen") << 2 << false << 2;
        QTest::newRow("niveau 2, ja") << 2 << true << 3;
        QTest::newRow("niveau 1, neen") << 1 << false << 1;
    }
    void scoreRule()
    {
        QFETCH(int, niveau);
        QFETCH(bool, ja);
        QFETCH(int, erbij);
        QCOMPARE(beoordeling::puntenNaJuist(10, niveau, ja), 10 + erbij);
    }

    void countdownTimeline()
    {
        std::optional<int> teller = 1;
        QList<int> getoond;
        aftellen::Tik t;
        for (int n = 0; n < 7; ++n) {
            t = aftellen::tik(teller, 7);
            getoond << t.getoond;
            QCOMPARE(t.tijdOm, n == 6);
        }
        QCOMPARE(getoond, (QList<int>{1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(teller, std::optional<int>(1));

        std::optional<int> leeg;
        t = aftellen::tik(leeg, 7);
        QCOMPARE(t.getoond, 1);
        QCOMPARE(leeg, std::optional<int>(2));
    }

    void marqueeTravelsAndComesBack()
    {
        const QString start = titel::begin();
        QCOMPARE(start.size(), 36);
        QString t = titel::roteer(start);
        QCOMPARE(t, QString(29, ' ') + "Tovirk ");
        for (int k = 2; k <= 30; ++k)
            t = titel::roteer(t);
        QCOMPARE(t, "Tovirk" + QString(30, ' '));
        for (int k = 31; k <= 36; ++k)
            t = titel::roteer(t);
        QCOMPARE(t, start);
    }
};

QTEST_GUILESS_MAIN(TestBeoordeling)
#include "tst_beoordeling.moc"
