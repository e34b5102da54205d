#pragma once
// One utterance on its way to the voice channel: the synthesis thread appends frames, SDL's audio
// thread takes them, and whoever waits learns when it has all played or was cut short.
#include "media/AudioDevice.h"

#include <condition_variable>
#include <mutex>
#include <vector>

class VoiceStream : public VoiceSource
{
public:
    // Stereo frames in the device's format, interleaved.
    void push(const std::vector<qint16>& stereo);
    // Nothing more will come.
    void finish();
    // Says nothing more, at once.
    void cancel();
    qsizetype frames() const;
    // Waits until every frame has been taken, or the stream was cancelled; true when played out.
    // A channel that takes nothing for stallMs while frames wait has stopped playing it: false.
    bool waitUntilPlayed(int stallMs);
    // Waits up to `ms` unless cancelled meanwhile; true when not cancelled.
    bool pauseUnlessCancelled(int ms);

    int pull(qint16* stereo, int frames) override;

private:
    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<qint16> m_samples;
    size_t m_read = 0;
    quint64 m_pulls = 0; // times the channel came for frames
    bool m_finished = false;
    bool m_cancelled = false;
};
