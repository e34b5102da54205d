#include "app/DesktopSession.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QSessionManager>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <wayland-client.h>

namespace desktop
{

void identify()
{
    QCoreApplication::setApplicationName(QString::fromLatin1(WindowClass));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopFileId));
}

void followSession(QApplication& app)
{
    // Every answer is written as it is given (the score file, the history of answers): there is
    // nothing to save and nothing to ask.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [](QSessionManager& m) { m.setRestartHint(QSessionManager::RestartNever); });
}

namespace
{
void onGlobal(void* seatFound, wl_registry*, uint32_t, const char* interface, uint32_t)
{
    if (std::strcmp(interface, wl_seat_interface.name) == 0) *static_cast<bool*>(seatFound) = true;
}
void onGlobalRemove(void*, wl_registry*, uint32_t) {}
void onDone(void* done, wl_callback*, uint32_t)
{
    *static_cast<bool*>(done) = true;
}

// The input module this program set itself, to be taken back once Qt has read it.
bool moduleSetHere = false;

bool waylandPluginInstalled()
{
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty();
}

QByteArray platformArgument(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0) return argv[i + 1];
    return {};
}
} // namespace

namespace textinput
{
bool waylandChosen(const QByteArray& platformArgument, const QByteArray& qpaPlatform,
                   const QByteArray& sessionType, bool pluginInstalled)
{
    QByteArray name = !platformArgument.isEmpty() ? platformArgument : qpaPlatform;
    if (name.isEmpty()) {
        if (sessionType != "wayland" || !pluginInstalled) return false;
        name = "wayland";
    }
    return name.split(';').first().trimmed().startsWith("wayland");
}

Seat probeSeat(int timeoutMs)
{
    // WAYLAND_SOCKET is a connection handed over once: taking it here would leave Qt none.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) return Seat::Unknown;
    // Without either, libwayland complains on standard error before it gives up.
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR") && !qgetenv("WAYLAND_DISPLAY").startsWith('/'))
        return Seat::Unknown;
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return Seat::Unknown;
    bool seat = false, done = false;
    static const wl_registry_listener registryListener = {onGlobal, onGlobalRemove};
    static const wl_callback_listener doneListener = {onDone};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &seat);
    // A round trip of our own, which waits for the compositor no longer than the time given.
    wl_callback* sync = wl_display_sync(display);
    wl_callback_add_listener(sync, &doneListener, &done);
    QElapsedTimer clock;
    clock.start();
    bool failed = false;
    while (!done && !failed) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0) break;
        while (wl_display_prepare_read(display) != 0)
            wl_display_dispatch_pending(display);
        if (wl_display_flush(display) < 0 && errno != EAGAIN) {
            wl_display_cancel_read(display);
            break;
        }
        pollfd p{wl_display_get_fd(display), POLLIN, 0};
        if (poll(&p, 1, int(left)) <= 0) {
            wl_display_cancel_read(display);
            continue; // the time left decides
        }
        failed = wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0;
    }
    wl_callback_destroy(sync);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    if (!done) return Seat::Unknown;
    return seat ? Seat::Offered : Seat::Missing;
}

QByteArray moduleFor(bool waylandChosen, bool moduleChosen, const std::function<Seat()>& probe)
{
    if (!waylandChosen || moduleChosen) return {};
    // Qt's own compose input, which needs no protocol of the compositor's. (Qt 6.4 takes a
    // QT_WAYLAND_TEXT_INPUT_PROTOCOL it does not know as "all of them".)
    return probe() == Seat::Missing ? QByteArrayLiteral("compose") : QByteArray();
}
} // namespace textinput

void chooseTextInput(int argc, char** argv)
{
    // A compositor that has not answered by then is taken to have its seat: the usual case.
    constexpr int probeTimeoutMs = 1000;
    const bool wayland = textinput::waylandChosen(platformArgument(argc, argv), qgetenv("QT_QPA_PLATFORM"),
                                                  qgetenv("XDG_SESSION_TYPE"), waylandPluginInstalled());
    const QByteArray module = textinput::moduleFor(wayland, qEnvironmentVariableIsSet("QT_IM_MODULE"),
                                                   [] { return textinput::probeSeat(probeTimeoutMs); });
    if (module.isEmpty()) return;
    qputenv("QT_IM_MODULE", module);
    moduleSetHere = true;
}

void keepTextInputToItself()
{
    if (!moduleSetHere) return;
    qunsetenv("QT_IM_MODULE");
    moduleSetHere = false;
}

} // namespace desktop
