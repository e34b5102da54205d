#pragma once
// One utterance on its way to the voice channel: the synthesis thread appends frames, SDL's audio
// thread takes them, and whoever waits learns when it has all played or was cut short.
//
// The voice is made far faster than it plays, and a message box's text lasts half a minute and
// more: held whole, with a vector doubling as it grew, one utterance took up to 6 MB. The stream
// holds a second of sound at most, in a ring made once; the maker waits while it is full.
#include "media/AudioDevice.h"

#include <condition_variable>
#include <mutex>
#include <vector>

class VoiceStream : public VoiceSource
{
public:
    static constexpr qsizetype capacityFrames = AudioDevice::sampleRate;

    // stallMs: how long a channel may take nothing while frames wait before it counts as stopped.
    explicit VoiceStream(int stallMs = StallMs);

    // Stereo frames in the device's format, interleaved. Waits while the stream is full, until
    // they are all in or the stream is cancelled. A channel that takes nothing for the stall time
    // while the stream is full has stopped playing it: the stream is cancelled.
    void push(const std::vector<qint16>& stereo);
    // Nothing more will come.
    void finish();
    // Says nothing more, at once.
    void cancel();
    // Frames pushed so far, played or not.
    qsizetype frames() const;
    // Waits until every frame has been taken, or the stream was cancelled; true when played out.
    // A channel that takes nothing for the stall time while frames wait has stopped playing it:
    // false.
    bool waitUntilPlayed();
    // The channel comes for frames every buffer (23 ms): one that has not come for this long has
    // stopped (a device gone, the channel halted), and the voice is silent.
    static constexpr int StallMs = 1000;
    // Waits up to `ms` unless cancelled meanwhile; true when not cancelled.
    bool pauseUnlessCancelled(int ms);

    int pull(qint16* stereo, int frames) override;

private:
    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<qint16> m_ring; // samples, not frames
    size_t m_read = 0;          // where the oldest sample held is
    size_t m_held = 0;          // samples held
    qsizetype m_pushed = 0;     // frames pushed
    int m_stallMs;
    quint64 m_pulls = 0; // times the channel came for frames
    bool m_finished = false;
    bool m_cancelled = false;
};
