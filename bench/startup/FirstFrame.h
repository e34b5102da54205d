#pragma once
// Process start to the first frame of the first window, the same measure for Tovirk's splash and
// for the floor. The first frame is in when the window's first paint has been handed to the
// display: the paint event arrives on exposure, and the backing store is flushed before control
// returns to the event loop, where the queued call below runs.
// The start is STARTUP_T0 (seconds since the epoch, as bash's $EPOCHREALTIME gives it, set by the
// runner just before starting the program), else the process's start time from /proc/self/stat.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace firstframe
{
inline double seconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Milliseconds since the process started.
inline double sinceStart()
{
    bool ok = false;
    const double t0 = qEnvironmentVariable("STARTUP_T0").toDouble(&ok);
    if (ok) return (seconds(CLOCK_REALTIME) - t0) * 1000;
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    // Field 22, counted after the command name, which may hold spaces.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double ticks = fields.value(19).toDouble();
    return (seconds(CLOCK_BOOTTIME) - ticks / double(sysconf(_SC_CLK_TCK))) * 1000;
}

// Prints "<ms since start> <ms of CPU used by the process>" once the first window's first frame
// is in, then calls done.
class Watch : public QObject
{
public:
    explicit Watch(std::function<void()> done) : m_done(std::move(done)) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!m_seen && e->type() == QEvent::Paint && o->isWidgetType() &&
            static_cast<QWidget*>(o)->isWindow()) {
            m_seen = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    const double ms = sinceStart();
                    std::printf("%.1f %.1f\n", ms, seconds(CLOCK_PROCESS_CPUTIME_ID) * 1000);
                    std::fflush(stdout);
                    m_done();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_done;
    bool m_seen = false;
};
} // namespace firstframe
