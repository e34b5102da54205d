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

    // Score file into ScoreTabel, then its ten lines into the top-10 screen's list (loading that
    // screen hidden the first time).
    void LeesScores();
    // Enters the running score (lblScore's caption) for SpelerNaam, who becomes "vriendje" when empty.
    void VoegScoreIn(const QString& lblScoreCaption, int niveau);
    // ScoreTabel into the score file, replacing it whole or not at all.
    void SchrijfScores();
    // What follows every answer: LeesScores, VoegScoreIn, SchrijfScores, LeesScores.
    void cycle(const QString& lblScoreCaption, int niveau);

    // The number at the start of a caption ("12" → 12, "" → 0), as a label's text is read as a value.
    static double waarde(const QString& caption);

private:
    Folders m_folders;
    ScoreScreens& m_screens;
};
