#include "app/Tovirk.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QIcon>
#include <QLineEdit>
#include <QSettings>

#include <cstdio>

#include "app/ClosingRoutine.h"
#include "app/DesktopSession.h"
#include "app/StopSignals.h"
#include "app/frmGebruik.h"
#include "app/frmIntro.h"
#include "classroom/ClassChildHistory.h"
#include "classroom/ClassPage.h"
#include "classroom/ClassSender.h"
#include "classroom/ClassView.h"
#include "exercises/frmTovirk.h"
#include "help/frmHelp.h"
#include "history/AnswerStore.h"
#include "history/ChildPractice.h"
#include "history/ParentView.h"
#include "media/AnimGifPlayer.h"
#include "media/AudioDevice.h"
#include "media/Geluid.h"
#include "media/Muziek.h"
#include "media/SdlMusicPlayer.h"
#include "media/SdlWavPlayer.h"
#include "media/frmMuziek.h"
#include "platform/Algemeen.h"
#include "platform/Dialogs.h"
#include "platform/LinkOpener.h"
#include "platform/RandomSource.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreKeeper.h"
#include "scores/ScoreScreens.h"
#include "scores/frmEinde.h"
#include "speech/EspeakSpeaker.h"
#include "speech/SpeakingDialogs.h"
#include "switching/SwitchSettingsPage.h"
#include "ui/Desktop.h"
#include "ui/ImageControl.h"
#include "ui/PictureFile.h"

namespace
{
const QString NameTitle = QStringLiteral("JE NAAM IS ...");

QString namePrompt()
{
    return QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)") + QStringLiteral("\r\n\r\n") +
           QStringLiteral("Gebruik in dit scherm even de knop 'HELP'") + QStringLiteral("\r\n") +
           QStringLiteral("voor iets meer uitleg bij dit programma.");
}

// The audio device and the voice start loading once the splash is painted, or after this long.
constexpr int LoadAheadAtLatestMs = 500;

// The choices kept between runs: "voorlezen" and "toetsen op scherm", switched once by a parent or
// child; switch scanning, chosen by a parent in the parents' view.
const QString SpeechKey = QStringLiteral("voorlezen");
const QString KeypadKey = QStringLiteral("toetsen");

QSettings choices()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tovirk"),
                     QStringLiteral("tovirk"));
}

template <typename T, typename Own> T* givenOrOwn(T* given, std::unique_ptr<T>& own)
{
    if (given) return given;
    own = std::make_unique<Own>();
    return own.get();
}
} // namespace

int runTovirk(QApplication& app, const std::function<void(Tovirk&)>& watch)
{
    desktop::identify();
    // A kill, Ctrl+C or a closed terminal ends the program as its own end does: every event loop
    // is left (a modal box's too), and what is destroyed on the way out closes the audio device.
    StopSignals stop;
    QObject::connect(&stop, &StopSignals::received, &app, [] { QCoreApplication::exit(0); });
    desktop::prepare(app);
    desktop::followSession(app);
    Tovirk tovirk;
    if (watch) watch(tovirk);
    tovirk.start();
    return QApplication::exec();
}

Tovirk::Tovirk() : Tovirk(Services{}) {}

Tovirk::Tovirk(Services d)
    : m_folders(d.folders), m_dialogs(givenOrOwn<Dialogs, QtDialogs>(d.dialogs, m_ownDialogs)),
      m_random(givenOrOwn<RandomSource, ClockRandom>(d.random, m_ownRandom)),
      m_links(givenOrOwn<LinkOpener, DesktopLinkOpener>(d.links, m_ownLinks)),
      m_musicPlayer(givenOrOwn<MusicPlayer, SdlMusicPlayer>(d.musicPlayer, m_ownMusicPlayer)),
      m_wav(givenOrOwn<WavPlayer, SdlWavPlayer>(d.wav, m_ownWavPlayer)), m_scanClock(d.scanClock),
      m_speakingDialogs(std::make_unique<SpeakingDialogs>(*m_dialogs, m_narrator)),
      m_scoreScreens(std::make_unique<ScoreScreens>(m_folders, d.endProgram)),
      m_scores(std::make_unique<ScoreKeeper>(m_folders, *m_scoreScreens))
{
    m_narrator.setEnabled(choices().value(SpeechKey, true).toBool());
    if (d.speaker) m_narrator.setSpeaker(d.speaker);
    // The goodbye screen ends the program after three and a half seconds: the voice thanks the child
    // by name and says the screen's last words, which fit in that time; its whole text would be cut
    // off halfway.
    m_scoreScreens->setGoodbyeShown(
        [this] { m_narrator.goodbye(frmEinde::thanksText(), m_playerName, frmEinde::farewellText()); });
}

