/*
 * Creates the two score screens on demand and moves the player from the top-10 to the goodbye
 * screen. The pointers clear themselves when a screen is deleted, so a null one means "load it
 * again".
 */
#include "scores/ScoreScreens.h"

#include "scores/frmEinde.h"
#include "scores/frmScores1.h"
#include "ui/Desktop.h"

ScoreScreens::ScoreScreens(const Folders& folders, std::function<void()> endProgram)
    : m_folders(folders), m_endProgram(std::move(endProgram))
{
}

ScoreScreens::~ScoreScreens()
{
    delete m_scores1.data();
    delete m_goodbye.data();
}

frmScores1& ScoreScreens::scores1()
{
    if (!m_scores1) {
        m_scores1 = new frmScores1(m_folders);
        QObject::connect(m_scores1, &frmScores1::closeRequested, m_scores1, [this] {
            // Goodbye comes first, so there is no moment without a window.
            showGoodbye();
            unloadScores1();
        });
        m_scores1->Form_Load();
    }
    return *m_scores1;
}

bool ScoreScreens::scores1Loaded() const
{
    return !m_scores1.isNull();
}

frmEinde& ScoreScreens::goodbye()
{
    if (!m_goodbye) {
        m_goodbye = new frmEinde(m_folders, m_endProgram);
        // The name is read only at this load, so setPlayerName must come before the first call.
        m_goodbye->Form_Load(m_playerName);
    }
    return *m_goodbye;
}

bool ScoreScreens::goodbyeLoaded() const
{
    return !m_goodbye.isNull();
}

void ScoreScreens::showScores1()
{
    frmScores1& f = scores1();
    desktop::centre(&f);
    f.show();
    desktop::activate(&f);
}

void ScoreScreens::showGoodbye()
{
    frmEinde& f = goodbye();
    desktop::showMaximised(&f);
    desktop::activate(&f);
    if (m_goodbyeShown) m_goodbyeShown();
}

void ScoreScreens::unloadScores1()
{
    if (!m_scores1) return;
    frmScores1* f = m_scores1;
    // Cleared before the delayed deletion, so that scores1 makes a new screen meanwhile instead of
    // returning the dying one.
    m_scores1 = nullptr;
    f->hide();
    f->deleteLater();
}
