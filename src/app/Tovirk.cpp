#include "app/Tovirk.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLineEdit>

#include "app/SluitRoutine.h"
#include "app/frmGebruik.h"
#include "app/frmIntro.h"
#include "exercises/frmTovirk.h"
#include "help/frmHelp.h"
#include "media/AnimGifPlayer.h"
#include "media/AudioDevice.h"
#include "media/Geluid.h"
#include "media/Muziek.h"
#include "media/SdlMusicPlayer.h"
#include "media/SdlWavPlayer.h"
#include "media/frmMuziek.h"
#include "platform/Algemeen.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/ImageControl.h"
#include "platform/LinkOpener.h"
#include "platform/RandomSource.h"
#include "platform/StopSignals.h"
#include "scores/ScoreKeeper.h"
#include "scores/ScoreScreens.h"

namespace
{
const QString NaamTitel = QStringLiteral("JE NAAM IS ...");

QString naamVraag()
{
    return QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)") + QStringLiteral("\r\n\r\n") +
           QStringLiteral("Gebruik in dit scherm even de knop 'HELP'") + QStringLiteral("\r\n") +
           QStringLiteral("voor iets meer uitleg bij dit programma.");
}

template <typename T, typename Eigen> T* ofEigen(T* gegeven, std::unique_ptr<T>& eigen)
{
    if (gegeven) return gegeven;
    eigen = std::make_unique<Eigen>();
    return eigen.get();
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

Tovirk::Tovirk() : Tovirk(Diensten{}) {}

Tovirk::Tovirk(Diensten d)
    : m_folders(d.folders), m_dialogs(ofEigen<Dialogs, QtDialogs>(d.dialogs, m_eigenDialogs)),
      m_random(ofEigen<RandomSource, ClockRandom>(d.random, m_eigenRandom)),
      m_links(ofEigen<LinkOpener, DesktopLinkOpener>(d.links, m_eigenLinks)),
      m_speler(ofEigen<MusicPlayer, SdlMusicPlayer>(d.muziek, m_eigenMuziek)),
      m_wav(ofEigen<WavPlayer, SdlWavPlayer>(d.wav, m_eigenWav)),
      m_schermen(std::make_unique<ScoreScreens>(m_folders, d.stoppen)),
      m_scores(std::make_unique<ScoreKeeper>(m_folders, *m_schermen))
{
}

Tovirk::~Tovirk()
{
    delete m_hoofd;
    delete m_intro;
}

void Tovirk::start()
{
    // The title bars and the task bar show the program's own icon.
    frmGebruik::initResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/info/tovirk.png")));

    m_intro = new frmIntro;
    m_intro->setAttribute(Qt::WA_DeleteOnClose);
    connect(&m_intro->Timer1, &QTimer::timeout, this, &Tovirk::Opstarten);
    desktop::centre(m_intro);
    // Opening the audio device waits on SDL and the sound server, which the splash does not
    // need: it starts once the splash is on screen, and the start-up sequence's music waits for
    // it if it has not ended by then.
    if (m_eigenMuziek || m_eigenWav)
        connect(m_intro, &frmIntro::eersteBeeld, this, [] { AudioDevice::openAhead(); });
    m_intro->show();
}

void Tovirk::Opstarten()
{
    // Once per run: the name prompt below keeps the event loop turning.
    if (m_opgestart) return;
    m_opgestart = true;
    if (m_intro) m_intro->Timer1.stop();

    m_scores->ruimOp();

    // 1-2: the hidden music host, whose load starts the music, and the start sequence once more.
    m_muziek = std::make_unique<frmMuziek>(*m_speler, m_folders);
    m_muziek->load();
    Muziek::StartReeks(*m_muziek);

    // 3: the main screen, loaded (reset) before it shows, maximised in front of the splash.
    TovirkDiensten d;
    d.folders = m_folders;
    d.dialogs = m_dialogs;
    d.random = m_random;
    d.wavPlayer = m_wav;
    d.leesGeluid = [this](const QString& naam) { return LeesGeluid(m_folders, naam); };
    d.laadAnimGif = [this](const QString& pad) {
        if (m_anim) m_anim->LaadAnimGif(QDir(m_folders.current()).filePath(pad));
    };
    d.scoreCyclus = [this](int punten, int niveau) { m_scores->cycle(m_spelerNaam, punten, niveau); };
    d.info = [this] { imgInfo_Click(); };
    d.help = [this] { imgHelp_Click(); };
    d.kaleKlik = [] { frmHelp::closeAll(); };
    d.sluiten = [this] {
        // The closing question always ends the program: the exercise's clock stops for good.
        if (m_hoofd) m_hoofd->session.stopClock();
        if (m_hoofd) SluitRoutine(m_hoofd, *m_dialogs, *m_schermen, [] { frmHelp::closeAll(); });
    };
    d.muziekAanUit = [this] { Muziek::MuziekAanUit(*m_muziek); };
    d.kiesMuziek = [this] { Muziek::KiesMuziek(*m_muziek); };
    d.muziekOptie = [this](int nummer) { m_muziek->txtMuziek->setText(QString::number(nummer)); };

    // The animation player works on the main screen's picture members, so it exists before the
    // screen's first reset asks for it; it is created with the screen and dies with it.
    m_hoofd = new frmTovirk(d, nullptr, [this](frmTovirk* scherm) {
        m_anim = new AnimGifPlayer(scherm->imgAnimGif0, *m_dialogs, scherm);
        m_anim->setParent(scherm);
    });
    m_hoofd->setAttribute(Qt::WA_DeleteOnClose);
    desktop::showMaximised(m_hoofd);
    m_hoofd->raise();
    m_hoofd->activateWindow();

    // 4-5: the name.
    const QString naam = m_dialogs->input(m_hoofd, NaamTitel, naamVraag());
    m_spelerNaam = SpelerNaamUit(naam);
    m_schermen->setSpelerNaam(m_spelerNaam);

    // 6: the splash is done.
    if (m_intro) m_intro->close();
}

void Tovirk::imgInfo_Click()
{
    if (!m_hoofd) return;
    // The countdown holds while the main screen is away; it goes on when the screen shows again.
    m_hoofd->session.pauseClock();
    auto* info = new frmGebruik(*m_links, m_hoofd);
    desktop::showMaximised(info);
    m_hoofd->hide();
}

void Tovirk::imgHelp_Click()
{
    // A window of the main screen's own, so a window manager keeps it in front of the main screen
    // also when the main screen is clicked. It takes the keyboard, so it can be closed from there.
    auto* help = new frmHelp(m_folders, m_hoofd);
    help->show();
    help->activateWindow();
}
