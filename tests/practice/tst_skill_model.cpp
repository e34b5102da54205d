// What the skill model believes after a child's answers, that replaying them gives the same model,
// and what it does with answers it cannot use as they are.
#include <QPoint>
#include <QSet>
#include <QtTest>

#include <cmath>
#include <limits>

#include "platform/RandomSource.h"
#include "practice/PracticePolicy.h"
#include "practice/SkillModel.h"
#include "practice/SkillReplay.h"
#include "support/PracticeHistories.h"

#include <QJsonDocument>
#include <QJsonObject>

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

// Answers told as the replay tool reads them, "series,days,value,right" a line, and the model after
// each, as the parents' view would read it.
QList<SkillModel> replayLines(Kind kind, const QStringList& lines)
{
    QList<SkillModel> after;
    SkillModel model(kind);
    for (const QString& line : lines) {
        QString why;
        const std::optional<Attempt> a = skill_replay::parse(line, kind, &why);
        if (!a) qFatal("%s: %s", qPrintable(line), qPrintable(why));
        model.observe(*a);
        after << model;
    }
    return after;
}

// Every value of the kind right, round after round, one series of 20 a day from day `from` on.
QStringList allRight(Kind kind, int rounds, int from = 0)
{
    const SkillModel range(kind);
    QStringList lines;
    int n = 0;
    for (int r = 0; r < rounds; ++r)
        for (int v = range.first(); v <= range.last(); ++v, ++n) {
            const int day = from + n / 20; // a series of 20 a day, a minute apart
            const double minute = n % 20;
            lines << QStringLiteral("%1,%2,%3,1").arg(day + 1).arg(day + minute / 1440.0).arg(v);
        }
    return lines;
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
        // Three misses say the child does not know 10, for all that the right answer was shown each time.
        QTest::newRow("wrong three times on 10")
            << n << QList<Attempt>{answer(10, false, 0), answer(10, false, 1), answer(10, false, 2)}
            << QList<int>{} << QList<QPoint>{{10, 9}, {10, 11}} << QList<QPoint>{} << QList<int>{}
            << QList<int>{} << QList<int>{10} << false;
        // Two months without practice: a new series, every other value less sure than before, and no
        // longer mastered until checked; the one answered right again is.
        QTest::newRow("a long pause")
            << n << (rounds(Kind::Numbers) << answer(4, true, 60 * 24 * 60, 2)) << QList<int>{15}
            << QList<QPoint>{} << QList<QPoint>{} << span(4, 15) << QList<int>{4} << span(5, 15) << true;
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

    // A run of misses on a value is evidence that the child has not learnt it: its chance never rises
    // from one answer to the next, ends low, and no value never asked is shown below it.
    void aRunOfMissesNeverClimbs_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("before"); // answers before the run
        QTest::addColumn<int>("missed");
        const int n = int(Kind::Numbers), l = int(Kind::Letters);
        QTest::newRow("numbers, 11 from the start") << n << QStringList{} << 11;
        QTest::newRow("numbers, 4 from the start") << n << QStringList{} << 4;
        QTest::newRow("letters, k from the start") << l << QStringList{} << 11;
        QTest::newRow("letters, u from the start") << l << QStringList{} << 21;
        // A child that knows most values right and learns fast from them still has not learnt this one.
        QTest::newRow("numbers, 9 after two rounds right") << n << allRight(Kind::Numbers, 2) << 9;
        QTest::newRow("letters, h after two rounds right") << l << allRight(Kind::Letters, 2) << 8;
    }
    void aRunOfMissesNeverClimbs()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, before);
        QFETCH(int, missed);
        QStringList lines = before;
        const int series = before.isEmpty() ? 1 : before.last().section(QLatin1Char(','), 0, 0).toInt() + 1;
        for (int k = 0; k < 20; ++k)
            lines << QStringLiteral("%1,%2,%3,0").arg(series).arg(series + k / 1440.0).arg(missed);
        const QList<SkillModel> after = replayLines(Kind(kind), lines);
        double last = before.isEmpty() ? SkillModel(Kind(kind)).chance(missed)
                                       : after[before.size() - 1].chance(missed);
        for (qsizetype k = before.size(); k < after.size(); ++k) {
            const double now = after[k].chance(missed);
            QVERIFY2(
                now <= last + 1e-12,
                qPrintable(
                    QStringLiteral("miss %1: %2 after %3").arg(k - before.size() + 1).arg(now).arg(last)));
            last = now;
        }
        const SkillModel& model = after.last();
        QVERIFY2(model.chance(missed) < 0.2, qPrintable(QString::number(model.chance(missed))));
        QCOMPARE(model.band(missed), SkillModel::Band::NotYet);
        QVERIFY(model.staysHard(missed));
        for (int v = model.first(); v <= model.last(); ++v)
            if (model.exposures(v) == 0)
                QVERIFY2(model.chance(v) > model.chance(missed),
                         qPrintable(QStringLiteral("%1: %2, missed %3")
                                        .arg(v)
                                        .arg(model.chance(v))
                                        .arg(model.chance(missed))));
    }

    // Every value mastered, then days away: a few days change nothing; weeks away make every one of
    // them wait for a check; a year away leaves none of them mastered or near it until answered
    // right again.
    void aPauseForgets_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("days");
        QTest::addColumn<bool>("stillMastered"); // without a new answer
        QTest::addColumn<double>("atMost");      // the highest chance of a value not asked since
        const int n = int(Kind::Numbers), l = int(Kind::Letters);
        QTest::newRow("numbers, 2 days") << n << 2.0 << true << 1.0;
        QTest::newRow("numbers, 3 weeks") << n << 21.0 << false << 1.0;
        QTest::newRow("numbers, a year") << n << 365.0 << false << SkillModel::MasteredAt;
        QTest::newRow("numbers, three years") << n << 3 * 365.0 << false << 0.85;
        QTest::newRow("letters, 3 weeks") << l << 21.0 << false << 1.0;
        QTest::newRow("letters, a year") << l << 365.0 << false << SkillModel::MasteredAt;
    }
    void aPauseForgets()
    {
        QFETCH(int, kind);
        QFETCH(double, days);
        QFETCH(bool, stillMastered);
        QFETCH(double, atMost);
        QStringList lines = allRight(Kind(kind), 4);
        const SkillModel before = replayLines(Kind(kind), lines).last();
        const int back = before.first() + 1; // the value answered first after the pause
        const double lastDay = lines.last().section(QLatin1Char(','), 1, 1).toDouble();
        lines << QStringLiteral("999,%1,%2,1").arg(lastDay + days).arg(back);
        const SkillModel model = replayLines(Kind(kind), lines).last();
        PracticePolicy policy(PracticePolicy::Mode::Adaptive);
        SeededRandom random(3);
        const int next = policy.chooseHidden(model, random);
        for (int v = model.first(); v <= model.last(); ++v) {
            const QString says =
                QStringLiteral("%1: chance %2, before %3").arg(v).arg(model.chance(v)).arg(before.chance(v));
            QVERIFY2(before.band(v) == SkillModel::Band::Mastered, qPrintable(says));
            if (v == back) {
                QVERIFY2(!model.toCheck(v), qPrintable(says));
                continue;
            }
            QVERIFY2((model.band(v) == SkillModel::Band::Mastered) == stillMastered, qPrintable(says));
            QCOMPARE(model.toCheck(v), !stillMastered);
            QVERIFY2(model.chance(v) < atMost, qPrintable(says));
            QVERIFY2(model.chance(v) <= before.chance(v), qPrintable(says));
        }
        // Back after weeks: the next exercise checks a value mastered before.
        QCOMPARE(model.toCheck(next), !stillMastered);
    }

    // The replay tool's line: every value's chance and band, as the view shows them.
    void replayStateLine()
    {
        const QList<SkillModel> after = replayLines(Kind::Letters, {"1,0,4,1", "1,0.5,21,0"});
        const QJsonObject o = QJsonDocument::fromJson(skill_replay::state(after.last())).object();
        QCOMPARE(o.value("answered").toInt(), 2);
        QCOMPARE(o.value("chance").toObject().size(), 18);
        QCOMPARE(o.value("band").toObject().size(), 18);
        QCOMPARE(o.value("chance").toObject().value("21").toDouble(),
                 std::round(after.last().chance(21) * 1e4) / 1e4);
        QCOMPARE(o.value("band").toObject().value("21").toString(), QString("not_yet"));
        for (const QString bad :
             {"1,0,3,1", "1,0,22,1", "1,-1,4,1", "1,0,4,2", "1,0,4", "x,0,4,1", "1,nan,4,1", "1,inf,4,1"}) {
            QString why;
            QVERIFY2(!skill_replay::parse(bad, Kind::Letters, &why) && !why.isEmpty(), qPrintable(bad));
        }
    }

    // The bands are worked out apart from chance(), for speed: they must say the same, with the clock
    // on as with it off (the chart's bar and its colour, and the policy, read the one rule).
    void bandsFollowTheChances()
    {
        for (const Kind kind : {Kind::Numbers, Kind::Letters}) {
            SkillModel model(kind);
            QSet<int> answeredRight;
            for (const Attempt& a : longHistory(kind, 5, 1500)) {
                model.observe(a);
                if (a.right && !a.timedOut) answeredRight.insert(a.value);
                for (int v = model.first(); v <= model.last(); ++v) {
                    for (const bool clock : {false, true}) {
                        const double c = model.chance(v, clock);
                        const SkillModel::Band expected =
                            c >= SkillModel::MasteredAt && answeredRight.contains(v)
                                ? SkillModel::Band::Mastered
                            : c >= SkillModel::LearningFrom ? SkillModel::Band::Learning
                                                            : SkillModel::Band::NotYet;
                        QVERIFY2(
                            model.band(v, clock) == expected,
                            qPrintable(
                                QStringLiteral("value %1, clock %2, chance %3").arg(v).arg(clock).arg(c)));
                    }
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
