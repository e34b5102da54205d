#pragma once
// A speaker that says nothing and records what it was given, for the screens' tests. An utterance
// "sounds" from say() until finishSpeaking() or stop(), with the signals a real voice gives.
#include "speech/Speaker.h"

#include <QStringList>

class RecordingSpeaker : public Speaker
{
public:
    QStringList said; // every text given to say(), in order
    int stops = 0;
    bool available = true;

    void say(const QString& sayable) override
    {
        if (!available) return;
        said << sayable;
        soundStarted();
    }
    void stop() override
    {
        ++stops;
        soundEnded();
    }
    bool isAvailable() const override { return available; }

    // The last utterance has played out.
    void finishSpeaking() { soundEnded(); }
};
