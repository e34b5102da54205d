// The history of answers: one answer kept (on a real disk, a sync per answer), and on a database of
// 100,000 answers of 20 children over three years, what the parents' view costs to open; the
// practice of one child rebuilt from 100,000 answers of its own.
// TOVIRK_BENCH_DIR chooses the disk for the write (default: the system's temporary folder).
#include "history/AnswerStore.h"
#include "history/ChildPractice.h"
#include "history/Figures.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace
{

constexpr int Children = 20;
constexpr int Total = 100000;

Answer answerAt(QRandomGenerator& r, Kind kind, bool clock, int length, const QDateTime& at)
{
    Answer a;
    a.kind = kind;
    a.againstTheClock = clock;
    a.seriesLength = length;
    a.sequence = reeks::make(9 + int(r.bounded(kind == Kind::Numbers ? 12 : 18)));
    a.expected = a.sequence.hidden(kind);
    a.right = r.bounded(100) < 78;
    a.timedOut = clock && !a.right && r.bounded(3) == 0;
    a.given = a.right ? a.expected : (a.timedOut ? QString() : a.sequence.shown(4, kind));
    a.seconds = a.timedOut ? 7.0 : 1.0 + r.bounded(60) / 10.0;
    a.at = at;
    return a;
}

QString childName(int c)
{
    return QStringLiteral("Kind %1").arg(c + 1, 2, 10, QLatin1Char('0'));
}

// 100,000 answers: each child plays on about half of the days of three years, one series of 10,
// 20 or 30 with its own kind and clock. Made on a memory disk, where a sync costs nothing.
struct Generated {
    QTemporaryDir dir{QStringLiteral("/dev/shm/tovirk-bench-XXXXXX")};
    QString path;
    double seconds = 0;
    qint64 bytes = 0;
};

Generated& generated()
{
    static std::unique_ptr<Generated> g;
    if (g) return *g;
    g = std::make_unique<Generated>();
    g->path = g->dir.filePath(AnswerStore::FileName);
    const auto start = std::chrono::steady_clock::now();
    {
        AnswerStore store(g->path);
        QRandomGenerator r(20260310);
        const QDateTime first(QDate(2023, 3, 11), QTime(16, 0));
        int made = 0;
        for (int day = 0; made < Total; ++day) {
            for (int c = 0; c < Children && made < Total; ++c) {
                if (r.bounded(100) >= 46) continue;
                const Kind kind = r.bounded(2) ? Kind::Numbers : Kind::Letters;
                const bool clock = r.bounded(3) == 0;
                const int length = 10 * (1 + int(r.bounded(3)) / 2);
                QDateTime at = first.addDays(day).addSecs(c * 600);
                for (int p = 1; p <= length && made < Total; ++p, ++made) {
                    const Answer a = answerAt(r, kind, clock, length, at);
                    store.record(childName(c), a, p);
                    at = at.addMSecs(qint64(a.seconds * 1000) + 1500);
                }
            }
        }
    }
    g->seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    g->bytes = QFileInfo(g->path).size();
    return *g;
}

// One record() as the program makes it after each answer, timed one by one for the percentiles.
void BM_RecordOne(benchmark::State& state)
{
    const QString base = qEnvironmentVariable("TOVIRK_BENCH_DIR", QDir::tempPath());
    QTemporaryDir dir(QDir(base).filePath(QStringLiteral("tovirk-bench-XXXXXX")));
    AnswerStore store(dir.filePath(AnswerStore::FileName));
    QRandomGenerator r(7);
    std::vector<double> us;
    us.reserve(std::size_t(state.max_iterations));
    int position = 0;
    for ([[maybe_unused]] auto _ : state) {
        const Answer a = answerAt(r, Kind::Numbers, false, 10, QDateTime::currentDateTime());
        position = position % 10 + 1;
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(store.record(QStringLiteral("Anna"), a, position));
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(us.begin(), us.end());
    const auto at = [&](double q) { return us[std::min(us.size() - 1, std::size_t(q * double(us.size())))]; };
    state.counters["p50_us"] = at(0.50);
    state.counters["p95_us"] = at(0.95);
    state.counters["max_us"] = us.back();
}
BENCHMARK(BM_RecordOne)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// Making the database once: its time and its size per 10,000 answers.
void BM_Generate100k(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(generated().path);
    state.counters["answers"] = Total;
    state.counters["generate_s"] = generated().seconds;
    state.counters["MiB_per_10k"] = double(generated().bytes) / (Total / 10000.0) / (1024.0 * 1024.0);
}
BENCHMARK(BM_Generate100k)->Iterations(1)->Unit(benchmark::kMillisecond);

// Opening the store (with its quick_check of every page) and listing the children: what the view
// does first.
void BM_OpenAndListChildren(benchmark::State& state)
{
    const QString path = generated().path;
    for ([[maybe_unused]] auto _ : state) {
        AnswerStore store(path);
        benchmark::DoNotOptimize(store.children());
    }
}
BENCHMARK(BM_OpenAndListChildren)->Unit(benchmark::kMillisecond);

void BM_ListChildren(benchmark::State& state)
{
    AnswerStore store(generated().path);
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(store.children());
}
BENCHMARK(BM_ListChildren)->Unit(benchmark::kMillisecond);

// One child's answers read and its figures for one selection, as choosing a child in the view does.
void BM_ChildFigures(benchmark::State& state)
{
    AnswerStore store(generated().path);
    const QDate today(2026, 3, 10);
    std::size_t answers = 0;
    for ([[maybe_unused]] auto _ : state) {
        const QList<StoredAnswer> all = store.answersOf(childName(7));
        answers = std::size_t(all.size());
        benchmark::DoNotOptimize(figures::compute(all, {Kind::Numbers, false}, today, 4));
    }
    state.counters["answers_of_child"] = double(answers);
}
BENCHMARK(BM_ChildFigures)->Unit(benchmark::kMillisecond);

} // namespace

namespace
{
// One child who played 100,000 numbers exercises, series of 20 on some five thousand days.
struct OneChild {
    QTemporaryDir dir{QStringLiteral("/dev/shm/tovirk-bench-XXXXXX")};
    QString path;
};

OneChild& oneChild()
{
    static std::unique_ptr<OneChild> g;
    if (g) return *g;
    g = std::make_unique<OneChild>();
    g->path = g->dir.filePath(AnswerStore::FileName);
    AnswerStore store(g->path);
    QRandomGenerator r(20261217);
    QDateTime at(QDate(2012, 3, 11), QTime(16, 0));
    for (int made = 0; made < Total;) {
        for (int p = 1; p <= 20; ++p, ++made) {
            const Answer a = answerAt(r, Kind::Numbers, false, 20, at);
            store.record(QStringLiteral("Anna"), a, p);
            at = at.addSecs(10);
        }
        at = at.addSecs(20 * 3600);
    }
    return *g;
}
} // namespace

// A child's model of one kind rebuilt from 100,000 answers of its history, as the program does
// when the child's first exercise of that kind comes, and the parents' view when it shows it: the
// answers read, then replayed.
void BM_RebuildChildModel(benchmark::State& state)
{
    AnswerStore store(oneChild().path);
    int answered = 0;
    for ([[maybe_unused]] auto _ : state)
        answered = ChildPractice::rebuild(store, QStringLiteral("Anna"), Kind::Numbers).answered();
    state.counters["answers"] = answered;
}
BENCHMARK(BM_RebuildChildModel)->Unit(benchmark::kMillisecond);

// The reading alone.
void BM_ReadAttempts(benchmark::State& state)
{
    AnswerStore store(oneChild().path);
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(store.attemptsOf(QStringLiteral("Anna"), Kind::Numbers).size());
}
BENCHMARK(BM_ReadAttempts)->Unit(benchmark::kMillisecond);
