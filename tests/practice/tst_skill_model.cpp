// What the skill model believes after a child's answers, that replaying them gives the same model,
// and what it does with answers it cannot use as they are.
#include <QPoint>
#include <QSet>
#include <QtTest>

#include <cmath>
#include <limits>

#include "platform/RandomSource.h"
#include "practice/SkillModel.h"
#include "support/PracticeHistories.h"

using namespace practice_histories;

namespace
{

QList<int> span(int from, int to)
{
    QList<int> values;
    for (int v = from; v <= to; ++v)
        values << v;
    return values;
}

// A long, varied history: series of 20 on most days, the clock sometimes on, some answers timed out.
QList<Attempt> longHistory(Kind kind, std::uint64_t seed, int count)
{
    SeededRandom random(seed);
    const SkillModel range(kind);
    QList<Attempt> answers;
    qint64 minute = 0;
    for (int n = 0; n < count; ++n) {
        if (n % 20 == 0) minute += 60 * 24 * random.oneTo(5);
        Attempt a = answer(range.first() + random.oneTo(range.last() - range.first() + 1) - 1,
                           random.next() < 0.7, ++minute, n / 20 + 1);
        a.againstTheClock = (n / 20) % 3 == 0;
        a.timedOut = a.againstTheClock && random.next() < 0.1;
        answers << a;
    }
    return answers;
}

} // namespace

class tst_SkillModel : public QObject
{
    Q_OBJECT
private slots:
    void beliefsAfterSmallHistories_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<Attempt>>("answers");
        QTest::addColumn<QList<int>>("lowest");       // these have the lowest chances, in any order
        QTest::addColumn<QList<QPoint>>("lowerThan"); // (a, b): chance(a) < chance(b)
        QTest::addColumn<QList<QPoint>>("lessSure");  // (a, b): uncertainty(a) > uncertainty(b)
        QTest::addColumn<QList<int>>("raised");       // chance above the one before any answer
        QTest::addColumn<QList<int>>("mastered");     // in the mastered band
        QTest::addColumn<QList<int>>("notMastered");  // not in it
        QTest::addColumn<bool>("lastAnswerWidens");   // the last answer left the others less sure

