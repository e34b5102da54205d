#include "media/AudioDevice.h"

#include "platform/SharedLibrary.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <climits>
#include <cstdio>
#include <cstring>

// SDL, SDL_mixer and FluidSynth are loaded when the device opens, not linked into the program:
// with what they pull in (sound servers, codecs, GLib; some forty libraries) they would be mapped,
// relocated and initialised before main, in front of the splash. Each entry point below is the
// library's own, under its own name; all are set before anything calls them (the device's
// constructor sets SDL's, the SoundFont loader FluidSynth's before the synth is published).
namespace
{
namespace dl
{
TOVIRK_ENTRY(SDL_SetHint);
TOVIRK_ENTRY(SDL_InitSubSystem);
TOVIRK_ENTRY(SDL_QuitSubSystem);
TOVIRK_ENTRY(SDL_GetError);
TOVIRK_ENTRY(SDL_RWFromConstMem);
TOVIRK_ENTRY(SDL_Delay);
TOVIRK_ENTRY(Mix_OpenAudioDevice);
TOVIRK_ENTRY(Mix_HookMusic);
TOVIRK_ENTRY(Mix_CloseAudio);
TOVIRK_ENTRY(Mix_LoadWAV_RW);
TOVIRK_ENTRY(Mix_PlayChannelTimed);
TOVIRK_ENTRY(Mix_Playing);
TOVIRK_ENTRY(Mix_FreeChunk);
TOVIRK_ENTRY(Mix_ReserveChannels);
TOVIRK_ENTRY(Mix_QuickLoad_RAW);
TOVIRK_ENTRY(Mix_RegisterEffect);
TOVIRK_ENTRY(Mix_UnregisterAllEffects);
TOVIRK_ENTRY(Mix_HaltChannel);
TOVIRK_ENTRY(fluid_set_log_function);
TOVIRK_ENTRY(new_fluid_settings);
TOVIRK_ENTRY(delete_fluid_settings);
TOVIRK_ENTRY(fluid_settings_setnum);
TOVIRK_ENTRY(fluid_settings_setint);
TOVIRK_ENTRY(new_fluid_synth);
TOVIRK_ENTRY(delete_fluid_synth);
TOVIRK_ENTRY(fluid_synth_sfload);
TOVIRK_ENTRY(fluid_synth_write_s16);
TOVIRK_ENTRY(fluid_synth_all_sounds_off);
TOVIRK_ENTRY(fluid_synth_system_reset);
TOVIRK_ENTRY(new_fluid_player);
TOVIRK_ENTRY(delete_fluid_player);
TOVIRK_ENTRY(fluid_player_add_mem);
TOVIRK_ENTRY(fluid_player_set_loop);
TOVIRK_ENTRY(fluid_player_play);
TOVIRK_ENTRY(fluid_player_stop);
TOVIRK_ENTRY(fluid_player_get_status);

// The libraries by their Debian sonames (the package's dependencies name the same ones).
constexpr const char* sdl = "libSDL2-2.0.so.0";
constexpr const char* mixer = "libSDL2_mixer-2.0.so.0";
constexpr const char* fluidsynth = "libfluidsynth.so.3";

// Never closed: the device lives until the process ends.
bool loadSdl(QString& why)
{
    void* s = sharedlib::open(QString::fromLatin1(sdl), why);
    void* m = s ? sharedlib::open(QString::fromLatin1(mixer), why) : nullptr;
    return m && TOVIRK_BIND(s, SDL_SetHint) && TOVIRK_BIND(s, SDL_InitSubSystem) &&
           TOVIRK_BIND(s, SDL_QuitSubSystem) && TOVIRK_BIND(s, SDL_GetError) &&
           TOVIRK_BIND(s, SDL_RWFromConstMem) && TOVIRK_BIND(s, SDL_Delay) &&
           TOVIRK_BIND(m, Mix_OpenAudioDevice) && TOVIRK_BIND(m, Mix_HookMusic) &&
           TOVIRK_BIND(m, Mix_CloseAudio) && TOVIRK_BIND(m, Mix_LoadWAV_RW) &&
           TOVIRK_BIND(m, Mix_PlayChannelTimed) && TOVIRK_BIND(m, Mix_Playing) &&
           TOVIRK_BIND(m, Mix_FreeChunk) && TOVIRK_BIND(m, Mix_ReserveChannels) &&
           TOVIRK_BIND(m, Mix_QuickLoad_RAW) && TOVIRK_BIND(m, Mix_RegisterEffect) &&
           TOVIRK_BIND(m, Mix_UnregisterAllEffects) && TOVIRK_BIND(m, Mix_HaltChannel);
}

bool loadFluidSynth(QString& why)
{
    void* f = sharedlib::open(QString::fromLatin1(fluidsynth), why);
    return f && TOVIRK_BIND(f, fluid_set_log_function) && TOVIRK_BIND(f, new_fluid_settings) &&
           TOVIRK_BIND(f, delete_fluid_settings) && TOVIRK_BIND(f, fluid_settings_setnum) &&
           TOVIRK_BIND(f, fluid_settings_setint) && TOVIRK_BIND(f, new_fluid_synth) &&
           TOVIRK_BIND(f, delete_fluid_synth) && TOVIRK_BIND(f, fluid_synth_sfload) &&
           TOVIRK_BIND(f, fluid_synth_write_s16) && TOVIRK_BIND(f, fluid_synth_all_sounds_off) &&
           TOVIRK_BIND(f, fluid_synth_system_reset) && TOVIRK_BIND(f, new_fluid_player) &&
           TOVIRK_BIND(f, delete_fluid_player) && TOVIRK_BIND(f, fluid_player_add_mem) &&
           TOVIRK_BIND(f, fluid_player_set_loop) && TOVIRK_BIND(f, fluid_player_play) &&
           TOVIRK_BIND(f, fluid_player_stop) && TOVIRK_BIND(f, fluid_player_get_status);
}
} // namespace dl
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

// Channel 0 is kept from the answer sounds' free-channel search for the voice.
constexpr int voiceChannel = 0;
// What the voice channel plays underneath its effect: one buffer of silence, looped.
Uint8 carrierSilence[AudioDevice::bufferFrames * 4] = {};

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
    if (QString why; !dl::loadSdl(why)) {
        std::fprintf(stderr, "tovirk: no sound: %s\n", qPrintable(why));
        return;
    }
    // Qt owns SIGINT and SIGTERM.
    dl::SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (dl::SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "tovirk: no sound: %s\n", dl::SDL_GetError());
        return;
    }
    // Exactly this format, so WAV images and the synth need no conversion on the way.
    if (dl::Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) != 0) {
        std::fprintf(stderr, "tovirk: no sound: %s\n", dl::SDL_GetError());
        dl::SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_open = true;
    dl::Mix_ReserveChannels(voiceChannel + 1);
    m_carrier = dl::Mix_QuickLoad_RAW(carrierSilence, sizeof carrierSilence);
    dl::Mix_HookMusic(&AudioDevice::hook, this);
    m_synthLoading.begin();
    m_loader = std::thread(&AudioDevice::loadSynth, this, soundFontPath());
}

