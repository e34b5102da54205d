#include "scores/ScoreKeeper.h"

#include "platform/Algemeen.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreScreens.h"
#include "scores/frmScores1.h"

#include <QListWidget>
#include <QRegularExpression>

ScoreKeeper::ScoreKeeper(const Folders& folders, ScoreScreens& screens)
    : m_folders(folders), m_screens(screens)
{
}

void ScoreKeeper::LeesScores()
{
    // The first read of a run, which loads the top-10 screen, clears away the temporary files of
    // writes that were cut short in earlier runs.
    if (!m_screens.scores1Loaded()) scorefile::removeLeftovers(scorefile::path(m_folders));
    QListWidget* list = m_screens.scores1().lstScores;
    list->clear();
    scorefile::read(scorefile::path(m_folders), ScoreTabel);
    list->addItems(ScoreTabel.lines());
}

void ScoreKeeper::VoegScoreIn(const QString& lblScoreCaption, int niveau)
{
    ScoreTabel.voegScoreIn(SpelerNaam, waarde(lblScoreCaption), niveau);
}

void ScoreKeeper::SchrijfScores()
{
    scorefile::write(scorefile::path(m_folders), ScoreTabel);
}

void ScoreKeeper::cycle(const QString& lblScoreCaption, int niveau)
{
    LeesScores();
    VoegScoreIn(lblScoreCaption, niveau);
    SchrijfScores();
    LeesScores();
}

double ScoreKeeper::waarde(const QString& caption)
{
    static const QRegularExpression leading(QStringLiteral("^\\s*([-+]?(?:\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch m = leading.match(caption);
    return m.hasMatch() ? m.captured(1).toDouble() : 0;
}