        const int n = int(Kind::Numbers);
        QTest::newRow("all right") << n << rounds(Kind::Numbers) << QList<int>{15} << QList<QPoint>{}
                                   << QList<QPoint>{} << span(4, 15) << span(4, 15) << QList<int>{} << false;
        QTest::newRow("wrong on 13 to 15")
            << n << rounds(Kind::Numbers, {13, 14, 15}) << span(13, 15) << QList<QPoint>{} << QList<QPoint>{}
            << span(4, 12) << span(4, 7) << span(13, 15) << false;
        // Its neighbours were right: it is likely known too, but less than they are, and less surely.
        QTest::newRow("9 never seen") << n << rounds(Kind::Numbers, {}, {9}) << QList<int>{15}
                                      << QList<QPoint>{{9, 8}, {9, 10}} << QList<QPoint>{{9, 8}, {9, 10}}
                                      << span(4, 15) << (span(4, 8) + span(10, 15)) << QList<int>{9} << false;
        // Each wrong answer showed the right one: 10 is now known better than its neighbours.
        QTest::newRow("wrong three times on 10")
            << n << QList<Attempt>{answer(10, false, 0), answer(10, false, 1), answer(10, false, 2)}
            << QList<int>{} << QList<QPoint>{{9, 10}, {11, 10}} << QList<QPoint>{} << QList<int>{}
            << QList<int>{} << QList<int>{10} << false;
        // Two months without practice: a new series, and every other value is less sure than before.
        QTest::newRow("a long pause")
            << n << (rounds(Kind::Numbers) << answer(4, true, 60 * 24 * 60, 2)) << QList<int>{15}
            << QList<QPoint>{} << QList<QPoint>{} << span(4, 15) << span(4, 15) << QList<int>{} << true;
        QTest::newRow("letters, wrong on r to u")
            << int(Kind::Letters) << rounds(Kind::Letters, span(18, 21)) << span(18, 21) << QList<QPoint>{}
            << QList<QPoint>{} << span(4, 17) << span(4, 9) << span(18, 21) << false;
    }
    void beliefsAfterSmallHistories()
    {
        QFETCH(int, kind);
        QFETCH(QList<Attempt>, answers);
        QFETCH(QList<int>, lowest);
        QFETCH(QList<QPoint>, lowerThan);
        QFETCH(QList<QPoint>, lessSure);
        QFETCH(QList<int>, raised);
        QFETCH(QList<int>, mastered);
        QFETCH(QList<int>, notMastered);
        QFETCH(bool, lastAnswerWidens);

        const SkillModel before = replay(Kind(kind), answers.mid(0, answers.size() - 1));
        const SkillModel model = replay(Kind(kind), answers);
        const SkillModel prior{Kind(kind)};
        auto says = [&](int v) {
            return QStringLiteral("value %1: chance %2, uncertainty %3")
                .arg(v)
                .arg(model.chance(v))
                .arg(model.uncertainty(v));
        };

        for (int low : lowest)
            for (int v = model.first(); v <= model.last(); ++v)
                if (!lowest.contains(v))
                    QVERIFY2(model.chance(low) < model.chance(v), qPrintable(says(low) + "; " + says(v)));
        for (const QPoint& p : lowerThan)
            QVERIFY2(model.chance(p.x()) < model.chance(p.y()), qPrintable(says(p.x()) + "; " + says(p.y())));
        for (const QPoint& p : lessSure)
            QVERIFY2(model.uncertainty(p.x()) > model.uncertainty(p.y()),
                     qPrintable(says(p.x()) + "; " + says(p.y())));
        for (int v : raised)
            QVERIFY2(model.chance(v) > prior.chance(v), qPrintable(says(v)));
        for (int v : mastered)
            QVERIFY2(model.band(v) == SkillModel::Band::Mastered, qPrintable(says(v)));
        for (int v : notMastered)
            QVERIFY2(model.band(v) != SkillModel::Band::Mastered, qPrintable(says(v)));
        for (int v = model.first(); v <= model.last(); ++v) {
            if (v == answers.last().value) continue;
            QVERIFY2((model.uncertainty(v) > before.uncertainty(v)) == lastAnswerWidens,
                     qPrintable(says(v) + QStringLiteral(", before %1").arg(before.uncertainty(v))));
        }
    }

    void replayingTheSameAnswersGivesTheSameModel_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("cijfers") << int(Kind::Numbers);
        QTest::newRow("letters") << int(Kind::Letters);
    }
    void replayingTheSameAnswersGivesTheSameModel()
    {
        QFETCH(int, kind);
        const QList<Attempt> answers = longHistory(Kind(kind), 7, 3000);
        const SkillModel once = replay(Kind(kind), answers);
        const SkillModel again = replay(Kind(kind), answers);
        QVERIFY(once == again);
        for (int v = once.first(); v <= once.last(); ++v) {
            QCOMPARE(once.chance(v, true), again.chance(v, true));
            QCOMPARE(once.uncertainty(v), again.uncertainty(v));
            QCOMPARE(once.band(v), again.band(v));
        }
        // Equality sees a single answer told otherwise.
        QList<Attempt> other = answers;
        other[1500].right = !other[1500].right;
        QVERIFY(!(replay(Kind(kind), other) == once));
    }

    // The bands are worked out apart from chance(), for speed: they must say the same.
    void bandsFollowTheChances()
    {
        for (const Kind kind : {Kind::Numbers, Kind::Letters}) {
            SkillModel model(kind);
            QSet<int> answeredRight;
            for (const Attempt& a : longHistory(kind, 5, 1500)) {
                model.observe(a);
                if (a.right && !a.timedOut) answeredRight.insert(a.value);
                for (int v = model.first(); v <= model.last(); ++v) {
                    const double c = model.chance(v);
                    const SkillModel::Band expected =
                        c >= SkillModel::MasteredAt && answeredRight.contains(v) ? SkillModel::Band::Mastered
                        : c >= SkillModel::LearningFrom                          ? SkillModel::Band::Learning
                                                                                 : SkillModel::Band::NotYet;
                    QVERIFY2(model.band(v) == expected,
                             qPrintable(QStringLiteral("value %1, chance %2").arg(v).arg(c)));
                }
            }
        }
    }

    // Answers the model takes as another answer it can use.
    void takenAs_data()
    {
        QTest::addColumn<Attempt>("given");
        QTest::addColumn<Attempt>("takenAs");
        const qint64 last = rounds(Kind::Numbers).size() - 1; // the minute of the answer before
        const Attempt plain = answer(7, true, last + 1, 2);   // a new series: the pause counts
        auto with = [&](auto change) {
            Attempt a = plain;
            change(a);
            return a;
        };
        QTest::newRow("no number of seconds")
            << with([](Attempt& a) { a.seconds = std::numeric_limits<double>::quiet_NaN(); }) << plain;
        QTest::newRow("negative seconds") << with([](Attempt& a) { a.seconds = -5; }) << plain;
        QTest::newRow("endless seconds")
            << with([](Attempt& a) { a.seconds = std::numeric_limits<double>::infinity(); }) << plain;
        QTest::newRow("timed out, though right")
            << with([](Attempt& a) { a.timedOut = true; }) << with([](Attempt& a) { a.right = false; });
        QTest::newRow("dated before the answer before it")
            << with([](Attempt& a) { a.atMs = start().addDays(-3).toMSecsSinceEpoch(); })
            << with([&](Attempt& a) { a.atMs = start().addSecs(60 * last).toMSecsSinceEpoch(); });
        QTest::newRow("no date") << with([](Attempt& a) { a.atMs = 0; }) << with([&](Attempt& a) {
            a.atMs = start().addSecs(60 * last).toMSecsSinceEpoch();
        });
    }
    void takenAs()
    {
        QFETCH(Attempt, given);
        QFETCH(Attempt, takenAs);
        SkillModel model = replay(Kind::Numbers, rounds(Kind::Numbers));
        SkillModel expected = model;
        QVERIFY(model.observe(given));
        QVERIFY(expected.observe(takenAs));
        QVERIFY(model == expected);
        for (int v = model.first(); v <= model.last(); ++v)
            QVERIFY(std::isfinite(model.chance(v)) && std::isfinite(model.uncertainty(v)));
    }

    // A history that starts without a time (an answer kept before times were) makes up no pause.
    void undatedStartMakesNoPause()
    {
        Attempt first = answer(7, true, 0, 1), next = answer(8, false, 60 * 24 * 30, 2);
        SkillModel dated(Kind::Numbers), undated(Kind::Numbers);
        first.atMs = next.atMs;
        QVERIFY(dated.observe(first) && dated.observe(next));
        first.atMs = 0;
        QVERIFY(undated.observe(first) && undated.observe(next));
        QVERIFY(undated == dated);
    }

    void valuesOutsideTheKindAreRefused_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("value");
        const int n = int(Kind::Numbers), l = int(Kind::Letters);
        QTest::newRow("cijfers 3") << n << 3;
        QTest::newRow("cijfers 16") << n << 16;
        QTest::newRow("cijfers 0") << n << 0;
        QTest::newRow("cijfers -1") << n << -1;
        QTest::newRow("cijfers smallest int") << n << std::numeric_limits<int>::min();
        QTest::newRow("cijfers largest int") << n << std::numeric_limits<int>::max();
        QTest::newRow("letters c") << l << 3;
        QTest::newRow("letters v") << l << 22;
        QTest::newRow("letters z") << l << 26;
    }
    void valuesOutsideTheKindAreRefused()
    {
        QFETCH(int, kind);
        QFETCH(int, value);
        SkillModel model = replay(Kind(kind), rounds(Kind(kind)));
        const SkillModel before = model;
        QVERIFY(!model.observe(answer(value, false, 100)));
        QVERIFY(model == before);
        QCOMPARE(model.chance(value), 0.0);
        QCOMPARE(model.exposures(value), 0);
        QCOMPARE(model.lastShown(value), -1);
        // And it goes on with the answers it can use.
        QVERIFY(model.observe(answer(model.first(), false, 101)));
        QCOMPARE(model.answered(), before.answered() + 1);
    }
};

QTEST_GUILESS_MAIN(tst_SkillModel)
#include "tst_skill_model.moc"
