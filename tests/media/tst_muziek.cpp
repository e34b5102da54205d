// The music routines' commands to the player, in order.
#include "media/Muziek.h"
#include "media/frmMuziek.h"
#include "support/RecordingMusicPlayer.h"

#include <QtTest>

class tst_Muziek : public QObject
{
    Q_OBJECT

    const Folders m_folders{QStringLiteral("/programma"), QStringLiteral("/huidig")};

private slots:
    // The host's Form_Load runs the start sequence: the start-up track, then the switch twice. Either
    // way it ends with the start-up track playing.
    void startSequence_data()
    {
        QTest::addColumn<int>("afterPlay"); // the state the player reports right after Play
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("playing at once: off and on again")
            << int(MusicPlayer::Playing) << QStringList{"setFileName cooleys.mid", "play", "stop", "play"};
        QTest::newRow("still on its way: both switches wait")
            << 1 << QStringList{"setFileName cooleys.mid", "play"};
    }
    void startSequence()
    {
        QFETCH(int, afterPlay);
        QFETCH(QStringList, calls);
        RecordingMusicPlayer player;
        player.stateAfterPlay = afterPlay;
        frmMuziek host(player, m_folders);
        host.Form_Load();
        QCOMPARE(player.calls, calls);
        QCOMPARE(player.path(), QStringLiteral("/huidig/Geluid/cooleys.mid"));
        QCOMPARE(player.playState(), afterPlay);
    }
};

QTEST_MAIN(tst_Muziek)
#include "tst_muziek.moc"
