// Choosing the next exercise: inside the kind's values, the program's own draw when uniform, the
// values a child's answers call for when adaptive, and every value met and not mastered back within
// PracticePolicy::Within exercises.
#include <QMap>
#include <QtTest>

#include <cmath>

#include "platform/RandomSource.h"
#include "practice/PracticePolicy.h"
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

// A made-up child: its log-odds on value v starts at start(v) and grows by learn after every
// exercise of v. It plays series of 20, one a day, with a week off after every third.
struct Child {
    double level = 0;   // log-odds on the lowest value
    double step = 0;    // added per value up
    double learn = 0;   // added per exercise of the value
    bool clock = false; // against the clock, with some answers timed out

    QMap<int, double> grown;

    bool answers(int value, SeededRandom& random)
    {
        const double logOdds = level + step * (value - 4) + grown.value(value);
        grown[value] += learn;
        return random.next() < 1.0 / (1.0 + std::exp(-logOdds));
    }
    Attempt attempt(int value, int n, SeededRandom& random)
    {
        const qint64 series = n / 20;
        Attempt a = answer(value, answers(value, random),
                           series * 24 * 60 + series / 3 * 7 * 24 * 60 + n % 20, series + 1);
        a.againstTheClock = clock;
        a.timedOut = clock && random.next() < 0.05;
        return a;
    }
};

void addChildColumns()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("level");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("learn");
    QTest::addColumn<bool>("clock");
}

// Children of both kinds, from one who knows everything to one who guesses.
void addChildRows(bool strong)
{
    for (const Kind kind : {Kind::Numbers, Kind::Letters}) {
        const char* k = kind == Kind::Numbers ? "cijfers" : "letters";
        const int ki = int(kind);
        QTest::addRow("%s, guessing", k) << ki << 0.0 << 0.0 << 0.0 << false;
        QTest::addRow("%s, weak, slowly learning", k) << ki << -1.0 << -0.2 << 0.1 << false;
        QTest::addRow("%s, learning, clock on", k) << ki << 1.0 << -0.3 << 0.4 << true;
        QTest::addRow("%s, knows the low values only", k) << ki << 4.0 << -0.8 << 0.05 << false;
        if (strong) QTest::addRow("%s, strong", k) << ki << 4.0 << -0.1 << 0.2 << false;
    }
}

} // namespace

class tst_PracticePolicy : public QObject
{
    Q_OBJECT
private slots:
    void choicesStayInsideTheKind_data()
    {
        addChildColumns();
        addChildRows(true);
    }
    void choicesStayInsideTheKind()
    {
        QFETCH(int, kind);
        QFETCH(double, level);
        QFETCH(double, step);
        QFETCH(double, learn);
        QFETCH(bool, clock);
        const int highest = reeks::maximum(Kind(kind));
        for (const auto mode : {PracticePolicy::Mode::Uniform, PracticePolicy::Mode::Adaptive}) {
            const PracticePolicy policy(mode);
            Child child{level, step, learn, clock, {}};
            SkillModel model{Kind(kind)};
            SeededRandom choices(3), answers(4);
            for (int n = 0; n < 1000; ++n) {
                const int hidden = policy.chooseHidden(model, choices, clock);
                QVERIFY2(hidden >= model.first() && hidden <= model.last(),
                         qPrintable(QString::number(hidden)));
                const Reeks r = reeks::make(hidden + 5);
                QVERIFY(r.highest >= 9 && r.highest <= highest);
                QCOMPARE(r.values[3], hidden);
                QVERIFY(model.observe(child.attempt(hidden, n, answers)));
            }
        }
    }

