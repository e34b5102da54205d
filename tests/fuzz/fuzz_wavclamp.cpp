// Any bytes through the WAV clamp: a RIFF image never declares more than it holds.
#include "media/WavClamp.h"

#include <QtEndian>
#include <cstdlib>

// Passes each input to clampWav and aborts unless short or non-RIFF data comes back unchanged and
// the chunks of a RIFF result lie within it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray in(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray out = clampWav(in);
    if (in.size() < 12 || !in.startsWith("RIFF")) {
        if (out != in) std::abort();
        return 0;
    }
    if (out.size() > in.size() || out.size() < 8) std::abort();
    const auto field = [&](qsizetype at) { return qFromLittleEndian<quint32>(out.constData() + at); };
    if (field(4) != quint32(out.size() - 8)) std::abort();
    for (qsizetype at = 12; at + 8 <= out.size();) {
        const quint64 end = quint64(at) + 8 + field(at + 4);
        if (end > quint64(out.size())) std::abort();
        // A chunk of odd size has a pad byte: 5 bytes in the chunk at 12 end at 25, so the next
        // starts at 26.
        at = qsizetype(end + (field(at + 4) & 1));
    }
    return 0;
}
