#include "media/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cstdio>
#include <cstring>

namespace
{
QString& soundFontPath()
{
    static QString path = QString::fromLatin1(AudioDevice::defaultSoundFont);
    return path;
}

// FluidSynth talks a lot; only its real errors reach stderr, one line each. While the SoundFont
// loads they are held back, so a failed load makes one line.
thread_local QString* heldErrors = nullptr;

void fluidLog(int level, const char* message, void*)
{
    if (level != FLUID_PANIC && level != FLUID_ERR) return;
    if (heldErrors) {
        if (heldErrors->isEmpty()) *heldErrors = QString::fromLocal8Bit(message);
        return;
    }
    std::fprintf(stderr, "tovirk: fluidsynth: %s\n", message);
}

// A SoundFont 2 file is a RIFF of form "sfbk" whose three lists fill it exactly. Anything else is
// not handed to the loader, which would then try other formats whose helpers print on their own.
bool looksLikeSoundFont(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = f.read(12);
    if (head.size() != 12 || !head.startsWith("RIFF") || head.mid(8) != "sfbk" ||
        quint64(qFromLittleEndian<quint32>(head.constData() + 4)) + 8 != quint64(f.size()))
        return false;
    QByteArrayList lists;
    qint64 at = 12;
    while (at + 12 <= f.size()) {
        if (!f.seek(at)) return false;
        const QByteArray chunk = f.read(12);
        if (chunk.size() != 12 || !chunk.startsWith("LIST")) return false;
        lists << chunk.mid(8);
        at += 8 + qint64(qFromLittleEndian<quint32>(chunk.constData() + 4));
    }
    return at == f.size() && lists.contains("sdta") && lists.contains("pdta");
}

bool midiLooksPlayable(const QByteArray& midi)
{
    auto size = [&](qsizetype at) { return qFromBigEndian<quint32>(midi.constData() + at); };
    if (midi.size() < 14 || !midi.startsWith("MThd") || size(4) < 6) return false;
    qsizetype at = 8 + qsizetype(size(4));
    int tracks = 0;
    while (at + 8 <= midi.size()) {
        const quint64 end = quint64(at) + 8 + size(at + 4);
        if (end > quint64(midi.size())) return false;
        if (midi.mid(at, 4) == "MTrk") ++tracks;
        at = qsizetype(end);
    }
    return tracks > 0;
}

// The thread of openAhead, joined at exit at the latest (it only opens the device).
struct Opener {
    std::thread thread;
    ~Opener()
    {
        if (thread.joinable()) thread.join();
    }
};

Opener& opener()
{
    static Opener o;
    return o;
}
} // namespace

void AudioDevice::setSoundFontPath(const QString& path)
{
    soundFontPath() = path;
}

AudioDevice& AudioDevice::instance()
{
    // A first use while openAhead's thread is constructing waits here until that is done.
    static AudioDevice device;
    return device;
}

void AudioDevice::openAhead()
{
    Opener& o = opener();
    if (!o.thread.joinable()) o.thread = std::thread([] { instance(); });
}

