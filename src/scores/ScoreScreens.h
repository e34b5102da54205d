#pragma once
// The one shared instance of the top-10 screen and of the goodbye screen, loaded on first use.
#include "platform/Folders.h"

#include <QPointer>
#include <functional>

class frmEinde;
class frmScores1;

class ScoreScreens
{
public:
    // endProgram: what the goodbye screen's timer does; empty means leaving the event loop.
    explicit ScoreScreens(const Folders& folders, std::function<void()> endProgram = {});
    ~ScoreScreens();
    ScoreScreens(const ScoreScreens&) = delete;
    ScoreScreens& operator=(const ScoreScreens&) = delete;

    // Created and loaded hidden (caption and ToonScores) the first time it is reached.
    frmScores1& scores1();
    bool scores1Loaded() const;
    // The name the goodbye screen thanks, handed over by the start-up once it is known.
    void setPlayerName(const QString& name) { m_playerName = name; }
    // Created and loaded (which starts its end timer) the first time it is reached.
    frmEinde& goodbye();
    bool goodbyeLoaded() const;

    // Runs each time the goodbye screen has been shown (the voice reads it).
    void setGoodbyeShown(std::function<void()> shown) { m_goodbyeShown = std::move(shown); }

    // Shown as ordinary windows: the top-10 centred, the goodbye screen maximised.
    void showScores1();
    void showGoodbye();
    // Hidden and deleted once control is back in the event loop (its own click may be running).
    void unloadScores1();

private:
    Folders m_folders;
    std::function<void()> m_endProgram;
    QString m_playerName;
    std::function<void()> m_goodbyeShown;
    QPointer<frmScores1> m_scores1;
    QPointer<frmEinde> m_goodbye;
};
