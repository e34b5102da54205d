#pragma once
// A temporary program folder holding copies of the shipped Beeld, Geluid and Data folders.
#include "platform/Folders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#ifndef TOVIRK_ASSETS_DIR
#error "TOVIRK_ASSETS_DIR must be defined by the build"
#endif

class TestAssets
{
public:
    // folders: which of Beeld, Geluid, Data to copy.
    explicit TestAssets(const QStringList& folders = {QStringLiteral("Beeld"), QStringLiteral("Geluid"),
                                                      QStringLiteral("Data")})
    {
        for (const QString& f : folders)
            copyTree(QStringLiteral(TOVIRK_ASSETS_DIR) + QLatin1Char('/') + f, m_dir.filePath(f));
    }

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& rel) const { return m_dir.filePath(rel); }
    // Program folder and current folder both here.
    Folders folders() const { return Folders{path(), path()}; }

    static void copyTree(const QString& from, const QString& to)
    {
        QDir().mkpath(to);
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString src = it.next();
            const QString dst = to + src.mid(from.size());
            QDir().mkpath(QFileInfo(dst).path());
            QFile::copy(src, dst);
            QFile(dst).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                      QFile::WriteUser);
        }
    }

private:
    QTemporaryDir m_dir;
};
