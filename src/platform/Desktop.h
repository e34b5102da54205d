#pragma once
// Process-wide set-up shared by the program and the screen tests.
class QApplication;
class QWidget;

namespace desktop
{
// Dutch standard buttons, the font substitutions of the layout.
void prepare(QApplication& app);
// Maximised also without a window manager: take the available geometry first.
void showMaximised(QWidget* w);
// Centred on the screen at its fixed size.
void centre(QWidget* w);
} // namespace desktop
