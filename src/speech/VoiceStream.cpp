/*
 * A ring of samples under one lock joins the thread that makes the sound to the one that plays it.
 * push() fills it and sleeps while there is no room, pull() takes what is there without waiting
 * for more, and waitUntilPlayed() succeeds once finish() was called and the ring is empty.
 * Cancelling ends all three early.
 */
#include "speech/VoiceStream.h"

#include <algorithm>
#include <chrono>
#include <cstring>

VoiceStream::VoiceStream(int stallMs) : m_ring(size_t(capacityFrames) * 2), m_stallMs(stallMs) {}

void VoiceStream::push(const std::vector<qint16>& stereo)
{
    std::unique_lock guard(m_lock);
    size_t done = 0;
    while (done < stereo.size()) {
        const quint64 pulls = m_pulls;
        // A timeout counts as a stall only if no pull came during it; otherwise the loop waits
        // again.
        if (!m_changed.wait_for(guard, std::chrono::milliseconds(m_stallMs),
                                [this] { return m_cancelled || m_held < m_ring.size(); }) &&
            m_pulls == pulls)
            m_cancelled = true;
        if (m_cancelled) return;
        const size_t write = (m_read + m_held) % m_ring.size();
        // Limited by what is left to push, the free room and the ring's end; the next pass goes on
        // from the start.
        const size_t n = std::min({stereo.size() - done, m_ring.size() - m_held, m_ring.size() - write});
        std::memcpy(m_ring.data() + write, stereo.data() + done, n * sizeof(qint16));
        m_held += n;
        done += n;
    }
    m_pushed += qsizetype(stereo.size() / 2);
}

void VoiceStream::finish()
{
    std::lock_guard guard(m_lock);
    m_finished = true;
    m_changed.notify_all();
}

void VoiceStream::cancel()
{
    std::lock_guard guard(m_lock);
    m_cancelled = true;
    m_changed.notify_all();
}

qsizetype VoiceStream::frames() const
{
    std::lock_guard guard(m_lock);
    return m_pushed;
}

bool VoiceStream::waitUntilPlayed()
{
    std::unique_lock guard(m_lock);
    const auto done = [this] { return m_cancelled || (m_finished && m_held == 0); };
    for (;;) {
        const quint64 pulls = m_pulls;
        if (m_changed.wait_for(guard, std::chrono::milliseconds(m_stallMs), done)) return !m_cancelled;
        if (m_pulls == pulls) return false;
    }
}

bool VoiceStream::pauseUnlessCancelled(int ms)
{
    std::unique_lock guard(m_lock);
    return !m_changed.wait_for(guard, std::chrono::milliseconds(ms), [this] { return m_cancelled; });
}

int VoiceStream::pull(qint16* stereo, int frames)
{
    std::lock_guard guard(m_lock);
    // Counted even when nothing can be taken: an empty visit still shows that the channel is
    // alive.
    ++m_pulls;
    if (m_cancelled) return 0;
    const size_t wanted = std::min(size_t(std::max(frames, 0)) * 2, m_held);
    size_t taken = 0;
    // With 10 slots, m_read at 8 and 6 wanted, this copies 2, then 4 from the start.
    while (taken < wanted) {
        const size_t n = std::min(wanted - taken, m_ring.size() - m_read);
        std::memcpy(stereo + taken, m_ring.data() + m_read, n * sizeof(qint16));
        m_read = (m_read + n) % m_ring.size();
        m_held -= n;
        taken += n;
    }
    // Room for the maker, or the end for whoever waits on it.
    if (taken || (m_finished && m_held == 0)) m_changed.notify_all();
    return int(taken / 2);
}
