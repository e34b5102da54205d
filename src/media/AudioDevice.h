#pragma once
// The one audio device of the process: SDL2_mixer at 44.1 kHz, signed 16-bit stereo, with our
// FluidSynth synth rendering the music inside the mixer's music hook. Opened on first use.
// Without a device (or without a SoundFont) everything stays quiet and one line on stderr says why.
#include <QByteArray>
#include <QString>

#include <mutex>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

class AudioDevice {
public:
    static constexpr int sampleRate = 44100;
    static constexpr int bufferFrames = 1024;
    static constexpr const char* defaultSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

    static AudioDevice& instance();
    // Before the first instance() only (tests).
    static void setSoundFontPath(const QString& path);

    bool isOpen() const { return m_open; }
    bool hasSynth() const { return m_synth != nullptr; }

    // Music: replaces whatever played with a new MIDI image, played `count` times in a row.
    // False when the image cannot be played (no synth, not a MIDI file).
    bool startMusic(const QByteArray& midi, int count);
    void stopMusic();
    // True while the music started last has loops left.
    bool musicRunning();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

private:
    AudioDevice();
    ~AudioDevice();
    void openSynth();
    void dropPlayer(); // with m_lock held
    static void hook(void* self, unsigned char* stream, int len);

    bool m_open = false;
    _fluid_hashtable_t* m_settings = nullptr;
    _fluid_synth_t* m_synth = nullptr;
    _fluid_player_t* m_player = nullptr;
    // The hook runs on SDL's audio thread; every change of the player happens under this lock.
    std::mutex m_lock;
};
