#pragma once
// The program as a whole: the services, the splash, the start-up sequence and the ways between
// the screens.
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "app/frmIntro.h"
#include "exercises/frmTovirk.h"
#include "media/AnimGifPlayer.h"
#include "platform/Folders.h"

class Dialogs;
class LinkOpener;
class MusicPlayer;
class RandomSource;
class ScoreKeeper;
class ScoreScreens;
class WavPlayer;
class frmMuziek;

class QApplication;
class Tovirk;

// The whole program on an application object made by the caller: what main() runs. watch, when
// given, sees the program before it starts (a test program that tells what it shows).
int runTovirk(QApplication& app, const std::function<void(Tovirk&)>& watch = {});

class Tovirk : public QObject
{
    Q_OBJECT
public:
    // The platform services; any left null gets the real one.
    struct Diensten {
        Folders folders;
        Dialogs* dialogs = nullptr;
        RandomSource* random = nullptr;
        LinkOpener* links = nullptr;
        MusicPlayer* muziek = nullptr;
        WavPlayer* wav = nullptr;
        std::function<void()> stoppen; // ends the program; default: leave the event loop
    };

    Tovirk();
    explicit Tovirk(Diensten diensten);
    ~Tovirk() override;

    // Shows the splash; its timer runs the start-up sequence three seconds later. The real audio
    // device starts opening once the splash is on screen.
    void start();
    // The start-up sequence: music, main screen, the name prompt, the splash closed.
    void Opstarten();

    // Navigation from the main screen.
    void imgInfo_Click();
    void imgHelp_Click();

    // The player's name, known once the name prompt is answered.
    const QString& SpelerNaam() const { return m_spelerNaam; }

    frmIntro* intro() const { return m_intro; }
    frmTovirk* hoofd() const { return m_hoofd; }
    frmMuziek* muziekHost() const { return m_muziek.get(); }
    ScoreScreens& scoreSchermen() { return *m_schermen; }
    AnimGifPlayer* animatie() const { return m_anim; }

private:
    Folders m_folders;
    std::unique_ptr<Dialogs> m_eigenDialogs;
    std::unique_ptr<RandomSource> m_eigenRandom;
    std::unique_ptr<LinkOpener> m_eigenLinks;
    std::unique_ptr<MusicPlayer> m_eigenMuziek;
    std::unique_ptr<WavPlayer> m_eigenWav;
    Dialogs* m_dialogs;
    RandomSource* m_random;
    LinkOpener* m_links;
    MusicPlayer* m_speler;
    WavPlayer* m_wav;

    std::unique_ptr<ScoreScreens> m_schermen;
    std::unique_ptr<ScoreKeeper> m_scores;
    std::unique_ptr<frmMuziek> m_muziek;
    QPointer<frmIntro> m_intro;
    QPointer<frmTovirk> m_hoofd;
    QPointer<AnimGifPlayer> m_anim;
    QString m_spelerNaam;
    bool m_opgestart = false;
};
