#pragma once
// A music player that plays nothing and records every command the program gives it. Its state
// follows the commands: Stop leaves 0, Play leaves stateAfterPlay (2, or a passing state for a
// player still on its way).
#include "platform/MusicPlayer.h"

#include <QFileInfo>
#include <QStringList>

class RecordingMusicPlayer : public MusicPlayer
{
public:
    QStringList calls; // "setFileName <file name>", "setPlayCount <n>", "play", "stop"
    int stateAfterPlay = Playing;

    void setFileName(const QString& path) override
    {
        m_path = path;
        calls << QStringLiteral("setFileName ") + QFileInfo(path).fileName();
    }
    int playState() const override { return m_state; }
    void setPlayCount(int count) override { calls << QStringLiteral("setPlayCount %1").arg(count); }
    void play() override
    {
        calls << QStringLiteral("play");
        m_state = stateAfterPlay;
    }
    void stop() override
    {
        calls << QStringLiteral("stop");
        m_state = Stopped;
    }

    QString path() const { return m_path; } // the full path last set

private:
    QString m_path;
    int m_state = Stopped;
};