AudioDevice::AudioDevice()
{
    // Qt owns SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "tovirk: no sound: %s\n", SDL_GetError());
        return;
    }
    // Exactly this format, so WAV images and the synth need no conversion on the way.
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) != 0) {
        std::fprintf(stderr, "tovirk: no sound: %s\n", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_open = true;
    Mix_HookMusic(&AudioDevice::hook, this);
    m_state = Synth::Loading;
    m_loader = std::thread(&AudioDevice::loadSynth, this, soundFontPath());
}

AudioDevice::~AudioDevice()
{
    if (m_loader.joinable()) m_loader.join();
    if (m_open) {
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (m_player) delete_fluid_player(m_player);
    if (m_synth) delete_fluid_synth(m_synth);
    if (m_settings) delete_fluid_settings(m_settings);
}

void AudioDevice::loadSynth(const QString& font)
{
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    if (!QFileInfo(font).isFile()) {
        std::fprintf(
            stderr,
            "tovirk: no music: SoundFont %s not found (install the Debian package timgm6mb-soundfont)\n",
            qPrintable(font));
    } else if (!looksLikeSoundFont(font)) {
        std::fprintf(stderr, "tovirk: no music: %s is not a SoundFont\n", qPrintable(font));
    } else {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, fluidLog, nullptr);
        settings = new_fluid_settings();
        fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
        QString errors;
        heldErrors = &errors;
        synth = settings ? new_fluid_synth(settings) : nullptr;
        const bool loaded = synth && fluid_synth_sfload(synth, qPrintable(font), 1) != FLUID_FAILED;
        heldErrors = nullptr;
        if (!loaded) {
            std::fprintf(stderr, "tovirk: no music: SoundFont %s cannot be loaded: %s\n", qPrintable(font),
                         qPrintable(errors));
            if (synth) delete_fluid_synth(synth);
            synth = nullptr;
        }
    }
    std::lock_guard guard(m_lock);
    m_settings = settings;
    m_synth = synth;
    m_state = synth ? Synth::Ready : Synth::Missing;
    if (synth && !m_pendingMidi.isEmpty()) startPlayer();
    m_pendingMidi.clear();
    m_loaded.notify_all();
}

bool AudioDevice::hasSynth()
{
    std::lock_guard guard(m_lock);
    return m_state != Synth::Missing;
}

bool AudioDevice::waitForSynth()
{
    std::unique_lock guard(m_lock);
    m_loaded.wait(guard, [this] { return m_state != Synth::Loading; });
    return m_state == Synth::Ready;
}

void AudioDevice::hook(void* self, unsigned char* stream, int len)
{
    auto* d = static_cast<AudioDevice*>(self);
    std::lock_guard guard(d->m_lock);
    // Only a running player is rendered, so a stopped one leaves true silence (no reverb tail).
    if (d->m_player && fluid_player_get_status(d->m_player) == FLUID_PLAYER_PLAYING) {
        const int frames = len / 4;
        fluid_synth_write_s16(d->m_synth, frames, stream, 0, 2, stream, 1, 2);
    } else {
        std::memset(stream, 0, size_t(len));
    }
}

void AudioDevice::dropPlayer()
{
    m_pendingMidi.clear();
    if (!m_player) return;
    fluid_player_stop(m_player);
    delete_fluid_player(m_player);
    m_player = nullptr;
    fluid_synth_all_sounds_off(m_synth, -1);
}

void AudioDevice::startPlayer()
{
    // Every play starts from a clean synth: default programs, controllers and effects.
    fluid_synth_system_reset(m_synth);
    m_player = new_fluid_player(m_synth);
    if (!m_player) return;
    // The player copies the image.
    if (fluid_player_add_mem(m_player, m_pendingMidi.constData(), size_t(m_pendingMidi.size())) != FLUID_OK) {
        dropPlayer();
        return;
    }
    fluid_player_set_loop(m_player, m_pendingCount);
    fluid_player_play(m_player);
    m_pendingMidi.clear();
}

AudioDevice::Start AudioDevice::startMusic(const QByteArray& midi, int count)
{
    std::lock_guard guard(m_lock);
    dropPlayer();
    if (m_state == Synth::Missing) return Start::NoSynth;
    if (!midiLooksPlayable(midi)) return Start::NotMidi;
    m_pendingMidi = midi;
    m_pendingCount = count;
    if (m_state == Synth::Ready) startPlayer();
    return Start::Started;
}

void AudioDevice::stopMusic()
{
    std::lock_guard guard(m_lock);
    dropPlayer();
}

bool AudioDevice::musicFinished()
{
    std::lock_guard guard(m_lock);
    return m_player && fluid_player_get_status(m_player) == FLUID_PLAYER_DONE;
}
