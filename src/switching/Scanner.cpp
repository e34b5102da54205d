#include "switching/Scanner.h"

#include <algorithm>
#include <utility>

namespace
{
bool isFirst(int key)
{
    return key == Qt::Key_Space;
}
bool isSwitch(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}
} // namespace

Scanner::Scanner(ScanClock& clock, QObject* parent) : QObject(parent), m_clock(clock)
{
    connect(&m_clock, &ScanClock::woke, this, &Scanner::woke);
}

void Scanner::setSettings(const ScanSettings& settings)
{
    m_settings = settings;
    m_down.clear();
    m_pendingKey = 0;
    m_resting = false;
    m_rounds = 0;
    moveTo({});
    start();
}

void Scanner::setStops(const QList<QList<int>>& groups)
{
    m_groups = groups;
    m_groups.removeIf([](const QList<int>& g) { return g.isEmpty(); });
    m_spoken.clear();
    m_position = {};
    m_resting = false;
    m_rounds = 0;
    start();
}

void Scanner::setEnabled(bool enabled)
{
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    m_down.clear();
    m_pendingKey = 0;
    if (enabled)
        start();
    else
        show();
}

void Scanner::setHeld(bool held)
{
    if (m_held == held) return;
    m_held = held;
    if (held) {
        m_pendingKey = 0;
        show();
    } else {
        start();
    }
}

void Scanner::setNaming(bool naming)
{
    if (m_naming == naming) return;
    m_naming = naming;
    // Stepping: the wait that chooses is counted from the end of the words.
    if (!naming && m_stepAt >= 0 && m_settings.mode == ScanSettings::Mode::Step)
        m_stepAt = std::max(m_stepAt, m_clock.now() + m_settings.stepMs);
    schedule();
}

bool Scanner::isActive() const
{
    return m_settings.isOn() && m_enabled && !m_groups.isEmpty();
}

QList<int> Scanner::highlighted() const
{
    if (!isActive()) return {};
    const QList<int>& group = m_groups[m_position.group];
    return m_position.stop < 0 ? group : QList<int>{group[m_position.stop]};
}

bool Scanner::switchDown(int qtKey)
{
    if (!isActive() || !isSwitch(qtKey)) return false;
    if (m_down.contains(qtKey)) return true; // held down: one press
    m_down.insert(qtKey);
    const qint64 now = m_clock.now();
    if (m_held || (m_lastRelease >= 0 && now - m_lastRelease < m_settings.releaseMs)) return true;
    if (m_settings.acceptanceMs > 0) {
        m_pendingKey = qtKey;
        m_acceptAt = now + m_settings.acceptanceMs;
        schedule();
    } else {
        act(qtKey);
    }
    return true;
}

bool Scanner::switchUp(int qtKey)
{
    if (!isActive() || !isSwitch(qtKey)) return false;
    m_down.remove(qtKey);
    m_lastRelease = m_clock.now();
    if (m_pendingKey == qtKey) { // let go too soon: a brush, not a press
        m_pendingKey = 0;
        schedule();
    }
    return true;
}

void Scanner::act(int qtKey)
{
    m_rounds = 0;
    if (m_resting) { // the press wakes the frame, and chooses nothing
        m_resting = false;
        start();
        return;
    }
    switch (m_settings.mode) {
    case ScanSettings::Mode::TwoSwitches:
        isFirst(qtKey) ? advance() : choose();
        return;
    case ScanSettings::Mode::Step:
        // The first press after a start takes the frame where it stands; each next one moves it.
        if (std::exchange(m_armed, true)) advance();
        m_stepAt = m_clock.now() + m_settings.stepMs;
        schedule();
        return;
    case ScanSettings::Mode::Automatic:
    case ScanSettings::Mode::Off:
        choose();
        return;
    }
}

void Scanner::advance()
{
    if (!running()) return;
    Position p = m_position;
    if (p.stop < 0) {
        p.group = (p.group + 1) % int(m_groups.size());
        if (p.group == 0 && m_settings.mode == ScanSettings::Mode::Automatic &&
            ++m_rounds >= m_settings.rounds) {
            m_resting = true;
            m_stepAt = -1;
        }
    } else if (++p.stop >= m_groups[p.group].size()) {
        p.stop = -1; // a pass over the group without a choice: back to the groups, on this one
    }
    moveTo(p);
}

void Scanner::choose()
{
    if (!running()) return;
    const QList<int>& group = m_groups[m_position.group];
    if (m_position.stop < 0 && group.size() > 1) {
        moveTo({m_position.group, 0});
        start();
        return;
    }
    const int stop = group[std::max(0, m_position.stop)];
    // Told first: what the choice makes the program say holds the frame before it moves.
    emit chosen(stop);
    moveTo({});
    start();
}

void Scanner::woke()
{
    const qint64 now = m_clock.now();
    if (m_pendingKey && now >= m_acceptAt) {
        const int key = std::exchange(m_pendingKey, 0);
        if (m_down.contains(key)) act(key);
    }
    if (m_stepAt >= 0 && now >= m_stepAt && running() && !m_naming) {
        m_stepAt = -1;
        if (m_settings.mode == ScanSettings::Mode::Step) {
            choose();
        } else {
            advance();
            if (!m_resting) m_stepAt = now + m_settings.stepMs;
        }
    }
    schedule();
}

void Scanner::moveTo(Position p)
{
    if (m_groups.isEmpty() || p.group >= m_groups.size()) p = {};
    m_position = p;
    show();
}

// The frame shown where it stands, and said when it runs and has not been said there.
void Scanner::show()
{
    const QList<int> now = highlighted();
    const bool speak = running() && !now.isEmpty() && now != m_spoken;
    if (speak) m_spoken = now;
    if (now == m_shown && !speak) return;
    m_shown = now;
    emit highlightChanged(now, speak);
}

// A fresh start where the frame stands: said, and the first stop standing longer.
void Scanner::start()
{
    m_armed = false;
    show();
    const bool automatic = running() && m_settings.mode == ScanSettings::Mode::Automatic;
    m_stepAt = automatic ? m_clock.now() + m_settings.firstStopMs() : -1;
    schedule();
}

void Scanner::schedule()
{
    qint64 next = -1;
    if (m_pendingKey) next = m_acceptAt;
    if (m_stepAt >= 0 && running() && !m_naming) next = next < 0 ? m_stepAt : std::min(next, m_stepAt);
    m_clock.wakeAt(next);
}
