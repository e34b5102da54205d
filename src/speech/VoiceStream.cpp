#include "speech/VoiceStream.h"

#include <chrono>
#include <cstring>

void VoiceStream::push(const std::vector<qint16>& stereo)
{
    std::lock_guard guard(m_lock);
    if (!m_cancelled) m_samples.insert(m_samples.end(), stereo.begin(), stereo.end());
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
    return qsizetype(m_samples.size() / 2);
}

bool VoiceStream::waitUntilPlayed(int stallMs)
{
    std::unique_lock guard(m_lock);
    const auto done = [this] { return m_cancelled || (m_finished && m_read == m_samples.size()); };
    for (;;) {
        const quint64 pulls = m_pulls;
        if (m_changed.wait_for(guard, std::chrono::milliseconds(stallMs), done)) return !m_cancelled;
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
    ++m_pulls;
    if (m_cancelled) return 0;
    const size_t n = qMin(size_t(qMax(frames, 0)) * 2, m_samples.size() - m_read);
    if (n) std::memcpy(stereo, m_samples.data() + m_read, n * sizeof(qint16));
    m_read += n;
    if (m_finished && m_read == m_samples.size()) m_changed.notify_all();
    return int(n / 2);
}
