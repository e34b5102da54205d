#include "scores/ScoreFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace scorefile
{

namespace
{

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArray trimmedBlanks(const QByteArray& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

bool parseNumber(const QByteArray& field, double& out)
{
    const QByteArray f = trimmedBlanks(field);
    if (f.isEmpty()) return false;
    // Only what a plain number can hold: toDouble alone would also take "nan", "inf" and more.
    for (char c : f)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return false;
    bool ok = false;
    const double v = f.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Reads up to the next LF through a small buffer: an overlong line is consumed without being kept
// (QIODevice::readLine(max) would allocate the whole maximum for every line).
bool nextLine(QIODevice& in, QByteArray& line, bool& overlong, qint64& scanned)
{
    line.clear();
    overlong = false;
    char buf[4096];
    bool any = false;
    while (scanned < maxScanBytes) {
        const qint64 n = in.readLine(buf, sizeof buf);
        if (n <= 0) break;
        any = true;
        scanned += n;
        const bool end = buf[n - 1] == '\n';
        if (!overlong) {
            line.append(buf, end ? n - 1 : n);
            if (line.size() > maxLineBytes) {
                overlong = true;
                line.clear();
            }
        }
        if (end) break;
    }
    while (line.endsWith('\r'))
        line.chop(1);
    return any;
}

} // namespace

bool parseRecord(QByteArray line, ScoreRow& row)
{
    if (line.startsWith("\xEF\xBB\xBF")) // a byte order mark left by an editor
        line.remove(0, 3);
    qsizetype pos = 0;
    while (pos < line.size() && isBlank(line[pos]))
        ++pos;
    QByteArray name;
    if (pos < line.size() && line[pos] == '"') {
        const qsizetype close = line.indexOf('"', pos + 1);
        if (close < 0) return false;
        name = line.mid(pos + 1, close - pos - 1);
        pos = close + 1;
        while (pos < line.size() && isBlank(line[pos]))
            ++pos;
        if (pos >= line.size() || line[pos] != ',') return false;
    } else {
        const qsizetype comma = line.indexOf(',', pos);
        if (comma < 0) return false;
        name = trimmedBlanks(line.mid(pos, comma - pos));
        if (name.contains('"')) return false;
        pos = comma;
    }
    ++pos; // past the comma after the name
    const qsizetype comma = line.indexOf(',', pos);
    if (comma < 0) return false;
    double points = 0, level = 0;
    if (!parseNumber(line.mid(pos, comma - pos), points) || !parseNumber(line.mid(comma + 1), level))
        return false;
    row = ScoreRow{QString::fromLatin1(name), points, level};
    return true;
}

int read(QIODevice& in, ScoreTable& t)
{
    int filled = 0;
    qint64 scanned = 0;
    QByteArray line;
    bool overlong = false;
    while (filled < ScoreTable::rows && nextLine(in, line, overlong, scanned)) {
        ScoreRow row;
        if (!overlong && parseRecord(line, row)) t.row(++filled) = std::move(row);
    }
    return filled;
}

int read(const QString& path, ScoreTable& t)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    return read(f, t);
}

QByteArray storedName(const QString& name)
{
    QByteArray out;
    out.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            out += '?'; // one character outside Latin-1, one "?"
            ++i;
        } else if (c == QLatin1Char('"')) {
            out += '\'';
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            out += ' ';
        } else if (c.unicode() > 0xFF) {
            out += '?';
        } else {
            out += char(c.unicode());
        }
    }
    return out;
}

QByteArray number(double value)
{
    if (!std::isfinite(value) || value == 0) return QByteArrayLiteral("0");
    if (value == std::trunc(value)) return QByteArray::number(value, 'f', 0);
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

QByteArray record(const ScoreRow& row)
{
    return '"' + storedName(row.name) + "\"," + number(row.points) + ',' + number(row.level) + "\r\n";
}

QByteArray serialise(const ScoreTable& t)
{
    QByteArray out;
    for (int r = 1; r <= ScoreTable::rows; ++r)
        out += record(t.row(r));
    return out;
}

namespace
{

// The writer's temporary files: this prefix and six letters chosen by QTemporaryFile.
const QString tempPrefix = QStringLiteral(".scores1.dat.");

// Through a link, the file it points to: that is what a write replaces, and where it works.
QString targetOf(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

bool failureTold = false;

// Tells the first failure of a run on standard error; a child answers several times a minute and
// the game goes on without saving, so once is enough.
bool cannotSave(const QString& target, const QString& reason)
{
    if (!failureTold) {
        failureTold = true;
        std::fprintf(stderr, "tovirk: kan de scores niet bewaren in %s: %s\n", qPrintable(target),
                     qPrintable(reason));
    }
    return false;
}

QString systemError(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

// False, with errno saying why, when the disk takes less than all of it.
bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

// Errors are left alone: the new file is in place already, and some file systems cannot sync a folder.
void syncFolder(const QString& dir)
{
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

void forgetToldFailure()
{
    failureTold = false;
}

bool write(const QString& path, const ScoreTable& t)
{
    const QString target = targetOf(path);
    const QString dir = QFileInfo(target).absolutePath();
    std::error_code made;
    std::filesystem::create_directories(QFile::encodeName(dir).toStdString(), made);
    if (made) return cannotSave(target, systemError(made.value()));

    // A temporary file beside the old one, renamed over it once complete: a failed write leaves
    // the old file whole. Its data is synced before the rename and the folder after it, so that a
    // power cut leaves the old table or the new one: without that, only ext4 in its default mode
    // writes the data before the rename, and other file systems may leave an empty file. Where the
    // file system allows, QTemporaryFile gives the file no name until fileName() is asked for, so
    // it is asked only for the rename: a kill while writing leaves nothing behind. Written with
    // write(2) itself, so that a short write (disk full) shows with its reason; QSaveFile in Qt 6.4
    // commits even after a failed flush.
    QTemporaryFile tmp(dir + QLatin1Char('/') + tempPrefix + QStringLiteral("XXXXXX"));
    if (!tmp.open()) return cannotSave(target, tmp.errorString());
    const QFile::Permissions keep = QFileInfo::exists(target) ? QFile::permissions(target)
                                                              : QFile::ReadOwner | QFile::WriteOwner |
                                                                    QFile::ReadGroup | QFile::ReadOther;
    tmp.setPermissions(keep);
    const QByteArray bytes = serialise(t);
    if (!writeAll(tmp.handle(), bytes) || ::fsync(tmp.handle()) != 0)
        return cannotSave(target, systemError(errno));
    tmp.close();
    // POSIX rename replaces the old file in one step (QFile::rename would refuse an existing target).
    if (::rename(QFile::encodeName(tmp.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return cannotSave(target, systemError(errno));
    tmp.setAutoRemove(false);
    syncFolder(dir);
    return true;
}

int removeLeftovers(const QString& scoreFilePath)
{
    static const QRegularExpression ours(QLatin1Char('^') + QRegularExpression::escape(tempPrefix) +
                                         QStringLiteral("[A-Za-z]{6}$"));
    const QDir dir(QFileInfo(targetOf(scoreFilePath)).absolutePath());
    int removed = 0;
    for (const QString& name :
         dir.entryList({tempPrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        if (ours.match(name).hasMatch() && QFile::remove(dir.filePath(name))) ++removed;
    return removed;
}

} // namespace scorefile
