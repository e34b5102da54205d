#pragma once
// eSpeak NG in this process, loaded with dlopen when an engine is made (so the library and its
// data stay out of start-up), speaking Dutch into memory: the caller gets the samples as they are
// made. eSpeak keeps global state: only one engine is live at a time in a process (a second one
// is not ready), and it is used on one thread only. The first engine's options load the library
// for the whole process.
#include <QString>

#include <functional>

class EspeakEngine
{
public:
    static constexpr const char* defaultLibrary = "libespeak-ng.so.1";
    // Unhurried, as a parent reads to a small child (eSpeak's own default is 175).
    static constexpr int wordsPerMinute = 150;

    struct Options {
        QString library = QString::fromLatin1(defaultLibrary);
        QString dataPath; // empty: the library's own espeak-ng-data
    };

    EspeakEngine() : EspeakEngine(Options{}) {}
    explicit EspeakEngine(const Options& options);
    ~EspeakEngine();
    EspeakEngine(const EspeakEngine&) = delete;
    EspeakEngine& operator=(const EspeakEngine&) = delete;

    bool isAvailable() const { return m_ready; }
    // Why it is not ready, for one line on stderr.
    QString whyNot() const { return m_why; }
    // "mb-nl2" or "mb-nl3" where Debian's MBROLA voices are installed, otherwise "nl".
    QString voice() const { return m_voice; }
    // Of the voice's samples: mono, 16-bit.
    int sampleRate() const { return m_sampleRate; }

    // Receives each run of samples as it is made; returning false stops the synthesis.
    using Sink = std::function<bool(const qint16* samples, int count)>;
    // Says a sayable text (speech/Sayable.h) into `sink`; false when stopped or not ready.
    bool synthesise(const QString& sayable, const Sink& sink);

private:
    bool load(const Options& options);
    // Loads the library and initialises eSpeak; why not, or empty.
    static QString initialise(const Options& options);

    bool m_ready = false;
    bool m_owner = false; // holds eSpeak for this process
    QString m_why;
    QString m_voice;
    int m_sampleRate = 0;
};
