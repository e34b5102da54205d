#pragma once
// A switch as the program sees it: a key pressed (held, it repeats) and released, sent straight to
// a widget.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace switchkeys
{
inline QString textOf(Qt::Key key)
{
    return key == Qt::Key_Space ? QStringLiteral(" ") : QString();
}

inline void press(QWidget* to, Qt::Key key, bool repeat = false)
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, textOf(key), repeat);
    QApplication::sendEvent(to, &e);
}

inline void release(QWidget* to, Qt::Key key)
{
    QKeyEvent e(QEvent::KeyRelease, key, Qt::NoModifier, textOf(key));
    QApplication::sendEvent(to, &e);
}
} // namespace switchkeys
