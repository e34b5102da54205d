// Faults of the audio stack: silence, a player that still keeps its state, and one line on stderr
// naming the cause. Each case runs in a fresh process, since the device opens once per process.
#include "media/AudioDevice.h"
#include "media/MediaFixtures.h"
#include "media/SdlMusicPlayer.h"
#include "media/SdlWavPlayer.h"
#include "support/ChildProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace
{
// The child: plays the track twice and stops, then plays half a second of sound.
int child(const QString& soundFont, const QString& track)
{
    // Has to come before anything uses the device, which opens only once per process. An empty
    // path keeps the installed font.
    if (!soundFont.isEmpty()) AudioDevice::setSoundFontPath(soundFont);
    SdlMusicPlayer player;
    player.setFileName(track);
    player.play();
    const int first = player.playState();
    player.play();
    const int second = player.playState();
    player.stop();
    // The state after stop is checked here as well as printed: exit code 1 makes fault() fail
    // before it looks at the output.
    if (player.playState() != 0) return 1;
    QElapsedTimer clock;
    clock.start();
    SdlWavPlayer().playSync(fixtures::wav(22050, 1000, 1000));
    const qint64 waited = clock.elapsed();
    // Music asked for while the SoundFont loads keeps its state too.
    const bool synth = AudioDevice::instance().waitUntilLoaded();
    player.play();
    const int afterLoad = player.playState();
    player.stop();
    // The bools print as 0 or 1, the form QString::arg gives them in fault(). wavms stays last
    // because the parent takes everything after it as one number.
    std::printf("open=%d synth=%d play=%d%d%d stop=%d wavms=%lld\n", AudioDevice::instance().isOpen(), synth,
                first, second, afterLoad, player.playState(), waited);
    return 0;
}
} // namespace

// Each row is a pair of a fault and what the child should report about it. fault() passes the row
// to a new process, main hands the two arguments to child(), and the exit code, stdout and stderr
// come back for comparison.
class tst_AudioFaults : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // Returns the full path. The QFile closes on return, which flushes the bytes before a child
    // opens the file.
    QString file(const QString& name, const QByteArray& bytes)
    {
        QFile f(m_dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write");
        f.write(bytes);
        return f.fileName();
    }

private slots:
    void fault_data()
    {
        QTest::addColumn<QByteArray>("driver");
        QTest::addColumn<QString>("soundFont"); // empty: the installed one
        QTest::addColumn<QString>("track");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("synth");
        QTest::addColumn<QString>("cause"); // in the one stderr line; empty: no line at all

        const QString good = file(QStringLiteral("goed.mid"), fixtures::midi(8, 200));
        // SDL's dummy driver opens without sound hardware, so the device counts as open on any
        // machine.
        QTest::newRow("all well") << QByteArray("dummy") << QString() << good << true << true << QString();
        // No SDL driver has this name, so opening fails; synth is then expected false too,
        // although the font itself is fine.
        QTest::newRow("no audio device") << QByteArray("nosuchdriver") << QString() << good << false << false
                                         << QStringLiteral("no sound");
        QTest::newRow("no SoundFont") << QByteArray("dummy") << m_dir.filePath(QStringLiteral("weg.sf2"))
                                      << good << true << false << QStringLiteral("timgm6mb-soundfont");
        // Needs the installed font. Only its first 300000 bytes are copied, so the row tests
        // truncation only while the font is larger than that.
        QFile font(QString::fromLatin1(AudioDevice::defaultSoundFont));
        QVERIFY(font.open(QIODevice::ReadOnly));
        QTest::newRow("truncated SoundFont")
            << QByteArray("dummy") << file(QStringLiteral("kapot.sf2"), font.read(300000)) << good << true
            << false << QStringLiteral("kapot.sf2");
        // Starts with the right RIFF tag, so a look at the first four bytes alone would accept it.
        QTest::newRow("not a SoundFont")
            << QByteArray("dummy") << file(QStringLiteral("tekst.sf2"), "RIFF junk") << good << true << false
            << QStringLiteral("tekst.sf2");
        // Geluid is never created in m_dir, so this path cannot be opened. The synth still loads,
        // and the stderr line must hold the whole path.
        const QString missing = m_dir.filePath(QStringLiteral("Geluid/cooleys.mid"));
        QTest::newRow("missing track")
            << QByteArray("dummy") << QString() << missing << true << true << missing;
        QTest::newRow("damaged track") << QByteArray("dummy") << QString()
                                       << file(QStringLiteral("kapot.mid"), fixtures::midi(8, 200).left(30))
                                       << true << true << QStringLiteral("not a MIDI file");
    }

    void fault()
    {
        QFETCH(QByteArray, driver);
        QFETCH(QString, soundFont);
        QFETCH(QString, track);
        QFETCH(bool, open);
        QFETCH(bool, synth);
        QFETCH(QString, cause);

        // The order matches child()'s parameters, and an empty font path is still passed to keep
        // the count at two. The driver goes through the environment, where SDL looks for it when
        // audio starts.
        const childprocess::Result r = childprocess::run(
            {soundFont, track}, {{QStringLiteral("SDL_AUDIODRIVER"), QString::fromLatin1(driver)}});
        QVERIFY(r.finished && !r.crashed);
        QCOMPARE(r.exitCode, 0);
        const QString& out = r.out;
        const QStringList& err = r.errLines;

        // The state follows play and stop whatever sounds.
        QVERIFY2(out.contains(QStringLiteral("open=%1 synth=%2 play=222 stop=0").arg(open).arg(synth)),
                 qPrintable(out));
        if (!open) {
            // The sound lasts 22050 / 44100 s = 500 ms, so less than 400 shows that playSync
            // returned without sitting it out.
            const int waited = out.section(QStringLiteral("wavms="), 1).toInt();
            QVERIFY2(waited < 400, qPrintable(out)); // nothing to wait for
        }
        if (cause.isEmpty()) {
            QVERIFY2(err.isEmpty(), qPrintable(err.join(QLatin1Char('\n'))));
        } else {
            // The child calls play three times, yet the cause may be named only once.
            QCOMPARE(err.size(), 1);
            QVERIFY2(err[0].contains(cause), qPrintable(err[0]));
        }
    }
};

int main(int argc, char** argv)
{
    // Any argument count other than two ends with exit code 2, which fails the exit code check in
    // fault().
    return runTestOrChild<tst_AudioFaults>(
        argc, argv, [](const QStringList& args) { return args.size() == 2 ? child(args[0], args[1]) : 2; });
}

#include "tst_audio_faults.moc"
