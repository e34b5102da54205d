#include "media/WavClamp.h"

#include <QtEndian>

namespace
{
quint32 readSize(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}
void writeSize(QByteArray& b, qsizetype at, quint32 v)
{
    qToLittleEndian<quint32>(v, b.data() + at);
}
} // namespace

QByteArray clampWav(const QByteArray& wav)
{
    // Anything that is not RIFF goes through unchanged; the loader rejects it on its own.
    if (wav.size() < 12 || !wav.startsWith("RIFF")) return wav;
    const quint64 declared = quint64(readSize(wav, 4)) + 8;
    QByteArray out = wav.left(qsizetype(qMin<quint64>(declared, quint64(wav.size()))));
    writeSize(out, 4, quint32(out.size() - 8));

    qsizetype at = 12;
    while (at + 8 <= out.size()) {
        const qsizetype room = out.size() - at - 8;
        const quint32 size = readSize(out, at + 4);
        if (size > quint64(room)) {
            writeSize(out, at + 4, quint32(room));
            break;
        }
        // Chunks are padded to an even length.
        at += 8 + qsizetype(size) + (size & 1);
    }
    return out;
}
