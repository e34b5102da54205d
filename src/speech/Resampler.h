#pragma once
// The voice's mono samples at its own rate (22050 Hz for eSpeak NG's voices, 16000 Hz for MBROLA's)
// as stereo frames at the audio device's rate, by linear interpolation, chunk by chunk as the voice
// hands them over.
#include <QtGlobal>

#include <vector>

class Resampler
{
public:
    Resampler(int fromRate, int toRate);

    // Appends the stereo frames (left, right interleaved) that `count` more samples make.
    void push(const qint16* mono, qsizetype count, std::vector<qint16>& stereo);
    // The last sample's frames, fading into silence; then ready for a new stream.
    void finish(std::vector<qint16>& stereo);

private:
    qint64 m_from = 1, m_to = 1; // reduced by their common divisor
    qint64 m_phase = 0;          // where the next frame falls after m_last, in 1/m_to of a sample
    qint16 m_last = 0;
};
