// Music and answer sounds on the real audio stack, SDL's disk driver capturing what is played
// (raw signed 16-bit stereo at 44.1 kHz, paced in real time).
#include "media/AudioDevice.h"
#include "media/MediaFixtures.h"
#include "media/Muziek.h"
#include "media/SdlMusicPlayer.h"
#include "media/SdlWavPlayer.h"
#include "media/frmMuziek.h"
#include "support/DiskCapture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstring>

using namespace fixtures;

using diskcapture::listen;
using diskcapture::samples;

namespace
{
// Frames louder than the synth's dither.
int loudFrames(const QByteArray& pcm)
{
    const QList<qint16> s = samples(pcm);
    int n = 0;
    for (qsizetype i = 0; i + 1 < s.size(); i += 2)
        n += (qAbs(s[i]) > 64 || qAbs(s[i + 1]) > 64);
    return n;
}

int framesEqual(const QByteArray& pcm, qint16 left, qint16 right)
{
    const QList<qint16> s = samples(pcm);
    int n = 0;
    for (qsizetype i = 0; i + 1 < s.size(); i += 2)
        n += (s[i] == left && s[i + 1] == right);
    return n;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}
} // namespace

class tst_Audio : public QObject
{
    Q_OBJECT
    QTemporaryDir m_full;      // current folder with the start-up track and track 7
    QTemporaryDir m_onlySeven; // current folder with track 7 alone

private slots:
    void initTestCase()
    {
        QVERIFY(AudioDevice::instance().isOpen());
        QVERIFY(AudioDevice::instance().waitUntilLoaded());
        writeFile(m_full.filePath(QStringLiteral("Geluid/cooleys.mid")), midi(40, 150));
        writeFile(m_full.filePath(QStringLiteral("Geluid/pipeswed.mid")), midi(40, 150));
        writeFile(m_full.filePath(QStringLiteral("Geluid/kort.mid")), midi(1, 100));
        writeFile(m_onlySeven.filePath(QStringLiteral("Geluid/pipeswed.mid")), midi(40, 150));
    }

    void startSequencePlaysAndTheSwitchWorks()
    {
        SdlMusicPlayer player;
        frmMuziek host(player, Folders{QStringLiteral("/nonexistent"), m_full.path()});
        QCOMPARE(host.windowTitle(), QStringLiteral("MUZIEK"));
        QCOMPARE(host.txtMuziek->text(), QStringLiteral("7"));
        host.Form_Load();
        QCOMPARE(player.playState(), 2);
        QCOMPARE(player.fileName(), m_full.filePath(QStringLiteral("Geluid/cooleys.mid")));
        QCOMPARE(player.playCount(), 20);
        QVERIFY(loudFrames(listen(400)) > 8000);

        Muziek::MuziekAanUit(host);
        QCOMPARE(player.playState(), 0);
        const QByteArray quiet = listen(300, 150);
        QVERIFY(quiet.size() > 4 * 8000);
        QVERIFY(quiet.count('\0') == quiet.size()); // true silence, not a fading tail

        Muziek::MuziekAanUit(host);
        QCOMPARE(player.playState(), 2);
        QVERIFY(loudFrames(listen(400)) > 8000);

        // An answer sound leaves the music alone.
        SdlWavPlayer().playSync(wav(2205, 3000, 3000));
        QCOMPARE(player.playState(), 2);
        QVERIFY(loudFrames(listen(300)) > 8000);

        // Unload stops a playing player.
        host.close();
        QCOMPARE(player.playState(), 0);
        QVERIFY(loudFrames(listen(200, 150)) == 0);
    }

    void chooserWithoutChoicePlaysTrackSeven()
    {
        SdlMusicPlayer player;
        frmMuziek host(player, Folders{QStringLiteral("/nonexistent"), m_onlySeven.path()});
        host.Form_Load();
        // No start-up track here: silent, yet the player plays as far as the program can tell.
        QCOMPARE(player.playState(), 2);
        QCOMPARE(loudFrames(listen(300, 150)), 0);

        Muziek::KiesMuziek(host);
        QCOMPARE(player.fileName(), m_onlySeven.filePath(QStringLiteral("Geluid/pipeswed.mid")));
        QCOMPARE(player.playCount(), 20);
        QCOMPARE(player.playState(), 2);
        QVERIFY(loudFrames(listen(400)) > 8000);
        player.stop();
    }

