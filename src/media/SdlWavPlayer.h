#pragma once
// Plays a WAV image from memory on the process's audio device and returns when it has ended.
// Without a device it returns at once.
#include "platform/WavPlayer.h"

class SdlWavPlayer : public WavPlayer
{
public:
    void playSync(const QByteArray& wav) override;
};
