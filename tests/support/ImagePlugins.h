#pragma once
// The image plugins loaded into this process, by file name, as /proc/self/maps shows them.
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QString>

inline QSet<QString> imagePluginsLoaded()
{
    QSet<QString> plugins;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype path = line.indexOf('/');
        if (path >= 0 && line.contains("/imageformats/"))
            plugins.insert(QFileInfo(QString::fromLocal8Bit(line.mid(path))).fileName());
    }
    return plugins;
}
