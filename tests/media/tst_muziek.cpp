// The music routines' commands to the player, in order.
#include "media/Muziek.h"
#include "media/frmMuziek.h"
#include "support/RecordingMusicPlayer.h"

#include <QtTest>

class TstMuziek : public QObject
{
    Q_OBJECT

    const Folders m_folders{QStringLiteral("/programma"), QStringLiteral("/huidig")};

private slots:
    // The host's load runs the start sequence: the start-up track, then the switch twice. Either
    // way it ends with the start-up track playing.
    void startSequence_data()
    {
        QTest::addColumn<int>("naPlay"); // the state the player reports right after Play
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("playing at once: off and on again")
            << int(MusicPlayer::Playing) << QStringList{"setFileName cooleys.mid", "play", "stop", "play"};
        QTest::newRow("still on its way: both switches wait")
            << 1 << QStringList{"setFileName cooleys.mid", "play"};
    }
    void startSequence()
    {
        QFETCH(int, naPlay);
        QFETCH(QStringList, calls);
        RecordingMusicPlayer speler;
        speler.stateAfterPlay = naPlay;
        frmMuziek host(speler, m_folders);
        host.load();
        QCOMPARE(speler.calls, calls);
        QCOMPARE(speler.path(), QStringLiteral("/huidig/Geluid/cooleys.mid"));
        QCOMPARE(speler.playState(), naPlay);
    }
};

QTEST_MAIN(TstMuziek)
#include "tst_muziek.moc"
