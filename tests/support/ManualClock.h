#pragma once
// The scan's clock moved by hand: advance() runs every wake-up that falls within the time passed, at
// its own moment, so the scan's timings can be tried without waiting.
#include "switching/ScanClock.h"

class ManualClock : public ScanClock
{
public:
    qint64 now() const override { return m_now; }
    void wakeAt(qint64 when) override { m_wake = when; }
    // No wake-up pending: the scan costs nothing while it rests.
    bool isIdle() const { return m_wake < 0; }

    void advance(qint64 ms)
    {
        const qint64 until = m_now + ms;
        while (m_wake >= 0 && m_wake <= until) {
            m_now = std::max(m_now, m_wake);
            m_wake = -1;
            emit woke();
        }
        m_now = until;
    }

private:
    qint64 m_now = 0;
    qint64 m_wake = -1;
};
