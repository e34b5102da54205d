/*
 * Interpolates between neighbouring samples and carries the phase and last sample from one push()
 * to the next, so chunk borders leave no trace.
 */
#include "speech/Resampler.h"

#include <numeric>

Resampler::Resampler(int fromRate, int toRate)
{
    const int from = qMax(1, fromRate), to = qMax(1, toRate);
    const int g = std::gcd(from, to);
    m_from = from / g;
    m_to = to / g;
}

void Resampler::push(const qint16* mono, qsizetype count, std::vector<qint16>& stereo)
{
    for (qsizetype i = 0; i < count; ++i) {
        const qint64 next = mono[i];
        // Frames between the last sample and this one.
        for (; m_phase < m_to; m_phase += m_from) {
            // From 22050 to 44100 the step is 1 of 2: each input sample yields the previous value,
            // then the midpoint.
            const auto v = qint16(m_last + (next - m_last) * m_phase / m_to);
            stereo.push_back(v);
            stereo.push_back(v);
        }
        m_phase -= m_to;
        m_last = qint16(next);
    }
}

void Resampler::finish(std::vector<qint16>& stereo)
{
    const qint16 silence = 0;
    push(&silence, 1, stereo);
    m_phase = 0;
    m_last = 0;
}
