// The voice on the real audio stack: SDL's disk driver captures what the device plays (raw signed
// 16-bit stereo at 44.1 kHz, paced in real time), so each test hears what a child would.
#include "media/AudioDevice.h"
#include "media/MediaFixtures.h"
#include "media/SdlWavPlayer.h"
#include "speech/EspeakSpeaker.h"
#include "speech/Narrator.h"
#include "speech/Sayable.h"
#include "support/DiskCapture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstring>

namespace
{
QList<qint16> playedSince(qint64 from)
{
    return diskcapture::left(diskcapture::since(from));
}

using diskcapture::mark;

struct Heard {
    double seconds = 0; // from the first loud frame to the last
    double rms = 0;     // over the loud frames
    int loudFrames = 0;
};

Heard hear(const QList<qint16>& left)
{
    Heard h;
    qsizetype first = -1, last = -1;
    double sum = 0;
    for (qsizetype i = 0; i < left.size(); ++i) {
        if (qAbs(left[i]) <= 300) continue;
        if (first < 0) first = i;
        last = i;
        sum += double(left[i]) * left[i];
        ++h.loudFrames;
    }
    if (first >= 0) h.seconds = double(last - first + 1) / AudioDevice::sampleRate;
    if (h.loudFrames) h.rms = std::sqrt(sum / h.loudFrames);
    return h;
}

const QString longText = sayable::text(QStringLiteral(
    "Je hebt het CIJFER NIET JUIST ingetikt.\r\n\r\nHet juiste CIJFER was 7.\r\n\r\nProbeer het volgende "
    "CIJFER eens te vinden."));
} // namespace

class TstSpeech : public QObject
{
    Q_OBJECT
    EspeakSpeaker* m_speaker = nullptr;

private slots:
    void initTestCase()
    {
        m_speaker = new EspeakSpeaker(this);
        QVERIFY(m_speaker->waitUntilLoaded());
        QVERIFY(m_speaker->isAvailable());
        QCOMPARE(m_speaker->voice(), QStringLiteral("nl"));
    }

    void cleanup()
    {
        m_speaker->stop();
        AudioDevice::instance().stopMusic();
        AudioDevice::instance().setMusicVolume(100);
    }

