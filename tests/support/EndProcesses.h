#pragma once
// Ends helper programs of a test (a display server, a window manager, a compositor), in the order
// given: asked first, killed when one does not go within three seconds.
#include <QProcess>

#include <initializer_list>

inline void endProcesses(std::initializer_list<QProcess*> processes)
{
    for (QProcess* p : processes)
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(3000)) {
                p->kill();
                p->waitForFinished(3000);
            }
        }
}
