#include "speech/EspeakEngine.h"

#include "platform/SharedLibrary.h"
#include "speech/EspeakInput.h"

#include <espeak-ng/espeak_ng.h>

#include <QFile>
#include <QFileInfo>

#include <atomic>

// Loaded, not linked, like the audio libraries: the program starts without it and, where it is
// missing, runs silently.
namespace
{
namespace dl
{
TOVIRK_ENTRY(espeak_ng_InitializePath);
TOVIRK_ENTRY(espeak_ng_Initialize);
TOVIRK_ENTRY(espeak_ng_ClearErrorContext);
TOVIRK_ENTRY(espeak_ng_GetStatusCodeMessage);
TOVIRK_ENTRY(espeak_ng_InitializeOutput);
TOVIRK_ENTRY(espeak_ng_GetSampleRate);
TOVIRK_ENTRY(espeak_ng_SetParameter);
TOVIRK_ENTRY(espeak_ng_SetVoiceByName);
TOVIRK_ENTRY(espeak_ng_Synthesize);
TOVIRK_ENTRY(espeak_ng_Terminate);
TOVIRK_ENTRY(espeak_SetSynthCallback);

// Never closed: once loaded it stays until the process ends.
bool load(const QString& library, QString& why)
{
    void* e = sharedlib::open(library, why);
    if (!e) {
        why += QStringLiteral(" (install the Debian package libespeak-ng1)");
        return false;
    }
    return TOVIRK_BIND(e, espeak_ng_InitializePath) && TOVIRK_BIND(e, espeak_ng_Initialize) &&
           TOVIRK_BIND(e, espeak_ng_ClearErrorContext) && TOVIRK_BIND(e, espeak_ng_GetStatusCodeMessage) &&
           TOVIRK_BIND(e, espeak_ng_InitializeOutput) && TOVIRK_BIND(e, espeak_ng_GetSampleRate) &&
           TOVIRK_BIND(e, espeak_ng_SetParameter) && TOVIRK_BIND(e, espeak_ng_SetVoiceByName) &&
           TOVIRK_BIND(e, espeak_ng_Synthesize) && TOVIRK_BIND(e, espeak_ng_Terminate) &&
           TOVIRK_BIND(e, espeak_SetSynthCallback);
}
} // namespace dl

QString message(espeak_ng_STATUS status)
{
    char text[512] = {};
    dl::espeak_ng_GetStatusCodeMessage(status, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

std::atomic<bool> engineTaken = false;

// The sink of the synthesis running on this thread.
thread_local const EspeakEngine::Sink* currentSink = nullptr;
thread_local bool sinkStopped = false;

int synthCallback(short* wav, int count, espeak_EVENT*)
{
    if (!currentSink || sinkStopped) return 1;
    if (wav && count > 0 && !(*currentSink)(wav, count)) {
        sinkStopped = true;
        return 1;
    }
    return 0;
}

// eSpeak hands over a run of samples every this many milliseconds of speech: small, so that the
// first sound reaches the mixer soon after a text is given.
constexpr int pieceMs = 40;

// eSpeak asks for these by name and starts an MBROLA helper program for them; both are in Debian's
// non-free mbrola-nl2 / mbrola-nl3 packages. Tried only where their voice database is there, so a
// machine without them gets no error lines from the library.
bool mbrolaInstalled(const QString& voice)
{
    for (const QString& path :
         {QStringLiteral("/usr/share/mbrola/%1"), QStringLiteral("/usr/share/mbrola/%1/%1"),
          QStringLiteral("/usr/share/mbrola/voices/%1")})
        if (QFileInfo(path.arg(voice)).isFile()) return true;
    return false;
}
} // namespace

EspeakEngine::EspeakEngine(const Options& options)
{
    m_ready = load(options);
}

bool EspeakEngine::load(const Options& options)
{
    if (engineTaken.exchange(true)) {
        m_why = QStringLiteral("another voice is speaking in this program");
        return false;
    }
    m_owner = true;
    // Loaded and initialised once per process, by the first engine, and never terminated: eSpeak's
    // own threads can hang espeak_ng_Terminate. Later engines take it as it is.
    static QString failure = initialise(options);
    if (!failure.isEmpty()) {
        m_why = failure;
        return false;
    }
    for (const char* voice : {"mb-nl2", "mb-nl3", "nl"}) {
        const QString name = QString::fromLatin1(voice);
        if (name.startsWith(QLatin1String("mb-")) && !mbrolaInstalled(name.mid(3))) continue;
        if (dl::espeak_ng_SetVoiceByName(voice) == ENS_OK) {
            m_voice = name;
            break;
        }
    }
    if (m_voice.isEmpty()) {
        m_why = QStringLiteral("no Dutch voice (install the Debian package espeak-ng-data)");
        return false;
    }
    dl::espeak_ng_SetParameter(espeakRATE, wordsPerMinute, 0);
    dl::espeak_SetSynthCallback(synthCallback);
    // MBROLA voices speak at their own rate, 16000 Hz for the Dutch ones.
    m_sampleRate = dl::espeak_ng_GetSampleRate();
    if (m_sampleRate <= 0) {
        m_why = QStringLiteral("the voice has no sample rate");
        return false;
    }
    return true;
}

QString EspeakEngine::initialise(const Options& options)
{
    QString why;
    if (!dl::load(options.library, why)) return why;
    const QByteArray data = QFile::encodeName(options.dataPath);
    dl::espeak_ng_InitializePath(data.isEmpty() ? nullptr : data.constData());
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = dl::espeak_ng_Initialize(&context);
    dl::espeak_ng_ClearErrorContext(&context);
    if (status != ENS_OK)
        return message(status) + QStringLiteral(" (install the Debian package espeak-ng-data)");
    status = dl::espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, pieceMs, nullptr);
    if (status != ENS_OK) return message(status);
    return {};
}

EspeakEngine::~EspeakEngine()
{
    if (m_owner) engineTaken = false;
}

bool EspeakEngine::synthesise(const QString& sayable, const Sink& sink)
{
    if (!m_ready) return false;
    const QByteArray input = speech::espeakInput(sayable);
    currentSink = &sink;
    sinkStopped = false;
    const espeak_ng_STATUS status =
        dl::espeak_ng_Synthesize(input.constData(), size_t(input.size()) + 1, 0, POS_CHARACTER, 0,
                                 espeakCHARS_UTF8 | espeakSSML, nullptr, nullptr);
    currentSink = nullptr;
    return status == ENS_OK && !sinkStopped;
}
