#pragma once
// The one audio device of the process: SDL2_mixer at 44.1 kHz, signed 16-bit stereo, with our
// FluidSynth synth rendering the music inside the mixer's music hook. Opened on first use, or
// ahead of it on a helper thread (openAhead), since SDL and the sound server can keep the caller
// waiting; a use meanwhile waits for that opening to end.
// The SoundFont loads on a helper thread of its own; music asked for meanwhile starts as soon as
// it is there.
// A voice (speech) plays on a channel of its own, fed while it plays.
// Without a device (or without a SoundFont) everything stays quiet and one line on stderr says why.
#include <QByteArray>
#include <QString>

#include "platform/Loading.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;
struct Mix_Chunk;

// Sound made while it plays, such as speech: pull() is called on SDL's audio thread for the next
// `frames` stereo frames in the device's format, returns how many it filled (the rest is silence),
// and must not keep that thread waiting.
class VoiceSource
{
public:
    virtual ~VoiceSource() = default;
    virtual int pull(qint16* stereo, int frames) = 0;
};

class AudioDevice
{
public:
    static constexpr int sampleRate = 44100;
    // 46 ms a buffer: SDL's audio thread wakes 21 times a second rather than 43, which took a fifth of
    // what the music costs while nothing else happens; an answer's sound or the voice starts no later
    // than a child notices.
    static constexpr int bufferFrames = 2048;
    static constexpr const char* defaultSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

    static AudioDevice& instance();
    // Starts opening the device on a helper thread and returns at once; later calls do nothing.
    static void openAhead();
    // Before the first instance() only (tests).
    static void setSoundFontPath(const QString& path);

    bool isOpen() const { return m_open; }
    // Music can sound: the synth is loaded or still loading.
    bool hasSynth();
    // Waits for the SoundFont load to end; true when the synth is there.
    bool waitUntilLoaded();

    // Plays a WAV image (its header already clamped to its size) on a free channel and returns
    // when it has ended. Does nothing when the device is not open.
    void playWav(const QByteArray& image);

    // Music: replaces whatever played with a new MIDI image, played `count` times in a row.
    enum class Start { Started, NoSynth, NotMidi };
    Start startMusic(const QByteArray& midi, int count);
    void stopMusic();
    // True once the music started last has played all its loops.
    bool musicFinished();
    // The music's loudness in percent (100 at start), e.g. lowered while a voice speaks.
    void setMusicVolume(int percent);
    int musicVolume() const { return m_musicVolume; }

    // The voice channel: plays `voice` until stopVoice(), in place of the one playing. The source
    // is kept until then, so it can run dry and refill. False when the channel could not start.
    bool playVoice(std::shared_ptr<VoiceSource> voice);
    // Halts the voice at once; with `only`, just when that one is playing.
    void stopVoice(const VoiceSource* only = nullptr);
    bool voicePlaying();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

private:
    AudioDevice();
    ~AudioDevice();
    void loadSynth(const QString& font);
    // With m_lock held:
    void dropPlayer();
    void startPlayer();
    static void hook(void* self, unsigned char* stream, int len);
    static void voiceEffect(int channel, void* stream, int len, void* self);

    bool m_open = false;
    std::thread m_loader;
    // The hook runs on SDL's audio thread and the SoundFont loads on m_loader; everything below
    // is touched under this lock only.
    std::mutex m_lock;
    Loading m_synthLoading{Loading::State::Missing}; // until the device opens
    _fluid_hashtable_t* m_settings = nullptr;
    _fluid_synth_t* m_synth = nullptr;
    _fluid_player_t* m_player = nullptr;
    QByteArray m_pendingMidi; // asked for before the synth was ready
    int m_pendingCount = 0;
    std::atomic<int> m_musicVolume = 100;

    // The voice: a silent chunk looping on a reserved channel, its sound written by an effect.
    // m_voiceControl keeps play and stop whole; m_voiceLock guards the source for the audio thread.
    Mix_Chunk* m_carrier = nullptr;
    std::mutex m_voiceControl;
    std::mutex m_voiceLock;
    std::shared_ptr<VoiceSource> m_voice;
};
