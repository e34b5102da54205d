#pragma once
// The scan a switch-playing child chooses with: a frame goes over what can be chosen, and the
// switch chooses where it stands. What can be chosen comes in groups (the keypad's rows, each a
// group of tiles; a button alone is a group of one). The frame goes from group to group; choosing a
// group goes into it, from stop to stop; choosing a stop chooses it, and the frame starts over at
// the first group. A pass over a group's stops without a choice goes back to the groups.
//
// The frame waits while something is being read (the exercise, a verdict, a typed character), so
// the child hears it whole, and then stands longer on its first stop. The automatic frame rests
// after a few rounds without a press; the next press only wakes it. A press counts once held for
// the acceptance time, and a press soon after the last release is a bounce. Plain logic on a clock
// of its own: the screen tells it what stands where, shows the frame and does what is chosen.
#include <QList>
#include <QObject>
#include <QSet>

#include "switching/ScanClock.h"
#include "switching/ScanSettings.h"

class Scanner : public QObject
{
    Q_OBJECT
public:
    explicit Scanner(ScanClock& clock, QObject* parent = nullptr);

    void setSettings(const ScanSettings& settings);
    const ScanSettings& settings() const { return m_settings; }
    // What can be chosen now, by the screen's numbers for it; the frame starts at the first group.
    void setStops(const QList<QList<int>>& groups);
    // False while the screen is not the child's (a box over it, a panel open, another window in
    // front): no frame, no steps, and the switches are not the scan's.
    void setEnabled(bool enabled);
    // True while something is being read that the scan must not cut short: the frame stands still
    // and silent, and a press does nothing.
    void setHeld(bool held);
    // True while the words for where the frame stands are being said. Waiting on a stop chooses it
    // only once its words have been heard and the step has passed since (step scanning); the
    // automatic frame never moves on before the child has heard where it stands.
    void setNaming(bool naming);

    // The scan takes the switches now (on, something to choose, enabled).
    bool isActive() const;
    // The automatic frame has stopped after its rounds; a press wakes it.
    bool isResting() const { return m_resting; }

    // A switch went down or came up (Space, or Enter for the second one): true when the scan took
    // it. Repeats of a held key are the caller's to drop.
    bool switchDown(int qtKey);
    bool switchUp(int qtKey);

    // The stops framed now: a whole group, or one stop; none when inactive.
    QList<int> highlighted() const;

signals:
    // The frame moved, or shows again: these stops are framed now (none: no frame). speak: say
    // what stands there (it moved there while running, and was not said since).
    void highlightChanged(const QList<int>& stops, bool speak);
    // A stop was chosen.
    void chosen(int stop);

private:
    struct Position {
        int group = 0;
        int stop = -1; // -1: the whole group
        bool operator==(const Position&) const = default;
    };
    bool running() const { return isActive() && !m_held && !m_resting; }
    void advance();
    void choose();
    void act(int qtKey);
    void moveTo(Position p);
    void start();
    void show();
    void woke();
    void schedule();

    ScanClock& m_clock;
    ScanSettings m_settings;
    QList<QList<int>> m_groups;
    Position m_position;
    bool m_enabled = true;
    bool m_held = false;
    bool m_naming = false;
    bool m_resting = false;
    bool m_armed = false;      // stepping: a press since the start, so resting chooses
    int m_rounds = 0;          // rounds of the automatic frame since the last press
    qint64 m_stepAt = -1;      // when the frame steps (automatic) or its stop is chosen (step)
    int m_pendingKey = 0;      // a press waiting out its acceptance time
    qint64 m_acceptAt = -1;    // when it counts
    qint64 m_lastRelease = -1; // of any switch, for the release time
    QSet<int> m_down;          // switches down now
    QList<int> m_spoken;       // what was last said of the frame
    QList<int> m_shown;        // what the frame shows now
};
