#pragma once
// The score file Data/scores1.dat: ten records `"name",score,level` with CR LF, in single-byte text
// (Latin-1). Reading never fails: it fills rows 1.. from the good records it finds and leaves the
// other rows as they were. Writing replaces the file in one step or not at all.
#include "scores/ScoreTable.h"

#include <QByteArray>
#include <QString>

class QIODevice;
struct Folders;

namespace scorefile
{

// A longer line cannot be a record we wrote from a typed name; it is skipped unread.
constexpr qint64 maxLineBytes = qint64(1) << 20;
// Reading gives up after this much input, so a huge junk file costs bounded time.
constexpr qint64 maxScanBytes = qint64(16) << 20;

// Fills rows 1, 2, ... of t from the good records of the file; returns how many (0 to 10).
int read(const QString& path, ScoreTable& t);
int read(QIODevice& in, ScoreTable& t);
// One line without its line end; false (and row untouched) when it is not text,number,number.
bool parseRecord(QByteArray line, ScoreRow& row);

// Writes rows 1 to 10 through a temporary file that reaches the disk before it is renamed over the
// old one, creating Data when missing. On failure the old file is left as it was and false is
// returned; the first failure of a run is told in one line on standard error, the game goes on.
bool write(const QString& path, const ScoreTable& t);
// Forgets that a failure was told, so the next one is told again (as in a new run).
void forgetToldFailure();
// Removes the temporary files that writes cut short (a kill, a power cut) left beside the score
// file - on file systems where they cannot stay unnamed, or from an earlier version - and nothing
// else; returns how many. One that cannot be removed stays, quietly.
int removeLeftovers(const QString& scoreFilePath);
QByteArray serialise(const ScoreTable& t);
QByteArray record(const ScoreRow& row);
// The name as the file holds it: Latin-1, a double quote turned into an apostrophe (the format has
// no escape), CR and LF into spaces, and every character Latin-1 lacks into "?".
QByteArray storedName(const QString& name);
// A number without quotes, without decimals when whole, with a period otherwise.
QByteArray number(double value);

// Data/scores1.dat beside the program, or the user's own copy when that folder may not be written.
QString path(const Folders& f);

} // namespace scorefile
