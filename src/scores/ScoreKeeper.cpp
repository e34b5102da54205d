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
    frmScores1& scherm = m_screens.scores1();
    scorefile::read(scorefile::path(m_folders), ScoreTabel);
    scherm.toonLijnen(ScoreTabel.lines());
}

void ScoreKeeper::VoegScoreIn(QString& spelerNaam, int punten, int niveau)
{
    ScoreTabel.voegScoreIn(spelerNaam, punten, niveau);
}

void ScoreKeeper::ruimOp()
{
    scorefile::removeLeftovers(scorefile::path(m_folders));
}

void ScoreKeeper::SchrijfScores()
{
    scorefile::write(scorefile::path(m_folders), ScoreTabel);
}

void ScoreKeeper::cycle(QString& spelerNaam, int punten, int niveau)
{
    LeesScores();
    VoegScoreIn(spelerNaam, punten, niveau);
    SchrijfScores();
    LeesScores();
}
