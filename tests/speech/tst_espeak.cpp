// eSpeak NG itself, into memory: the Dutch voice turns each kind of text into speech of a plausible
// length and loudness, a held pause is heard as one, a sink can stop it, and no input hangs it.
#include "speech/EspeakEngine.h"
#include "speech/Sayable.h"

#include <QTest>

#include <cmath>
#include <future>

namespace
{
struct Speech {
    std::vector<qint16> samples;
    bool whole = false;
    double seconds(int rate) const { return double(samples.size()) / rate; }
    // Loudness of the voiced part (frames above a whisper), so pauses do not water it down.
    double rms() const
    {
        double sum = 0;
        qsizetype n = 0;
        for (qint16 s : samples)
            if (qAbs(s) > 300) sum += double(s) * s, ++n;
        return n ? std::sqrt(sum / double(n)) : 0;
    }
};

// Synthesises on a thread of its own, so that a hang fails the test instead of stalling it.
Speech synthesise(EspeakEngine& engine, const QString& text, int stopAfter = -1)
{
    Speech speech;
    auto job = std::async(std::launch::async, [&] {
        int pieces = 0;
        speech.whole = engine.synthesise(text, [&](const qint16* s, int n) {
            speech.samples.insert(speech.samples.end(), s, s + n);
            return ++pieces != stopAfter;
        });
    });
    if (job.wait_for(std::chrono::seconds(60)) != std::future_status::ready) qFatal("synthesis hangs");
    return speech;
}
} // namespace

class TstEspeak : public QObject
{
    Q_OBJECT
    EspeakEngine m_engine;

private slots:
    void initTestCase()
    {
        QVERIFY2(m_engine.isAvailable(), qPrintable(m_engine.whyNot()));
        // Debian's espeak-ng-data, without MBROLA: eSpeak's own Dutch voice at its own rate.
        QCOMPARE(m_engine.voice(), QStringLiteral("nl"));
        QCOMPARE(m_engine.sampleRate(), 22050);
    }

    void sentence_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("least"); // seconds
        QTest::addColumn<double>("most");
        QTest::newRow("right letter") << QStringLiteral("Je hebt de letter juist ingetikt.") << 1.0 << 6.0;
        QTest::newRow("one letter") << sayable::typed(QStringLiteral("g")) << 0.2 << 1.5;
        QTest::newRow("wrong answer")
            << sayable::message(QStringLiteral("OEPS ! FOUT !"), QStringLiteral("Het juiste CIJFER was 7."))
            << 2.0 << 7.0;
        QTest::newRow("sequence") << sayable::sequence({"5", "6", "7", "8", "9", "10", "11", "12", "13"}, 3)
                                  << 3.0 << 10.0;
        QTest::newRow("name") << sayable::name(QStringLiteral("Jan-Willem")) << 0.4 << 2.5;
    }

    void sentence()
    {
        QFETCH(QString, text);
        QFETCH(double, least);
        QFETCH(double, most);
        const Speech speech = synthesise(m_engine, text);
        QVERIFY(speech.whole);
        const double seconds = speech.seconds(m_engine.sampleRate());
        QVERIFY2(seconds >= least && seconds <= most, qPrintable(QString::number(seconds)));
        QVERIFY2(speech.rms() > 2000, qPrintable(QString::number(speech.rms())));
    }

    // The hidden cell of a row is a pause of its own, longer than the commas around it.
    void heldPauseIsHeard()
    {
        const double plain = synthesise(m_engine, QStringLiteral("negen, elf")).seconds(22050);
        const double held = synthesise(m_engine, QStringLiteral("negen ") + QChar(sayable::heldPause) +
                                                     QStringLiteral(" elf"))
                                .seconds(22050);
        QVERIFY2(held - plain > 0.4, qPrintable(QStringLiteral("%1 %2").arg(plain).arg(held)));
    }

    // A sink that says stop ends the synthesis there; the next one is whole again.
    void sinkStops()
    {
        const QString text = QStringLiteral("Probeer het volgende cijfer eens te vinden.");
        const Speech whole = synthesise(m_engine, text);
        const Speech cut = synthesise(m_engine, text, 2);
        QVERIFY(!cut.whole);
        QVERIFY2(cut.samples.size() * 4 < whole.samples.size(),
                 qPrintable(QString::number(cut.samples.size())));
        const Speech again = synthesise(m_engine, text);
        QVERIFY(again.whole);
        // eSpeak carries a few samples of state over from the cut one.
        QVERIFY2(qAbs(qsizetype(again.samples.size()) - qsizetype(whole.samples.size())) < 100,
                 qPrintable(QStringLiteral("%1 %2").arg(again.samples.size()).arg(whole.samples.size())));
    }

    // Whatever reaches the engine ends in bounded time, said or skipped. Each bound is what the
    // text takes said at this rate (measured), with room for another voice version: only the Latin
    // signs reach the voice, and each is named once.
    void garbage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("most"); // seconds of speech
        QString noise;
        for (int i = 0; i < 500; ++i)
            noise += QChar(char16_t(0x20 + (i * 7919) % 0x2FE0));
        // The voice names symbols one by one, in whatever language it finds for them.
        QTest::newRow("500 characters of everything") << noise << 60.0; // 43 s
        QString controls;
        for (char16_t c = 0; c < 0x20; ++c)
            controls += QChar(c);
        QTest::newRow("control characters") << controls.repeated(10) << 1.0;
        QTest::newRow("emoji") << QStringLiteral("😀🎉👍🏽👨‍👩‍👧").repeated(20) << 1.0;
        QTest::newRow("right to left")
            << QStringLiteral("\u202Eשָׁלוֹם \u0633\u0644\u0627\u0645\u200F").repeated(10) << 1.0;
        // Characters on which eSpeak NG 1.51 reads freed memory (seen under AddressSanitizer).
        QTest::newRow("scripts the voice trips over")
            << QStringLiteral("\u09F3 \u0A6A \u0AE7 \u0B97 \u0CE6 \u0DC9 \u118E \u119F \u0385") << 1.0;
        QTest::newRow("markup") << QStringLiteral(
                                       "<speak><audio src=\"/dev/zero\"/><break time=\"99999s\"/>&#0;<")
                                << 15.0; // 11 s
        QTest::newRow("lone surrogates")
            << QString(QChar(0xD800)) + QChar(0xDFFF) + QStringLiteral("a") << 1.0;
        QTest::newRow("empty") << QString() << 0.1;
        // Cut to half its length.
        QTest::newRow("one long word") << QString(2000, QLatin1Char('k')) << 27.0; // 22 s
    }

    void garbage()
    {
        QFETCH(QString, text);
        QFETCH(double, most);
        const Speech speech = synthesise(m_engine, text);
        QVERIFY2(speech.seconds(22050) <= most, qPrintable(QString::number(speech.seconds(22050))));
    }

    // eSpeak is one per process: a second engine says so instead of sharing it.
    void secondEngineIsNotAvailable()
    {
        EspeakEngine second;
        QVERIFY(!second.isAvailable());
        QVERIFY(!second.whyNot().isEmpty());
        QVERIFY(synthesise(m_engine, QStringLiteral("ja")).whole);
    }
};

QTEST_GUILESS_MAIN(TstEspeak)
#include "tst_espeak.moc"
