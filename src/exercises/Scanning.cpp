/*
 * Reads the stored scan settings, lays out the keypad rows, reckons the extra time scanning takes
 * and runs the highlight. Scanner keeps one position, a group and a stop in it, and changes it
 * through moveTo(), which also restarts the timer and reports the highlight. The timer (one
 * switch) or Space (two) leads to advance(); the other accepted presses lead to choose().
 */
#include "exercises/Scanning.h"

#include <algorithm>
#include <utility>

namespace scanning
{

QString modeName(ScanSettings::Mode mode)
{
    switch (mode) {
    case ScanSettings::Mode::OneSwitch:
        return QStringLiteral("een");
    case ScanSettings::Mode::TwoSwitches:
        return QStringLiteral("twee");
    case ScanSettings::Mode::Off:
        break;
    }
    return QStringLiteral("uit");
}

ScanSettings read(const QVariant& mode, const QVariant& intervalMs, QString* why)
{
    ScanSettings s;
    const QString name = mode.toString().trimmed();
    if (name == modeName(ScanSettings::Mode::OneSwitch))
        s.mode = ScanSettings::Mode::OneSwitch;
    else if (name == modeName(ScanSettings::Mode::TwoSwitches))
        s.mode = ScanSettings::Mode::TwoSwitches;
    else if (!name.isEmpty() && name != modeName(ScanSettings::Mode::Off) && why)
        *why = QStringLiteral("unknown switch scanning \"%1\" in the settings file: off").arg(name.left(40));
    bool ok = false;
    const int ms = intervalMs.toInt(&ok);
    // 500 becomes 800 and 5000 becomes 3000; a value that does not convert to a number leaves the
    // default of 1500.
    if (ok) s.intervalMs = std::clamp(ms, ScanSettings::MinInterval, ScanSettings::MaxInterval);
    return s;
}

} // namespace scanning

namespace keypad
{

QList<QStringList> rows(Kind kind)
{
    QList<QStringList> out;
    if (kind == Kind::Numbers) {
        out = {{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
               {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")},
               {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")},
               {QStringLiteral("0"), EraseKey}};
        return out;
    }
    QStringList row;
    for (int p = 1; p <= 26; ++p) {
        row << reeks::letter(p);
        // The exchange hands over the full row and leaves an empty one; after four rows, y and z
        // remain to share the last with the erase tile.
        if (row.size() == 6) out << std::exchange(row, {});
    }
    out << (row << EraseKey);
    return out;
}

int scanSteps(const QList<QStringList>& rows, const QString& answer)
{
    int steps = 0;
    // For "h" on the letter rows: second row, second tile, so 2 + 2 = 4, then 5 rows + 1 to reach
    // the check button, 10 in all. A character on no row adds nothing.
    for (const QChar c : answer)
        for (qsizetype r = 0; r < rows.size(); ++r)
            if (const qsizetype t = rows[r].indexOf(QString(c)); t >= 0) steps += int(r + 1 + t + 1);
    return steps + int(rows.size()) + 1;
}

} // namespace keypad

int scanning::extraTimeMs(const ScanSettings& settings, Kind kind, const QString& answer)
{
    return settings.isOn() ? keypad::scanSteps(keypad::rows(kind), answer) * settings.intervalMs : 0;
}

Scanner::Scanner(QObject* parent) : QObject(parent)
{
    // The timer is both member and child: it is destroyed before the QObject base, which then has
    // no child left to delete.
    timer.setParent(this);
    timer.setObjectName(QStringLiteral("scanTimer"));
    connect(&timer, &QTimer::timeout, this, &Scanner::advance);
}

void Scanner::setSettings(const ScanSettings& settings)
{
    m_settings = settings;
    moveTo({});
}

void Scanner::setStops(const QList<QList<int>>& groups)
{
    m_groups = groups;
    // choose() reads a stop from the current group without checking for an empty one, so none may
    // stay in the list.
    m_groups.removeIf([](const QList<int>& g) { return g.isEmpty(); });
    moveTo({});
}

bool Scanner::switchPressed(int qtKey)
{
    if (!isOn()) return false;
    const bool first = qtKey == Qt::Key_Space;
    const bool second = qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter;
    if (!first && !second) return false;
    // Two switches: the first moves, the second chooses. One switch chooses, whichever is pressed.
    if (m_settings.mode == ScanSettings::Mode::TwoSwitches && first)
        advance();
    else
        choose();
    return true;
}

void Scanner::advance()
{
    if (!isOn()) return;
    Position p = m_position;
    if (p.stop < 0) {
        // isOn() has made sure there is a group, so this never divides by zero.
        p.group = (p.group + 1) % int(m_groups.size());
    } else if (++p.stop >= m_groups[p.group].size()) {
        p.stop = -1; // a pass over the group without a choice: back to the groups, on this one
    }
    moveTo(p);
}

void Scanner::choose()
{
    if (!isOn()) return;
    const QList<int>& group = m_groups[m_position.group];
    if (m_position.stop < 0 && group.size() > 1) {
        moveTo({m_position.group, 0});
        return;
    }
    // A group of one is chosen straight away while stop is still -1, hence the max with 0.
    const int stop = group[std::max(0, m_position.stop)];
    // Reset before the signal, so that new stops set by a receiver are not moved afterwards.
    moveTo({});
    emit chosen(stop);
}

void Scanner::refresh()
{
    moveTo(m_position);
}

QList<int> Scanner::highlighted() const
{
    if (!isOn()) return {};
    const QList<int>& group = m_groups[m_position.group];
    return m_position.stop < 0 ? group : QList<int>{group[m_position.stop]};
}

void Scanner::moveTo(Position p)
{
    // With no groups at all this gives the starting position, and highlighted() then reports
    // nothing.
    if (p.group >= m_groups.size()) p = {};
    m_position = p;
    restartTimer();
    emit highlightChanged(highlighted());
}

void Scanner::restartTimer()
{
    // Each highlight stands its full time, however it got there.
    if (isOn() && m_settings.mode == ScanSettings::Mode::OneSwitch)
        timer.start(m_settings.intervalMs);
    else
        timer.stop();
}
