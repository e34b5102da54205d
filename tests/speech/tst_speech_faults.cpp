// Without the voice library, its Dutch voice or an audio device the program runs silently: the
// speaker says it is not available, say() does nothing, and one line on stderr names the cause.
// Each case runs in a fresh process, since the library and the device load once per process.
#include "speech/EspeakSpeaker.h"
#include "support/ChildProcess.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace
{
int child(const QString& library, const QString& dataPath)
{
    EspeakEngine::Options options;
    if (!library.isEmpty()) options.library = library;
    options.dataPath = dataPath;
    EspeakSpeaker speaker(options);
    QSignalSpy known(&speaker, &Speaker::availabilityKnown);
    const bool loaded = speaker.waitUntilLoaded();
    QSignalSpy started(&speaker, &Speaker::started);
    QSignalSpy finished(&speaker, &Speaker::finished);
    speaker.say(QStringLiteral("Ja."));
    if (loaded)
        finished.wait(5000);
    else
        QTest::qWait(500);
    // The screens learn it once, as a signal.
    const QString told =
        known.size() == 1 ? QString::number(known[0][0].toInt()) : QString::number(known.size()) + "x";
    std::printf("available=%d told=%s started=%lld finished=%lld\n", speaker.isAvailable(), qPrintable(told),
                qlonglong(started.size()), qlonglong(finished.size()));
    return 0;
}

// The child for what is asked of the voice before it has loaded: said once it is there, unless
// it was silenced meanwhile (its box closed).
int early(bool silenced)
{
    EspeakSpeaker speaker;
    QSignalSpy started(&speaker, &Speaker::started);
    QSignalSpy finished(&speaker, &Speaker::finished);
    speaker.say(QStringLiteral("Ja."));
    if (silenced) speaker.stop();
    const bool loaded = speaker.waitUntilLoaded();
    if (!silenced) finished.wait(5000);
    QTest::qWait(300);
    std::printf("loaded=%d started=%lld\n", loaded, qlonglong(started.size()));
    return 0;
}
} // namespace

class TstSpeechFaults : public QObject
{
    Q_OBJECT
    QTemporaryDir m_empty;

private slots:
    void fault_data()
    {
        QTest::addColumn<QByteArray>("driver");
        QTest::addColumn<QString>("library"); // empty: the installed one
        QTest::addColumn<QString>("dataPath");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("cause"); // in the one stderr line; empty: no line at all

        QTest::newRow("all well") << QByteArray("dummy") << QString() << QString()
                                  << QStringLiteral("available=1 told=1 started=1 finished=1") << QString();
        QTest::newRow("no library") << QByteArray("dummy") << QStringLiteral("/nonexistent/libespeak-ng.so.1")
                                    << QString() << QStringLiteral("available=0 told=0 started=0 finished=0")
                                    << QStringLiteral("no speech: /nonexistent/libespeak-ng.so.1");
        QTest::newRow("not the voice library")
            << QByteArray("dummy") << QStringLiteral("libz.so.1") << QString()
            << QStringLiteral("available=0 told=0 started=0 finished=0")
            << QStringLiteral("no speech: espeak_ng_InitializePath missing");
        QTest::newRow("no voice data")
            << QByteArray("dummy") << QString() << m_empty.path()
            << QStringLiteral("available=0 told=0 started=0 finished=0") << QStringLiteral("espeak-ng-data");
        // The audio device says why; the voice has nothing to add.
        QTest::newRow("no audio device")
            << QByteArray("nosuchdriver") << QString() << QString()
            << QStringLiteral("available=0 told=0 started=0 finished=0") << QStringLiteral("no sound");
    }

    void fault()
    {
        QFETCH(QByteArray, driver);
        QFETCH(QString, library);
        QFETCH(QString, dataPath);
        QFETCH(QString, result);
        QFETCH(QString, cause);

        const childprocess::Result r =
            childprocess::run({QStringLiteral("fault"), library, dataPath},
                              {{QStringLiteral("SDL_AUDIODRIVER"), QString::fromLatin1(driver)}});
        QVERIFY(r.finished && !r.crashed);
        QCOMPARE(r.exitCode, 0);
        const QString& out = r.out;
        const QStringList& err = r.errLines;
        QVERIFY2(out.contains(result), qPrintable(out));
        if (cause.isEmpty()) {
            QVERIFY2(err.isEmpty(), qPrintable(err.join(QLatin1Char('\n'))));
        } else {
            QCOMPARE(err.size(), 1);
            QVERIFY2(err[0].contains(cause), qPrintable(err[0]));
        }
    }

    // On a cold start the name prompt asks to be read while the voice still loads.
    void askedWhileLoading_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("result");
        QTest::newRow("said once loaded") << "said"
                                          << "loaded=1 started=1";
        QTest::newRow("its box closed meanwhile") << "silenced"
                                                  << "loaded=1 started=0";
    }
    void askedWhileLoading()
    {
        QFETCH(QString, mode);
        QFETCH(QString, result);
        const childprocess::Result r = childprocess::run(
            {QStringLiteral("early"), mode}, {{QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy")}});
        QVERIFY(r.finished && !r.crashed);
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.contains(result), qPrintable(r.out));
    }
};

int main(int argc, char** argv)
{
    return runTestOrChild<TstSpeechFaults>(argc, argv, [](const QStringList& args) {
        if (args.size() == 3 && args[0] == QLatin1String("fault")) return child(args[1], args[2]);
        if (args.size() == 2 && args[0] == QLatin1String("early"))
            return early(args[1] == QLatin1String("silenced"));
        return 2;
    });
}

#include "tst_speech_faults.moc"
