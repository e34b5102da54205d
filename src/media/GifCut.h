#pragma once
// Cuts an animated GIF into one small GIF per frame without decoding it: every
// 0x00 0x21 0xF9 (block terminator + Graphic Control Extension) starts a new frame.
// Offsets below count from 0.
#include <QByteArray>
#include <QList>
#include <QRect>
#include <optional>

struct GifFrame {
    int number = 0;      // 1 for the first frame
    qsizetype begin = 0; // offset of the frame's first byte (the 0xF9 label) in the file
    QByteArray bytes;    // from the 0xF9 label on
    int delayMs = 0;     // the extension's delay, hundredths of a second times 10
    int left = 0;        // image offset in pixels; read only for frames after the first
    int top = 0;
    bool complete = false; // false: too short for the fields read from it
};

class GifCutter
{
public:
    explicit GifCutter(QByteArray file);

    // Everything up to and including the 0x21 of the first separator (the first byte alone without one).
    QByteArray header() const { return m_file.left(m_headerEnd); }

    // One search of the frame loop. True when it found a separator; frame then holds the piece before it.
    bool searchNext(GifFrame& frame);
    // After the loop: the rest of the file less its last two bytes (terminator and trailer), if any.
    bool lastFrame(GifFrame& frame);

    // The bytes one frame decodes from: header followed by the frame.
    QByteArray frameFile(const GifFrame& frame) const { return header() + frame.bytes; }

private:
    void fill(GifFrame& frame, int number, qsizetype begin, qsizetype length) const;

    QByteArray m_file;
    qsizetype m_headerEnd = 0;
    qsizetype m_cursor = 0; // the byte after the separator that opened the current frame
    int m_number = 0;
};

// The whole cut at once; stops at the first incomplete frame.
struct GifCut {
    QByteArray header;
    QList<GifFrame> frames; // every frame found, the incomplete one last when failed
    bool failed = false;
};
GifCut cutGif(const QByteArray& file);

// The rectangle of the first Image Descriptor of a GIF stream, if the block structure reaches one.
std::optional<QRect> firstImageRect(const QByteArray& gif);
