#pragma once
// The object names of the program's visible top-level windows, sorted: what a person sees.
#include <QApplication>
#include <QStringList>
#include <QWidget>

inline QStringList visibleWindowNames()
{
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) names << w->objectName();
    names.sort();
    return names;
}
