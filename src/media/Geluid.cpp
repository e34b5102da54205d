/*
 * Gathers a sound file block by block until a read returns zero.
 */
#include "media/Geluid.h"

#include <QFile>

QByteArray LeesGeluid(const Folders& folders, const QString& name)
{
    QFile file(folders.programFile(QStringLiteral("Geluid"), name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray result;
    char block[1024];
    for (;;) {
        const qint64 got = file.read(block, sizeof block);
        // Blocks already gathered are dropped, so a failed read cannot pass for a shorter sound.
        if (got < 0) return {};
        if (got == 0) break;
        result.append(block, qsizetype(got));
    }
    return result;
}