Tovirk::~Tovirk()
{
    delete m_mainScreen;
    delete m_intro;
}

void Tovirk::start()
{
    // The title bars and the task bar show the program's own icon.
    frmGebruik::initResources();
    QApplication::setWindowIcon(QIcon(picturefile::read(QStringLiteral(":/info/tovirk.png"))));

    m_intro = new frmIntro;
    m_intro->setAttribute(Qt::WA_DeleteOnClose);
    connect(&m_intro->Timer1, &QTimer::timeout, this, &Tovirk::startUp);
    desktop::centre(m_intro);
    // Opening the audio device waits on SDL and the sound server, which the splash does not
    // need: it starts once the splash is on screen, and the start-up sequence's music waits for
    // it if it has not ended by then. A splash that is never painted (a compositor that keeps it
    // out of sight) holds nothing up: a timer starts it all the same.
    connect(m_intro, &frmIntro::firstFrameShown, this, &Tovirk::loadAhead);
    QTimer::singleShot(LoadAheadAtLatestMs, this, &Tovirk::loadAhead);
    m_intro->show();
}

void Tovirk::loadAhead()
{
    if (m_loadingAhead || (!m_ownMusicPlayer && !m_ownWavPlayer)) return;
    m_loadingAhead = true;
    AudioDevice::openAhead();
    // The voice loads on a thread of its own and plays on the same device.
    if (m_ownSpeaker || m_narrator.isAvailable()) return;
    m_ownSpeaker = std::make_unique<EspeakSpeaker>();
    m_narrator.setSpeaker(m_ownSpeaker.get());
    m_narrator.setMusicVolume([](int percent) { AudioDevice::instance().setMusicVolume(percent); });
}

