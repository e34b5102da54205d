#include "SdlMusicPlayer.h"

#include "AudioDevice.h"

#include <QFile>

#include <cstdio>

SdlMusicPlayer::SdlMusicPlayer() { AudioDevice::instance(); }

SdlMusicPlayer::~SdlMusicPlayer()
{
    if (m_sounding)
        AudioDevice::instance().stopMusic();
}

void SdlMusicPlayer::setFileName(const QString& path) { m_fileName = path; }

int SdlMusicPlayer::playState() const
{
    if (!m_playing)
        return Stopped;
    // A track that sounds ends by itself after its last loop; a silent one "plays" until stopped.
    if (m_sounding && AudioDevice::instance().musicFinished())
        return Stopped;
    return Playing;
}

void SdlMusicPlayer::setPlayCount(int count) { m_playCount = count; }

void SdlMusicPlayer::play()
{
    AudioDevice& device = AudioDevice::instance();
    m_playing = true;
    m_sounding = false;
    if (!device.hasSynth()) {
        device.stopMusic();
        return;
    }
    QFile file(m_fileName);
    QByteArray midi;
    QString cause;
    if (!file.open(QIODevice::ReadOnly))
        cause = file.errorString();
    else
        midi = file.readAll();
    m_sounding = cause.isEmpty() && device.startMusic(midi, m_playCount);
    if (!m_sounding && cause.isEmpty())
        cause = QStringLiteral("not a MIDI file");
    if (m_sounding) {
        m_reported.clear();
    } else if (m_reported != m_fileName) {
        m_reported = m_fileName;
        std::fprintf(stderr, "tovirk: no music from %s: %s\n", qPrintable(m_fileName), qPrintable(cause));
    }
}

void SdlMusicPlayer::stop()
{
    m_playing = false;
    if (m_sounding)
        AudioDevice::instance().stopMusic();
    m_sounding = false;
}
