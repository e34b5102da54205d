#include "app/DesktopSession.h"

#include <QApplication>
#include <QSessionManager>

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

} // namespace desktop