void Tovirk::startUp()
{
    // Once per run: the name prompt below keeps the event loop turning.
    if (m_started) return;
    m_started = true;
    if (m_intro) m_intro->Timer1.stop();

    m_scores->cleanUp();
    // The history of answers lies beside the score file, wherever that one goes.
    m_answers = std::make_shared<AnswerStore>(AnswerStore::pathBeside(scorefile::path(m_folders)));
    m_practice = std::make_unique<ChildPractice>(m_answers.get(), *m_random);
    startSending(ClassSettings::read(choices()));

    // 1-2: the hidden music host, whose Form_Load starts the music, and the start sequence once more.
    m_musicHost = std::make_unique<frmMuziek>(*m_musicPlayer, m_folders);
    m_musicHost->Form_Load();
    Muziek::StartReeks(*m_musicHost);

    // 3: the main screen, loaded (reset) before it shows, maximised in front of the splash.
    MainScreenServices d;
    d.folders = m_folders;
    d.dialogs = m_speakingDialogs.get();
    d.random = m_random;
    d.wavPlayer = m_wav;
    d.readSound = [this](const QString& name) { return LeesGeluid(m_folders, name); };
    d.loadAnimGif = [this](const QString& path) {
        if (m_anim) m_anim->LaadAnimGif(QDir(m_folders.current()).filePath(path));
    };
    d.scoreCycle = [this](int points, int level) { m_scores->cycle(m_playerName, points, level); };
    d.info = [this] { imgInfo_Click(); };
    d.help = [this] { imgHelp_Click(); };
    d.bareSurfaceClick = [] { frmHelp::closeAll(); };
    d.closeProgram = [this] {
        if (!m_mainScreen || Dialogs::boxIsUp(m_mainScreen)) return;
        // The closing question always ends the program: the exercise's clock stops for good.
        m_mainScreen->session.stopClock();
        closeProgram(m_mainScreen, *m_speakingDialogs, *m_scoreScreens, [] { frmHelp::closeAll(); });
    };
    d.musicOnOff = [this] { Muziek::MuziekAanUit(*m_musicHost); };
    d.chooseMusic = [this] { Muziek::KiesMuziek(*m_musicHost); };
    d.musicOption = [this](int number) { m_musicHost->txtMuziek->setText(QString::number(number)); };
    d.scanClock = m_scanClock;

    // The animation player works on the main screen's picture members, so it exists before the
    // screen's first reset asks for it; it is created with the screen and dies with it.
    m_mainScreen = new frmTovirk(d, nullptr, [this](frmTovirk* screen) {
        m_anim = new AnimGifPlayer(screen->imgAnimGif0, *m_dialogs, screen);
        m_anim->setParent(screen);
    });
    m_mainScreen->setAttribute(Qt::WA_DeleteOnClose);
    readAloud(*m_mainScreen);
    m_mainScreen->keypadCheck->setChecked(choices().value(KeypadKey, false).toBool());
    connect(m_mainScreen->keypadCheck, &QCheckBox::clicked, this,
            [](bool on) { choices().setValue(KeypadKey, on); });
    m_mainScreen->setScanSettings(scanSettings());
    // Each answer is kept as it is judged, before its sound and its box, and the child's practice
    // learns from it; with "op maat" on, the practice chooses each next exercise.
    connect(&m_mainScreen->session, &ExerciseSession::answered, this, [this](const Answer& a) {
        if (!m_mainScreen) return;
        const int position = m_mainScreen->session.series.AantalGemaakt();
        const bool kept = m_answers->record(m_playerName, a, position);
        if (kept && m_classSender) m_classSender->poke();
        m_practice->answered(a, kept);
    });
    m_mainScreen->session.setChooser([this](const Settings& now) { return m_practice->chooseHighest(now); });
    desktop::showMaximised(m_mainScreen);
    m_mainScreen->raise();
    desktop::activate(m_mainScreen);
    // A compositor floats the fixed-size splash in front of the main screen, and no program can
    // lower a window there: out of sight now, closed at the usual moment (6).
    if (desktop::onWayland() && m_intro) m_intro->hide();

    // 4-5: the name.
    const QString name = m_speakingDialogs->input(m_mainScreen, NameTitle, namePrompt());
    m_playerName = nameOrDefault(name);
    m_scoreScreens->setPlayerName(m_playerName);
    m_practice->setChild(m_playerName);

    // 6: the splash is done.
    if (m_intro) desktop::closeWindow(m_intro);
}

void Tovirk::readAloud(frmTovirk& screen)
{
    m_narrator.follow(screen.session);
    connect(&screen, &frmTovirk::characterTyped, &m_narrator, &Narrator::typed);
    connect(&screen, &frmTovirk::gridClicked, &m_narrator, &Narrator::repeatSequence);
    connect(&screen, &frmTovirk::highlighted, &m_narrator, &Narrator::highlighted);
    // The scan waits while the exercise, a box or a typed character is being read.
    connect(&m_narrator, &Narrator::readingChanged, screen.switchAccess, &SwitchAccess::setReading);
    screen.switchAccess->setReading(m_narrator.isReading());
    connect(&m_narrator, &Narrator::namingChanged, screen.switchAccess, &SwitchAccess::setNaming);
    // "voorlezen": off and greyed once the voice turns out to be missing; only a click of the child
    // or a parent is kept for the next run, not what the voice decides.
    QCheckBox* box = screen.readAloudCheck;
    box->setChecked(m_narrator.isEnabled() && m_narrator.isAvailable());
    box->setEnabled(m_narrator.isAvailable());
    connect(box, &QCheckBox::toggled, &m_narrator, &Narrator::setEnabled);
    connect(box, &QCheckBox::clicked, this, [](bool on) { choices().setValue(SpeechKey, on); });
    connect(&m_narrator, &Narrator::availabilityKnown, box, [box](bool available) {
        if (!available) box->setChecked(false);
        box->setEnabled(available);
    });
}

