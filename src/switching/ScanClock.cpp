/*
 * Turns one single-shot QTimer into the scan's wake-ups, with moments counted from construction.
 */
#include "switching/ScanClock.h"

#include <algorithm>

TimerClock::TimerClock(QObject* parent) : ScanClock(parent)
{
    m_since.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setObjectName(QStringLiteral("scanTimer"));
    m_timer.setParent(this);
    connect(&m_timer, &QTimer::timeout, this, &ScanClock::woke);
}

void TimerClock::wakeAt(qint64 when)
{
    if (when < 0) {
        m_timer.stop();
        return;
    }
    // A moment already past gives a delay of zero, so woke still comes from the event loop.
    m_timer.start(int(std::max<qint64>(0, when - now())));
}