    void saysASentence()
    {
        QSignalSpy started(m_speaker, &Speaker::started);
        QSignalSpy finished(m_speaker, &Speaker::finished);
        const qint64 from = mark();
        QElapsedTimer clock;
        clock.start();
        m_speaker->say(QStringLiteral("Je hebt de letter juist ingetikt."));
        QVERIFY(!m_speaker->isSpeaking()); // nothing heard yet: say() returned at once
        QVERIFY(started.wait(2000));
        QVERIFY(m_speaker->isSpeaking());
        QVERIFY(finished.wait(10000));
        QVERIFY(!m_speaker->isSpeaking());
        QCOMPARE(started.size(), 1);
        const qint64 elapsed = clock.elapsed();
        QTest::qWait(100);
        const Heard h = hear(playedSince(from));
        QVERIFY2(h.seconds >= 1.0 && h.seconds <= 6.0, qPrintable(QString::number(h.seconds)));
        QVERIFY2(h.rms > 2000, qPrintable(QString::number(h.rms)));
        // Finished once it has been heard, not before.
        QVERIFY2(elapsed >= h.seconds * 1000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
    }

    void newUtteranceCutsShortTheOld()
    {
        QSignalSpy started(m_speaker, &Speaker::started);
        QSignalSpy finished(m_speaker, &Speaker::finished);
        const qint64 from = mark();
        QElapsedTimer clock;
        clock.start();
        m_speaker->say(longText); // seven seconds
        QVERIFY(started.wait(2000));
        QTest::qWait(500);
        m_speaker->say(QStringLiteral("Prima!"));
        QVERIFY(finished.wait(5000));
        QCOMPARE(started.size(), 2);
        QCOMPARE(finished.size(), 1);
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        // And nothing of the long one afterwards.
        const qint64 after = mark();
        QTest::qWait(500);
        QCOMPARE(hear(playedSince(after)).loudFrames, 0);
        QVERIFY(hear(playedSince(from)).seconds < 2.5);
    }

    void stopSilencesAtOnce()
    {
        QSignalSpy finished(m_speaker, &Speaker::finished);
        QSignalSpy started(m_speaker, &Speaker::started);
        m_speaker->say(longText);
        QVERIFY(started.wait(2000));
        QTest::qWait(300);
        m_speaker->stop();
        QCOMPARE(finished.size(), 1);
        QVERIFY(!m_speaker->isSpeaking());
        // What was mixed before the stop is written out within a few buffers; then silence.
        QTest::qWait(150);
        const qint64 from = mark();
        QTest::qWait(700);
        QCOMPARE(hear(playedSince(from)).loudFrames, 0);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(started.size(), 1);
    }

    // An answer sound takes a free channel and leaves the voice speaking.
    void answerSoundLeavesTheVoiceAlone()
    {
        QSignalSpy started(m_speaker, &Speaker::started);
        QSignalSpy finished(m_speaker, &Speaker::finished);
        m_speaker->say(longText);
        QVERIFY(started.wait(2000));
        for (int i = 0; i < 8; ++i) // more sounds than the mixer has channels
            SdlWavPlayer().playSync(fixtures::wav(2205, 3000, 3000));
        QVERIFY(m_speaker->isSpeaking());
        const qint64 from = mark();
        QTest::qWait(400);
        QVERIFY(hear(playedSince(from)).loudFrames > 1000);
        QCOMPARE(finished.size(), 0);
    }

    // Garbage is said or skipped, and the voice still answers at once afterwards.
    void garbage_data()
    {
        QTest::addColumn<QString>("text");
        QString noise;
        for (int i = 0; i < 500; ++i)
            noise += QChar(char16_t(0x20 + (i * 7919) % 0x2FE0));
        QTest::newRow("500 characters") << noise;
        QTest::newRow("control characters") << QStringLiteral("\x01\x02\x1b[2J\x7f\t\r\n");
        QTest::newRow("emoji") << QStringLiteral("😀🎉👍🏽👨‍👩‍👧");
        QTest::newRow("right to left") << QStringLiteral("\u202Eשָׁלוֹם \u0633\u0644\u0627\u0645");
        QTest::newRow("markup") << QStringLiteral("<speak><break time=\"99999s\"/>");
        QTest::newRow("empty") << QString();
    }

    void garbage()
    {
        QFETCH(QString, text);
        QSignalSpy finished(m_speaker, &Speaker::finished);
        m_speaker->say(text);
        QTest::qWait(300);
        m_speaker->say(QStringLiteral("ja"));
        QVERIFY(finished.wait(5000));
        QTRY_VERIFY_WITH_TIMEOUT(!AudioDevice::instance().voicePlaying(), 1000);
    }

    // The whole chain: the narrator lowers the music through the device while the voice is heard,
    // and brings it back when the voice falls silent, also when the channel stops taking the voice
    // (a device gone, the channel halted) instead of playing it out.
    void musicLoweredWhileTheNarratorSpeaks_data()
    {
        QTest::addColumn<bool>("stalled");
        QTest::newRow("played out") << false;
        QTest::newRow("channel stopped under it") << true;
    }
    void musicLoweredWhileTheNarratorSpeaks()
    {
        QFETCH(bool, stalled);
        Narrator narrator;
        narrator.setSpeaker(m_speaker);
        narrator.setMusicVolume([](int percent) { AudioDevice::instance().setMusicVolume(percent); });
        QSignalSpy started(m_speaker, &Speaker::started);
        QSignalSpy finished(m_speaker, &Speaker::finished);
        QCOMPARE(AudioDevice::instance().musicVolume(), 100);
        narrator.boxShown(QStringLiteral("PRIMA !"), QStringLiteral("Je hebt het CIJFER JUIST ingetikt."));
        QVERIFY(started.wait(2000));
        QCOMPARE(AudioDevice::instance().musicVolume(), Narrator::loweredMusic);
        const qint64 from = mark();
        QTest::qWait(300);
        QVERIFY(hear(playedSince(from)).loudFrames > 1000);
        QElapsedTimer clock;
        clock.start();
        if (stalled) AudioDevice::instance().stopVoice();
        QVERIFY(finished.wait(10000));
        if (stalled) QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(AudioDevice::instance().musicVolume(), 100);
        // The voice still speaks afterwards.
        narrator.boxShown(QStringLiteral("PRIMA !"), QStringLiteral("Ja."));
        QVERIFY(started.wait(2000));
        QVERIFY(finished.wait(5000));
        QCOMPARE(AudioDevice::instance().musicVolume(), 100);
    }
};

int main(int argc, char** argv)
{
    return runWithDiskCapture<TstSpeech, QCoreApplication>(argc, argv);
}

#include "tst_speech.moc"
