// Start-up cost of the audio device with its SoundFont, and loading the animated owl.
// Run: bench_media (SDL's dummy driver unless SDL_AUDIODRIVER says otherwise).
#include "media/AnimGifPlayer.h"
#include "media/AudioDevice.h"
#include "media/GifCut.h"
#include "media/MediaFixtures.h"
#include "support/ScriptedDialogs.h"
#include "ui/ImageControl.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

using namespace fixtures;

namespace
{
double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// An owl-sized animation: a 127x165 first frame and nine smaller frames with their own
// colour tables, offsets and transparency, like the blinking and turning of a drawn owl.
QByteArray owl()
{
    QList<Rgb> palette;
    for (int i = 0; i < 16; ++i)
        palette << Rgb((i * 16) << 16 | (i * 12) << 8 | (255 - i * 16));
    QList<GifImage> frames;
    GifImage first;
    first.width = 127, first.height = 165, first.delayCs = 12;
    for (int y = 0; y < 165; ++y)
        for (int x = 0; x < 127; ++x)
            first.pixels << quint8((x / 8 + y / 11) % 16);
    frames << first;
    for (int k = 1; k < 10; ++k) {
        GifImage f;
        f.left = 20 + 3 * k, f.top = 30 + 5 * k, f.width = 48, f.height = 36, f.delayCs = 8 + k;
        f.localColours = palette.mid(k % 4, 8);
        f.transparent = 0;
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x)
                f.pixels << quint8((x + y + k) % 8);
        frames << f;
    }
    return gif(127, 165, palette, frames);
}

void BM_OpenAudioAndSoundFont(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state) {
        const double before = residentMb();
        QElapsedTimer clock;
        clock.start();
        AudioDevice& device = AudioDevice::instance();
        // What start-up waits for: opening the device and starting the SoundFont's load.
        const qint64 ns = clock.nsecsElapsed();
        const bool synth = device.waitUntilLoaded();
        state.counters["soundfont_ready_ms"] = double(clock.nsecsElapsed()) / 1e6;
        state.SetIterationTime(double(ns) / 1e9);
        state.counters["rss_delta_MB"] = residentMb() - before;
        state.counters["open"] = device.isOpen();
        state.counters["synth"] = synth;
    }
}
// The device opens once per process: one measured run.
BENCHMARK(BM_OpenAudioAndSoundFont)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LaadAnimGif(benchmark::State& state)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("uil.gif")));
    const QByteArray bytes = owl();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        state.SkipWithError("cannot write the owl");
    file.close();
    QWidget layer;
    auto* member0 = new ImageControl(&layer);
    member0->setGeometry(64, 328, 127, 165);
    ScriptedDialogs dialogs;
    AnimGifPlayer player(member0, dialogs, &layer);
    for ([[maybe_unused]] auto _ : state)
        player.LaadAnimGif(file.fileName());
    if (player.imgAnimGif.size() != 10 || !dialogs.calls.isEmpty())
        state.SkipWithError("the owl did not load");
    state.counters["frames"] = double(player.imgAnimGif.size());
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_LaadAnimGif)->Unit(benchmark::kMillisecond);

void BM_CutGif(benchmark::State& state)
{
    const QByteArray bytes = owl();
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(cutGif(bytes));
}
BENCHMARK(BM_CutGif)->Unit(benchmark::kMicrosecond);
} // namespace