AudioDevice::~AudioDevice()
{
    if (m_loader.joinable()) m_loader.join();
    if (m_open) {
        dl::Mix_HaltChannel(voiceChannel);
        if (m_carrier) dl::Mix_FreeChunk(m_carrier);
        dl::Mix_HookMusic(nullptr, nullptr);
        dl::Mix_CloseAudio();
        dl::SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (m_player) dl::delete_fluid_player(m_player);
    if (m_synth) dl::delete_fluid_synth(m_synth);
    if (m_settings) dl::delete_fluid_settings(m_settings);
}

void AudioDevice::loadSynth(const QString& font)
{
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    QString why;
    if (!dl::loadFluidSynth(why)) {
        std::fprintf(stderr, "tovirk: no music: %s\n", qPrintable(why));
    } else if (!QFileInfo(font).isFile()) {
        std::fprintf(
            stderr,
            "tovirk: no music: SoundFont %s not found (install the Debian package timgm6mb-soundfont)\n",
            qPrintable(font));
    } else if (!looksLikeSoundFont(font)) {
        std::fprintf(stderr, "tovirk: no music: %s is not a SoundFont\n", qPrintable(font));
    } else {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            dl::fluid_set_log_function(level, fluidLog, nullptr);
        settings = dl::new_fluid_settings();
        dl::fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
        // The tracks sound at most 14 notes at once; 64 voices hold those with their release and
        // stereo samples, where the default 256 keep 2 MB more in memory for nothing.
        dl::fluid_settings_setint(settings, "synth.polyphony", 64);
        QString errors;
        heldErrors = &errors;
        synth = settings ? dl::new_fluid_synth(settings) : nullptr;
        const bool loaded = synth && dl::fluid_synth_sfload(synth, qPrintable(font), 1) != FLUID_FAILED;
        heldErrors = nullptr;
        if (!loaded) {
            std::fprintf(stderr, "tovirk: no music: SoundFont %s cannot be loaded: %s\n", qPrintable(font),
                         qPrintable(errors));
            if (synth) dl::delete_fluid_synth(synth);
            synth = nullptr;
        }
    }
    std::lock_guard guard(m_lock);
    m_settings = settings;
    m_synth = synth;
    if (synth && !m_pendingMidi.isEmpty()) startPlayer();
    m_pendingMidi.clear();
    m_synthLoading.settle(synth != nullptr);
}

bool AudioDevice::hasSynth()
{
    std::lock_guard guard(m_lock);
    return !m_synthLoading.isMissing();
}

bool AudioDevice::waitUntilLoaded()
{
    std::unique_lock guard(m_lock);
    return m_synthLoading.waitUntilLoaded(guard);
}

void AudioDevice::playWav(const QByteArray& image)
{
    if (!m_open || image.isEmpty() || image.size() > INT_MAX) return;
    SDL_RWops* rw = dl::SDL_RWFromConstMem(image.constData(), int(image.size()));
    Mix_Chunk* chunk = rw ? dl::Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) return;
    const int channel = dl::Mix_PlayChannelTimed(-1, chunk, 0, -1);
    if (channel >= 0) {
        while (dl::Mix_Playing(channel))
            dl::SDL_Delay(2);
        // The last mixed buffer is still on its way out.
        dl::SDL_Delay(Uint32(bufferFrames * 1000 / sampleRate + 1));
    }
    dl::Mix_FreeChunk(chunk);
}

