// Start-up probe: how long from the splash timer's tick until the main screen is up with its name
// prompt, and how much resident memory the program holds then. "floor" measures a minimal Qt
// Widgets program showing one maximised window with one picture, for comparison.
//
// Usage: startup_probe tovirk|stil|floor|floor-prompt|splash <program folder>
// "tovirk" and "stil" tick once the splash has been up a while and the audio device (in "tovirk")
// has opened and loaded its SoundFont, as three seconds of splash leave it in the program.
// "floor-prompt" is the floor with a name prompt over its window, the two windows Tovirk shows.
// "stil" is Tovirk without its audio stack (a player that only keeps its state), to tell the
// screens' share from the audio device's and the SoundFont's.
// Prints: <milliseconds> <resident kB>
//
// "splash" starts as the program does (main.cpp) and measures from the process start to the
// splash's first frame; its floor is startup_floor. Prints what FirstFrame.h prints.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "FirstFrame.h"
#include "app/DesktopSession.h"
#include "app/Tovirk.h"
#include "app/frmIntro.h"
#include "media/AudioDevice.h"
#include "platform/MusicPlayer.h"
#include "platform/WavPlayer.h"
#include "ui/Desktop.h"

namespace
{
class SilentMusicPlayer : public MusicPlayer
{
public:
    void setFileName(const QString&) override {}
    int playState() const override { return m_state; }
    void setPlayCount(int) override {}
    void play() override { m_state = Playing; }
    void stop() override { m_state = Stopped; }

private:
    int m_state = Stopped;
};
class SilentWavPlayer : public WavPlayer
{
public:
    void playSync(const QByteArray&) override {}
};

long residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}
} // namespace

// As main.cpp, up to the splash's first frame; what the program starts after it finishes before
// the probe ends, unmeasured.
int splash(int argc, char** argv)
{
    QApplication app(argc, argv);
    firstframe::Watch watch([] { QCoreApplication::quit(); });
    desktop::identify();
    desktop::prepare(app);
    const QString folder = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    QDir::setCurrent(folder);
    Tovirk::Services d;
    d.folders = Folders{folder, folder};
    Tovirk tovirk(d);
    tovirk.start();
    return QApplication::exec();
}

int main(int argc, char** argv)
{
    if (argc > 2 && qstrcmp(argv[1], "splash") == 0) return splash(argc, argv);
    QApplication app(argc, argv);
    desktop::prepare(app);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("tovirk");
    const QString folder =
        QDir(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QCoreApplication::applicationDirPath())
            .absolutePath();
    QDir::setCurrent(folder);
    QElapsedTimer clock;
    qint64 ms = -1;
    long kb = -1;

    if (mode.startsWith(QLatin1String("floor"))) {
        QWidget w;
        auto* picture = new QLabel(&w);
        clock.start();
        picture->setPixmap(QPixmap(folder + QStringLiteral("/Beeld/vogelA1.jpg")));
        picture->setScaledContents(true);
        picture->setGeometry(0, 0, 801, 561);
        desktop::showMaximised(&w);
        if (mode == QLatin1String("floor-prompt")) {
            QInputDialog prompt(&w);
            prompt.setLabelText(QStringLiteral("Naam ?"));
            prompt.show();
            while (!prompt.windowHandle() || !prompt.windowHandle()->isExposed() ||
                   !w.windowHandle()->isExposed())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCoreApplication::processEvents();
            ms = clock.elapsed();
            kb = residentKb();
        } else {
            while (!w.windowHandle() || !w.windowHandle()->isExposed())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCoreApplication::processEvents();
            ms = clock.elapsed();
            kb = residentKb();
        }
    } else {
        Tovirk::Services d;
        d.folders = Folders{folder, folder};
        SilentMusicPlayer musicPlayer;
        SilentWavPlayer wav;
        if (mode == QLatin1String("stil")) {
            d.musicPlayer = &musicPlayer;
            d.wav = &wav;
        }
        Tovirk tovirk(d);
        tovirk.start();
        // The tick comes three seconds after the splash: by then its first frame is long in and
        // what starts after that frame (the audio device, the SoundFont) has ended.
        tovirk.intro()->Timer1.stop();
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (mode == QLatin1String("tovirk")) AudioDevice::instance().waitUntilLoaded();
        // Answer the name prompt the moment it is up, and read the figures then.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
                prompt && prompt->isVisible() && ms < 0) {
                QCoreApplication::processEvents();
                ms = clock.elapsed();
                kb = residentKb();
                prompt->reject();
            }
        });
        poll.start(1);
        clock.start();
        tovirk.startUp(); // the splash timer's tick
        poll.stop();
    }
    std::printf("%lld %ld\n", static_cast<long long>(ms), kb);
    return 0;
}
