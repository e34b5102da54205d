#include "app/DesktopSession.h"

#include <QApplication>
#include <QSessionManager>

#include <cstring>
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
    // Every answer is in the score file already: there is nothing to save and nothing to ask.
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

// Whether the Wayland display the program would connect to offers a seat; true when there is no
// display to ask.
bool waylandSeatOffered()
{
    // WAYLAND_SOCKET is a connection handed over once: taking it here would leave Qt none.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) return true;
    // Without either, libwayland complains on standard error before it gives up.
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR") && !qgetenv("WAYLAND_DISPLAY").startsWith('/'))
        return true;
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return true;
    bool seat = false;
    static const wl_registry_listener listener = {onGlobal, onGlobalRemove};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &seat);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return seat;
}
} // namespace

void chooseTextInput()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.contains("wayland")) return;
    if (qEnvironmentVariableIsSet("QT_IM_MODULE")) return;
    // Qt's own compose input, which needs no protocol of the compositor's. (Qt 6.4 takes a
    // QT_WAYLAND_TEXT_INPUT_PROTOCOL it does not know as "all of them".)
    if (!waylandSeatOffered()) qputenv("QT_IM_MODULE", "compose");
}

} // namespace desktop
