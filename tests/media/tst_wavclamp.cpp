// A WAV image handed to the loader never declares more bytes than it holds.
#include "media/MediaFixtures.h"
#include "media/WavClamp.h"

#include <QTest>

using namespace fixtures;

namespace
{
quint32 field(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}
} // namespace

class tst_WavClamp : public QObject
{
    Q_OBJECT
private slots:
    void clamp_data()
    {
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<qsizetype>("outSize");
        QTest::addColumn<quint32>("dataSize"); // the data chunk's size field afterwards

        const QByteArray honest = wav(100, 1, 2); // 44 + 400 bytes
        QTest::newRow("honest header") << honest << qsizetype(444) << quint32(400);
        QTest::newRow("data declares a gigabyte")
            << wav(100, 1, 2, 1u << 30) << qsizetype(444) << quint32(400);
        QTest::newRow("RIFF declares 4 GB")
            << wav(100, 1, 2, 0, 0xFFFFFFF0u) << qsizetype(444) << quint32(400);
        QTest::newRow("both lie, file cut mid-sample")
            << wav(100, 1, 2, 0xFFFFFFFFu, 0xFFFFFFFFu).left(301) << qsizetype(301) << quint32(257);
        // The sound's extent is the RIFF size plus 8, even when more bytes follow.
        QTest::newRow("trailing bytes beyond RIFF")
            << honest + QByteArray(64, 'x') << qsizetype(444) << quint32(400);
        QTest::newRow("RIFF shorter than data") << wav(100, 1, 2, 0, 236) << qsizetype(244) << quint32(200);
        // A chunk of odd size is followed by a pad byte.
        QByteArray padded = honest;
        padded.insert(36, QByteArray("LIST") + le32(3) + QByteArray("abc\0", 4));
        qToLittleEndian<quint32>(quint32(padded.size() - 8), padded.data() + 4);
        QTest::newRow("odd chunk with pad") << padded << qsizetype(456) << quint32(400);
    }

    void clamp()
    {
        QFETCH(QByteArray, in);
        QFETCH(qsizetype, outSize);
        QFETCH(quint32, dataSize);
        const QByteArray out = clampWav(in);
        QCOMPARE(out.size(), outSize);
        QCOMPARE(field(out, 4), quint32(out.size() - 8));
        const qsizetype data = out.indexOf("data");
        QVERIFY(data > 0);
        QCOMPARE(field(out, data + 4), dataSize);
        // Sample bytes are passed on untouched.
        QCOMPARE(out.mid(data + 8), in.mid(data + 8, out.size() - data - 8));
    }

    void notRiffPassesUnchanged_data()
    {
        QTest::addColumn<QByteArray>("in");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("RIFF alone") << QByteArray("RIFF");
        QTest::newRow("other format") << QByteArray("OggS\0\0\0\0\0\0\0\0\0\0", 14);
        QTest::newRow("text") << QByteArray(2000, ' ');
    }

    void notRiffPassesUnchanged()
    {
        QFETCH(QByteArray, in);
        QCOMPARE(clampWav(in), in);
    }
};

QTEST_GUILESS_MAIN(tst_WavClamp)
#include "tst_wavclamp.moc"
