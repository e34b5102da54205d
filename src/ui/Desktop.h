#pragma once
// The screens on the desktop: the set-up every screen relies on, and where a window opens.
class QApplication;
class QWidget;

namespace desktop
{
// Dutch standard buttons, the font substitutions of the layout, the scaled style. Before the first
// screen; the screen tests call it too.
void prepare(QApplication& app);
// Maximised also without a window manager: take the available geometry first.
void showMaximised(QWidget* w);
// Centred on the screen at its fixed size.
void centre(QWidget* w);
} // namespace desktop
