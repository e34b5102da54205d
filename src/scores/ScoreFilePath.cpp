#include "Folders.h"
#include "ScoreFile.h"

QString scorefile::path(const Folders& f) { return f.programFile(QStringLiteral("Data"), QStringLiteral("scores1.dat")); }
