#pragma once
// The main screen: the grid, the settings panel, the icon bar and the exercise loop.
#include <QByteArray>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "exercises/ExerciseSession.h"
#include "exercises/Reeks.h"
#include "exercises/Series.h"
#include "exercises/Settings.h"
#include "exercises/SwitchAccess.h"
#include "platform/Folders.h"

class Dialogs;
class ScanClock;
class Keypad;
class RandomSource;
class WavPlayer;
class ImageControl;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

// What the main screen needs from the rest of the program. Every hook may be left empty.
struct MainScreenServices {
    Folders folders;
    Dialogs* dialogs = nullptr;
    RandomSource* random = nullptr;
    WavPlayer* wavPlayer = nullptr;
    std::function<QByteArray(const QString& name)> readSound;         // an answer sound by file name
    std::function<void(const QString& path)> loadAnimGif;             // the animated picture, current folder
    std::function<void(int points, int level)> scoreCycle;            // the top-10 after every answer
    std::function<void()> info, help, closeProgram, bareSurfaceClick; // icons and the bare surface
    std::function<void()> musicOnOff, chooseMusic;                    // music icon, chooser's O.K.
    std::function<void(int number)> musicOption;                      // a chooser option: its track
    ScanClock* scanClock = nullptr; // the switch scan's clock; null: the program's own
};

class frmTovirk : public QWidget
{
    Q_OBJECT
public:
    // beforeLoad runs once the controls exist, before the first load (the reset).
    explicit frmTovirk(MainScreenServices services, QWidget* parent = nullptr,
                       const std::function<void(frmTovirk*)>& beforeLoad = {});
    ~frmTovirk() override;

    // The load routine, which doubles as the reset of a series.
    void Form_Load();
    void VerbergOefening();
    void ToonScorebord();
    void VolgendeOefening();
    void MaakCijferReeks();
    void MaakLetterReeks();

    // Handlers (public so tests can drive them as a click or a tick would).
    void cmdStarten_Click();
    void cmdControleer_Click();
    void cmdOpnieuw_Click();
    void imgInstellen_Click();
    void cmdInstellen_Click();
    void imgMuziek2_Click();
    void cmdMuziekKeuze_Click();
    void tmrTijd2_Timer();
    void tmrTitel_Timer();

    // The running exercise: the series (Punten, AantalGemaakt, Niveau, FotoNummer), the sequence and
    // its expected answer, the countdown (TijdTeller, tmrTijd2). The screen only shows it.
    ExerciseSession session;
    QString TitelTekst;
    QByteArray GoedGeluid, FoutGeluid;

    // Controls, named as on the form. Pictures and labels live on the picture layer, behind every
    // box, button and frame.
    QWidget* pictureLayer = nullptr;
    QLabel *lblOpdracht, *lblOpdracht2;
    QPushButton *cmdStarten, *cmdControleer, *cmdOpnieuw;
    std::array<QLabel*, 9> lblLetter{};
    std::array<QLineEdit*, 9> txtOpdracht{};
    QLineEdit *txtAntwoord, *txtAantalOef, *txtAnimGif;
    QProgressBar* prgBar1;
    ImageControl *imgAnimGif0, *img01, *img02;
    QFrame *Line1, *Line2, *shp1;
    ImageControl *imgInfo, *imgMuziek, *imgMuziek2, *imgHelp, *imgInstellen, *imgSluiten;
    ImageControl *imgControle, *imgGoed, *imgFout;
    QLabel *lbl1, *lblScore, *lbl2, *lblMaxScore;
    QGroupBox *fraInstellen, *fraInstellen2, *fraInstellen3, *fraInstellen4, *fraMuziek;
    QRadioButton *opt1, *opt2, *opt5, *opt6, *opt7, *opt8, *opt9;
    QCheckBox* chkGeluid;
    QPushButton* cmdInstellen;
    QGroupBox* voiceFrame;
    QCheckBox* readAloudCheck; // reads the exercises and messages aloud; off and greyed without a voice
    QGroupBox* keypadFrame;
    QCheckBox* keypadCheck; // "toetsen op scherm": the keypad stands in the photograph's place
    Keypad* keypad;
    // Switch scanning over the keypad and the buttons, as a parent chose it.
    SwitchAccess* switchAccess = nullptr;
    void setScanSettings(const ScanSettings& settings);
    // The keypad is up (an exercise on screen, "toetsen op scherm" or switch scanning on).
    bool keypadShown() const;
    std::array<QRadioButton*, 7> optMuziek{};
    QPushButton* cmdMuziekKeuze;
    QTimer tmrTitel;
    QTimer& tmrTijd2; // the session's countdown timer

    // The settings panel as it stands now. Read when a setting takes effect: the kind and the clock
    // at each exercise and each check, the sounds at each check, the length and level at each reset.
    Settings settings() const;

    // The design area: the start picture's rectangle, 12015 x 8415 twips.
    static constexpr QSize designSize{801, 561};

signals:
    // A character appeared in the answer box as the child typed it.
    void characterTyped(const QString& character);
    // The grid was clicked while an exercise is up.
    void gridClicked();
    // The scan's frame came to these tiles or buttons (their texts): what may be said of them.
    void highlighted(const QStringList& labels);

protected:
    void showEvent(QShowEvent* e) override;
    // Draws the design scaled to the window and centred in it; the margins are bare surface.
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildScreen();
    void buildScoreBoard();
    void buildExercisePictures();
    void buildIconBar();
    void buildExerciseControls();
    void buildKeypad();
    void buildSettings();
    void buildMusicChooser();
    void connectControls();
    void showSequence();
    QString photoPath(int number) const;
    void focusAnswerBox();
    void showMessage(const QString& title, const QString& text, bool exclamation);
    void followTyping();
    void updateKeypad();
    void updateScanning();
    SwitchAccess::Groups scanStops() const;
    void updateExtraTime();
    void typeKey(const QString& key);
    bool eventFilter(QObject* watched, QEvent* e) override;

    MainScreenServices m_d;
    bool m_focusPending = false; // the answer box wants the focus once the screen is shown again
    bool m_closePending = false; // a window manager's close request is on its way to the closing routine
    QString m_answerText;        // the answer box before the last edit: what was typed is the difference
};
