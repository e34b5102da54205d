// Any bytes through the GIF cutter: the pieces are slices of the file, in order, without gaps.
#include "media/GifCut.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));
    const GifCut cut = cutGif(file);
    if (cut.header.size() > file.size() || !file.startsWith(cut.header)) std::abort();
    // The pieces follow one another without gap or overlap.
    qsizetype expected = cut.header.size();
    for (const GifFrame& f : cut.frames) {
        if (f.begin < 0 || f.begin + f.bytes.size() > file.size() ||
            file.mid(f.begin, f.bytes.size()) != f.bytes)
            std::abort();
        if (f.begin != expected || f.bytes.isEmpty()) std::abort();
        if (f.complete && (f.delayMs < 0 || f.delayMs > 655350)) std::abort();
        expected = f.begin + f.bytes.size();
    }
    GifCutter cutter(file);
    (void)firstImageRect(cutter.header() + file);
    (void)firstImageRect(file);
    return 0;
}