ScanSettings Tovirk::scanSettings()
{
    QString why;
    const ScanSettings s = scanning::read(choices(), &why);
    if (!why.isEmpty()) std::fprintf(stderr, "tovirk: %s\n", qPrintable(why));
    return s;
}

void Tovirk::chooseScanning(const ScanSettings& settings)
{
    QSettings c = choices();
    scanning::write(c, settings);
    if (m_mainScreen) m_mainScreen->setScanSettings(settings);
}

void Tovirk::startSending(const ClassSettings& settings)
{
    m_classSender.reset();
    if (m_practice) m_practice->setHistory({});
    m_classHistory.reset();
    // Without a service the network is never touched.
    if (settings.service.isEmpty() || !m_answers) return;
    m_classSender = std::make_shared<ClassSender>(m_answers->path(), settings);
    m_classSender->start();
    if (!settings.on() || !m_practice) return;
    // One child on every computer of the class: its practice learns from all its answers.
    m_classHistory = std::make_unique<ClassChildHistory>(settings, *m_answers);
    m_classHistory->arrived = [this] { m_practice->invalidate(); };
    m_practice->setHistory([this](const QString& child) { return m_classHistory->answersOf(child); });
}

std::shared_ptr<ClassSender> Tovirk::chooseClass(const ClassSettings& settings)
{
    QSettings c = choices();
    settings.write(c);
    c.sync();
    if (m_info) m_info->setClass(settings.on() ? settings.klas : QString());
    startSending(settings);
    // The open parents' view shows the class, or no longer, at once.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* view = qobject_cast<ParentView*>(w))
            view->replacePage(QStringLiteral("ClassView"), classView(settings, view));
    return m_classSender;
}

QWidget* Tovirk::classView(const ClassSettings& settings, QWidget* parent)
{
    // The class, read from its server, when this computer is in class mode.
    if (!settings.on()) return nullptr;
    // The boxes are the program's own, alive as long as the program.
    return new ClassView(settings, m_answers, std::shared_ptr<Dialogs>(std::shared_ptr<Dialogs>(), m_dialogs),
                         parent);
}

void Tovirk::imgInfo_Click()
{
    if (!m_mainScreen) return;
    // The countdown holds while the main screen is away; it goes on when the screen shows again.
    m_mainScreen->session.pauseClock();
    m_narrator.silence(); // the exercise it was reading leaves the screen
    auto* info = new frmGebruik(*m_links, m_mainScreen, m_answers);
    m_info = info;
    const ClassSettings classMode = ClassSettings::read(choices());
    if (classMode.on()) info->setClass(classMode.klas);
    // The switch's page: the main screen holds the settings as read at the start and chosen since.
    info->addParentPage([this](QWidget* parent) {
        return new SwitchSettingsPage(
            [this] { return m_mainScreen ? m_mainScreen->switchAccess->settings() : ScanSettings{}; },
            [this](const ScanSettings& s) { chooseScanning(s); }, parent);
    });
    info->addParentPage([this](QWidget* parent) -> QWidget* {
        return new ClassPage(
            ClassSettings::read(choices()), [this](const ClassSettings& s) { return chooseClass(s); },
            m_classSender, parent);
    });
    info->addParentPage(
        [this](QWidget* parent) { return classView(ClassSettings::read(choices()), parent); });
    desktop::showMaximised(info);
    m_mainScreen->hide();
}

void Tovirk::imgHelp_Click()
{
    // A window of the main screen's own, so a window manager keeps it in front of the main screen
    // also when the main screen is clicked. It takes the keyboard, so it can be closed from there.
    auto* help = new frmHelp(m_folders, m_mainScreen);
    help->show();
    desktop::activate(help);
}
