#pragma once
// Switch scanning, for a child who plays with one or two switches (a large button that sends one
// key): a highlight goes over what can be chosen on the screen, and the switch chooses where it
// stands. With one switch the highlight moves on by itself; with two, one switch moves it and the
// other chooses. A switch is a key: Space, and Enter for the second switch.
//
// What can be chosen comes in groups (the keypad's rows, each a group of tiles; a button alone is a
// group of one). The highlight goes from group to group; choosing a group goes into it, from tile
// to tile; choosing a tile chooses it, and the highlight starts over at the first group. A pass
// over a group's tiles without a choice goes back to the groups. Plain logic, Qt Core only: the
// screen tells it what stands where, shows its highlight and does what is chosen.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <functional>

#include "exercises/Reeks.h"

struct ScanSettings {
    enum class Mode { Off, OneSwitch, TwoSwitches };
    // The automatic step of one switch, in milliseconds, from MinInterval to MaxInterval.
    static constexpr int MinInterval = 800;
    static constexpr int MaxInterval = 3000;
    static constexpr int DefaultInterval = 1500;

    Mode mode = Mode::Off;
    int intervalMs = DefaultInterval;

    bool isOn() const { return mode != Mode::Off; }
    bool operator==(const ScanSettings&) const = default;
};

namespace scanning
{
// As the settings file keeps it: "uit", "een", "twee".
QString modeName(ScanSettings::Mode mode);
// The settings from the file's values. A mode the program does not know is off, and why says so
// in one line for standard error; an interval out of range is brought into it.
ScanSettings read(const QVariant& mode, const QVariant& intervalMs, QString* why = nullptr);
} // namespace scanning

namespace keypad
{
// The tile that takes the last character away.
inline const QString EraseKey = QStringLiteral("wis");
// The keypad's tiles in rows a child can scan: the digits 1 to 9 in threes, then 0 and "wis"; the
// letters in sixes, in alphabet order, then y, z and "wis".
QList<QStringList> rows(Kind kind);
// The highlights a switch-scanning child waits through to type answer on those rows and then
// choose "Juist ?" (the group after the rows): for each character its row's place and its own,
// counting from one, as the highlight starts over at the first row after every choice.
int scanSteps(const QList<QStringList>& rows, const QString& answer);
} // namespace keypad

namespace scanning
{
// The time a switch-scanning child gets on top of the countdown's to type answer on the keypad of
// kind and choose "Juist ?": the highlight's steps to it at the settings' pace. None when off.
int extraTimeMs(const ScanSettings& settings, Kind kind, const QString& answer);
} // namespace scanning

class Scanner : public QObject
{
    Q_OBJECT
public:
    explicit Scanner(QObject* parent = nullptr);

    void setSettings(const ScanSettings& settings);
    const ScanSettings& settings() const { return m_settings; }
    bool isOn() const { return m_settings.isOn() && !m_groups.isEmpty() && (!m_allowed || m_allowed()); }
    // Asked before every step and every switch: false while the screen cannot be scanned (a box is
    // up over it, a panel is open). The highlight then rests where it stands.
    void setAllowed(std::function<bool()> allowed) { m_allowed = std::move(allowed); }

    // What can be chosen now, by the screen's numbers for it; the highlight starts at the first group.
    void setStops(const QList<QList<int>>& groups);

    // A switch went down (Space, or Enter for the second one): true when the scanner took it. A
    // key held down repeats; the caller passes only the first press.
    bool switchPressed(int qtKey);
    // One step of the highlight: what the one switch's timer does, and the two switches' Space.
    void advance();
    // A choice where the highlight stands.
    void choose();
    // The highlight shown again where it stands, its time started afresh: after the screen could
    // not be scanned for a while (a box was up).
    void refresh();

    // The stops highlighted now: a whole group, or one stop.
    QList<int> highlighted() const;

    // The one switch's step; its interval is the settings' (a test may drive advance() instead).
    QTimer timer;

signals:
    // The highlight moved (or the stops changed): these stops are highlighted now; none when off.
    void highlightChanged(const QList<int>& stops);
    // A stop was chosen.
    void chosen(int stop);

private:
    // Where the highlight stands: on a whole group (stop -1), or on one stop of the group.
    struct Position {
        int group = 0;
        int stop = -1;
    };
    void moveTo(Position p);
    void restartTimer();

    ScanSettings m_settings;
    QList<QList<int>> m_groups;
    Position m_position;
    std::function<bool()> m_allowed;
};
