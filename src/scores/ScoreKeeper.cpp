/*
 * Moves the top-10 between the score file, the table in memory and the screen. The path is asked
 * for afresh each time, and the result of a write is not passed on.
 */
#include "scores/ScoreKeeper.h"

#include "scores/ScoreFile.h"
#include "scores/ScoreScreens.h"
#include "scores/frmScores1.h"

ScoreKeeper::ScoreKeeper(const Folders& folders, ScoreScreens& screens)
    : m_folders(folders), m_screens(screens)
{
}

void ScoreKeeper::LeesScores()
{
    frmScores1& screen = m_screens.scores1();
    scorefile::read(scorefile::path(m_folders), ScoreTabel);
    screen.showLines(ScoreTabel.lines());
}

void ScoreKeeper::VoegScoreIn(QString& playerName, int points, int level)
{
    ScoreTabel.VoegScoreIn(playerName, points, level);
}

void ScoreKeeper::cleanUp()
{
    scorefile::removeLeftovers(scorefile::path(m_folders));
}

void ScoreKeeper::SchrijfScores()
{
    scorefile::write(scorefile::path(m_folders), ScoreTabel);
}

void ScoreKeeper::cycle(QString& playerName, int points, int level)
{
    LeesScores();
    VoegScoreIn(playerName, points, level);
    SchrijfScores();
    // Entering a score shows nothing by itself; this second read hands the new lines to the
    // screen.
    LeesScores();
}