    void uniformIsTheProgramsOwnDraw_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("seeded"); // else a clock that stands still
        QTest::newRow("cijfers") << int(Kind::Numbers) << true;
        QTest::newRow("letters") << int(Kind::Letters) << true;
        QTest::newRow("cijfers, clock standing still") << int(Kind::Numbers) << false;
        QTest::newRow("letters, clock standing still") << int(Kind::Letters) << false;
    }
    void uniformIsTheProgramsOwnDraw()
    {
        QFETCH(int, kind);
        QFETCH(bool, seeded);
        auto source = [&]() -> std::unique_ptr<RandomSource> {
            if (seeded) return std::make_unique<SeededRandom>(99);
            return std::make_unique<ClockRandom>([] { return std::uint64_t(424242); });
        };
        const std::unique_ptr<RandomSource> ours = source(), programs = source();
        // What the child answered makes no difference.
        const SkillModel model = replay(Kind(kind), rounds(Kind(kind), {13, 14, 15}));
        const PracticePolicy uniform(PracticePolicy::Mode::Uniform);
        for (int n = 0; n < 2000; ++n)
            QCOMPARE(uniform.chooseHidden(model, *ours), reeks::drawHighest(*programs, Kind(kind)) - 5);
    }

    void favouritesAfterSmallHistories_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<Attempt>>("answers");
        QTest::addColumn<QList<int>>("favourites");  // the value chosen most is one of these
        QTest::addColumn<QList<int>>("rare");        // these together in under 5% of the choices
        QTest::addColumn<QList<QList<int>>>("some"); // and of each of these, one at least now and then

        const int n = int(Kind::Numbers);
        // Everything known: now and then the hardest, where the model is least sure.
        QTest::newRow("all right") << n << rounds(Kind::Numbers) << QList<int>{14, 15} << span(4, 12)
                                   << QList<QList<int>>{};
        // Mostly the values nearest to mastered, now and then one not known yet, rarely one known well.
        QTest::newRow("wrong on 13 to 15") << n << rounds(Kind::Numbers, {13, 14, 15}) << span(10, 12)
                                           << span(4, 8) << QList<QList<int>>{span(13, 15), span(4, 11)};
        QTest::newRow("9 never seen") << n << rounds(Kind::Numbers, {}, {9}) << QList<int>{9}
                                      << (span(4, 8) + span(10, 13)) << QList<QList<int>>{};
        QTest::newRow("a long pause") << n << (rounds(Kind::Numbers) << answer(4, true, 60 * 24 * 60, 2))
                                      << QList<int>{14, 15} << span(4, 12) << QList<QList<int>>{};
        // Ending on four misses, under 60 % of the latest right: half the free choices are a value it
        // knows, the one the model is least sure of ("n"), the rest the values nearest to mastered.
        QTest::newRow("letters, wrong on r to u")
            << int(Kind::Letters) << rounds(Kind::Letters, span(18, 21)) << span(14, 17) << span(4, 12)
            << QList<QList<int>>{span(18, 21)};
    }
    void favouritesAfterSmallHistories()
    {
        QFETCH(int, kind);
        QFETCH(QList<Attempt>, answers);
        QFETCH(QList<int>, favourites);
        QFETCH(QList<int>, rare);
        QFETCH(QList<QList<int>>, some);

        const SkillModel model = replay(Kind(kind), answers);
        const PracticePolicy policy;
        SeededRandom random(1);
        QMap<int, int> chosen;
        const int draws = 1000;
        for (int d = 0; d < draws; ++d)
            ++chosen[policy.chooseHidden(model, random)];
        QString said;
        for (auto it = chosen.begin(); it != chosen.end(); ++it)
            said += QStringLiteral(" %1:%2").arg(it.key()).arg(it.value());

        int most = chosen.firstKey();
        for (auto it = chosen.begin(); it != chosen.end(); ++it)
            if (it.value() > chosen.value(most)) most = it.key();
        QVERIFY2(favourites.contains(most), qPrintable(said));
        int rarely = 0;
        for (int v : rare)
            rarely += chosen.value(v);
        QVERIFY2(rarely < draws / 20, qPrintable(said));
        for (const QList<int>& group : some) {
            int sometimes = 0;
            for (int v : group)
                sometimes += chosen.value(v);
            QVERIFY2(sometimes > 0, qPrintable(said));
        }
        // The child saw the answer a moment ago.
        QVERIFY2(chosen.value(answers.last().value) == 0, qPrintable(said));
    }

    void aStrugglingChildGetsValuesItKnows_data()
    {
        QTest::addColumn<QList<Attempt>>("answers");
        QTest::addColumn<double>("least"); // the share of choices on values mastered, from
        QTest::addColumn<double>("most");  // to

        QList<Attempt> struggling = rounds(Kind::Numbers);
        for (int n = 0; n < 6; ++n)
            struggling << answer(13 + n % 3, false, struggling.size());
        // Most of the latest answers right: values it knows stay rare.
        QTest::newRow("doing well") << rounds(Kind::Numbers, {13, 14, 15}) << 0.0 << 0.1;
        // Six misses in a row: about half the choices are a success to go on with.
        QTest::newRow("six misses in a row") << struggling << 0.35 << 0.65;
    }
    void aStrugglingChildGetsValuesItKnows()
    {
        QFETCH(QList<Attempt>, answers);
        QFETCH(double, least);
        QFETCH(double, most);
        const SkillModel model = replay(Kind::Numbers, answers);
        const PracticePolicy policy;
        SeededRandom random(3);
        const int draws = 1000;
        int known = 0;
        for (int d = 0; d < draws; ++d)
            known += model.band(policy.chooseHidden(model, random)) == SkillModel::Band::Mastered ? 1 : 0;
        QVERIFY2(known >= least * draws && known <= most * draws, qPrintable(QString::number(known)));
    }

    void everyValueMetAndNotMasteredComesBackInTime_data()
    {
        // A strong child soon masters every value it meets: nothing waits, nothing to check.
        addChildColumns();
        addChildRows(false);
    }
    void everyValueMetAndNotMasteredComesBackInTime()
    {
        QFETCH(int, kind);
        QFETCH(double, level);
        QFETCH(double, step);
        QFETCH(double, learn);
        QFETCH(bool, clock);
        const PracticePolicy policy;
        Child child{level, step, learn, clock, {}};
        SkillModel model{Kind(kind)};
        SeededRandom choices(11), answers(12);
        // Since when each value waits, as seen from outside: the exercise that last asked for it, or
        // the answer after which the model stopped counting it mastered.
        QMap<int, int> waiting;
        int longest = 0;
        for (int n = 0; n < 600; ++n) {
            for (auto it = waiting.begin(); it != waiting.end(); ++it) {
                if (model.band(it.key(), clock) == SkillModel::Band::Mastered) continue;
                longest = std::max(longest, n - it.value());
                QVERIFY2(n - it.value() <= PracticePolicy::Within,
                         qPrintable(QStringLiteral("value %1 waited since exercise %2, now %3")
                                        .arg(it.key())
                                        .arg(it.value())
                                        .arg(n)));
            }
            const int hidden = policy.chooseHidden(model, choices, clock);
            QMap<int, bool> masteredBefore;
            for (int v = model.first(); v <= model.last(); ++v)
                masteredBefore[v] = model.band(v, clock) == SkillModel::Band::Mastered;
            QVERIFY(model.observe(child.attempt(hidden, n, answers)));
            waiting[hidden] = n;
            for (auto it = waiting.begin(); it != waiting.end(); ++it)
                if (masteredBefore[it.key()] && model.band(it.key(), clock) != SkillModel::Band::Mastered)
                    it.value() = n;
        }
        // The rule was put to the test: some value waited long.
        QVERIFY2(longest >= PracticePolicy::Within / 2, qPrintable(QString::number(longest)));
    }
};

QTEST_GUILESS_MAIN(tst_PracticePolicy)
#include "tst_practice_policy.moc"
