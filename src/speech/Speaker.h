#pragma once
// The voice as the program sees it. Production speaks through eSpeak NG (EspeakSpeaker); tests of
// the screens record what would be said. Called on the user-interface thread; its signals arrive
// there too.
#include <QObject>
#include <QString>

class Speaker : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Says a sayable text (see speech/Sayable.h), cutting short whatever was being said. Returns at
    // once: the voice is made and played elsewhere.
    virtual void say(const QString& sayable) = 0;
    // Silences the voice at once.
    virtual void stop() = 0;
    // False once it is known that nothing can be said (no voice library, no Dutch voice, no audio
    // device); the program then runs silently. True while that is still being found out.
    virtual bool isAvailable() const = 0;
    // From the first sound of an utterance until the last one has played or stop().
    bool isSpeaking() const { return m_speaking; }

signals:
    // Once, when it is known whether anything can be said.
    void availabilityKnown(bool available);
    // The sound of an utterance begins (again for each one that cuts short another).
    void started();
    // The voice has fallen silent: played out, or stopped. Music can come back up.
    void finished();

protected:
    // For the voices: an utterance is heard; the voice has fallen silent.
    void soundStarted()
    {
        m_speaking = true;
        emit started();
    }
    void soundEnded()
    {
        if (!m_speaking) return;
        m_speaking = false;
        emit finished();
    }

private:
    bool m_speaking = false;
};
