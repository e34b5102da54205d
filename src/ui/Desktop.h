#pragma once
// The screens on the desktop: the set-up every screen relies on, and where a window opens.
class QApplication;
class QWidget;

namespace desktop
{
// Dutch standard buttons, the font substitutions of the layout, the scaled style, the closes of the
// session's end taken as the program's own. Before the first screen; the screen tests call it too.
void prepare(QApplication& app);
// Maximised also without a window manager: take the available geometry first.
void showMaximised(QWidget* w);
// Centred on the screen at its fixed size; where the compositor places windows (Wayland), left
// to it.
void centre(QWidget* w);
// Whether windows are placed, stacked and activated by a Wayland compositor rather than by the
// program.
bool onWayland();
// Gives a window the keyboard where the program may (X11); a compositor decides that itself.
void activate(QWidget* w);

// The program's own close of a window. A close event from anywhere else is a close request of
// the window manager or compositor: Qt marks those spontaneous on X11 but not on Wayland, so the
// program marks its own instead.
void closeWindow(QWidget* w);
// Inside closeEvent: whether the close comes from outside the program (the session's end, which
// closes every window, is no request).
bool isCloseRequest(const QWidget* w);
} // namespace desktop
