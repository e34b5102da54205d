// Any text into the real eSpeak NG, the way the voice hands it over: it ends, and says no more
// than a bounded input can.
#include "speech/EspeakEngine.h"
#include "speech/Sayable.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static EspeakEngine engine;
    if (!engine.isAvailable()) std::abort();
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QString& text : {s, sayable::text(s)}) {
        qint64 samples = 0;
        engine.synthesise(text, [&](const qint16*, int n) {
            samples += n;
            return true;
        });
        // Spelt out symbol by symbol, the cut input still stays within a few minutes.
        if (samples > qint64(engine.sampleRate()) * 600) std::abort();
    }
    return 0;
}
