#pragma once
// The media player of the music host on the process's audio device, which it opens when it first
// plays, not when it is made. Keeps its play state also when nothing can sound (no device, no
// SoundFont, a missing or damaged track).
#include "platform/MusicPlayer.h"

class SdlMusicPlayer : public MusicPlayer
{
public:
    // The stored play count, used until setPlayCount is called.
    static constexpr int storedPlayCount = 20;

    ~SdlMusicPlayer() override;

    void setFileName(const QString& path) override;
    int playState() const override;
    void setPlayCount(int count) override;
    void play() override;
    void stop() override;

    QString fileName() const { return m_fileName; }
    int playCount() const { return m_playCount; }

private:
    void report(const QString& cause);

    QString m_fileName;
    QString m_reported; // the last track a failure was reported for, so a repeat stays quiet
    int m_playCount = storedPlayCount;
    bool m_playing = false;
    bool m_sounding = false; // the device really plays this track
};
