// Class mode against a real private PostgreSQL server (the tests' harness): an answer's path on the
// screen's thread with the sender running, 10,000 queued answers sent, a child's model rebuilt
// from 100,000 answers read from the server, and the class overview of 30 children × 2,000 answers.
// Without the server's programs the benchmarks say so and skip.
#include "classroom/ClassAnswers.h"
#include "classroom/ClassConnection.h"
#include "classroom/ClassSender.h"
#include "history/AnswerStore.h"
#include "history/ChildPractice.h"
#include "support/MadeAnswers.h"
#include "support/PgServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace
{
const QString Klas = QStringLiteral("groep 3");

// One server for the whole run, with the tables and a class computer's role and service.
PgServer* server(benchmark::State& state)
{
    static std::unique_ptr<PgServer> s;
    static QString failed;
    if (!s && failed.isEmpty()) {
        s = std::make_unique<PgServer>();
        bool missing = false;
        if (!s->start(failed, missing) || !s->sqlFile(QStringLiteral(TOVIRK_KLAS_SCHEMA_FILE)) ||
            !s->addRole(QStringLiteral("pc"), QStringLiteral("IN ROLE tovirk_klas")) ||
            !s->sql(QStringLiteral("INSERT INTO tovirk_klassen VALUES ('pc', 'groep 3')"))) {
            if (failed.isEmpty()) failed = QStringLiteral("the server could not be set up");
        } else {
            s->addService(QStringLiteral("klas"), QStringLiteral("pc"));
            s->useClientFiles();
        }
    }
    if (!failed.isEmpty()) {
        state.SkipWithError(qPrintable(failed));
        return nullptr;
    }
    return s.get();
}

// Wall time of a benchmark's steps, summed over its iterations: where the time goes.
class Phases
{
public:
    void start() { m_clock.start(); }
    void next(std::size_t phase) { m_ms[phase] += double(m_clock.restart()); }
    void report(benchmark::State& state, const std::array<const char*, 3>& names) const
    {
        for (std::size_t i = 0; i < names.size(); ++i)
            state.counters[names[i]] = benchmark::Counter(m_ms[i], benchmark::Counter::kAvgIterations);
    }

private:
    QElapsedTimer m_clock;
    std::array<double, 3> m_ms{};
};

Answer nth(QRandomGenerator& r, int i, const QDateTime& first)
{
    return made::answer(Kind::Numbers, false, 4 + int(r.bounded(12)), r.bounded(100) < 75, 2.0,
                        first.addSecs(qint64(i) * 6));
}

// Answers straight onto the server, as many computers of a class would have sent them.
void fillServer(PgServer& s, const QStringList& children, int each)
{
    s.sql(QStringLiteral("DELETE FROM tovirk_antwoorden"));
    for (const QString& child : children)
        s.sql(
            QStringLiteral(
                "INSERT INTO tovirk_antwoorden (id, klas, kind, kind_sleutel, reeks, reeks_start, soort, "
                "klok, lengte, op, rij, gegeven, goed, te_laat, seconden) "
                "SELECT gen_random_uuid(), 'groep 3', '%1', lower('%1'), md5('%1' || (i / 10))::uuid, "
                "timestamptz '2026-01-05 09:00' + interval '1 hour' * (i / 10), 0, false, 10, "
                "timestamptz '2026-01-05 09:00' + interval '1 hour' * (i / 10) + interval '6 s' * (i %% 10), "
                "ARRAY[h-8,h-7,h-6,h-5,h-4,h-3,h-2,h-1,h]::smallint[], '0', random() < 0.75, false, 2.5 "
                "FROM generate_series(0, %2 - 1) AS i, LATERAL (SELECT 12 + (i * 7) %% 9 AS h) v")
                .arg(child)
                .arg(each)
                .replace(QStringLiteral("%%"), QStringLiteral("%")));
    s.sql(QStringLiteral("ANALYZE tovirk_antwoorden"));
}

// The screen's thread after each answer: the store's write and, in class mode, a poke of the
// running sender. Without class mode it is the store's write alone, the baseline the sender adds to.
void answerPath(benchmark::State& state, bool classMode)
{
    if (!server(state)) return;
    QTemporaryDir dir;
    AnswerStore store(dir.filePath(AnswerStore::FileName));
    std::optional<ClassSender> sender;
    if (classMode) {
        sender.emplace(store.path(), ClassSettings{QStringLiteral("klas"), Klas});
        sender->start();
    }
    QRandomGenerator r(3);
    const QDateTime first = QDateTime::currentDateTime();
    std::vector<double> us;
    int i = 0;
    for ([[maybe_unused]] auto _ : state) {
        const Answer a = nth(r, i, first);
        const auto t0 = std::chrono::steady_clock::now();
        store.record(QStringLiteral("Anna"), a, i % 10 + 1);
        if (sender) sender->poke();
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        ++i;
    }
    std::sort(us.begin(), us.end());
    state.counters["p50_us"] = us[us.size() / 2];
    state.counters["p95_us"] = us[std::min(us.size() - 1, us.size() * 95 / 100)];
    state.counters["max_us"] = us.back();
}
void BM_AnswerWithoutClass(benchmark::State& state)
{
    answerPath(state, false);
}
BENCHMARK(BM_AnswerWithoutClass)->Iterations(500)->Unit(benchmark::kMicrosecond);

void BM_AnswerWithSender(benchmark::State& state)
{
    answerPath(state, true);
}
BENCHMARK(BM_AnswerWithSender)->Iterations(500)->Unit(benchmark::kMicrosecond);

// 10,000 answers waiting in the store, sent from the start of the sender to the last mark.
void BM_Send10000(benchmark::State& state)
{
    PgServer* s = server(state);
    if (!s) return;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        s->sql(QStringLiteral("DELETE FROM tovirk_antwoorden"));
        QTemporaryDir dir;
        AnswerStore store(dir.filePath(AnswerStore::FileName));
        QRandomGenerator r(5);
        const QDateTime first(QDate(2026, 1, 5), QTime(9, 0));
        for (int i = 0; i < 10000; ++i)
            store.record(QStringLiteral("Kind %1").arg(i / 400), nth(r, i, first), i % 10 + 1);
        state.ResumeTiming();
        ClassSender sender(store.path(), {QStringLiteral("klas"), Klas});
        sender.start();
        while (sender.sentCount() < 10000)
            QThread::msleep(2);
    }
    state.counters["rows"] = s->value(QStringLiteral("SELECT count(*) FROM tovirk_antwoorden")).toDouble();
}
BENCHMARK(BM_Send10000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A child with 100,000 answers on the server and none here: read, united with the local ones and
// replayed into its model.
void BM_RebuildFromServer(benchmark::State& state)
{
    PgServer* s = server(state);
    if (!s) return;
    fillServer(*s, {QStringLiteral("Sanne")}, 100000);
    ClassConnection c(QStringLiteral("klas"), 10000);
    Phases phases;
    for ([[maybe_unused]] auto _ : state) {
        phases.start();
        auto server = c.answersOf(Klas, QStringLiteral("sanne"));
        phases.next(0);
        const QList<StoredAnswer> all =
            classanswers::unite({}, std::move(server).value_or(QList<StoredAnswer>{}));
        phases.next(1);
        const SkillModel m = ChildPractice::rebuild(all, Kind::Numbers);
        phases.next(2);
        benchmark::DoNotOptimize(m.answered());
        if (all.size() != 100000) state.SkipWithError("not all answers came");
    }
    phases.report(state, {"read_ms", "unite_ms", "model_ms"});
}
BENCHMARK(BM_RebuildFromServer)->Unit(benchmark::kMillisecond)->UseRealTime();

// The class overview: 30 children × 2,000 answers read from the server and summed up, with what
// each child's models say it knows, as the view shows them.
void BM_ClassOverview(benchmark::State& state)
{
    PgServer* s = server(state);
    if (!s) return;
    QStringList children;
    for (int i = 0; i < 30; ++i)
        children << QStringLiteral("Kind %1").arg(i + 1);
    fillServer(*s, children, 2000);
    ClassConnection c(QStringLiteral("klas"), 10000);
    Phases phases;
    for ([[maybe_unused]] auto _ : state) {
        phases.start();
        auto server = c.answersOfClass(Klas, ClassConnection::Fields::Practice);
        phases.next(0);
        const QList<StoredAnswer> all =
            classanswers::unite({}, std::move(server).value_or(QList<StoredAnswer>{}));
        phases.next(1);
        const auto overview = classanswers::overview(all);
        phases.next(2);
        if (overview.size() != 30) state.SkipWithError("not all children came");
        benchmark::DoNotOptimize(overview.size());
    }
    phases.report(state, {"read_ms", "unite_ms", "overview_ms"});
}
BENCHMARK(BM_ClassOverview)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
