// The score cycle that follows every answer: read, enter, atomic write, read (and refill the list).
#include "platform/Algemeen.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreKeeper.h"
#include "scores/ScoreScreens.h"
#include "ui/Desktop.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

QString freshScoreFile(QTemporaryDir& dir)
{
    QDir(dir.path()).mkpath(QStringLiteral("Data"));
    const QString path = dir.filePath(QStringLiteral("Data/scores1.dat"));
    ScoreTable t;
    for (int r = 1; r <= 10; ++r)
        t.row(r) = ScoreRow{QStringLiteral("Speler %1").arg(r), 40.0 - 3 * r, 2};
    scorefile::write(path, t);
    return path;
}

// The plain cycle on a real file: what every answer costs without the list.
void BM_ScoreCycle(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = freshScoreFile(dir);
    ScoreTable t;
    QString name = QStringLiteral("Anna");
    int points = 0;
    for ([[maybe_unused]] auto _ : state) {
        scorefile::read(path, t);
        t.VoegScoreIn(name, (points++ % 40) + 1, 2);
        benchmark::DoNotOptimize(scorefile::write(path, t));
        scorefile::read(path, t);
    }
}
BENCHMARK(BM_ScoreCycle)->Unit(benchmark::kMicrosecond);

// The write alone, temporary file to rename, over an existing table: where the disk time goes.
void BM_ScoreWrite(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = freshScoreFile(dir);
    ScoreTable t;
    scorefile::read(path, t);
    int points = 0;
    for ([[maybe_unused]] auto _ : state) {
        t.row(10).points = points++ % 40; // a different file each time, as after every answer
        benchmark::DoNotOptimize(scorefile::write(path, t));
    }
}
BENCHMARK(BM_ScoreWrite)->Unit(benchmark::kMicrosecond);

// The whole per-answer cycle as the main screen runs it, refilling the hidden top-10 list twice.
void BM_ScoreKeeperCycle(benchmark::State& state)
{
    QTemporaryDir dir;
    freshScoreFile(dir);
    const Folders folders{dir.path(), dir.path()};
    ScoreScreens screens(folders, [] {});
    ScoreKeeper keeper(folders, screens);
    QString name = QStringLiteral("Anna");
    int points = 0;
    for ([[maybe_unused]] auto _ : state)
        keeper.cycle(name, (points++ % 40) + 1, 2);
}
BENCHMARK(BM_ScoreKeeperCycle)->Unit(benchmark::kMicrosecond);

// A damaged file of 64 MiB without a single good record: reading stops at its scan limit.
void BM_ReadJunkFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("junk.dat"));
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        const QByteArray line = QByteArray(999, 'x') + '\n';
        for (int i = 0; i < 64 * 1024; ++i)
            f.write(line);
    }
    for ([[maybe_unused]] auto _ : state) {
        ScoreTable t;
        benchmark::DoNotOptimize(scorefile::read(path, t));
    }
}
BENCHMARK(BM_ReadJunkFile)->Unit(benchmark::kMillisecond);

} // namespace