    // Chooser tags to files; a number outside 1 to 8 keeps the track set before. Choosing also
    // switches music that was off back on.
    void chosenTrack_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("file");
        const QStringList files{"wilucome.mid", "ballet.mid",      "highreel.mid", "furelise2.mid",
                                "duits.mid",    "singingrain.mid", "pipeswed.mid", "cooleys.mid"};
        for (int i = 0; i < files.size(); ++i)
            QTest::newRow(qPrintable(files[i])) << QString::number(i + 1) << files[i];
        QTest::newRow("9 keeps the track") << QStringLiteral("9") << QStringLiteral("cooleys.mid");
        QTest::newRow("0 keeps the track") << QStringLiteral("0") << QStringLiteral("cooleys.mid");
    }

    void chosenTrack()
    {
        QFETCH(QString, choice);
        QFETCH(QString, file);
        SdlMusicPlayer player;
        frmMuziek host(player, Folders{QStringLiteral("/nonexistent"), m_onlySeven.path()});
        host.Form_Load();
        Muziek::MuziekAanUit(host);
        QCOMPARE(player.playState(), 0);
        host.txtMuziek->setText(choice);
        Muziek::KiesMuziek(host);
        QCOMPARE(player.fileName(), m_onlySeven.filePath(QStringLiteral("Geluid/") + file));
        QCOMPARE(player.playCount(), 20);
        QCOMPARE(player.playState(), 2);
        player.stop();
    }

    // After its last loop a track reports 0, so the switch starts it again.
    void finishedTrackStopsAndSwitchRestarts()
    {
        SdlMusicPlayer player;
        frmMuziek host(player, Folders{QStringLiteral("/nonexistent"), m_full.path()});
        player.setFileName(m_full.filePath(QStringLiteral("Geluid/kort.mid")));
        player.setPlayCount(2);
        player.play();
        QCOMPARE(player.playState(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(player.playState(), 0, 5000);
        Muziek::MuziekAanUit(host);
        QCOMPARE(player.playState(), 2);
        player.stop();
    }

    // The music's volume scales what the synth plays (the hook renders it, so SDL_mixer's own
    // music volume would not), and comes back.
    void musicVolumeScalesTheMusic()
    {
        QCOMPARE(AudioDevice::instance().startMusic(midi(40, 150), 20), AudioDevice::Start::Started);
        const auto loudness = [] {
            const QList<qint16> s = samples(listen(500, 60));
            double sum = 0;
            for (qint16 v : s)
                sum += double(v) * v;
            return s.isEmpty() ? 0 : std::sqrt(sum / double(s.size()));
        };
        const double full = loudness();
        AudioDevice::instance().setMusicVolume(25);
        const double lowered = loudness();
        AudioDevice::instance().setMusicVolume(100);
        const double back = loudness();
        AudioDevice::instance().stopMusic();
        QVERIFY2(full > 200, qPrintable(QString::number(full)));
        QVERIFY2(lowered < full * 0.4 && lowered > full * 0.1,
                 qPrintable(QStringLiteral("%1 -> %2").arg(full).arg(lowered)));
        QVERIFY2(back > full * 0.8, qPrintable(QStringLiteral("%1 -> %2").arg(full).arg(back)));
    }

    void answerSoundPlaysInFullBeforeReturning_data()
    {
        QTest::addColumn<QByteArray>("sound");
        QTest::addColumn<int>("frames"); // frames present, and so to be heard
        QTest::addColumn<qint16>("left");
        QTest::addColumn<qint16>("right");
        QTest::newRow("honest header, 300 ms")
            << wav(13230, 12000, -12000) << 13230 << qint16(12000) << qint16(-12000);
        // Declares 4 GB of samples in a 4 GB file; 100 ms are there.
        QTest::newRow("lying header")
            << wav(4410, 7000, -7000, 0xFFFFFFF0u, 0xFFFFFFF0u) << 4410 << qint16(7000) << qint16(-7000);
        QTest::newRow("file cut mid-sample")
            << wav(4410, 5000, -5000).left(44 + 4 * 2000 + 3) << 2000 << qint16(5000) << qint16(-5000);
    }

    void answerSoundPlaysInFullBeforeReturning()
    {
        QFETCH(QByteArray, sound);
        QFETCH(int, frames);
        QFETCH(qint16, left);
        QFETCH(qint16, right);
        QTest::qWait(100);
        const qint64 from = diskcapture::mark();
        QElapsedTimer clock;
        clock.start();
        SdlWavPlayer().playSync(sound);
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(elapsed >= frames * 1000 / 44100, qPrintable(QString::number(elapsed)));
        QTest::qWait(150);
        QCOMPARE(framesEqual(diskcapture::since(from), left, right), frames);
    }

    void nothingToPlay_data()
    {
        QTest::addColumn<QByteArray>("sound");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a sound") << QByteArray(3000, 'x');
        QTest::newRow("RIFF without chunks") << QByteArray("RIFF\x04\0\0\0WAVE", 12);
    }

    void nothingToPlay()
    {
        QFETCH(QByteArray, sound);
        QTest::qWait(150);
        const qint64 from = diskcapture::mark();
        SdlWavPlayer().playSync(sound);
        QTest::qWait(150);
        QCOMPARE(loudFrames(diskcapture::since(from)), 0);
    }
};

int main(int argc, char** argv)
{
    // As the program does: the device opens on a helper thread while the first use waits for it.
    return runWithDiskCapture<tst_Audio, QApplication>(argc, argv, &AudioDevice::openAhead);
}

#include "tst_audio.moc"
