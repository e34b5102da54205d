#pragma once
// The one audio device of the process: SDL2_mixer at 44.1 kHz, signed 16-bit stereo, with our
// FluidSynth synth rendering the music inside the mixer's music hook. Opened on first use, or
// ahead of it on a helper thread (openAhead), since SDL and the sound server can keep the caller
// waiting; a use meanwhile waits for that opening to end.
// The SoundFont loads on a helper thread of its own; music asked for meanwhile starts as soon as
// it is there.
// Without a device (or without a SoundFont) everything stays quiet and one line on stderr says why.
#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

class AudioDevice
{
public:
    static constexpr int sampleRate = 44100;
    static constexpr int bufferFrames = 1024;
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
    bool waitForSynth();

    // Plays a WAV image (its header already clamped to its size) on a free channel and returns
    // when it has ended. Does nothing when the device is not open.
    void playWav(const QByteArray& image);

    // Music: replaces whatever played with a new MIDI image, played `count` times in a row.
    enum class Start { Started, NoSynth, NotMidi };
    Start startMusic(const QByteArray& midi, int count);
    void stopMusic();
    // True once the music started last has played all its loops.
    bool musicFinished();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

private:
    enum class Synth { Loading, Ready, Missing };

    AudioDevice();
    ~AudioDevice();
    void loadSynth(const QString& font);
    // With m_lock held:
    void dropPlayer();
    void startPlayer();
    static void hook(void* self, unsigned char* stream, int len);

    bool m_open = false;
    std::thread m_loader;
    // The hook runs on SDL's audio thread and the SoundFont loads on m_loader; everything below
    // is touched under this lock only.
    std::mutex m_lock;
    std::condition_variable m_loaded;
    Synth m_state = Synth::Missing;
    _fluid_hashtable_t* m_settings = nullptr;
    _fluid_synth_t* m_synth = nullptr;
    _fluid_player_t* m_player = nullptr;
    QByteArray m_pendingMidi; // asked for before the synth was ready
    int m_pendingCount = 0;
};
