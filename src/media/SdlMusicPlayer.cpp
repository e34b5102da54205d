#include "media/SdlMusicPlayer.h"

#include "media/AudioDevice.h"

#include <QFile>

#include <cstdio>

SdlMusicPlayer::~SdlMusicPlayer()
{
    if (m_sounding) AudioDevice::instance().stopMusic();
}

void SdlMusicPlayer::setFileName(const QString& path)
{
    m_fileName = path;
}

int SdlMusicPlayer::playState() const
{
    if (!m_playing) return Stopped;
    // A track that sounds ends by itself after its last loop; a silent one "plays" until stopped.
    if (m_sounding && AudioDevice::instance().musicFinished()) return Stopped;
    return Playing;
}

void SdlMusicPlayer::setPlayCount(int count)
{
    m_playCount = count;
}

void SdlMusicPlayer::play()
{
    AudioDevice& device = AudioDevice::instance();
    m_playing = true;
    m_sounding = false;
    // Without a synth the cause has been told once already.
    if (!device.hasSynth()) {
        device.stopMusic();
        return;
    }
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        device.stopMusic();
        report(file.errorString());
        return;
    }
    switch (device.startMusic(file.readAll(), m_playCount)) {
    case AudioDevice::Start::Started:
        m_sounding = true;
        m_reported.clear();
        break;
    case AudioDevice::Start::NotMidi:
        report(QStringLiteral("not a MIDI file"));
        break;
    case AudioDevice::Start::NoSynth:
        break;
    }
}

void SdlMusicPlayer::report(const QString& cause)
{
    // A track that keeps failing is told about once.
    if (m_reported == m_fileName) return;
    m_reported = m_fileName;
    std::fprintf(stderr, "tovirk: no music from %s: %s\n", qPrintable(m_fileName), qPrintable(cause));
}

void SdlMusicPlayer::stop()
{
    m_playing = false;
    if (m_sounding) AudioDevice::instance().stopMusic();
    m_sounding = false;
}
