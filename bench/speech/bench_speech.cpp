// The voice's costs: loading it, how soon after say() and after a message box appears the first
// sound reaches the mixer (target: under 50 ms, as the median of 20), how long eSpeak takes to make a
// sentence of about six seconds, and the longest the screen's thread is held while it does.
// Run: bench_speech (SDL's dummy driver unless SDL_AUDIODRIVER says otherwise).
#include "media/AudioDevice.h"
#include "platform/Dialogs.h"
#include "speech/EspeakEngine.h"
#include "speech/EspeakSpeaker.h"
#include "speech/Narrator.h"
#include "speech/Resampler.h"
#include "speech/Sayable.h"
#include "speech/SpeakingDialogs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <algorithm>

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
    if (!engine.isAvailable()) {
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

double largest(const std::vector<double>& v)
{
    return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
}

// The value nine runs in ten stay under: one hiccup of a shared machine does not make the figure.
double ninetieth(const std::vector<double>& v)
{
    if (v.empty()) return 0.0;
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    return s[std::min(s.size() - 1, s.size() * 9 / 10)];
}

// Notes when a message box appears.
class BoxWatch : public QObject
{
public:
    QElapsedTimer clock;
    qint64 shownAt = -1;
    QPointer<QMessageBox> box;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && qobject_cast<QMessageBox*>(o) && shownAt < 0) {
            shownAt = clock.nsecsElapsed();
            box = static_cast<QMessageBox*>(o);
        }
        return false;
    }
};

// The answer check's box, read aloud as the main screen reads it: from the box's show event to the
// first sound handed to the voice channel (the device then plays it within one buffer, 23 ms).
// A negative figure means the voice was ready before the box: it counts as 0.
void BM_BoxToFirstSound(benchmark::State& state)
{
    EspeakSpeaker speaker;
    if (!speaker.waitUntilLoaded()) {
        state.SkipWithError("no voice");
        return;
    }
    Narrator narrator;
    narrator.setSpeaker(&speaker);
    QtDialogs boxes;
    SpeakingDialogs spoken(boxes, narrator);
    BoxWatch watch;
    qApp->installEventFilter(&watch);
    qint64 soundAt = -1;
    QObject::connect(&speaker, &Speaker::started, &watch, [&] {
        soundAt = watch.clock.nsecsElapsed();
        if (watch.box) watch.box->accept();
    });
    double earliest = 0;
    for ([[maybe_unused]] auto _ : state) {
        watch.shownAt = soundAt = -1;
        watch.clock.start();
        // The box closes once the voice sounds (or after 5 s).
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            if (watch.box) watch.box->accept();
        });
        guard.start(5000);
        // If the voice is there before the box, the box still has to come up before it can close.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (soundAt >= 0 && watch.box && watch.box->isVisible()) watch.box->accept();
        });
        closer.start(1);
        spoken.message(
            nullptr, QStringLiteral("OEPS ! FOUT !"),
            QStringLiteral("Je hebt de LETTER NIET JUIST ingetikt.\r\n\r\nDe juiste LETTER was g."),
            Dialogs::Icon::Exclamation);
        if (soundAt < 0 || watch.shownAt < 0) {
            state.SkipWithError("no sound within 5 s");
            break;
        }
        const double ms = double(soundAt - watch.shownAt) / 1e6;
        earliest = std::min(earliest, ms);
        state.SetIterationTime(std::max(ms, 0.0) / 1000.0);
        QEventLoop settle;
        QTimer::singleShot(150, &settle, &QEventLoop::quit);
        settle.exec();
    }
    qApp->removeEventFilter(&watch);
    state.counters["voice_before_box_ms"] = -earliest;
}
BENCHMARK(BM_BoxToFirstSound)
    ->ComputeStatistics("max", largest)
    ->Iterations(1)
    ->Repetitions(20)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The screen's thread while a six-second sentence is made and starts to play: a 1 ms timer's longest
// gap beyond its interval (target: under 8 ms). speaking:0 is the same 600 ms without a voice: what
// the timer and the machine cost anyway.
void BM_StallWhileSpeaking(benchmark::State& state)
{
    EspeakSpeaker speaker;
    if (!speaker.waitUntilLoaded()) {
        state.SkipWithError("no voice");
        return;
    }
    double worst = 0;
    for ([[maybe_unused]] auto _ : state) {
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 longest = 0;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
        QEventLoop loop;
        QTimer::singleShot(600, &loop, &QEventLoop::quit);
        clock.start();
        tick.start(1);
        if (state.range(0)) speaker.say(sixSeconds);
        loop.exec();
        speaker.stop();
        const double stallMs = std::max(0.0, double(longest) / 1e6 - 1.0);
        worst = std::max(worst, stallMs);
        state.SetIterationTime(stallMs / 1000.0);
        QEventLoop settle;
        QTimer::singleShot(150, &settle, &QEventLoop::quit);
        settle.exec();
    }
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_StallWhileSpeaking)
    ->ArgName("speaking")
    ->Arg(0)
    ->Arg(1)
    ->ComputeStatistics("p90", ninetieth)
    ->ComputeStatistics("max", largest)
    ->Iterations(1)
    ->Repetitions(20)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
} // namespace
