#pragma once
// The process as the desktop session knows it: its name and menu entry, and the end of the session.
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
// Before the application object: on a Wayland compositor without a seat (no keyboard, no pointer,
// as a headless one), no text-input protocol. Qt 6.4's Wayland input context reaches for the
// seat's input device as soon as a text field draws its cursor, and crashes without one.
void chooseTextInput();
} // namespace desktop
