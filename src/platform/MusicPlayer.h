#pragma once
// The media player as the music routines see it: exactly five operations.
#include <QString>

class MusicPlayer
{
public:
    enum State { Stopped = 0, Playing = 2 };

    virtual ~MusicPlayer() = default;
    virtual void setFileName(const QString& path) = 0;
    virtual int playState() const = 0;
    virtual void setPlayCount(int count) = 0;
    virtual void play() = 0; // from the start of the current track; playState() is 2 right after
    virtual void stop() = 0; // playState() is 0 right after
};
