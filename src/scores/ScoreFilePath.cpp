/*
 * Works out the score file's path at each call, which may create and seed the user's copy.
 */
#include "platform/Folders.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreLocation.h"

QString scorefile::path(const Folders& f)
{
    return scorelocation::choose(f.programFile(QStringLiteral("Data"), QStringLiteral("scores1.dat")),
                                 scorelocation::userFolder());
}
