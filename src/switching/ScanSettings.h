#pragma once
// How this computer's switch is set up for the child who plays with it: the way the frame moves
// and the times a therapist sets for the child's hands. Kept in the program's settings file.
#include <QSettings>
#include <QString>

struct ScanSettings {
    enum class Mode {
        Off,
        Automatic,  // one switch: the frame moves on by itself, the switch chooses
        Step,       // one switch: each press moves the frame, resting on a stop chooses it
        TwoSwitches // Space moves the frame, Enter chooses
    };
    // The step, in milliseconds: how long the frame stands on a stop (automatic), how long a stop is
    // rested on before it is chosen (step), and the time a press is reckoned to take on the clock.
    static constexpr int MinStep = 800;
    static constexpr int MaxStep = 5000;
    static constexpr int DefaultStep = 2000;
    // Rounds of the automatic frame without a press before it rests.
    static constexpr int MinRounds = 1;
    static constexpr int MaxRounds = 10;
    static constexpr int DefaultRounds = 3;
    // How long a press must be held to count (a brushed switch does nothing).
    static constexpr int MaxAcceptance = 1000;
    // After a switch is let go, a new press within this time is a bounce or a tremor, not a press.
    static constexpr int MaxRelease = 2000;
    static constexpr int DefaultRelease = 300;

    Mode mode = Mode::Off;
    int stepMs = DefaultStep;
    int rounds = DefaultRounds;
    int acceptanceMs = 0;
    int releaseMs = DefaultRelease;

    bool isOn() const { return mode != Mode::Off; }
    // The first stop after a start or a choice stands this much longer: the child finds the frame.
    int firstStopMs() const { return stepMs * 3 / 2; }
    bool operator==(const ScanSettings&) const = default;
};

namespace scanning
{
// As the settings file keeps a mode: "uit", "een", "stap", "twee".
QString modeName(ScanSettings::Mode mode);
// The settings as the file keeps them. A mode the program does not know is off, and why says so in
// one line for standard error; a time or count out of range is brought into it.
ScanSettings read(const QSettings& file, QString* why = nullptr);
void write(QSettings& file, const ScanSettings& settings);
} // namespace scanning
