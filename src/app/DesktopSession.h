#pragma once
// The process as the desktop session knows it: its name and menu entry, and the end of the session.
#include <QByteArray>

#include <functional>

class QApplication;

namespace desktop
{
// The names the desktop knows the program by: the window class ("tovirk", which the menu entry's
// StartupWMClass gives, so docks put the windows under its icon) and the menu entry's id.
inline constexpr char WindowClass[] = "tovirk";
inline constexpr char DesktopFileId[] = "org.example.tovirk";
// Before the first window: the application name that becomes the window class, the desktop file.
void identify();
// The end of the desktop session ends the program without a question; it is not restarted with
// the next session.
void followSession(QApplication& app);
// Before the application object: on a Wayland compositor that offers no seat at all (a headless
// one), no text-input protocol. Qt 6.4's Wayland input context reaches for the
// seat's input device as soon as a text field draws its cursor, and crashes without one.
// argv: the program's command line, whose -platform Qt follows too.
void chooseTextInput(int argc, char** argv);
// After the application object: the input module chosen above is the program's own, and is not
// handed on to the programs it starts (the mail program, the browser).
void keepTextInputToItself();

// The parts of that choice, apart for their tests.
namespace textinput
{
// Whether Qt will take its Wayland platform: the one named first by -platform or QT_QPA_PLATFORM,
// else the one of a Wayland session (XDG_SESSION_TYPE) when Qt's Wayland plugin is installed.
bool waylandChosen(const QByteArray& platformArgument, const QByteArray& qpaPlatform,
                   const QByteArray& sessionType, bool waylandPluginInstalled);
enum class Seat { Offered, Missing, Unknown };
// Asks the compositor at WAYLAND_DISPLAY whether it offers a seat, giving up after timeoutMs
// (Unknown): a compositor that does not answer never holds the start up.
Seat probeSeat(int timeoutMs);
// The input module to set, or nothing: Qt's compose input on the Wayland platform when the
// compositor has no seat and the user chose no module of their own.
QByteArray moduleFor(bool waylandChosen, bool moduleChosen, const std::function<Seat()>& probe);
} // namespace textinput
} // namespace desktop
