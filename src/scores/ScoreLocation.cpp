#include "scores/ScoreLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace scorelocation
{

namespace
{

bool inGroup(gid_t gid)
{
    if (gid == getegid()) return true;
    const int n = getgroups(0, nullptr);
    if (n <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(n));
    const int got = getgroups(n, groups.data());
    for (int k = 0; k < got; ++k)
        if (groups[static_cast<std::size_t>(k)] == gid) return true;
    return false;
}

// A copy under a temporary name renamed into place (QFile::copy does that), so a half copy never
// passes for the table; the copy is the player's own to write, whatever the shipped file's mode.
void seed(const QString& shipped, const QString& own)
{
    if (!QFile::copy(shipped, own)) return;
    QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                   QFileDevice::ReadOther);
}

} // namespace

bool writable(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    // Read-only mounts (EROFS), immutable files (EPERM), permission bits and ACLs for everyone but root.
    if (access(native.constData(), W_OK) != 0) return false;
    if (geteuid() != 0) return true;
    // Root passes access() on any writable mount; ask the bits of the class root falls in instead,
    // so a folder without write permission, or someone else's, counts as read-only for root too.
    struct stat st {
    };
    if (stat(native.constData(), &st) != 0) return false;
    mode_t bit = S_IWOTH;
    if (st.st_uid == geteuid())
        bit = S_IWUSR;
    else if (inGroup(st.st_gid))
        bit = S_IWGRP;
    return (st.st_mode & bit) != 0;
}

QString userFolder()
{
    // GenericDataLocation, not AppDataLocation, which would put an organisation folder in between.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) return QString();
    return QDir(base).filePath(QStringLiteral("tovirk/Data"));
}

QString choose(const QString& programFile, const QString& userFolder, const IsWritable& isWritable)
{
    const QFileInfo shipped(programFile);
    // Without a Data folder the writer makes one, so then the program's folder decides.
    const QString folder = shipped.dir().exists() ? shipped.path() : QFileInfo(shipped.path()).path();
    if (isWritable(folder) && (!shipped.exists() || isWritable(programFile))) return programFile;

    if (userFolder.isEmpty() || !QDir().mkpath(userFolder)) return programFile;
    const QString own = QDir(userFolder).filePath(shipped.fileName());
    if (!QFileInfo::exists(own) && shipped.isFile()) seed(programFile, own);
    return own;
}

} // namespace scorelocation
