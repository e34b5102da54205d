#include "speech/EspeakSpeaker.h"

#include "media/AudioDevice.h"
#include "speech/Resampler.h"
#include "speech/VoiceStream.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

#include <cstdio>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
// Sound starts once this much is ready (or the utterance is whole), so a busy machine does not
// starve the channel between the first pieces.
constexpr qsizetype leadFrames = AudioDevice::sampleRate / 10;
// The last mixed buffer is still on its way out when the stream runs dry.
constexpr int tailMs = AudioDevice::bufferFrames * 1000 / AudioDevice::sampleRate + 1;

// What the voice was asked to say, when its sound began, and whether it played out or was cut short:
// QT_LOGGING_RULES="tovirk.voice.debug=true" prints it, to follow what a child hears, in order.
Q_LOGGING_CATEGORY(lcVoice, "tovirk.voice", QtInfoMsg)

qint64 sinceStart()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

} // namespace

EspeakSpeaker::EspeakSpeaker(const EspeakEngine::Options& options, QObject* parent) : Speaker(parent)
{
    m_worker = std::thread(&EspeakSpeaker::run, this, options);
}

EspeakSpeaker::~EspeakSpeaker()
{
    {
        std::lock_guard guard(m_lock);
        m_quit = true;
        cancelLocked();
        m_wake.notify_all();
    }
    m_worker.join();
}

bool EspeakSpeaker::isAvailable() const
{
    std::lock_guard guard(m_lock);
    return !m_load.isMissing();
}

bool EspeakSpeaker::waitUntilLoaded()
{
    std::unique_lock guard(m_lock);
    return m_load.waitUntilLoaded(guard);
}

QString EspeakSpeaker::voice() const
{
    std::lock_guard guard(m_lock);
    return m_voice;
}

void EspeakSpeaker::say(const QString& sayable)
{
    std::lock_guard guard(m_lock);
    if (m_load.isMissing()) return;
    cancelLocked();
    qCDebug(lcVoice, "%lld say #%llu %s", sinceStart(), static_cast<unsigned long long>(m_generation.load()),
            qPrintable(sayable.simplified()));
    m_pending = sayable;
    m_wake.notify_all();
}

void EspeakSpeaker::stop()
{
    {
        std::lock_guard guard(m_lock);
        cancelLocked();
    }
    soundEnded();
}

void EspeakSpeaker::cancelLocked()
{
    if (m_current)
        qCDebug(lcVoice, "%lld cut #%llu", sinceStart(),
                static_cast<unsigned long long>(m_generation.load()));
    ++m_generation;
    m_pending.reset();
    if (m_current) m_current->cancel();
    // The device is opened by the worker; until then there is nothing to halt (and no waiting here).
    if (m_load.isReady()) AudioDevice::instance().stopVoice();
}

void EspeakSpeaker::report(quint64 generation, bool started)
{
    // Run on the user-interface thread; dropped with this object.
    QMetaObject::invokeMethod(
        this,
        [this, generation, started] {
            if (generation != m_generation) return;
            if (started)
                soundStarted();
            else
                soundEnded();
        },
        Qt::QueuedConnection);
}

void EspeakSpeaker::run(const EspeakEngine::Options& options)
{
    // The voice is made far faster than it plays: on a machine with few cores this thread yields to
    // the screen's, so no tick of a timer waits for a sentence to be made.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 5);
    EspeakEngine engine(options);
    if (!engine.isAvailable()) std::fprintf(stderr, "tovirk: no speech: %s\n", qPrintable(engine.whyNot()));
    // Without a device the audio device has said why already.
    const bool ready = engine.isAvailable() && AudioDevice::instance().isOpen();
    {
        std::lock_guard guard(m_lock);
        m_load.settle(ready);
        m_voice = engine.voice();
        // What was asked for meanwhile is said now, unless it was silenced (its box closed).
        if (!ready) m_pending.reset();
    }
    QMetaObject::invokeMethod(
        this, [this, ready] { emit availabilityKnown(ready); }, Qt::QueuedConnection);
    while (ready) {
        std::unique_lock guard(m_lock);
        m_wake.wait(guard, [this] { return m_quit || m_pending; });
        if (m_quit) break;
        const QString text = *m_pending;
        m_pending.reset();
        const quint64 generation = m_generation;
        const auto stream = std::make_shared<VoiceStream>();
        m_current = stream;
        guard.unlock();

        speak(engine, text, generation, stream);

        guard.lock();
        AudioDevice::instance().stopVoice(stream.get());
        if (m_current == stream) m_current.reset();
        if (generation == m_generation) report(generation, false);
    }
}

void EspeakSpeaker::speak(EspeakEngine& engine, const QString& text, quint64 generation,
                          const std::shared_ptr<VoiceStream>& stream)
{
    Resampler resampler(engine.sampleRate(), AudioDevice::sampleRate);
    std::vector<qint16> frames;
    bool sound = false;
    bool playing = false;
    // Hands the stream to the channel, unless it was cut short meanwhile.
    auto start = [&] {
        std::lock_guard guard(m_lock);
        if (generation != m_generation || !AudioDevice::instance().playVoice(stream)) return false;
        report(generation, true);
        qCDebug(lcVoice, "%lld sound #%llu", sinceStart(), static_cast<unsigned long long>(generation));
        playing = true;
        return true;
    };
    engine.synthesise(text, [&](const qint16* samples, int count) {
        if (generation != m_generation) return false;
        sound = true;
        frames.clear();
        resampler.push(samples, count, frames);
        stream->push(frames);
        return playing || stream->frames() < leadFrames || start();
    });
    frames.clear();
    resampler.finish(frames);
    stream->push(frames);
    stream->finish();
    if (generation != m_generation) return;
    if (!playing && (!sound || !start())) return;
    if (stream->waitUntilPlayed()) {
        qCDebug(lcVoice, "%lld whole #%llu", sinceStart(), static_cast<unsigned long long>(generation));
        stream->pauseUnlessCancelled(tailMs);
    }
}
