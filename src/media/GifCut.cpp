#include "media/GifCut.h"

#include <utility>

namespace
{
const QByteArray separator("\x00\x21\xF9", 3);

int word(const QByteArray& b, qsizetype at)
{
    return quint8(b[at]) | (quint8(b[at + 1]) << 8);
}
} // namespace

GifCutter::GifCutter(QByteArray file) : m_file(std::move(file))
{
    const qsizetype s1 = m_file.indexOf(separator);
    // Without a separator the header is the first byte and the search goes on from the third.
    m_headerEnd = s1 < 0 ? 1 : s1 + 2;
    m_cursor = s1 < 0 ? 2 : s1 + 3;
}

void GifCutter::fill(GifFrame& frame, int number, qsizetype begin, qsizetype length) const
{
    frame = GifFrame{};
    frame.number = number;
    frame.begin = begin;
    frame.bytes = m_file.mid(begin, length);
    const QByteArray& b = frame.bytes;
    // Label, block size, packed fields, delay (2), transparent index, terminator,
    // image separator, then left, top, width and height of the Image Descriptor.
    if (b.size() < 5) return;
    frame.delayMs = word(b, 3) * 10;
    if (frame.number > 1) {
        if (b.size() < 12) return;
        frame.left = word(b, 8);
        frame.top = word(b, 10);
    }
    frame.complete = true;
}

bool GifCutter::searchNext(GifFrame& frame)
{
    if (m_cursor > m_file.size()) return false;
    const qsizetype s = m_file.indexOf(separator, m_cursor);
    if (s < 0) return false;
    ++m_number;
    // From the 0xF9 that opened this frame up to and including the 0x21 of the separator found.
    fill(frame, m_number, m_cursor - 1, s + 2 - (m_cursor - 1));
    m_cursor = s + 3;
    return true;
}

bool GifCutter::lastFrame(GifFrame& frame)
{
    if (m_cursor + 1 >= m_file.size()) return false;
    // The frame number counts searches, the one that found nothing included.
    fill(frame, m_number + 1, m_cursor - 1, m_file.size() - 2 - (m_cursor - 1));
    return true;
}

GifCut cutGif(const QByteArray& file)
{
    GifCut cut;
    GifCutter cutter(file);
    cut.header = cutter.header();
    GifFrame frame;
    while (cutter.searchNext(frame)) {
        cut.frames.append(frame);
        if (!frame.complete) {
            cut.failed = true;
            return cut;
        }
    }
    if (cutter.lastFrame(frame)) {
        cut.frames.append(frame);
        cut.failed = !frame.complete;
    }
    return cut;
}

std::optional<QRect> firstImageRect(const QByteArray& gif)
{
    const qsizetype n = gif.size();
    // Signature and version, then the Logical Screen Descriptor.
    if (n < 13) return std::nullopt;
    qsizetype at = 13;
    const quint8 screenFlags = quint8(gif[10]);
    if (screenFlags & 0x80) at += 3 * (qsizetype(1) << ((screenFlags & 0x07) + 1));
    while (at < n) {
        const quint8 block = quint8(gif[at]);
        if (block == 0x2C) {
            if (at + 9 > n) return std::nullopt;
            return QRect(word(gif, at + 1), word(gif, at + 3), word(gif, at + 5), word(gif, at + 7));
        }
        if (block != 0x21) return std::nullopt;
        // Extension: introducer, label, then data sub-blocks up to a zero-length one.
        at += 2;
        while (at < n && quint8(gif[at]) != 0)
            at += 1 + quint8(gif[at]);
        ++at;
    }
    return std::nullopt;
}
