#pragma once
// Small media files made on the spot: animated GIFs, WAV images and MIDI tracks.
#include <QByteArray>
#include <QList>
#include <QtEndian>

namespace fixtures
{

using Rgb = quint32; // 0xRRGGBB

inline QByteArray le16(int v)
{
    QByteArray b(2, '\0');
    qToLittleEndian<quint16>(quint16(v), b.data());
    return b;
}

inline QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian<quint32>(v, b.data());
    return b;
}

inline QByteArray be(quint32 v, int bytes)
{
    QByteArray b;
    for (int i = bytes - 1; i >= 0; --i)
        b.append(char((v >> (8 * i)) & 0xFF));
    return b;
}

// ---- GIF ----

struct GifImage {
    int left = 0, top = 0, width = 1, height = 1;
    int delayCs = 10;
    QList<Rgb> localColours; // empty: the global table
    int transparent = -1;
    QList<quint8> pixels; // width * height colour indices; empty: all index 1
};

inline QByteArray colourTable(QList<Rgb> colours)
{
    // A table holds a power of two entries, at least 2.
    int bits = 1;
    while ((1 << bits) < colours.size())
        ++bits;
    while (colours.size() < (1 << bits))
        colours.append(0);
    QByteArray t;
    for (Rgb c : colours)
        t += char(c >> 16), t += char(c >> 8), t += char(c);
    return t;
}

inline int tableBits(const QList<Rgb>& colours)
{
    int bits = 1;
    while ((1 << bits) < colours.size())
        ++bits;
    return bits;
}

// LZW with 9-bit literals only: a clear code before the table would need a wider code.
inline QByteArray lzw(const QList<quint8>& pixels)
{
    const int clear = 256, eoi = 257;
    QByteArray out;
    quint32 acc = 0;
    int nbits = 0;
    auto put = [&](int code) {
        acc |= quint32(code) << nbits;
        nbits += 9;
        while (nbits >= 8) {
            out += char(acc & 0xFF);
            acc >>= 8;
            nbits -= 8;
        }
    };
    int sinceClear = 0;
    put(clear);
    for (quint8 p : pixels) {
        if (sinceClear == 254) {
            put(clear);
            sinceClear = 0;
        }
        put(p);
        ++sinceClear;
    }
    put(eoi);
    if (nbits > 0) out += char(acc & 0xFF);
    QByteArray blocks(1, char(8)); // minimum code size
    for (qsizetype at = 0; at < out.size(); at += 255) {
        const QByteArray part = out.mid(at, 255);
        blocks += char(part.size());
        blocks += part;
    }
    blocks += '\0';
    return blocks;
}

inline QByteArray gce(int delayCs, int transparent = -1)
{
    QByteArray b("\x21\xF9\x04", 3);
    b += char(transparent >= 0 ? 0x09 : 0x08); // restore to background; transparency flag
    b += le16(delayCs);
    b += char(transparent >= 0 ? transparent : 0);
    b += '\0';
    return b;
}

inline QByteArray imageBlock(const GifImage& im)
{
    QByteArray b(1, char(0x2C));
    b += le16(im.left) + le16(im.top) + le16(im.width) + le16(im.height);
    if (im.localColours.isEmpty()) {
        b += '\0';
    } else {
        b += char(0x80 | (tableBits(im.localColours) - 1));
        b += colourTable(im.localColours);
    }
    QList<quint8> px = im.pixels;
    if (px.isEmpty()) px = QList<quint8>(im.width * im.height, 1);
    return b + lzw(px);
}

// With `loop`, a looping extension (ending in 0x00) comes first, as in animations made by common
// tools, so the first Graphic Control Extension follows a block terminator.
inline QByteArray gif(int width, int height, const QList<Rgb>& globalColours, const QList<GifImage>& images,
                      bool withGce = true, bool loop = true)
{
    QByteArray b("GIF89a");
    b += le16(width) + le16(height);
    b += char(0x80 | 0x70 | (tableBits(globalColours) - 1));
    b += '\0';
    b += '\0';
    b += colourTable(globalColours);
    if (loop) b += QByteArray("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (const GifImage& im : images) {
        if (withGce) b += gce(im.delayCs, im.transparent);
        b += imageBlock(im);
    }
    b += char(0x3B);
    return b;
}

// ---- WAV ----

// 16-bit stereo PCM at 44.1 kHz, every frame (left, right).
inline QByteArray wav(int frames, qint16 left, qint16 right, quint32 declaredData = 0,
                      quint32 declaredRiff = 0)
{
    QByteArray pcm;
    pcm.reserve(frames * 4);
    for (int i = 0; i < frames; ++i)
        pcm += le16(left) + le16(right);
    QByteArray fmt = QByteArray("fmt ") + le32(16) + le16(1) + le16(2) + le32(44100) + le32(44100 * 4) +
                     le16(4) + le16(16);
    const QByteArray body = QByteArray("WAVE") + fmt + QByteArray("data") +
                            le32(declaredData ? declaredData : quint32(pcm.size())) + pcm;
    return QByteArray("RIFF") + le32(declaredRiff ? declaredRiff : quint32(body.size())) + body;
}

// ---- MIDI ----

// A format-0 track: `notes` loud piano notes of `noteMs` each (120 bpm, 480 ticks a quarter).
inline QByteArray midi(int notes, int noteMs)
{
    const int ticks = noteMs * 480 / 500;
    auto vlq = [](quint32 v) {
        QByteArray r(1, char(v & 0x7F));
        while (v >>= 7)
            r.prepend(char(0x80 | (v & 0x7F)));
        return r;
    };
    QByteArray track;
    track += vlq(0) + QByteArray("\xC0\x00", 2); // piano
    for (int i = 0; i < notes; ++i) {
        const char key = char(60 + (i % 12));
        track += vlq(0) + QByteArray("\x90", 1) + key + char(110);
        track += vlq(quint32(ticks)) + QByteArray("\x80", 1) + key + char(0);
    }
    track += vlq(0) + QByteArray("\xFF\x2F\x00", 3);
    return QByteArray("MThd") + be(6, 4) + be(0, 2) + be(1, 2) + be(480, 2) + QByteArray("MTrk") +
           be(quint32(track.size()), 4) + track;
}

} // namespace fixtures
