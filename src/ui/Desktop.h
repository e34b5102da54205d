#pragma once
// Process-wide set-up shared by the program and the screen tests.
class QApplication;
class QWidget;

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
// Dutch standard buttons, the font substitutions of the layout.
void prepare(QApplication& app);
// Maximised also without a window manager: take the available geometry first.
void showMaximised(QWidget* w);
// Centred on the screen at its fixed size.
void centre(QWidget* w);
} // namespace desktop
