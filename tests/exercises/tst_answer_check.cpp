// Judging answers, the score rule, the message texts, the countdown tick and the title marquee.
#include <QtTest>

#include "exercises/AnswerCheck.h"
#include "exercises/Clocks.h"

class tst_AnswerCheck : public QObject
{
    Q_OBJECT
private slots:
    void answerIsJudgedExactly_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");
        QTest::newRow("7") << int(Kind::Numbers) << "7"
                           << "7" << true;
        QTest::newRow("07") << int(Kind::Numbers) << "7"
                            << "07" << false;
        QTest::newRow("spatie 7") << int(Kind::Numbers) << "7"
                                  << " 7" << false;
        QTest::newRow("7 spatie") << int(Kind::Numbers) << "7"
                                  << "7 " << false;
        QTest::newRow("leeg") << int(Kind::Numbers) << "7"
                              << "" << false;
        QTest::newRow("d") << int(Kind::Letters) << "d"
                           << "d" << true;
        QTest::newRow("D") << int(Kind::Letters) << "d"
                           << "D" << false;
        QTest::newRow("d spatie") << int(Kind::Letters) << "d"
                                  << "d " << false;
        QTest::newRow("dd") << int(Kind::Letters) << "d"
                            << "dd" << false;
    }
    void answerIsJudgedExactly()
    {
        QFETCH(int, kind);
        Q_UNUSED(kind); // the kind only matters for the messages
        QFETCH(QString, expected);
        QFETCH(QString, answer);
        QFETCH(bool, right);
        QCOMPARE(answercheck::isRight(answer, expected), right);
    }

    void messages_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("againstTheClock");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("exclamation");
        QTest::addColumn<QString>("text");
        const QString rightN =
            "Je hebt het CIJFER JUIST ingetikt.\r\n\r\nProbeer het volgende CIJFER eens te vinden.";
        const QString rightL =
            "Je hebt de LETTER JUIST ingetikt.\r\n\r\nProbeer de volgende LETTER eens te vinden.";
        const QString wrongN =
            "Je hebt het CIJFER NIET JUIST ingetikt.\r\n\r\nHet juiste CIJFER was 7.\r\n\r\n"
            "Probeer het volgende CIJFER eens te vinden.";
        const QString wrongL = "Je hebt de LETTER NIET JUIST ingetikt.\r\n\r\nDe juiste LETTER was d.\r\n\r\n"
                               "Probeer de volgende LETTER eens te vinden.";
        const QString timeUp = "Je tijd is om !\r\n\r\n";
        QTest::newRow("juist cijfer") << int(Kind::Numbers) << true << false << "PRIMA !" << false << rightN;
        QTest::newRow("juist cijfer, ja")
            << int(Kind::Numbers) << true << true << "PRIMA !" << false << rightN;
        QTest::newRow("juist letter") << int(Kind::Letters) << true << false << "PRIMA !" << false << rightL;
        QTest::newRow("fout cijfer") << int(Kind::Numbers) << false << false << "OEPS ! FOUT !" << true
                                     << wrongN;
        QTest::newRow("fout cijfer, ja")
            << int(Kind::Numbers) << false << true << "OEPS ! FOUT !" << true << timeUp + wrongN;
        QTest::newRow("fout letter") << int(Kind::Letters) << false << false << "OEPS ! FOUT !" << true
                                     << wrongL;
        QTest::newRow("fout letter, ja")
            << int(Kind::Letters) << false << true << "OEPS ! FOUT !" << true << timeUp + wrongL;
    }
    void messages()
    {
        QFETCH(int, kind);
        QFETCH(bool, right);
        QFETCH(bool, againstTheClock);
        QFETCH(QString, title);
        QFETCH(bool, exclamation);
        QFETCH(QString, text);
        const QString expected = Kind(kind) == Kind::Numbers ? "7" : "d";
        const Message m = right ? answercheck::rightMessage(Kind(kind))
                                : answercheck::wrongMessage(Kind(kind), expected, againstTheClock);
        QCOMPARE(m.title, title);
        QCOMPARE(m.exclamation, exclamation);
        QCOMPARE(m.text, text);
    }

    void endMessage()
    {
        const Message m = answercheck::endMessage(10);
        QCOMPARE(m.title, QString("EINDE VAN DE OEFENING !"));
        QCOMPARE(m.text, QString("Je hebt 10 oefeningen gemaakt.\r\n\r\nKlik op 'Nog eens' of sluit af."));
        QVERIFY(!m.exclamation);
    }

    void scoreRule_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("againstTheClock");
        QTest::addColumn<int>("added");
        QTest::newRow("niveau 1, ja") << 1 << true << 2;
        QTest::newRow("niveau 2, neen") << 2 << false << 2;
        QTest::newRow("niveau 2, ja") << 2 << true << 3;
        QTest::newRow("niveau 1, neen") << 1 << false << 1;
    }
    void scoreRule()
    {
        QFETCH(int, level);
        QFETCH(bool, againstTheClock);
        QFETCH(int, added);
        QCOMPARE(answercheck::pointsAfterRight(10, level, againstTheClock), 10 + added);
    }

    void countdownTimeline()
    {
        std::optional<int> counter = 1;
        QList<int> shown;
        countdown::Tick t;
        for (int n = 0; n < 7; ++n) {
            t = countdown::tick(counter, 7);
            shown << t.shown;
            QCOMPARE(t.timeUp, n == 6);
        }
        QCOMPARE(shown, (QList<int>{1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(counter, std::optional<int>(1));

        std::optional<int> empty;
        t = countdown::tick(empty, 7);
        QCOMPARE(t.shown, 1);
        QCOMPARE(empty, std::optional<int>(2));
    }

    void marqueeTravelsAndComesBack()
    {
        const QString start = marquee::begin();
        QCOMPARE(start.size(), 36);
        QString t = marquee::rotate(start);
        QCOMPARE(t, QString(29, ' ') + "Tovirk ");
        for (int k = 2; k <= 30; ++k)
            t = marquee::rotate(t);
        QCOMPARE(t, "Tovirk" + QString(30, ' '));
        for (int k = 31; k <= 36; ++k)
            t = marquee::rotate(t);
        QCOMPARE(t, start);
    }
};

QTEST_GUILESS_MAIN(tst_AnswerCheck)
#include "tst_answer_check.moc"
