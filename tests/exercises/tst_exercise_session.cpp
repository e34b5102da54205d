// The running exercise without a screen: what the check decides from the session's own sequence,
// and the countdown under everything that can interrupt it.
#include <QSignalSpy>
#include <QtTest>

#include "exercises/ExerciseSession.h"
#include "platform/RandomSource.h"

namespace
{
Settings settings(Kind kind, bool clock, int length = 10)
{
    Settings s;
    s.kind = kind;
    s.againstTheClock = clock;
    s.exerciseCount = length;
    return s;
}
} // namespace

class tst_ExerciseSession : public QObject
{
    Q_OBJECT

    SeededRandom m_random{11};

private slots:
    void initTestCase() { qRegisterMetaType<Answer>(); }

    // The verdict comes from the sequence the session made, never from what a screen shows.
    void checkJudgesAgainstItsOwnSequence_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("clock");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("points");
        QTest::newRow("letter right") << int(Kind::Letters) << false << true << "PRIMA !" << 2;
        QTest::newRow("letter wrong") << int(Kind::Letters) << false << false << "OEPS ! FOUT !" << 0;
        QTest::newRow("number right, clock") << int(Kind::Numbers) << true << true << "PRIMA !" << 2;
        QTest::newRow("number wrong, clock") << int(Kind::Numbers) << true << false << "OEPS ! FOUT !" << 0;
    }
    void checkJudgesAgainstItsOwnSequence()
    {
        QFETCH(int, kind);
        QFETCH(bool, clock);
        QFETCH(bool, right);
        QFETCH(QString, title);
        QFETCH(int, points);
        const Settings now = settings(Kind(kind), clock);
        ExerciseSession s(m_random);
        s.reset(now, 1);
        QSignalSpy answered(&s, &ExerciseSession::answered);
        s.nextExercise(now);
        const QString expected = s.sequence().hidden(Kind(kind));
        QCOMPARE(s.expected(), expected);
        const QString given = right ? expected : expected + QStringLiteral(" ");

        const Verdict v = s.check(given, now);

        QCOMPARE(v.right, right);
        QCOMPARE(v.message.title, title);
        QCOMPARE(v.message.text.contains(QStringLiteral("was ") + expected + QStringLiteral(".")), !right);
        QCOMPARE(s.series.Punten(), points);
        QCOMPARE(s.series.AantalGemaakt(), 1);
        QVERIFY(!s.clockRunning());
        QCOMPARE(answered.count(), 1);
        const auto a = answered.first().first().value<Answer>();
        QCOMPARE(a.given, given);
        QCOMPARE(a.expected, expected);
        QCOMPARE(a.right, right);
        QCOMPARE(a.againstTheClock, clock);
        QVERIFY(!a.timedOut);
        QCOMPARE(a.sequence.values, s.sequence().values);
    }

    // A chooser decides the highest value; without one, or when it answers nothing or a value the
    // kind cannot have, the draw is exactly the one of a session without a chooser.
    void chooserDecidesTheHighestValue_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("chosen"); // 0: nothing
        QTest::addColumn<bool>("taken");
        QTest::newRow("numbers, 12") << int(Kind::Numbers) << 12 << true;
        QTest::newRow("letters, 26") << int(Kind::Letters) << 26 << true;
        QTest::newRow("nothing chosen") << int(Kind::Numbers) << 0 << false;
        QTest::newRow("numbers, 21") << int(Kind::Numbers) << 21 << false;
        QTest::newRow("letters, 8") << int(Kind::Letters) << 8 << false;
    }
    void chooserDecidesTheHighestValue()
    {
        QFETCH(int, kind);
        QFETCH(int, chosen);
        QFETCH(bool, taken);
        const Settings now = settings(Kind(kind), false);
        SeededRandom withRandom(5), withoutRandom(5);
        ExerciseSession with(withRandom), without(withoutRandom);
        Settings asked;
        with.setChooser([&](const Settings& s) {
            asked = s;
            return chosen ? std::optional<int>(chosen) : std::nullopt;
        });
        for (ExerciseSession* s : {&with, &without})
            s->reset(now, 1);
        for (int n = 0; n < 5; ++n) {
            with.nextExercise(now);
            without.nextExercise(now);
            QCOMPARE(asked, now);
            QCOMPARE(with.sequence().highest, taken ? chosen : without.sequence().highest);
            QCOMPARE(with.sequence().values, reeks::make(with.sequence().highest).values);
        }
    }

    void seriesEndsAtItsLength()
    {
        const Settings now = settings(Kind::Numbers, false, 10);
        ExerciseSession s(m_random);
        s.reset(now, 1);
        for (int n = 1; n <= 10; ++n) {
            s.nextExercise(now);
            QCOMPARE(s.check(s.expected(), now).seriesOver, n == 10);
        }
        QCOMPARE(s.series.Punten(), 20);
        QCOMPARE(s.endMessage().text.left(30), QStringLiteral("Je hebt 10 oefeningen gemaakt."));
    }

    // A running countdown and what may happen to it while the exercise is on screen. Only the
    // time-out judges; a pause holds the count and goes on from it; a stop is for good. (Which
    // screens stop and which hold it, the screens' own tests drive.)
    void clockUnderInterruptions_data()
    {
        QTest::addColumn<QString>("interruption");
        QTest::addColumn<QList<int>>("barAfter"); // the bar values from the interruption on
        QTest::addColumn<bool>("judged");
        QTest::newRow("none: it runs out") << "none" << QList<int>{3, 4, 5, 6, 7, 0} << true;
        QTest::newRow("stopped") << "stop" << QList<int>{} << false;
        QTest::newRow("info screen: held, then on from 3") << "pause" << QList<int>{3, 4, 5, 6, 7, 0} << true;
        QTest::newRow("answer check: stopped") << "check" << QList<int>{} << false;
    }
    void clockUnderInterruptions()
    {
        QFETCH(QString, interruption);
        QFETCH(QList<int>, barAfter);
        QFETCH(bool, judged);
        const Settings now = settings(Kind::Letters, true);
        ExerciseSession s(m_random);
        s.setTickInterval(20);
        s.reset(now, 1);
        QList<int> bar;
        // The interruption comes right after the tick that shows 2.
        connect(&s, &ExerciseSession::barChanged, &s, [&](int v) {
            bar << v;
            if (bar != QList<int>{0, 1, 2}) return;
            if (interruption == QLatin1String("stop")) s.stopClock();
            if (interruption == QLatin1String("pause")) s.pauseClock();
            if (interruption == QLatin1String("check")) s.check(QStringLiteral("?"), now);
        });
        QSignalSpy timedOut(&s, &ExerciseSession::timedOut);
        s.nextExercise(now);
        QTRY_VERIFY(bar.size() >= 3);
        if (interruption != QLatin1String("none")) {
            QTest::qWait(300); // many ticks' worth
            QCOMPARE(bar, (QList<int>{0, 1, 2}));
            QCOMPARE(timedOut.count(), 0);
            QCOMPARE(s.TijdTeller, std::optional<int>(3));
        }
        if (interruption == QLatin1String("pause")) {
            QVERIFY(s.clockPaused() && !s.clockRunning());
            s.resumeClock();
        }
        if (judged) {
            QTRY_COMPARE(timedOut.count(), 1);
            QCOMPARE(bar.mid(3), barAfter);
            QVERIFY(!s.clockRunning());
        } else {
            QTest::qWait(100);
            QCOMPARE(timedOut.count(), 0);
            QVERIFY(!s.clockRunning());
            s.resumeClock(); // a stop is not undone by a resume
            QVERIFY(!s.clockRunning());
        }
    }

    // The second that was running when the clock was held is not given again in full.
    void resumeFinishesTheSecondThatWasRunning()
    {
        const Settings now = settings(Kind::Letters, true);
        ExerciseSession s(m_random);
        s.reset(now, 1);
        s.nextExercise(now);
        QTest::qWait(400);
        s.pauseClock();
        QTest::qWait(200); // time away does not count
        s.resumeClock();
        QVERIFY(s.clockRunning());
        QVERIFY2(s.tmrTijd2.remainingTime() <= 700, qPrintable(QString::number(s.tmrTijd2.remainingTime())));
        s.tick(); // the held second ends: whole seconds again
        QCOMPARE(s.tmrTijd2.interval(), 1000);
    }

    // The answer the countdown judged says so; the next one, given in time, does not.
    void timedOutAnswerIsMarked()
    {
        const Settings now = settings(Kind::Numbers, true);
        ExerciseSession s(m_random);
        s.reset(now, 1);
        QSignalSpy answered(&s, &ExerciseSession::answered);
        connect(&s, &ExerciseSession::timedOut, &s, [&] { s.check(QString(), now); });
        s.nextExercise(now);
        for (int n = 0; n < 7; ++n)
            s.tick();
        QCOMPARE(answered.count(), 1);
        QVERIFY(answered.at(0).first().value<Answer>().timedOut);
        s.nextExercise(now);
        s.check(s.expected(), now);
        QVERIFY(!answered.at(1).first().value<Answer>().timedOut);
    }
};

QTEST_GUILESS_MAIN(tst_ExerciseSession)
#include "tst_exercise_session.moc"
