#include "scores/ScoreScreens.h"

#include "platform/Desktop.h"
#include "scores/frmEinde.h"
#include "scores/frmScores1.h"

ScoreScreens::ScoreScreens(const Folders& folders, std::function<void()> endProgram)
    : m_folders(folders), m_endProgram(std::move(endProgram))
{
}

ScoreScreens::~ScoreScreens()
{
    delete m_scores1.data();
    delete m_einde.data();
}

frmScores1& ScoreScreens::scores1()
{
    if (!m_scores1) {
        m_scores1 = new frmScores1(m_folders);
        QObject::connect(m_scores1, &frmScores1::sluiten, m_scores1, [this] {
            showEinde();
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

frmEinde& ScoreScreens::einde()
{
    if (!m_einde) {
        m_einde = new frmEinde(m_folders, m_endProgram);
        m_einde->Form_Load(m_spelerNaam);
    }
    return *m_einde;
}

bool ScoreScreens::eindeLoaded() const
{
    return !m_einde.isNull();
}

void ScoreScreens::showScores1()
{
    frmScores1& f = scores1();
    desktop::centre(&f);
    f.show();
    f.activateWindow();
}

void ScoreScreens::showEinde()
{
    frmEinde& f = einde();
    desktop::showMaximised(&f);
    f.activateWindow();
}

void ScoreScreens::unloadScores1()
{
    if (!m_scores1) return;
    frmScores1* f = m_scores1;
    m_scores1 = nullptr;
    f->hide();
    f->deleteLater();
}
