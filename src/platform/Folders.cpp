/*
 * Builds file paths on one of two bases. Each base is looked up at every call, so a changed
 * working directory shows at once unless an override is set.
 */
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>

QString Folders::program() const
{
    return programOverride.isEmpty() ? QCoreApplication::applicationDirPath() : programOverride;
}

QString Folders::current() const
{
    return currentOverride.isEmpty() ? QDir::currentPath() : currentOverride;
}

QString Folders::programFile(const QString& folder, const QString& name) const
{
    // folder must not be empty: "/name" is absolute, and filePath returns absolute paths without
    // the base.
    return QDir(program()).filePath(folder + QLatin1Char('/') + name);
}

QString Folders::currentFile(const QString& folder, const QString& name) const
{
    return QDir(current()).filePath(folder + QLatin1Char('/') + name);
}
