// Practice made to measure: choosing the next exercise from a child's model, and rebuilding one
// child's model by replaying 100,000 answers held in memory (years of play), for both kinds.
#include "platform/RandomSource.h"
#include "practice/PracticePolicy.h"
#include "practice/SkillModel.h"

#include <QDateTime>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{

// A child's answers: series of 20, one a day, each value's chance growing with practice, a tenth
// of the series against the clock with some answers timed out.
std::vector<Attempt> played(Kind kind, int count)
{
    SeededRandom random(20260310);
    const SkillModel range(kind);
    const int values = range.last() - range.first() + 1;
    std::vector<int> seen(std::size_t(values), 0);
    const QDateTime first(QDate(2023, 3, 11), QTime(16, 0), Qt::UTC);
    std::vector<Attempt> answers;
    answers.reserve(std::size_t(count));
    for (int n = 0; n < count; ++n) {
        Attempt a;
        a.value = range.first() + random.oneTo(values) - 1;
        const std::size_t i = std::size_t(a.value - range.first());
        const double logOdds = 1.5 - 0.25 * double(i) + 0.05 * seen[i]++;
        a.right = random.next() < 1.0 / (1.0 + std::exp(-logOdds));
        a.againstTheClock = (n / 20) % 10 == 0;
        a.timedOut = a.againstTheClock && !a.right && random.next() < 0.3;
        a.seconds = 2.5;
        a.series = n / 20 + 1;
        a.atMs = first.addDays(n / 20).addSecs(6 * (n % 20)).toMSecsSinceEpoch();
        answers.push_back(a);
    }
    return answers;
}

Kind kindOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? Kind::Numbers : Kind::Letters;
}

void BM_ChooseNext(benchmark::State& state)
{
    const Kind kind = kindOf(state);
    SkillModel model(kind);
    for (const Attempt& a : played(kind, 500))
        model.observe(a);
    const PracticePolicy policy;
    SeededRandom random(1);
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(policy.chooseHidden(model, random));
    state.SetLabel(kind == Kind::Numbers ? "cijfers, after 500 answers" : "letters, after 500 answers");
}
BENCHMARK(BM_ChooseNext)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RebuildFrom100000Answers(benchmark::State& state)
{
    const Kind kind = kindOf(state);
    const std::vector<Attempt> answers = played(kind, 100000);
    for ([[maybe_unused]] auto _ : state) {
        SkillModel model(kind);
        for (const Attempt& a : answers)
            model.observe(a);
        benchmark::DoNotOptimize(model.chance(model.first()));
    }
    state.SetLabel(kind == Kind::Numbers ? "cijfers" : "letters");
    state.SetItemsProcessed(state.iterations() * std::int64_t(answers.size()));
}
BENCHMARK(BM_RebuildFrom100000Answers)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