void AudioDevice::hook(void* self, unsigned char* stream, int len)
{
    auto* d = static_cast<AudioDevice*>(self);
    std::lock_guard guard(d->m_lock);
    // Only a running player is rendered, so a stopped one leaves true silence (no reverb tail).
    if (d->m_player && dl::fluid_player_get_status(d->m_player) == FLUID_PLAYER_PLAYING) {
        const int frames = len / 4;
        dl::fluid_synth_write_s16(d->m_synth, frames, stream, 0, 2, stream, 1, 2);
        // Mix_VolumeMusic scales SDL_mixer's own music decoders only, never a hook: scaled here.
        if (const int volume = d->m_musicVolume; volume < 100) {
            auto* s = reinterpret_cast<qint16*>(stream);
            for (int i = 0; i < 2 * frames; ++i)
                s[i] = qint16(s[i] * volume / 100);
        }
    } else {
        std::memset(stream, 0, size_t(len));
    }
}

void AudioDevice::dropPlayer()
{
    m_pendingMidi.clear();
    if (!m_player) return;
    dl::fluid_player_stop(m_player);
    dl::delete_fluid_player(m_player);
    m_player = nullptr;
    dl::fluid_synth_all_sounds_off(m_synth, -1);
}

void AudioDevice::startPlayer()
{
    // Every play starts from a clean synth: default programs, controllers and effects.
    dl::fluid_synth_system_reset(m_synth);
    m_player = dl::new_fluid_player(m_synth);
    if (!m_player) return;
    // The player copies the image.
    if (dl::fluid_player_add_mem(m_player, m_pendingMidi.constData(), size_t(m_pendingMidi.size())) !=
        FLUID_OK) {
        dropPlayer();
        return;
    }
    dl::fluid_player_set_loop(m_player, m_pendingCount);
    dl::fluid_player_play(m_player);
    m_pendingMidi.clear();
}

AudioDevice::Start AudioDevice::startMusic(const QByteArray& midi, int count)
{
    std::lock_guard guard(m_lock);
    dropPlayer();
    if (m_synthLoading.isMissing()) return Start::NoSynth;
    if (!midiLooksPlayable(midi)) return Start::NotMidi;
    m_pendingMidi = midi;
    m_pendingCount = count;
    if (m_synthLoading.isReady()) startPlayer();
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
    return m_player && dl::fluid_player_get_status(m_player) == FLUID_PLAYER_DONE;
}

void AudioDevice::setMusicVolume(int percent)
{
    m_musicVolume = qBound(0, percent, 100);
}

bool AudioDevice::playVoice(std::shared_ptr<VoiceSource> voice)
{
    if (!m_open || !m_carrier || !voice) return false;
    std::lock_guard control(m_voiceControl);
    // A halt also drops the channel's effects.
    dl::Mix_HaltChannel(voiceChannel);
    {
        std::lock_guard guard(m_voiceLock);
        m_voice = std::move(voice);
    }
    dl::Mix_UnregisterAllEffects(voiceChannel);
    if (dl::Mix_RegisterEffect(voiceChannel, &AudioDevice::voiceEffect, nullptr, this) == 0 ||
        dl::Mix_PlayChannelTimed(voiceChannel, m_carrier, -1, -1) < 0) {
        std::lock_guard guard(m_voiceLock);
        m_voice.reset();
        return false;
    }
    return true;
}

void AudioDevice::stopVoice(const VoiceSource* only)
{
    if (!m_open) return;
    std::lock_guard control(m_voiceControl);
    std::shared_ptr<VoiceSource> dropped; // let go outside the lock the audio thread takes
    {
        std::lock_guard guard(m_voiceLock);
        if (only && m_voice.get() != only) return;
        dropped = std::move(m_voice);
        m_voice.reset();
    }
    dl::Mix_HaltChannel(voiceChannel);
}

bool AudioDevice::voicePlaying()
{
    return m_open && dl::Mix_Playing(voiceChannel) != 0;
}

void AudioDevice::voiceEffect(int, void* stream, int len, void* self)
{
    auto* d = static_cast<AudioDevice*>(self);
    auto* out = static_cast<qint16*>(stream);
    const int frames = len / 4;
    int filled = 0;
    {
        std::lock_guard guard(d->m_voiceLock);
        if (d->m_voice) filled = qBound(0, d->m_voice->pull(out, frames), frames);
    }
    std::memset(out + 2 * filled, 0, size_t(len) - size_t(filled) * 4);
}
