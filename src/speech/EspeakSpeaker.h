#pragma once
// The program's voice: eSpeak NG in Dutch, played on the voice channel of the audio device (the one
// the answer sounds and the music use). The library loads and each utterance is made on a thread
// of its own, so saying something never holds up the screen; sound starts while the rest of the
// utterance is still being made. Make it after the splash, as the audio device is opened.
// Without the library, a Dutch voice or an audio device it says nothing; one line on stderr says why.
// One per process (eSpeak keeps global state).
#include "platform/Loading.h"
#include "speech/EspeakEngine.h"
#include "speech/Speaker.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class VoiceStream;

class EspeakSpeaker : public Speaker
{
    Q_OBJECT
public:
    explicit EspeakSpeaker(QObject* parent = nullptr) : EspeakSpeaker(EspeakEngine::Options{}, parent) {}
    explicit EspeakSpeaker(const EspeakEngine::Options& options, QObject* parent = nullptr);
    ~EspeakSpeaker() override;

    void say(const QString& sayable) override;
    void stop() override;
    bool isAvailable() const override;

    // Waits until the library and the device are there or known missing; true when it can speak.
    bool waitUntilLoaded();
    // The voice in use ("nl", "mb-nl2", "mb-nl3"); empty until loaded.
    QString voice() const;

private:
    void run(const EspeakEngine::Options& options);
    void speak(EspeakEngine& engine, const QString& text, quint64 generation,
               const std::shared_ptr<VoiceStream>& stream);
    // With m_lock held: cuts short what is being made or played.
    void cancelLocked();
    void report(quint64 generation, bool started);

    mutable std::mutex m_lock;
    std::condition_variable m_wake; // something for the worker: an utterance, or the end
    Loading m_load;
    QString m_voice;
    bool m_quit = false;
    std::optional<QString> m_pending;
    // Every say() and stop() starts a new generation; what belongs to an older one is dropped.
    std::atomic<quint64> m_generation = 0;
    std::shared_ptr<VoiceStream> m_current;
    std::thread m_worker;
};
