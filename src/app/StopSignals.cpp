#include "app/StopSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};

// [0] written by the handler, [1] read on the user-interface thread.
int pipeEnds[2] = {-1, -1};
struct sigaction before[std::size(Signals)];

extern "C" void onSignal(int signal)
{
    // Only async-signal-safe calls here: one byte into the pipe, errno left as it was.
    const int saved = errno;
    const char b = char(signal);
    [[maybe_unused]] const ssize_t n = ::write(pipeEnds[0], &b, 1);
    errno = saved;
}
} // namespace

StopSignals::StopSignals(QObject* parent) : QObject(parent)
{
    Q_ASSERT(pipeEnds[0] < 0);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pipeEnds) != 0) {
        pipeEnds[0] = pipeEnds[1] = -1;
        return;
    }
    m_notifier = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &StopSignals::readPipe);

    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART; // reads and writes in progress are not broken off by the signal
    for (std::size_t i = 0; i < std::size(Signals); ++i)
        ::sigaction(Signals[i], &sa, &before[i]);
}

StopSignals::~StopSignals()
{
    if (pipeEnds[0] < 0) return;
    for (std::size_t i = 0; i < std::size(Signals); ++i)
        ::sigaction(Signals[i], &before[i], nullptr);
    delete m_notifier;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void StopSignals::readPipe()
{
    char buf[16];
    ssize_t n;
    while ((n = ::read(pipeEnds[1], buf, sizeof buf)) > 0)
        for (ssize_t i = 0; i < n; ++i)
            emit received(int(buf[i]));
}
