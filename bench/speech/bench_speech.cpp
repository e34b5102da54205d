// The voice's costs: loading it, how soon after say() the first sound reaches the mixer (target:
// under 50 ms, as the median of 20), and how long eSpeak takes to make a sentence of about six seconds.
// Run: bench_speech (SDL's dummy driver unless SDL_AUDIODRIVER says otherwise).
#include "media/AudioDevice.h"
#include "speech/EspeakEngine.h"
#include "speech/EspeakSpeaker.h"
#include "speech/Resampler.h"
#include "speech/Sayable.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace
{
const QString shortText = sayable::text(QStringLiteral("Je hebt de LETTER JUIST ingetikt."));
const QString sixSeconds =
    sayable::message(QStringLiteral("OEPS ! FOUT !"),
                     QStringLiteral("Je hebt de LETTER NIET JUIST ingetikt.\r\n\r\nDe juiste LETTER was g."));

// What a speaker's thread does before the first say() can sound: load the library, initialise
// eSpeak with its Dutch voice and open the audio device. Once per process, so one measured run, first.
void BM_LoadVoice(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        EspeakSpeaker speaker;
        if (!speaker.waitUntilLoaded()) state.SkipWithError("no voice");
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_LoadVoice)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// From say() to started(), which the synthesis thread reports as it hands the first sound to the
// voice channel. The speaker is idle before each say().
void BM_SayToFirstSound(benchmark::State& state)
{
    EspeakSpeaker speaker;
    if (!speaker.waitUntilLoaded()) {
        state.SkipWithError("no voice");
        return;
    }
    const QString& text = state.range(0) ? sixSeconds : shortText;
    QEventLoop loop;
    QObject::connect(&speaker, &Speaker::started, &loop, &QEventLoop::quit);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, [&] { loop.exit(1); });
    for ([[maybe_unused]] auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        speaker.say(text);
        guard.start(5000);
        const int timedOut = loop.exec();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        guard.stop();
        speaker.stop();
        if (timedOut) state.SkipWithError("no sound within 5 s");
        // Let the cut-short utterance wind down.
        QEventLoop settle;
        QTimer::singleShot(150, &settle, &QEventLoop::quit);
        settle.exec();
    }
}
BENCHMARK(BM_SayToFirstSound)
    ->ArgName("six_seconds")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(20)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// What the synthesis thread does for a whole utterance: eSpeak, then the device's format.
void BM_SynthesiseSixSeconds(benchmark::State& state)
{
    EspeakEngine engine;
    if (!engine.isReady()) {
        state.SkipWithError(qPrintable(engine.whyNot()));
        return;
    }
    std::vector<qint16> frames;
    for ([[maybe_unused]] auto _ : state) {
        frames.clear();
        Resampler resampler(engine.sampleRate(), AudioDevice::sampleRate);
        engine.synthesise(sixSeconds, [&](const qint16* s, int n) {
            resampler.push(s, n, frames);
            return true;
        });
        resampler.finish(frames);
    }
    const double seconds = double(frames.size()) / 2.0 / AudioDevice::sampleRate;
    state.counters["audio_s"] = seconds;
    state.counters["realtime_x"] =
        benchmark::Counter(seconds * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SynthesiseSixSeconds)->Unit(benchmark::kMillisecond);
} // namespace
