#pragma once
// Reading the help text: one display line per text line, empty lines kept.
#include <QByteArray>
#include <QStringList>

#include <optional>

namespace help
{

constexpr int MaxLines = 3000;
// A line longer than this (in bytes) is cut; nothing that long can be read on screen.
constexpr qsizetype MaxLineBytes = 64 * 1024;

// UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark dropped), Latin-1 otherwise,
// so an 8-bit file written elsewhere still reads.
QString decodeText(const QByteArray& bytes);

// Splits on LF, drops the CR of a CR LF; a final line end does not start another line.
// At most maxLines lines are returned.
QStringList splitLines(const QString& text, int maxLines = MaxLines);

// The first maxLines lines of the file, or nothing when it cannot be opened.
std::optional<QStringList> readHelpFile(const QString& path, int maxLines = MaxLines);

} // namespace help
