#pragma once
// Plays a WAV image held in memory and returns when it has ended.
#include <QByteArray>

class WavPlayer
{
public:
    virtual ~WavPlayer() = default;
    virtual void playSync(const QByteArray& wav) = 0;
};
