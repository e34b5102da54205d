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
#include "speech/Narrator.h"

class AnswerStore;
class ChildPractice;
class ClassChildHistory;
class ClassSender;
struct ClassSettings;
class Dialogs;
class LinkOpener;
class MusicPlayer;
class RandomSource;
class ScoreKeeper;
class ScoreScreens;
class Speaker;
class SpeakingDialogs;
class WavPlayer;
class frmGebruik;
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
    struct Services {
        Folders folders;
        Dialogs* dialogs = nullptr;
        RandomSource* random = nullptr;
        LinkOpener* links = nullptr;
        MusicPlayer* musicPlayer = nullptr;
        WavPlayer* wav = nullptr;
        // The voice. Left null, the program speaks through eSpeak NG when its audio is the real one,
        // and is silent otherwise.
        Speaker* speaker = nullptr;
        std::function<void()> endProgram; // ends the program; default: leave the event loop
        ScanClock* scanClock = nullptr;   // the switch scan's clock; null: the program's own
    };

    Tovirk();
    explicit Tovirk(Services services);
    ~Tovirk() override;

    // Shows the splash; its timer runs the start-up sequence three seconds later. The real audio
    // device starts opening once the splash is on screen.
    void start();
    // The start-up sequence: music, main screen, the name prompt, the splash closed.
    void startUp();

    // Navigation from the main screen.
    void imgInfo_Click();
    void imgHelp_Click();

    // The player's name, known once the name prompt is answered.
    const QString& SpelerNaam() const { return m_playerName; }

    frmIntro* intro() const { return m_intro; }
    frmTovirk* mainScreen() const { return m_mainScreen; }
    frmMuziek* musicHost() const { return m_musicHost.get(); }
    ScoreScreens& scoreScreens() { return *m_scoreScreens; }
    AnimGifPlayer* animation() const { return m_anim; }
    Narrator& narrator() { return m_narrator; }
    // Every answer of every child, for the parents; exists from the start-up sequence on.
    AnswerStore* answers() const { return m_answers.get(); }
    // The practice of the child playing, learnt from its answers.
    ChildPractice* practice() const { return m_practice.get(); }

private:
    // Opens the audio device and loads the voice on their own threads, once.
    void loadAhead();
    // The narrator follows the main screen's exercise, grid and typing, and its "voorlezen".
    void readAloud(frmTovirk& screen);
    // Switch scanning as kept in the settings file, read once at the start; one line on stderr for a
    // setting it does not know.
    static ScanSettings scanSettings();
    // A parent's choice in the parents' view: kept, and taken by the main screen at once.
    void chooseScanning(const ScanSettings& settings);
    // Class mode: the sender for the settings kept, or none; a parent's new choice kept and taken.
    void startSending(const ClassSettings& settings);
    std::shared_ptr<ClassSender> chooseClass(const ClassSettings& settings);
    // The parents' page of the class, or none when class mode is off.
    QWidget* classView(const ClassSettings& settings, QWidget* parent);

    Folders m_folders;
    std::unique_ptr<Dialogs> m_ownDialogs;
    std::unique_ptr<RandomSource> m_ownRandom;
    std::unique_ptr<LinkOpener> m_ownLinks;
    std::unique_ptr<MusicPlayer> m_ownMusicPlayer;
    std::unique_ptr<WavPlayer> m_ownWavPlayer;
    std::unique_ptr<Speaker> m_ownSpeaker;
    Dialogs* m_dialogs;
    RandomSource* m_random;
    LinkOpener* m_links;
    MusicPlayer* m_musicPlayer;
    WavPlayer* m_wav;

    ScanClock* m_scanClock;
    Narrator m_narrator;
    std::unique_ptr<SpeakingDialogs> m_speakingDialogs; // the boxes that are read aloud
    std::unique_ptr<ScoreScreens> m_scoreScreens;
    std::unique_ptr<ScoreKeeper> m_scores;
    std::shared_ptr<AnswerStore> m_answers; // shared with a parents' view that may outlive the screens
    std::unique_ptr<ChildPractice> m_practice;
    std::shared_ptr<ClassSender> m_classSender; // shared with the "Klas" tab showing its state
    std::unique_ptr<ClassChildHistory> m_classHistory;
    std::unique_ptr<frmMuziek> m_musicHost;
    QPointer<frmIntro> m_intro;
    QPointer<frmTovirk> m_mainScreen;
    QPointer<frmGebruik> m_info; // while it is open: its terms follow class mode

    QPointer<AnimGifPlayer> m_anim;
    QString m_playerName;
    bool m_started = false;
    bool m_loadingAhead = false;
};
