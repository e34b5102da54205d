#pragma once
// The main screen's copy of the top-10 and the routines that keep it and the score file in step.
#include "platform/Folders.h"
#include "scores/ScoreTable.h"

class ScoreScreens;

class ScoreKeeper
{
public:
    ScoreKeeper(const Folders& folders, ScoreScreens& screens);

    ScoreTable ScoreTabel;

    // Score file into ScoreTabel, then its ten lines handed to the top-10 screen (loading that
    // screen hidden the first time).
    void LeesScores();
    // Enters the running score for the player, whose name becomes "vriendje" when empty.
    void VoegScoreIn(QString& playerName, int points, int level);
    // Clears away the temporary files of writes that were cut short in earlier runs. Once, at start-up.
    void cleanUp();
    // ScoreTabel into the score file, replacing it whole or not at all.
    void SchrijfScores();
    // What follows every answer: LeesScores, VoegScoreIn, SchrijfScores, LeesScores.
    void cycle(QString& playerName, int points, int level);

private:
    Folders m_folders;
    ScoreScreens& m_screens;
};
