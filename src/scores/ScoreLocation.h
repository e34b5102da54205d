#pragma once
// Where the top-10 is kept. Beside the program while its Data folder may be written (the build
// folder, an install in a home folder); otherwise, as in an install owned by root, in the player's
// own data folder, started from the table shipped beside the program.
#include <QString>

#include <functional>

namespace scorelocation
{

using IsWritable = std::function<bool(const QString& path)>;

// May the current user replace files at path (a folder or a file)? False on a read-only file
// system, for an immutable file, and for what the permission bits do not open to this user - also
// for root, who would pass every permission check and write into a package's folder.
bool writable(const QString& path);

// $XDG_DATA_HOME/tovirk/Data, i.e. ~/.local/share/tovirk/Data, whatever the organisation name.
QString userFolder();

// The score file to read and write, given the shipped one (<program>/Data/scores1.dat). The
// per-user copy is seeded from the shipped table the first time, which is then only read. When the
// per-user folder cannot be made, the shipped file is used as before.
QString choose(const QString& programFile, const QString& userFolder,
               const IsWritable& isWritable = writable);

} // namespace scorelocation
