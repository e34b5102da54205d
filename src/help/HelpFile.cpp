#include "help/HelpFile.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

namespace help
{

QString decodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError()) return QString::fromLatin1(bytes);
    return text;
}

QStringList splitLines(const QString& text, int maxLines)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size() && lines.size() < maxLines) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        if (end < 0) end = text.size();
        qsizetype stop = end;
        if (stop > start && text.at(stop - 1) == QLatin1Char('\r')) --stop;
        lines.append(text.mid(start, stop - start));
        start = next;
    }
    return lines;
}

namespace
{

// Cuts an overlong line back to a character boundary, so the cut alone cannot turn a valid
// UTF-8 file into "not UTF-8". next is the byte that follows the line's bytes in the file.
void cutAtCharBoundary(QByteArray& line, qsizetype limit, const QByteArray& next)
{
    const auto continues = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    qsizetype n = std::min(line.size(), limit);
    char after = n < line.size() ? line.at(n) : (next.isEmpty() ? '\0' : next.at(0));
    while (n > 0 && continues(after)) {
        --n;
        after = line.at(n);
    }
    line.truncate(n);
}

} // namespace

std::optional<QStringList> readHelpFile(const QString& path, int maxLines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;

    // Only the lines that will be shown are read, each at most MaxLineBytes long, so a huge
    // or binary file costs no more memory than a full help text.
    QByteArray bytes;
    int count = 0;
    while (count < maxLines && !file.atEnd()) {
        QByteArray line = file.readLine(MaxLineBytes + 1);
        if (line.isEmpty() && file.error() != QFileDevice::NoError) return std::nullopt;
        if (!line.endsWith('\n')) {
            if (!file.atEnd()) {
                // An overlong line: keep its start, skip the rest up to its line end.
                cutAtCharBoundary(line, MaxLineBytes, file.peek(1));
                char c = 0;
                while (file.getChar(&c) && c != '\n') {
                }
            }
            line.append('\n');
        }
        bytes.append(line);
        ++count;
    }
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return splitLines(decodeText(bytes), maxLines);
}

} // namespace help
